// The issued receipt record and the receipt line record: what they read back, and what a miss leaves.

#include "lookups/LookupsTest.h"
#include "platform/text/Conversions.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "printing/clsOfficialReceipt.h"
#include "printing/clsReceiptDetails.h"

#include <QPushButton>

namespace {

// Fixture with two principal-OR rows and three master receipts: one fully filled, one linked to a
// principal OR that has no row, and one with every optional column null.
class ReceiptRecords : public LookupsTest
{
protected:
    void SetUp() override
    {
        LookupsTest::SetUp();
        // P1 carries a remittance date and P2 a null one; no row is inserted for P9, which OR2A
        // points at.
        Insert(QStringLiteral("BILLING..tbCashPrincipalOR"), {{QStringLiteral("PrincipalOR"), QStringLiteral("P1")},
                                                              {QStringLiteral("RemitDate"), QDate(2024, 1, 6)}});
        Insert(QStringLiteral("BILLING..tbCashPrincipalOR"),
               {{QStringLiteral("PrincipalOR"), QStringLiteral("P2")}, {QStringLiteral("RemitDate"), QVariant()}});
        // OR1A links to P1 with equal amount and cash. OR2A links to the missing P9, with null
        // cash and status C. OR3A has a null principal OR, null amounts and a null status.
        AddReceipt(QStringLiteral("OR1A"), QStringLiteral("P1"), 400, 400, QStringLiteral("R"));
        AddReceipt(QStringLiteral("OR2A"), QStringLiteral("P9"), 450, QVariant(), QStringLiteral("C"));
        AddReceipt(QStringLiteral("OR3A"), QVariant(), QVariant(), QVariant(), QVariant());
        // Drops the setup inserts from the trace, so each test's Trace() holds only the queries
        // the code under test runs.
        ClearTrace();
    }

    // Inserts one tbCashORMaster row. Dates, user, payer, print type, payment type and batch are
    // the same for every receipt, so receipts differ only in the columns passed in.
    void AddReceipt(const QString &refNum, const QVariant &principal, const QVariant &amount, const QVariant &cash,
                    const QVariant &status)
    {
        // CheckAmount follows Amount: it is null when Amount is null and 12.345 otherwise. So OR3A
        // has every amount null, while the others check that a three-decimal value comes back
        // unrounded.
        Insert(QStringLiteral("BILLING..tbCashORMaster"),
               {{QStringLiteral("RefNum"), refNum},
                {QStringLiteral("TransDate"), QDateTime(QDate(2024, 1, 5), QTime(10, 15))},
                {QStringLiteral("CutOffDate"), QDate(2024, 1, 5)},
                {QStringLiteral("Amount"), amount},
                {QStringLiteral("CashAmount"), cash},
                {QStringLiteral("CheckAmount"), amount.isNull() ? QVariant() : QVariant(12.345)},
                {QStringLiteral("UserID"), QStringLiteral("E0101")},
                {QStringLiteral("PaymentFrom"), QStringLiteral("DELA PAZ, PEDRO")},
                {QStringLiteral("PrintType"), QStringLiteral("CA")},
                {QStringLiteral("PaymentType"), QStringLiteral("C")},
                {QStringLiteral("Status"), status},
                {QStringLiteral("PrincipalOR"), principal},
                {QStringLiteral("Batch"), QStringLiteral("1")}});
    }

    // Joins the thirteen text fields with '|' so one comparison covers all of them. An empty field
    // leaves nothing between two bars, so a wholly empty record reads as twelve bars.
    static QString Texts(const clsOfficialReceipt &r)
    {
        return QStringList({r.RefNum, r.TransDate, r.CutOffDate, r.UserID, r.PaymentFrom, r.PaymentCode, r.PaymentType,
                            r.Status, r.PrincipalOR, r.Batch, r.RemitDate, r.Bank, r.CheckNum})
            .join(QLatin1Char('|'));
    }
    // Amounts are formatted through text::CStr in a fixed order. CardAmount and PMOAmount are
    // never inserted, and the tests expect 0 for both.
    static QString Amounts(const clsOfficialReceipt &r)
    {
        return QStringList({text::CStr(r.Amount), text::CStr(r.CashAmount), text::CStr(r.CheckAmount),
                            text::CStr(r.CardAmount), text::CStr(r.PMOAmount)})
            .join(QLatin1Char('|'));
    }
};

// The datetime column is expected back as "1/5/2024 10:15:00 AM" and P1's remittance date as
// "1/6/2024". Bank and CheckNum are never inserted and stay empty.
TEST_F(ReceiptRecords, RetrieveReceiptReadsTheRowAndThePrincipalORsRemittanceDate)
{
    clsOfficialReceipt receipt;
    receipt.RetrieveReceipt(QStringLiteral("OR1A"));
    EXPECT_TRUE(receipt.ReceiptFound);
    EXPECT_EQ(Texts(receipt),
              QStringLiteral("OR1A|1/5/2024 10:15:00 AM|1/5/2024|E0101|DELA PAZ, PEDRO|CA|C|R|P1|1|1/6/2024||"));
    EXPECT_EQ(Amounts(receipt), QStringLiteral("400|400|12.345|0|0"));
    // The master row is read by RefNum, then the principal-OR table by the PrincipalOR value read
    // from it. The second query names the table without the BILLING.. prefix.
    EXPECT_EQ(Trace(), QStringList({QStringLiteral("select * from BILLING..tbCashORMaster where RefNum = 'OR1A'"),
                                    QStringLiteral("select * from tbCashPrincipalOR where PrincipalOR = 'P1'")}));

    // A cancelled receipt is found; a principal OR without its row gives no remittance date.
    receipt.RetrieveReceipt(QStringLiteral("OR2A"));
    EXPECT_TRUE(receipt.ReceiptFound);
    EXPECT_EQ(receipt.Status, QStringLiteral("C"));
    EXPECT_EQ(receipt.RemitDate, QString());
    // A null CashAmount reads 0, while Amount 450 and CheckAmount 12.345 pass through unchanged.
    EXPECT_EQ(Amounts(receipt), QStringLiteral("450|0|12.345|0|0"));

    // Without a principal OR nothing more is read; null amounts, the total too, read 0.
    receipt.RetrieveReceipt(QStringLiteral("OR1A"));
    // Reading OR1A first fills RemitDate, so the OR3A check shows that a receipt without a
    // principal OR clears it rather than keeping the earlier value. Clearing the trace here leaves
    // only OR3A's queries to count.
    ClearTrace();
    receipt.RetrieveReceipt(QStringLiteral("OR3A"));
    EXPECT_EQ(receipt.RemitDate, QString());
    EXPECT_EQ(Amounts(receipt), QStringLiteral("0|0|0|0|0"));
    // Only the master lookup runs; a null PrincipalOR skips the principal-OR query.
    EXPECT_EQ(Trace().size(), 1);
}

TEST_F(ReceiptRecords, AMissEmptiesTheRecordAlsoAfterAHit)
{
    clsOfficialReceipt receipt;
    // Set before any read, to show that RetrieveReceipt leaves this field alone on both a hit and
    // a miss.
    receipt.ReceiptSummary = QStringLiteral("kept by the caller");
    receipt.RetrieveReceipt(QStringLiteral("OR1A"));
    ASSERT_TRUE(receipt.ReceiptFound);

    // The apostrophe checks quoting: the trace expects it doubled as 'OR''9' in the SQL literal.
    // No row matches, so the earlier OR1A values must be wiped.
    receipt.RetrieveReceipt(QStringLiteral("OR'9"));
    EXPECT_FALSE(receipt.ReceiptFound);
    EXPECT_EQ(Texts(receipt), QStringLiteral("||||||||||||"));
    EXPECT_EQ(Amounts(receipt), QStringLiteral("0|0|0|0|0"));
    EXPECT_EQ(receipt.ReceiptSummary.toString(), QStringLiteral("kept by the caller"));
    // last() is used because the earlier OR1A read also left its queries in the trace.
    EXPECT_EQ(Trace().last(), QStringLiteral("select * from BILLING..tbCashORMaster where RefNum = 'OR''9'"));
}

// Fixture with two lines on receipt OR9C, one fully valued and one with null amounts and quantity,
// and a single line on OR8C.
class ReceiptLines : public LookupsTest
{
protected:
    void SetUp() override
    {
        LookupsTest::SetUp();
        AddLine(1, QStringLiteral("OR9C"), QStringLiteral("CBC"), QStringLiteral("COMPLETE BLOOD COUNT"), 250, 50, 200,
                1);
        AddLine(2, QStringLiteral("OR9C"), QStringLiteral("UA"), QStringLiteral("URINALYSIS"), QVariant(), QVariant(),
                QVariant(), QVariant());
        AddLine(3, QStringLiteral("OR8C"), QStringLiteral("FBS"), QStringLiteral("FASTING BLOOD SUGAR"), 150, 0, 150,
                2);
        ClearTrace();
    }

    // Inserts one tbCashTrans row. AssessID is "A" plus the id (A1, A2, A3), so the loaded
    // AssessID shows which row a choice read; every other fixed column is the same across lines.
    void AddLine(int id, const QString &refNum, const QString &item, const QString &name, const QVariant &amount,
                 const QVariant &discount, const QVariant &net, const QVariant &quantity)
    {
        Insert(QStringLiteral("BILLING..tbCashTrans"),
               {{QStringLiteral("TransID"), id},
                {QStringLiteral("RefNum"), refNum},
                {QStringLiteral("RevenueID"), QStringLiteral("LB")},
                {QStringLiteral("ItemID"), item},
                {QStringLiteral("ExamName"), name},
                {QStringLiteral("Amount"), amount},
                {QStringLiteral("DiscountAmount"), discount},
                {QStringLiteral("NetAmount"), net},
                {QStringLiteral("Quantity"), quantity},
                {QStringLiteral("AssessID"), QString(QStringLiteral("A") + QString::number(id))},
                {QStringLiteral("ChargeSlip"), QStringLiteral("CS1")},
                {QStringLiteral("DiscountType"), QStringLiteral("SC")},
                {QStringLiteral("IDNum"), QStringLiteral("5001B")},
                {QStringLiteral("LocationID"), QStringLiteral("LAB")},
                {QStringLiteral("SourceID"), QStringLiteral("LAB")},
                {QStringLiteral("RequestDocID"), QStringLiteral("D002")},
                {QStringLiteral("ReferenceCode"), QStringLiteral("AS9")}});
    }

    // Builds a handler for the items dialog. It checks the title, and if asked it collects columns
    // 3 and 4 of grid rows from 1 up. It then moves to the given row and clicks Select.
    static ui::ModalScript::Handler ChooseRow(int row, QStringList *listed = nullptr)
    {
        return [row, listed](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Receipt Items"));
            ui::Grid *grid = dialog.findChild<ui::Grid *>(QStringLiteral("grdDispWindow"));
            if (listed) {
                for (int r = 1; r < grid->Rows(); ++r)
                    *listed << grid->TextMatrix(r, 3) + QStringLiteral(" ") + grid->TextMatrix(r, 4);
            }
            grid->SetRow(row);
            dialog.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
        };
    }

    // Fifteen values joined by '|'. Quantity goes through double(...) to reach text::CStr, so a
    // null quantity is compared as "0" like the amounts.
    static QString Line(const clsReceiptDetails &d)
    {
        return QStringList({d.ChargeSlip, d.ExamName, text::CStr(d.Amount), text::CStr(d.DiscountAmount),
                            text::CStr(d.NetAmount), d.AssessID, d.RevenueID, d.ItemID, d.DiscountType, d.IDNum,
                            text::CStr(double(d.Quantity)), d.SourceID, d.RequestDocID, d.ReferenceCode, d.LocationID})
            .join(QLatin1Char('|'));
    }
};

TEST_F(ReceiptLines, TheChosenLineIsLoadedWithItsFifteenValues)
{
    QStringList listed;
    ui::ModalScript modals;
    // Row 1 of the grid is the CBC line, the first one inserted for OR9C.
    modals.On(QStringLiteral("frmReceiptDetails"), ChooseRow(1, &listed));
    clsReceiptDetails line;
    EXPECT_TRUE(line.Validate(QStringLiteral("OR9C")));
    EXPECT_EQ(Line(line), QStringLiteral("CS1|COMPLETE BLOOD COUNT|250|50|200|A1|LB|CBC|SC|5001B|1|LAB|D002|AS9|LAB"));
    // The grid lists 250 as "250.00" while the record returns "250"; the second line's null amount
    // lists as empty.
    EXPECT_EQ(listed, QStringList({QStringLiteral("COMPLETE BLOOD COUNT 250.00"), QStringLiteral("URINALYSIS ")}));
    // Validate runs the search procedure three times for the receipt: mode '2', then mode '0',
    // then, after the choice of row 1, mode '1' with '1' as the last argument.
    EXPECT_EQ(Trace(), QStringList({QStringLiteral("billing..spCash_SearchReceiptDetails '2','OR9C','0'"),
                                    QStringLiteral("billing..spCash_SearchReceiptDetails '0','OR9C','0'"),
                                    QStringLiteral("billing..spCash_SearchReceiptDetails '1','OR9C','1'")}));

    // Null amounts and quantity read 0.
    modals.On(QStringLiteral("frmReceiptDetails"), ChooseRow(2));
    EXPECT_TRUE(line.Validate(QStringLiteral("OR9C")));
    // The second line's null Amount, DiscountAmount, NetAmount and Quantity all read 0 after
    // loading.
    EXPECT_EQ(Line(line), QStringLiteral("CS1|URINALYSIS|0|0|0|A2|LB|UA|SC|5001B|0|LAB|D002|AS9|LAB"));
}

TEST_F(ReceiptLines, OneLineStillOpensTheDialogAndCancelKeepsTheLine)
{
    ui::ModalScript modals;
    // Two handlers queued for the same form are used in order: the first showing selects row 1 and
    // the second clicks Cancel.
    modals.On(QStringLiteral("frmReceiptDetails"), ChooseRow(1));
    modals.On(QStringLiteral("frmReceiptDetails"),
              [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click(); });
    clsReceiptDetails line;
    // OR8C has one line, yet the dialog still opens and a row must be chosen before the line
    // loads.
    EXPECT_TRUE(line.Validate(QStringLiteral("OR8C")));
    EXPECT_EQ(line.ItemID, QStringLiteral("FBS"));
    // Cancel makes Validate return false but leaves the fields loaded by the previous call, so
    // ItemID still reads FBS.
    EXPECT_FALSE(line.Validate(QStringLiteral("OR8C")));
    EXPECT_EQ(line.ItemID, QStringLiteral("FBS"));
    EXPECT_EQ(modals.Shown().size(), 2);
}

TEST_F(ReceiptLines, AReceiptWithoutLinesOrALineGoneSaysItemDoesNotExist)
{
    clsReceiptDetails line;
    // Set beforehand to check that a failed Validate neither loads nor clears the record.
    line.ItemID = QStringLiteral("kept");
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Item does not exists.")).Answer(ui::vbOK);
    // With no lines for this receipt, only the mode '2' query runs and the message shows with an
    // exclamation icon; the dialog never opens.
    EXPECT_FALSE(line.Validate(QStringLiteral("OR'7")));
    EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbExclamation);
    EXPECT_EQ(Trace(), QStringList({QStringLiteral("billing..spCash_SearchReceiptDetails '2','OR''7','0'")}));

    ui::ModalScript modals;
    // Deletes the second line while the dialog is open, so the chosen row no longer exists when
    // Validate reads it and the same message follows.
    modals.On(QStringLiteral("frmReceiptDetails"), [this](QDialog &dialog) {
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashTrans WHERE TransID = 2"));
        ChooseRow(2)(dialog);
    });
    messages.Expect(QStringLiteral("Item does not exists.")).Answer(ui::vbOK);
    EXPECT_FALSE(line.Validate(QStringLiteral("OR9C")));
    EXPECT_EQ(line.ItemID, QStringLiteral("kept"));
}

} // namespace
