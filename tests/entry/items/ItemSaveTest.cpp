// The receipt save with the real postings of assessed charge lines and typed item lines: a registered patient's
// assessment saved and marked paid, typed lines with their discount and tax, and, in the standard and manual-OR
// windows, a save that fails in any statement or stops at an item without a code leaves nothing.

#include "entry/assessments/AssessmentsEntry.h"
#include "entry/items/ItemsEntry.h"
#include "entry/payments/PaymentsEntry.h"
#include "entry/save/SaveHooks.h"
#include "entry/save/modSaveReceipt.h"
#include "entry/window/EntryHooks.h"
#include "entry/window/ReceiptGridColumns.h"
#include "fixtures/PostingFixture.h"
#include "fixtures/ReceiptSaveFixture.h"
#include "fixtures/WorkstationTest.h"
#include "main/WorkstationState.h"
#include "platform/db/Recordset.h"
#include "platform/db/TestSeam.h"
#include "platform/reports/Report.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/TestHooks.h"
#include "platform/ui/support/UiTestSupport.h"
#include "printing/modReportRunner.h"

#include <QDialog>
#include <QPushButton>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

// Each test opens a receipt with NewReceipt, fills it with ChargeReceipt or TypedReceipt, calls
// Save and reads the tables back through Written or Rows. SetUp adds the item postings and the
// seeded assessment to what ReceiptSaveTest prepares.
class ItemSave : public ReceiptSaveTest
{
protected:
    void SetUp() override
    {
        ReceiptSaveTest::SetUp();
        // A fatal failure in the base SetUp stops here, so no hooks are registered and no
        // assessment is seeded on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        // Adds the item postings to the shared SaveHooks instance, so Save posts the item grid's
        // rows as well as the receipt's lines.
        RegisterItemPostings(SaveHooks::Instance());
        // Seeds assessment AS0000113 as two rows, IDs 30 and 31, worth 450 and 150, which sum to
        // the 600.00 that ChargeReceipt puts in the header.
        AddAssessment({"('AS0000113', '30', '1001', 'H0004', 'MENDOZA, JOSE', 'XR', 'CXR', 1, 450)",
                       "('AS0000113', '31', '1001', 'H0004', 'MENDOZA, JOSE', 'CS', 'KITP', 1, 150)"});
    }

    // The registered patient's assessment AS0000113 as the loader leaves it: an X-ray and a located package item.
    void ChargeReceipt(const QString &secondAssessID = QStringLiteral("31"))
    {
        Header(QStringLiteral("MENDOZA, JOSE"), QStringLiteral("1001"), QStringLiteral("600.00"));
        SetLine(1, {{L::SlipMark, "*"},
                    {L::Reference, "AS0000113"},
                    {L::Description, "RADIOLOGY"},
                    {L::GrossAmount, "600.00"},
                    {L::NetAmount, "600.00"},
                    {L::AccountCode, "4102"},
                    {L::IDNum, "1001"},
                    {L::SourceID, "XR"}});
        SetItems({{{I::SlipRef, "AS0000113"},
                   {I::RevenueID, "XR"},
                   {I::ItemID, "CXR"},
                   {I::Description, "CHEST X-RAY"},
                   {I::Quantity, "1.00"},
                   {I::GrossAmount, "450.00"},
                   {I::AssessID, "30"},
                   {I::HasLocation, "0"}},
                  {{I::SlipRef, "AS0000113"},
                   {I::RevenueID, "CS"},
                   {I::ItemID, "KITP"},
                   {I::Description, "X-RAY KIT"},
                   {I::Quantity, "1.00"},
                   {I::GrossAmount, "150.00"},
                   {I::AssessID, secondAssessID},
                   {I::HasLocation, "1"},
                   {I::LocationID, "21"}}});
    }

    // Two typed lines: a consultation of 100 with a discount of 20 and a tax of 10, and a certificate of 50.
    void TypedReceipt()
    {
        Header(QStringLiteral("SANTOS, MARIA"), QStringLiteral("CASH"), QStringLiteral("130.00"));
        receipt.Lines.SetRows(3);
        SetLine(1, {{L::Reference, "MAN-1"},
                    {L::TransCode, "CONS"},
                    {L::Description, "CONSULTATION"},
                    {L::GrossAmount, "100.00"},
                    {L::NetAmount, "80.00"},
                    {L::DiscCode, "SC"},
                    {L::DiscAmount, "20.00"},
                    {L::AccountCode, "4201"},
                    {L::DrCr, "D"},
                    {L::IDNum, "CASH"},
                    {L::MSS, "SC-SENIOR CITIZEN"},
                    {L::WTax, "10"}});
        SetLine(2, {{L::Reference, "MAN-2"},
                    {L::TransCode, "MCERT"},
                    {L::Description, "MEDICAL CERTIFICATE"},
                    {L::GrossAmount, "50.00"},
                    {L::NetAmount, "50.00"},
                    {L::AccountCode, "4202"},
                    {L::DrCr, "D"},
                    {L::IDNum, "CASH"}});
        // The window's DrCr matches both lines' own "D".
        receipt.LineDrCr = QStringLiteral("D");
    }

    // What the save leaves of these receipts.
    QStringList Written()
    {
        // Every query's rows go into one list in the same order each time, so a single equality
        // can compare two snapshots.
        QStringList out;
        out << Rows(QStringLiteral("SELECT RefNum, Amount FROM BILLING..tbCashORMaster"));
        out << Rows(QStringLiteral("SELECT RevenueID, RefNum FROM BILLING..tbCashCommunication"));
        out << Rows(QStringLiteral("SELECT TransCode, Amount FROM BILLING..tbCashOPDTransSlip ORDER BY SlipID"));
        // Only the number of discount rows is read, not their amounts.
        out << Rows(QStringLiteral("SELECT count(*) FROM BILLING..tbCashPaymentDiscount"));
        out << Rows(QStringLiteral("SELECT ITEMID, PACKAGEID FROM INVENTORY..tbInvStockCard ORDER BY ITEMID"));
        // ifnull turns an unpaid assessment's NULL ORNumber into an empty cell, so it reads as
        // "30|" and not as a null.
        out << Rows(
            QStringLiteral("SELECT AssessID, ifnull(ORNumber, '') FROM BILLING..tbCashAssessment ORDER BY AssessID"));
        return out;
    }
};

TEST_F(ItemSave, ARegisteredPatientsAssessmentIsSavedWithItsItemsMarkedPaid)
{
    // Both windows run on one fixture, so each pass ends by clearing the receipt master and
    // unmarking the assessments.
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::Manual}) {
        SCOPED_TRACE(int(kind));
        NewReceipt(kind);
        ChargeReceipt();
        // On a nonzero result, the save's error text is printed.
        ASSERT_EQ(Save(), 0) << qPrintable(LastSaved.Error);
        const QStringList written = Written();
        // Each revenue ID of the assessment is tied to OR000100A, the receipt number the save
        // gives in this fixture.
        EXPECT_TRUE(written.contains(QStringLiteral("XR|OR000100A")) &&
                    written.contains(QStringLiteral("CS|OR000100A")))
            << written.join(QLatin1Char(' ')).toStdString();
        // The located package item KITP leaves a stock-card row with KITP as both its ITEMID and
        // its PACKAGEID.
        EXPECT_TRUE(written.contains(QStringLiteral("KITP|KITP"))) << written.join(QLatin1Char(' ')).toStdString();
        // Both seeded assessment rows now carry the receipt number, which marks them paid.
        EXPECT_TRUE(written.contains(QStringLiteral("30|OR000100A")) &&
                    written.contains(QStringLiteral("31|OR000100A")));
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster"));
        Exec(QStringLiteral("UPDATE BILLING..tbCashAssessment SET ORNumber = NULL"));
    }
}

// The tax is written as withheld where the receipt's total deducted it (the site's switch), and not where the payor
// paid the line in full.
TEST_F(ItemSave, TypedLinesAreSavedWithTheirDiscountAndTax)
{
    // The site's deduction switch runs once on and once off, with the tables cleared between
    // passes.
    for (const int deducts : {1, 0}) {
        SCOPED_TRACE(deducts);
        WorkstationState::Instance().SiteSettings.ActivateCashierWTDeductions = deducts;
        NewReceipt(EntryWindowKind::Standard);
        TypedReceipt();
        if (deducts == 1) {
            receipt.Lines.SetTextMatrix(1, L::NetAmount, QStringLiteral("70.00"));
            receipt.TotalAmount = receipt.CashAmount = receipt.CashTendered = QStringLiteral("120.00");
        }
        ASSERT_EQ(Save(), 0) << qPrintable(LastSaved.Error);
        // The slip rows are the same either way: the gross 100, the discount as its own SC row of
        // -20, and the certificate's 50.
        EXPECT_EQ(Rows(QStringLiteral("SELECT TransCode, Amount FROM BILLING..tbCashOPDTransSlip ORDER BY SlipID")),
                  (QStringList{"CONS|100", "SC|-20", "MCERT|50"}));
        // A WT row of -10 is written only when the total deducted the tax.
        EXPECT_EQ(Rows(QStringLiteral("SELECT Amount FROM BILLING..tbCashPaymentDiscount WHERE TransCode = 'WT'")),
                  deducts == 1 ? QStringList{"-10"} : QStringList());
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashOPDTransSlip"));
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashPaymentDiscount"));
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster"));
    }
}

TEST_F(ItemSave, AnItemWithoutItsAssessmentCodeStopsTheSaveAndLeavesNothing)
{
    NewReceipt(EntryWindowKind::Standard);
    // The empty assessment code goes to the second item only, so the first item is complete.
    ChargeReceipt(QString());
    // This snapshot is taken before the save, so the final check shows that nothing at all was
    // written.
    const QStringList before = Written();
    // The message box must show this exact text while the save runs.
    ui::MessageScript messages;
    messages.Expect(
        QStringLiteral("Assessment Code missing: Please reset the transaction and re-enter the assessment."));
    // A save stopped this way returns -2, where a successful save returns 0.
    EXPECT_EQ(Save(), -2);
    EXPECT_EQ(LastSaved.Error,
              QStringLiteral("The assessment AS0000113 was not posted: one of its items lacks a code."));
    EXPECT_EQ(Written(), before);
}

TEST_F(ItemSave, EveryStatementFailedInTurnLeavesTheWholeReceiptOrNothing)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::Manual}) {
        for (bool typed : {false, true}) {
            SCOPED_TRACE(std::to_string(int(kind)) + (typed ? " typed" : " assessed"));
            NewReceipt(kind);
            // The empty state of a freshly opened receipt is what every failed save must leave
            // behind.
            const QStringList nothing = Written();
            // The fixture is given a filler, the save, the reader and the expected empty state. It
            // makes the sent statements fail one at a time and compares Written against that state
            // after each failure. The count it returns must be above 5.
            const int n = posting_fixture::FailEachSaveTextInTurn(
                [this, typed] {
                    if (typed)
                        TypedReceipt();
                    else
                        ChargeReceipt();
                },
                [this] { return Save(); }, [this] { return Written(); }, nothing);
            EXPECT_GT(n, 5);
            // Clears every table Written reads and unmarks the assessments, so each of the four
            // window and content passes starts from the same state.
            Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster"));
            Exec(QStringLiteral("DELETE FROM BILLING..tbCashOPDTransSlip"));
            Exec(QStringLiteral("DELETE FROM BILLING..tbCashPaymentDiscount"));
            Exec(QStringLiteral("DELETE FROM BILLING..tbCashCommunication"));
            Exec(QStringLiteral("DELETE FROM INVENTORY..tbInvStockCard"));
            Exec(QStringLiteral("UPDATE BILLING..tbCashAssessment SET ORNumber = NULL"));
        }
    }
}

} // namespace
