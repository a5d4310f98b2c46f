// The refund-voucher look-up, the refund-voucher batches of the bank window and the withholding-tax mark of a
// doctor's fee.

#include "BankTest.h"

#include "controls/ctlGrid.h"
#include "lookups/clsRefundVoucher.h"
#include "maintenance/PeerRace.h"
#include "platform/db/DbError.h"
#include "vouchers/clsUnionBank.h"
#include "vouchers/frmUnionBank.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Three numbered vouchers (two of RF000001..., one apart) and one still unnumbered transaction.
class VoucherBatch : public BankTest
{
protected:
    // Runs the base fixture first and returns on a fatal failure, so no refunds are added on top
    // of a base that failed to set up.
    void SetUp() override
    {
        BankTest::SetUp();
        if (HasFatalFailure())
            return;
        // Dr. Aquino's house case: 5000 less PHIC 1000 less the hospital's 20 per cent, VAT 12 per cent.
        AddRefund(1, QStringLiteral("01/02/2024"), QStringLiteral("1001"), QStringLiteral("D001"),
                  QStringLiteral("House Case"), 5000, 1000, 0.12, 0.1, QStringLiteral("RF00000150"),
                  QStringLiteral("01/05/2024"));
        // D002's private case has no PHIC share and no VAT, so its withholding is the plain rate
        // on the amount: 2000 × 0.15 = 300, the figure the look-up and the saved row show.
        AddRefund(2, QStringLiteral("01/02/2024"), QStringLiteral("5001B"), QStringLiteral("D002"),
                  QStringLiteral("Private Case"), 2000, 0, 0, 0.15, QStringLiteral("RF00000151"),
                  QStringLiteral("01/05/2024"));
        // RF00000200 does not start with "RF000001", so a search for that prefix matches only
        // RF00000150 and RF00000151. This gives the dialog's count of 2 below.
        AddRefund(3, QStringLiteral("01/03/2024"), QStringLiteral("1001"), QStringLiteral("D003"),
                  QStringLiteral("Private Case"), 800, 0, 0, 0.1, QStringLiteral("RF00000200"),
                  QStringLiteral("01/06/2024"));
        // Gives no tax rate, voucher number or issue date, so this transaction has no voucher for
        // any look-up to find.
        AddRefund(4, QStringLiteral("01/03/2024"), QStringLiteral("1001"), QStringLiteral("D003"),
                  QStringLiteral("Private Case"), 900);
        // Clears the fixture's own statements from the trace, so each test's Trace() holds only
        // what its steps issue.
        ClearTrace();
    }

    // Joins the look-up's ten fields in one fixed order with "|", so one string comparison checks
    // them all. QString::number drops trailing zeros, so 3200 and 0.1 print as written in the
    // expected strings.
    static QString Properties(const clsRefundVoucher &v)
    {
        return QStringList({v.VoucherNum, v.Doctor, v.IDNum, v.AccountNum, QString::number(v.RefundAmount),
                            QString::number(v.WTaxAmount), QString::number(v.WTaxRate), QString::number(v.VatRate),
                            v.DoctorID, v.DateIssue})
            .join(QLatin1Char('|'));
    }

    // Opens the bank window through its menu item and turns to tab 1, where the voucher list and
    // its buttons are. It returns null when no window opened, and each caller asserts on that.
    frmUnionBank *OpenVouchers()
    {
        Trigger("mnuUBDetail");
        frmUnionBank *window = UnionBankWindow();
        if (window) {
            // Switches to tab index 1, the voucher list; the tax-mark test turns to index 2
            // instead.
            Find<QTabWidget>(*window, "SSTab1")->setCurrentIndex(1);
            QApplication::setActiveWindow(window);
        }
        return window;
    }

    // Looks the voucher up through the "..." button and adds it.
    void Add(frmUnionBank *window, const char *voucher)
    {
        // Types the number, runs the look-up through the "..." button, then clicks Add. An Add
        // that is refused leaves the list as it was.
        Get<QLineEdit>(window, "txtVoucherNum")->setText(QString::fromLatin1(voucher));
        Get<QPushButton>(window, "cmdVoucherID")->click();
        Get<QPushButton>(window, "cmdAdd")->click();
    }

    // Reads column 1, the voucher number, of every row after header row 0. The grid keeps one
    // empty row after the last voucher, so each expected list ends with "".
    static QStringList VoucherColumn(frmUnionBank *window)
    {
        ctlGrid *grid = Find<ctlGrid>(*window, "grdDetails");
        QStringList numbers;
        for (int row = 1; row < grid->Rows(); ++row)
            numbers << grid->GetText(qint16(row), 1);
        return numbers;
    }

    // Returns every stored voucher row in voucher-number order, with cells joined by "|" and rows
    // by ";". An empty table gives an empty string, which the tests use to show that nothing was
    // saved.
    QString Saved()
    {
        QStringList rows;
        db::Recordset rs = Query(QStringLiteral(
            "SELECT VoucherNum, DoctorID, IDNum, RefundAmount, AccountNum, WTaxAmount, WTaxRate, VATRate, DateIssue, "
            "BatchNo FROM BILLING..tbRefundVoucher ORDER BY VoucherNum"));
        for (; !rs.EOF_(); rs.MoveNext()) {
            QStringList cells;
            // 10 is the number of columns the SELECT names.
            for (int i = 0; i < 10; ++i)
                cells << rs.Text(i);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char(';'));
    }
};

TEST_F(VoucherBatch, TheLookUpTakesAnExactNumberAtOnceAndOtherwiseCountsThenAsksTheDialog)
{
    clsRefundVoucher exact;
    EXPECT_TRUE(exact.Validate(QStringLiteral("RF00000150")));
    // 5000 - 1000 = 4000, less 20 per cent: 3200; tax 10 per cent of 3200 / 1.12.
    EXPECT_EQ(Properties(exact), QStringLiteral("RF00000150|AQUINO, RAMON|1001|H1|3200|285.71|0.1|0.12|D001|1/5/2024"));
    // An exact number needs one search, mode '1', with no dialog.
    EXPECT_EQ(Trace(), QStringList({"sp_Search_Voucher '1','RF00000150'"}));
    // Validate leaves Found false even for an existing voucher; Search sets it, as the end of this
    // test shows.
    EXPECT_FALSE(exact.Found);

    ClearTrace();
    clsRefundVoucher chosen;
    ui::ModalScript modals;
    // The first opening of the search dialog picks row 2. The second opening, for "RF" below, is
    // cancelled.
    modals.On(QStringLiteral("frmSearchVoucher"), [](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString());
        EXPECT_EQ(LabelText(dialog, "lblTotal"), QStringLiteral("2"));
        // Row 2 of the dialog's list is RF00000151, as the expected properties show.
        List(dialog)->SetRow(2);
        SelectButton(dialog)->click();
    });
    modals.On(QStringLiteral("frmSearchVoucher"), [](QDialog &dialog) { dialog.reject(); });
    EXPECT_TRUE(chosen.Validate(QStringLiteral("RF000001")));
    EXPECT_EQ(Properties(chosen), QStringLiteral("RF00000151|O'NEIL, CARMEN|5001B|H2|2000|300|0.15|0|D002|1/5/2024"));
    // A partial number first tries an exact match ('1'), then counts the matches ('2') and lists
    // them ('0'). The chosen voucher is then read exactly ('1') under its full number.
    EXPECT_EQ(Trace(), QStringList({"sp_Search_Voucher '1','RF000001'", "sp_Search_Voucher '2','RF000001'",
                                    "sp_Search_Voucher '0','RF000001'", "sp_Search_Voucher '1','RF00000151'"}));
    // Cancelled: nothing changes and nothing is said.
    EXPECT_FALSE(chosen.Validate(QStringLiteral("RF")));
    EXPECT_EQ(chosen.VoucherNum, QStringLiteral("RF00000151"));

    ui::MessageScript messages;
    // A number that matches nothing brings this message, answered with OK. Validate returns false
    // and the earlier voucher stays.
    messages.Expect(QStringLiteral("Item does not exists.")).Answer(ui::vbOK);
    EXPECT_FALSE(chosen.Validate(QStringLiteral("RF9")));
    EXPECT_EQ(messages.Prompts().value(0).icon, int(ui::vbExclamation));
    EXPECT_EQ(chosen.VoucherNum, QStringLiteral("RF00000151"));
    // Search with an exact number fills the fields and sets Found.
    chosen.Search(QStringLiteral("RF00000200"));
    EXPECT_TRUE(chosen.Found);
    EXPECT_EQ(chosen.DoctorID, QStringLiteral("D003"));
}

TEST_F(VoucherBatch, AddRefusesWhatCannotBeListedAndKeepsOneRowPerVoucher)
{
    // A row already stored for RF00000200 makes it count as processed, so Add refuses it below.
    Exec("INSERT INTO BILLING..tbRefundVoucher (VoucherNum, BatchNo) VALUES ('RF00000200', '2023121')");
    frmUnionBank *window = OpenVouchers();
    ASSERT_NE(window, nullptr);
    {
        ui::MessageScript messages;
        // Clicking Add with no voucher looked up only shows this message, titled "MESSAGE".
        messages.Expect(QStringLiteral("There is no selected voucher to add!"));
        Get<QPushButton>(window, "cmdAdd")->click();
        EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("MESSAGE"));
    }
    Add(window, "RF00000150");
    EXPECT_EQ(VoucherColumn(window), QStringList({"RF00000150", ""}));
    EXPECT_TRUE(Get<QLineEdit>(window, "txtVoucherNum")->text().isEmpty());
    {
        ui::MessageScript messages;
        // The two refusals come in this order: first the voucher already in the list, then the one
        // already stored.
        messages.Expect(QStringLiteral("The entered Voucher is already added in the list!"));
        messages.Expect(QStringLiteral("The entered Voucher has already been processed!"));
        Add(window, "RF00000150");
        Add(window, "RF00000200");
    }
    Add(window, "RF00000151");
    ctlGrid *grid = Find<ctlGrid>(*window, "grdDetails");
    QStringList row;
    // Columns 1 to 10 hold the same fields in the same order that Properties joins, so both
    // expected strings read alike.
    for (int col = 1; col < 11; ++col)
        row << grid->GetText(2, qint16(col));
    EXPECT_EQ(row.join(QLatin1Char('|')),
              QStringLiteral("RF00000151|O'NEIL, CARMEN|5001B|H2|2000|300|0.15|0|D002|1/5/2024"));

    // A click on the first voucher and Remove: the next Add goes after the last voucher, over none.
    grid->SetRow(1);
    // Removes RF00000150, and RF00000151 moves up to row 1.
    Get<QPushButton>(window, "cmdRemove")->click();
    EXPECT_EQ(VoucherColumn(window), QStringList({"RF00000151", ""}));
    grid->SetRow(1);
    Add(window, "RF00000150");
    EXPECT_EQ(VoucherColumn(window), QStringList({"RF00000151", "RF00000150", ""}));
    // The last row is emptied instead of removed.
    grid->SetRow(3);
    Get<QPushButton>(window, "cmdRemove")->click();
    // Selecting the trailing empty row and clicking Remove leaves the list unchanged.
    EXPECT_EQ(VoucherColumn(window), QStringList({"RF00000151", "RF00000150", ""}));
}

TEST_F(VoucherBatch, SaveInsertsTheWholeBatchOrNone)
{
    frmUnionBank *window = OpenVouchers();
    ASSERT_NE(window, nullptr);
    Add(window, "RF00000150");
    Add(window, "RF00000151");
    Get<QLineEdit>(window, "txtRefundYear")->setText(QStringLiteral("2024"));
    Get<QLineEdit>(window, "txtRefundMonth")->setText(QStringLiteral("05"));
    // A batch typed with a leading blank is stored without it.
    Get<QLineEdit>(window, "txtRefundBatch")->setText(QStringLiteral(" 2"));

    // The second voucher's doctor code cannot be stored: nothing of the batch is.
    ctlGrid *grid = Find<ctlGrid>(*window, "grdDetails");
    // Column 9 holds the doctor code. An over-long code makes that voucher's insert fail.
    grid->SetText(2, 9, QStringLiteral("D002-TOO-LONG-FOR-THE-COLUMN"));
    {
        ui::MessageScript messages;
        // Answers any prompt with OK without naming it, so the test checks the prompt's text and
        // icon afterwards.
        messages.Answer(ui::vbOK);
        Get<QPushButton>(window, "cmdSave")->click();
        ASSERT_EQ(messages.Prompts().size(), 1);
        EXPECT_TRUE(messages.Prompts()[0].prompt.startsWith(QStringLiteral("Entries not saved.\r\n")));
        EXPECT_EQ(messages.Prompts()[0].icon, int(ui::vbCritical));
    }
    EXPECT_EQ(Saved(), QString());
    // The failed Save keeps the list, so the user can correct it and save again.
    EXPECT_EQ(VoucherColumn(window), QStringList({"RF00000150", "RF00000151", ""}));

    grid->SetText(2, 9, QStringLiteral("D002"));
    ClearTrace();
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Data successfully saved!"));
        Get<QPushButton>(window, "cmdSave")->click();
    }
    // The batch number is year, month and trimmed batch run together: "2024" + "05" + "2" gives
    // 2024052.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Insert into Billing..tbRefundVoucher")),
              QStringList({"Insert into Billing..tbRefundVoucher  ( VoucherNum, DoctorID, IDNum,  RefundAmount, "
                           "AccountNum,  WTaxAmount, WTaxRate, VATRate, DateIssue, BatchNo )  values('RF00000150',  "
                           "'D001',  '1001',  3200,  'H1',  285.71,  0.1,  0.12,  '1/5/2024',  '2024052')",
                           "Insert into Billing..tbRefundVoucher  ( VoucherNum, DoctorID, IDNum,  RefundAmount, "
                           "AccountNum,  WTaxAmount, WTaxRate, VATRate, DateIssue, BatchNo )  values('RF00000151',  "
                           "'D002',  '5001B',  2000,  'H2',  300,  0.15,  0,  '1/5/2024',  '2024052')"}));
    EXPECT_EQ(Saved(), QStringLiteral("RF00000150|D001|1001|3200|H1|285.71|0.1|0.12|1/5/2024|2024052;"
                                      "RF00000151|D002|5001B|2000|H2|300|0.15|0|1/5/2024|2024052"));
    // A successful Save empties the list down to its one trailing row and turns back to tab 0.
    EXPECT_EQ(VoucherColumn(window), QStringList({""}));
    EXPECT_EQ(Find<QTabWidget>(*window, "SSTab1")->currentIndex(), 0);

    // The next Add writes row 1 of the emptied list; a saved voucher is refused.
    Find<QTabWidget>(*window, "SSTab1")->setCurrentIndex(1);
    Add(window, "RF00000200");
    EXPECT_EQ(VoucherColumn(window), QStringList({"RF00000200", ""}));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("The entered Voucher has already been processed!"));
    Add(window, "RF00000150");
}

// A voucher saved into another batch while it stood in this list (from another window or workstation) is
// refused at Save with the voucher check's message; nothing of this batch is saved and the list stays.
TEST_F(VoucherBatch, AVoucherSavedMeanwhileIntoAnotherBatchIsNotSavedAgain)
{
    frmUnionBank *window = OpenVouchers();
    ASSERT_NE(window, nullptr);
    Add(window, "RF00000151");
    Add(window, "RF00000150");
    Get<QLineEdit>(window, "txtRefundYear")->setText(QStringLiteral("2024"));
    Get<QLineEdit>(window, "txtRefundMonth")->setText(QStringLiteral("01"));
    Get<QLineEdit>(window, "txtRefundBatch")->setText(QStringLiteral("3"));
    // A row of VoucherColumnCount cells with only the voucher number set is enough for the batch
    // save to store that voucher.
    QStringList other(clsUnionBank::VoucherColumnCount);
    other[clsUnionBank::VoucherNumCol] = QStringLiteral("RF00000150");
    // Stores RF00000150 in batch 2024014 outside the window, while the window still lists it.
    clsUnionBank::SaveRefundVoucherBatch({other}, QStringLiteral("2024014"));
    // The table as it stands before the window's Save; the check below shows that Save adds
    // nothing to it.
    const QString saved = Saved();
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("The entered Voucher has already been processed!"));
    Get<QPushButton>(window, "cmdSave")->click();
    EXPECT_EQ(messages.Prompts().value(0).title, QStringLiteral("MESSAGE"));
    EXPECT_EQ(Saved(), saved);
    EXPECT_EQ(VoucherColumn(window), QStringList({"RF00000151", "RF00000150", ""}));
}

// The database keeps one row per voucher whatever writes it, and its refusal is known for what it is.
TEST_F(VoucherBatch, TheKeyRefusesASecondRowOfOneVoucher)
{
    Exec("INSERT INTO BILLING..tbRefundVoucher (VoucherNum, BatchNo) VALUES ('RF00000150', '2024013')");
    try {
        Exec("INSERT INTO BILLING..tbRefundVoucher (VoucherNum, BatchNo) VALUES ('RF00000150', '2024014')");
        ADD_FAILURE() << "a second row of one voucher was stored";
    } catch (const db::DbError &error) {
        // The duplicate key's error is recognised as a duplicate voucher. The description is
        // printed if it is not.
        EXPECT_TRUE(clsUnionBank::IsDuplicateVoucher(error)) << qPrintable(error.Description);
    }
    // An error of another kind, here a timeout, is not taken for a duplicate.
    EXPECT_FALSE(clsUnionBank::IsDuplicateVoucher(db::DbError(0, QString(), QStringLiteral("Query timeout expired"))));
}

TEST_F(VoucherBatch, TwoWorkstationsSaveOneVoucherIntoOneBatch)
{
    QStringList row(clsUnionBank::VoucherColumnCount);
    row[clsUnionBank::VoucherNumCol] = QStringLiteral("RF00000150");
    // The peer process saves RF00000150 into batch 2024014 while this one saves it into 2024013.
    // The lambda returns an empty string on success and the refusal message when the voucher is
    // already processed.
    const PeerRace race =
        RaceWithPeer(QStringLiteral(VOUCHER_PEER),
                     {Folder(), QStringLiteral("batch"), QStringLiteral("RF00000150"), QStringLiteral("2024014")}, [&] {
                         try {
                             clsUnionBank::SaveRefundVoucherBatch({row}, QStringLiteral("2024013"));
                         } catch (const clsUnionBank::VoucherAlreadyProcessed &) {
                             return QStringLiteral("The entered Voucher has already been processed!");
                         }
                         return QString();
                     });
    // Passes when exactly one side saved and the other got the refusal. Both outcomes are printed
    // on failure.
    EXPECT_TRUE(race.OneDoneOneRefused(QStringLiteral("The entered Voucher has already been processed!")))
        << qPrintable(race.Here) << " / " << qPrintable(race.There);
    EXPECT_EQ(
        Scalar(QStringLiteral("select count(*) from BILLING..tbRefundVoucher where VoucherNum = 'RF00000150'")).toInt(),
        1);
}

TEST_F(VoucherBatch, SaveRefusesAnEmptyListAndAnIncompleteDVNumber)
{
    frmUnionBank *window = OpenVouchers();
    ASSERT_NE(window, nullptr);
    ui::MessageScript messages;
    // An empty list is refused first. With a voucher and only the year filled in, the DV-number
    // check refuses next.
    messages.Expect(QStringLiteral("You have not entered any vouchers yet."));
    messages.Expect(QStringLiteral("Check values provided in DV Number(YEAR, MONTH, BATCH)!"));
    Get<QPushButton>(window, "cmdSave")->click();
    Add(window, "RF00000150");
    Get<QLineEdit>(window, "txtRefundYear")->setText(QStringLiteral("2024"));
    Get<QPushButton>(window, "cmdSave")->click();
    EXPECT_EQ(messages.Prompts().value(0).icon, int(ui::vbInformation));
    EXPECT_EQ(Saved(), QString());
}

TEST_F(VoucherBatch, TheTaxMarkIsWrittenToTheFeeLineOfItsTableAndShownByTheNextLookUp)
{
    Trigger("mnuUBDetail");
    frmUnionBank *window = UnionBankWindow();
    ASSERT_NE(window, nullptr);
    Find<QTabWidget>(*window, "SSTab1")->setCurrentIndex(2);
    auto *box = Get<QLineEdit>(window, "txtOR");
    auto *tick = Get<QCheckBox>(window, "chkWTax");
    // Reads the WTaxYN mark of the line with the given RefNum in the named billing table.
    const auto mark = [this](const char *table, const char *refNum) {
        return Scalar(QStringLiteral("SELECT WTaxYN FROM BILLING..") + QString::fromLatin1(table) +
                      QStringLiteral(" WHERE RefNum = '") + QString::fromLatin1(refNum) + QStringLiteral("'"))
            .toInt();
    };
    // Only the update statements, so the look-up's reads do not disturb the comparison.
    const auto updates = [this] { return TraceStartingWith(QStringLiteral("Update Billing..")); };

    // In-patient 1001: the daily bill. The look-up reads the tax entered on OR1 and writes it back at once.
    box->setText(QStringLiteral("OR1"));
    Get<QPushButton>(window, "cmdOR")->click();
    EXPECT_EQ(Get<QLineEdit>(window, "txtORDoctor")->text(), QStringLiteral("DR. AQUINO, RAMON"));
    EXPECT_EQ(Get<QLineEdit>(window, "txtORAmount")->text(), QStringLiteral("3000"));
    EXPECT_FALSE(tick->isChecked()) << "the daily line's mark (0) wins over the tax entered";
    // The look-up alone writes nothing; only a change of the tick writes the mark.
    EXPECT_TRUE(updates().isEmpty());
    // Ticking the box writes the mark at once, keyed by patient, OR number and doctor.
    tick->setChecked(true);
    EXPECT_EQ(updates(), QStringList({"Update Billing..tbBillDailyBill set WTaxYN = '1' where IDNum = '1001' and "
                                      "Refnum = 'OR1' and ItemID = 'D001'"}));
    EXPECT_EQ(mark("tbBillDailyBill", "OR1"), 1);

    // Tag New Entry writes 0 under empty keys, which match no line.
    ClearTrace();
    Get<QPushButton>(window, "cmdClear")->click();
    // With no OR looked up, clearing writes 0 under empty keys to the out-patients' table. No line
    // has those keys, so OR1's mark stays at 1.
    EXPECT_EQ(updates(), QStringList({"Update Billing..tbBillOpDailyOut set WTaxYN = '0' where IDNum = '' and "
                                      "Refnum = '' and ItemID = ''"}));
    EXPECT_EQ(mark("tbBillDailyBill", "OR1"), 1);
    box->setText(QStringLiteral("OR1"));
    Get<QPushButton>(window, "cmdOR")->click();
    // The next look-up of OR1 reads the stored 1 and ticks the box.
    EXPECT_TRUE(tick->isChecked());

    // Out-patient 5001B: the out-patients' table.
    Get<QPushButton>(window, "cmdClear")->click();
    ClearTrace();
    box->setText(QStringLiteral("OR2"));
    Get<QPushButton>(window, "cmdOR")->click();
    tick->setChecked(true);
    // For an out-patient number the mark goes to tbBillOpDailyOut rather than the daily bill.
    EXPECT_EQ(updates(), QStringList({"Update Billing..tbBillOpDailyOut set WTaxYN = '1' where IDNum = '5001B' and "
                                      "Refnum = 'OR2' and ItemID = 'D002'"}));
    EXPECT_EQ(mark("tbBillOPDailyOut", "OR2"), 1);
}

} // namespace
