/*
 * Exercises the receipt printer's buffer: clsReceiptPrinting collects lines through AddDetail,
 * SaveBuffer writes them as rows of tbCashDumpOR under the code of the cashier who prints, and
 * PrintReceipt shows or prints the receipt read from those rows. SetConnect empties that cashier's
 * rows, so each fixture and each fresh printer calls it before adding lines. FakeEntryWindow
 * registers itself as the entry window of its kind for as long as it lives, and SaveBuffer reads
 * loyalty amounts from its grid. BuildSaveDumpTableCommand is checked apart, against the exact
 * stored-procedure text it builds.
 */
#include "PrintingTest.h"

#include "platform/reports/RenderedReport.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/ModalScript.h"
#include "printing/ReceiptEntrySource.h"
#include "printing/ReceiptGrids.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/frmReportViewervbModal.h"
#include "printing/modPrintBuffer.h"

namespace {

using text::Currency;

Currency Amount(const char *text)
{
    return Currency::FromText(QString::fromLatin1(text));
}

// A receipt-entry window as the printer sees it: a payment code and a line grid of 33 columns.
class FakeEntryWindow : public ReceiptEntrySource
{
public:
    // The grid has columns up to and including LoyaltyAmountDr, so both loyalty columns exist. The
    // window registers itself on construction and unregisters on destruction, so it must still be
    // alive when SaveBuffer runs.
    FakeEntryWindow(ReceiptEntryWindowKind kind, const QString &paymentCode)
        : m_kind(kind)
        , m_paymentCode(paymentCode)
    {
        m_grid.SetCols(ReceiptLineCol::LoyaltyAmountDr + 1);
        m_grid.SetRows(1);
        RegisterReceiptEntryWindow(m_kind, this);
    }
    ~FakeEntryWindow() override { RegisterReceiptEntryWindow(m_kind, nullptr); }

    QString PaymentCode() const override { return m_paymentCode; }
    const ui::GridModel &LineGrid() const override { return m_grid; }

    // Grows the grid as needed. Grid row n holds the loyalty for buffer line n: row 110 feeds
    // LineNum 110.
    void SetLoyalty(int row, const QString &amount, const QString &doctors)
    {
        if (m_grid.Rows() <= row)
            m_grid.SetRows(row + 1);
        m_grid.SetTextMatrix(row, ReceiptLineCol::LoyaltyAmount, amount);
        m_grid.SetTextMatrix(row, ReceiptLineCol::LoyaltyAmountDr, doctors);
    }

private:
    ReceiptEntryWindowKind m_kind;
    QString m_paymentCode;
    ui::GridModel m_grid;
};

class PrintBuffer : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        // Connecting empties the buffer rows of the user who prints, so each test starts with
        // none.
        printer.SetConnect(WorkstationState::Instance().DBConnection);
        printer.UserID = QString::fromLatin1(Cashier);
    }

    // Adds a line with quantity 1, zero discounts, department LB and reference OR000101 unless
    // other values are given.
    void Add(const char *account, const char *slip, const char *description, const char *amount,
             const char *dept = "LB", const char *reference = "OR000101")
    {
        printer.AddDetail(QString::fromLatin1(account), QString::fromLatin1(slip), QString::fromLatin1(description),
                          Amount(amount), QString::fromLatin1(reference), 1, Currency(), QString::fromLatin1(dept),
                          Currency(), Currency(), Currency());
    }

    // The user's buffer rows as "line|account|description|amount", in line order.
    QStringList Rows(const QString &columns = QStringLiteral("LineNum, AccountCode, Description, Amount"))
    {
        // The column list is pasted into the query as is. Only C001's rows are read, ordered by
        // line number.
        db::Recordset rows = Open(QStringLiteral("SELECT ") + columns +
                                  QStringLiteral(" FROM BILLING..tbCashDumpOR WHERE userid = 'C001' ORDER BY LineNum"));
        return RowsOf(std::move(rows));
    }

    clsReceiptPrinting printer;
};

// Apostrophes in account, description and receipt number become grave accents, while the discount
// holder's apostrophe is doubled to 'O''ID'. The line number is quoted as '2', and the currency
// and loyalty values go unquoted as 1.5, 150.5, 20 and 2.5. The expected text also pins down the
// uneven separators.
TEST(BuildSaveDumpTableCommand, WritesTheTwentyValuesWithTheirSeparatorsAndQuotesEveryText)
{
    DumpTableValues row;
    row.UserID = QStringLiteral("C001");
    row.LineNumber = 2;
    row.AccountCode = QStringLiteral("A'1");
    row.Description = QStringLiteral("X-RAY 'CHEST'");
    row.Quantity = QStringLiteral("1.00");
    row.Amount = QStringLiteral("150.50");
    row.ReceiptNum = QStringLiteral("OR'9");
    row.AmountInWords = QStringLiteral("One Hundred Fifty Pesos And Fifty Centavos");
    row.CashMode = QStringLiteral("*");
    row.ChargeSlip = QStringLiteral("CS-1");
    row.Discount = QStringLiteral("0.00");
    row.ManualDiscount = Amount("1.5");
    row.CashPrice = Amount("150.50");
    row.DiscPercent = Amount("20");
    row.LoyaltyAmount = 2.5;
    row.DiscountHolderID = QStringLiteral("O'ID"); // typed by the cashier: quoted, never able to end the text
    EXPECT_EQ(BuildSaveDumpTableCommand(row),
              QStringLiteral("billing..spCash_SaveDumpTableBOLV 'C001', '2', 'A`1', 'X-RAY `CHEST`', '1.00', "
                             "'150.50','OR`9','One Hundred Fifty Pesos And Fifty Centavos', '*', '', '','CS-1',"
                             "'0.00', 0, 1.5, 150.5, 20 , 2.5,0,'O''ID'"));
}

TEST_F(PrintBuffer, ConnectEmptiesOnlyTheCurrentUsersRows)
{
    Execute(QStringLiteral("INSERT INTO BILLING..tbCashDumpOR (userid, LineNum) VALUES ('C001', 1), ('C999', 1)"));
    clsReceiptPrinting another;
    // Only C001's rows are emptied; C999's row stays, whatever UserID holds.
    another.UserID = QStringLiteral("C999"); // the key is the current user's code, not UserID
    another.SetConnect(WorkstationState::Instance().DBConnection);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashDumpOR WHERE userid = 'C001'")),
              QStringLiteral("0"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashDumpOR WHERE userid = 'C999'")),
              QStringLiteral("1"));
}

// A reprint of a receipt that another cashier issued: UserID names the issuer, but the rows go to the buffer of
// the cashier who prints, which Connect emptied and the receipt's line sub-reports read; the issuer's own buffer
// is left alone.
TEST_F(PrintBuffer, AReprintWritesTheRowsOfTheUserWhoPrintsNotOfTheIssuer)
{
    // The issuer's own row must survive the save; the count at the end checks it.
    Execute(QStringLiteral(
        "INSERT INTO BILLING..tbCashDumpOR (userid, LineNum, Description) VALUES ('C999', 1, 'Issuer''s own')"));
    printer.UserID = QStringLiteral("C999");
    Add("4010", "CS-1", "CBC", "250");
    printer.SaveBuffer();
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("1|4010|CBC|250")});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashDumpOR WHERE userid = 'C999'")),
              QStringLiteral("1"));

    // The receipt shows its line from the buffer it was written to; UserID keeps naming the issuer.
    printer.ReceiptNum = QStringLiteral("OR000101A");
    ui::ModalScript modals;
    QStringList texts;
    modals.On<frmReportViewervbModal>([&](frmReportViewervbModal &viewer) {
        const std::shared_ptr<reports::Report> report = viewer.ShownReport();
        // Parameter field 12 carries UserID, the issuer.
        EXPECT_EQ(report->ParameterFields()[12].CurrentValue().toString(), QStringLiteral("C999"));
        for (const reports::Page &page : report->Render().Pages) {
            for (const reports::PageItem &item : page.Items)
                texts.append(item.Text);
        }
        viewer.close();
    });
    printer.PrintReceipt();
    EXPECT_TRUE(texts.contains(QStringLiteral("CBC"))) << qPrintable(texts.join(QLatin1Char('|')));
    EXPECT_TRUE(texts.contains(QStringLiteral("250.00"))) << qPrintable(texts.join(QLatin1Char('|')));
}

TEST_F(PrintBuffer, WritesEachDistinctLineAtItsPositionWithTheWordsOfTheTotal)
{
    Add("4010", "CS-1", "CBC", "250");
    Add("4010", "CS-1", "Urinalysis", "120.50"); // same account and slip: its amount joins the first line
    Add("4020", "CS-2", "Chest PA", "0");        // zero: no row, but it keeps its position
    Add("4030", "CS-3", "Dr. O'Brien's fee", "1000");
    Add("4040", "CS-4", "Refund", "50");
    Add("4040", "CS-4", "Refund", "-50"); // cancelled by merging: no row
    printer.SaveBuffer();

    EXPECT_EQ(Rows(),
              (QStringList{QStringLiteral("1|4010|CBC|370.5"), QStringLiteral("3|4030|Dr. O`Brien`s fee|1000")}));
    EXPECT_EQ(Rows(QStringLiteral("DISTINCT AmountInWords")),
              QStringList{QStringLiteral("One Thousand Three Hundred Seventy Pesos And Fifty Centavos")});
}

// Manual lines typed without a reference, account code or department are lines of their own: never added into
// the printer's blank first entry, so each prints with its description and quantity.
TEST_F(PrintBuffer, LinesWithABlankReferenceKeepTheirDescription)
{
    // Two lines with blank keys merge into one of 150. The quantity stays 1 and the first
    // description is kept.
    Add("", "", "LAB A", "100", "");
    Add("", "", "LAB B", "50", ""); // same blank keys: its amount joins the first line
    printer.SaveBuffer();
    EXPECT_EQ(Rows(QStringLiteral("ChargeSlip, AccountCode, Description, Quantity, Amount")),
              QStringList{QStringLiteral("||LAB A|1|150")});
}

// A new printer on each pass empties the previous pass's rows. With merging off, each department
// gets its own line. With it on, the X-ray line joins the first: 100 + 200 = 300, keeping CBC,
// quantity 2 and discount 5.
TEST_F(PrintBuffer, SeparatesDepartmentsUnlessTheHospitalMergesThem)
{
    for (const bool merged : {false, true}) {
        SCOPED_TRACE(merged ? "IsNotAllowORPrintDetailed on" : "off");
        WorkstationState::Instance().SiteSettings.IsNotAllowORPrintDetailed = merged;
        clsReceiptPrinting receipt;
        receipt.SetConnect(WorkstationState::Instance().DBConnection);
        receipt.UserID = QString::fromLatin1(Cashier);
        receipt.AddDetail(QStringLiteral("4010"), QStringLiteral("CS-1"), QStringLiteral("CBC"), Amount("100"),
                          QStringLiteral("OR1"), 2, Amount("5"), QStringLiteral("LB"), {}, {}, {});
        receipt.AddDetail(QStringLiteral("4010"), QStringLiteral("CS-1"), QStringLiteral("X-ray"), Amount("200"),
                          QStringLiteral("OR1"), 1, Amount("0"), QStringLiteral("XR"), {}, {}, {});
        receipt.SaveBuffer();
        const QString columns = QStringLiteral("LineNum, Description, Quantity, Discount, Amount");
        if (merged)
            EXPECT_EQ(Rows(columns), QStringList{QStringLiteral("1|CBC|2|5|300")});
        else
            EXPECT_EQ(Rows(columns), (QStringList{QStringLiteral("1|CBC|2|5|100"), QStringLiteral("2|X-ray|1|0|200")}));
    }
}

TEST_F(PrintBuffer, CarriesTheModesAndTheDiscountHolderAsTheyStandAndForT4VETheReceiptsItem)
{
    WorkstationState &ws = WorkstationState::Instance();
    printer.DiscountHolderID = QStringLiteral("SC-0042");
    // For client T4VE the account code is replaced by ItemID. CashMode and the discount holder are
    // written as they stand when SaveBuffer runs.
    ws.SiteSettings.ClientCode = QStringLiteral("T4VE");
    printer.ItemID = QStringLiteral("ITEM-7");
    printer.CashMode = QStringLiteral("*");
    Add("4010", "CS-1", "CBC", "250");
    printer.SaveBuffer();
    printer.CheckMode = QStringLiteral("*"); // set after the rows were written: not on them
    EXPECT_EQ(Rows(QStringLiteral("AccountCode, CashMode, CheckMode, DiscountHolderID")),
              QStringList{QStringLiteral("ITEM-7|*||SC-0042")});
}

TEST_F(PrintBuffer, ReadsLoyaltyFromTheWindowTheSequenceSwitchNamesForInPatientLinesOnly)
{
    FakeEntryWindow standard(ReceiptEntryWindowKind::Standard, QStringLiteral("IN - HOSPITAL BILL"));
    standard.SetLoyalty(1, QStringLiteral("12.5"), QString()); // empty: 0
    standard.SetLoyalty(2, QStringLiteral("99"), QStringLiteral("99"));
    FakeEntryWindow sequence(ReceiptEntryWindowKind::SequenceMode, QStringLiteral("OUT"));
    Add("4010", "CS-1", "Bill", "1000");
    // A line with a PR reference gets no loyalty, so grid row 2's 99 and 99 are ignored.
    Add("4020", "PR-1", "Applied TR", "100", "LB", "PR0000007"); // a temporary receipt's line: no loyalty
    printer.SaveBuffer();
    EXPECT_EQ(Rows(QStringLiteral("LineNum, LoyaltyAmount, LoyaltyAmountDr")),
              (QStringList{QStringLiteral("1|12.5|0"), QStringLiteral("2|0|0")}));

    // With the sequence switch on, the sequence-mode window's payment code (not in-patient) decides.
    WorkstationState::Instance().SiteSettings.ActivateCashierSeqORNumber = 1;
    clsReceiptPrinting next;
    next.SetConnect(WorkstationState::Instance().DBConnection);
    next.UserID = QString::fromLatin1(Cashier);
    next.AddDetail(QStringLiteral("4010"), QStringLiteral("CS-1"), QStringLiteral("Bill"), Amount("1000"),
                   QStringLiteral("OR2"), 1, {}, QStringLiteral("LB"), {}, {}, {});
    next.SaveBuffer();
    EXPECT_EQ(Rows(QStringLiteral("LoyaltyAmount")), QStringList{QStringLiteral("0")});
}

TEST_F(PrintBuffer, WritesReceiptsOfMoreThanAHundredLines)
{
    // Each line has its own slip, so none merge and all 120 get rows.
    for (int i = 1; i <= 120; ++i)
        printer.AddDetail(QStringLiteral("4010"), QStringLiteral("CS-%1").arg(i), QStringLiteral("Line %1").arg(i),
                          Amount("1"), QStringLiteral("OR1"), 1, {}, QStringLiteral("LB"), {}, {}, {});
    FakeEntryWindow standard(ReceiptEntryWindowKind::Standard, QStringLiteral("IN"));
    standard.SetLoyalty(110, QStringLiteral("3"), QStringLiteral("4"));
    printer.SaveBuffer();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashDumpOR WHERE userid = 'C001'")),
              QStringLiteral("120"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LoyaltyAmount + LoyaltyAmountDr FROM BILLING..tbCashDumpOR "
                                    "WHERE LineNum = 110")),
              QStringLiteral("7"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DISTINCT AmountInWords FROM BILLING..tbCashDumpOR")),
              QStringLiteral("One Hundred Twenty Pesos"));
}

TEST_F(PrintBuffer, PayorsApostrophesBecomeGraveAccentsOnTheReceipt)
{
    printer.SetPayor(QStringLiteral("O'NEIL, MARY"));
    printer.ReceiptNum = QStringLiteral("OR000101");
    // With DirectPrint set, the receipt goes to the fixture's Printed list instead of a viewer.
    // Value 3 is the payor, with its apostrophe turned into a grave accent.
    printer.DirectPrint = true;
    Add("4010", "CS-1", "CBC", "250");
    printer.SaveBuffer();
    printer.PrintReceipt();
    ASSERT_EQ(Printed.size(), 1);
    EXPECT_EQ(Printed[0].Values.value(3).toString(), QStringLiteral("O`NEIL, MARY"));
}

} // namespace
