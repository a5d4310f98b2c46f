// The receipt save of the two OR windows with the real postings of assessed and package lines: a walk-in's
// assessment saved and marked paid, a package, a registered cash payer's new assessment, and a save that fails
// in any statement or stops at an item without a code leaves nothing. And a registered patient's assessment,
// saved in any window, posted item by item, so that a line adjustment gives back one of its items.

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
#include "maintenance/modORDetailedCancellation.h"
#include "maintenance/modReceiptDetails.h"
#include "maintenance/modTRPosting.h"
#include "platform/db/Recordset.h"
#include "platform/db/TestSeam.h"
#include "platform/reports/Report.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/TestHooks.h"
#include "platform/ui/support/UiTestSupport.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/modReportRunner.h"

#include <QDialog>
#include <QPushButton>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

// Each test starts from a blank standard-window receipt and the walk-in assessment AS0000101,
// whose two laboratory items come to 250 and 150.
class AssessmentSave : public ReceiptSaveTest
{
protected:
    void SetUp() override
    {
        ReceiptSaveTest::SetUp();
        // An ASSERT failing inside the base SetUp returns only from that call, so this check keeps
        // the receipt from being built on a fixture that did not finish.
        if (HasFatalFailure())
            return;
        NewReceipt(EntryWindowKind::Standard);
        // The second field of each row is the item's AssessID ("1" and "2"), which the grid items
        // below carry. The last two fields match the items' quantity and gross amount.
        AddAssessment({"('AS0000101', '1', 'CASH', '', 'DELA PAZ, PEDRO', 'LB', 'CBC', 1, 250)",
                       "('AS0000101', '2', 'CASH', '', 'DELA PAZ, PEDRO', 'LB', 'FBS', 1, 150)"});
    }

    // The walk-in's assessment AS0000101 as the loader leaves it, its two laboratory items unpaid.
    void WalkInReceipt(const QString &secondAssessID = QStringLiteral("2"))
    {
        // The header total 400.00 is the sum of the two items, 250 + 150, and the single line
        // carries the same gross and net amounts.
        Header(QStringLiteral("DELA PAZ, PEDRO"), QStringLiteral("CASH"), QStringLiteral("400.00"));
        SetLine(1, {{L::SlipMark, "*"},
                    {L::Reference, "AS0000101"},
                    {L::Description, "LABORATORY"},
                    {L::GrossAmount, "400.00"},
                    {L::NetAmount, "400.00"},
                    {L::AccountCode, "4101"},
                    {L::IDNum, "CASH"},
                    {L::SourceID, "LB"}});
        // The second item's AssessID comes from the parameter, so a test can blank it while the
        // first item keeps "1".
        SetItems({{{I::SlipRef, "AS0000101"},
                   {I::RevenueID, "LB"},
                   {I::ItemID, "CBC"},
                   {I::Description, "CBC"},
                   {I::Quantity, "1.00"},
                   {I::GrossAmount, "250.00"},
                   {I::AssessID, "1"},
                   {I::DepartmentID, "LB"}},
                  {{I::SlipRef, "AS0000101"},
                   {I::RevenueID, "LB"},
                   {I::ItemID, "FBS"},
                   {I::Description, "FBS"},
                   {I::Quantity, "1.00"},
                   {I::GrossAmount, "150.00"},
                   {I::AssessID, secondAssessID},
                   {I::DepartmentID, "LB"}}});
    }

    // What the save leaves: the OR master, the posted lines, the lab master rows and the assessment's state.
    QStringList Written()
    {
        // Each entry is one row with its fields joined by "|", as the expectations show. The
        // tables are read in a fixed order, so the list can be compared whole.
        QStringList out;
        out << Rows(QStringLiteral("SELECT RefNum, Amount FROM BILLING..tbCashORMaster"));
        // Ordering by TransID keeps the posted lines in the order the save wrote them.
        out << Rows(
            QStringLiteral("SELECT RefNum, ItemID, Amount, ChargeSlip FROM BILLING..tbCashTrans ORDER BY TransID"));
        out << Rows(QStringLiteral("SELECT Master, AssessID FROM BILLING..tbCashDepartmentMaster ORDER BY AssessID"));
        // ifnull turns an unpaid item's NULL into an empty field. Before a save the rows read "1|"
        // and "2|", and after it they read "1|OR000100A".
        out << Rows(
            QStringLiteral("SELECT AssessID, ifnull(ORNumber, '') FROM BILLING..tbCashAssessment ORDER BY AssessID"));
        return out;
    }
};

TEST_F(AssessmentSave, AWalkInsAssessmentIsSavedWithItsItemsMarkedPaid)
{
    // The default secondAssessID "2" gives both items their codes.
    WalkInReceipt();
    EXPECT_EQ(Save(), 0) << qPrintable(LastSaved.Error);
    // One master row carries the sum 400. Each item gets a posted line under its charge slip, a
    // department master row under its AssessID, and its assessment row stamped with the OR number.
    EXPECT_EQ(Written(),
              (QStringList{QStringLiteral("OR000100A|400"), QStringLiteral("OR000100A|CBC|250|AS0000101"),
                           QStringLiteral("OR000100A|FBS|150|AS0000101"), QStringLiteral("LB|1"),
                           QStringLiteral("LB|2"), QStringLiteral("1|OR000100A"), QStringLiteral("2|OR000100A")}));
    EXPECT_EQ(Rows(QStringLiteral("BILLING..spCash_AssessStatus 'AS0000101'")),
              QStringList{QStringLiteral("400|0|0|0|1")}); // paid: typed again, it is refused
    // A successful save prints the receipt once.
    EXPECT_EQ(Printed, 1);
}

TEST_F(AssessmentSave, AnItemWithoutItsAssessmentCodeStopsTheSaveAndLeavesNothing)
{
    // An empty AssessID on the second item, FBS, while CBC keeps "1".
    WalkInReceipt(QString());
    // This is taken after the receipt is loaded but before the save, so an equal result later
    // shows that every write was undone.
    const QStringList before = Written();
    // The message the save raises is scripted, so the test runs without a user and names the exact
    // text expected.
    ui::MessageScript messages;
    messages.Expect(
        QStringLiteral("Assessment Code missing: Please reset the transaction and re-enter the assessment."));
    EXPECT_EQ(Save(), -2); // the Save command's "Saving of data is not successful." follows
    EXPECT_EQ(LastSaved.Error,
              QStringLiteral("The assessment AS0000101 was not posted: one of its items lacks a code."));
    // It is taken before the save, so an equal result shows that every write was undone, including
    // CBC's rows posted before FBS stopped the save.
    EXPECT_EQ(Written(), before); // the first item's rows, posted before the second stopped, are gone too
    // The failed save did not use up its number. Series value 100 is the OR000100A that the first
    // test's save received.
    EXPECT_EQ(WorkstationState::Instance().ReceiptSeries.NextORNumber, 100);
}

TEST_F(AssessmentSave, EveryStatementFailedInTurnLeavesTheWholeReceiptOrNothing)
{
    // This is the fixture's state before any receipt, and every injected failure must leave the
    // tables exactly like it.
    const QStringList nothing = Written();
    // Both windows that load walk-in assessments are run through the same failure sweep.
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode}) {
        NewReceipt(kind);
        SCOPED_TRACE(int(kind));
        // The first lambda clears posted lines and reloads the receipt before each attempt. The
        // second saves, and the third reads back the tables that must match nothing. The returned
        // count is the number of statements failed in turn.
        const int n = posting_fixture::FailEachSaveTextInTurn(
            [this] {
                Exec(QStringLiteral("DELETE FROM BILLING..tbCashTrans"));
                WalkInReceipt();
            },
            [this] { return Save(); }, [this] { return Written(); }, nothing);
        // More than ten failed statements shows that the sweep reached well into the save and did
        // not stop at its first write.
        EXPECT_GT(n, 10);
        // These statements undo the last successful save, and the ORNumber reset makes the
        // assessment unpaid again, so the next window kind starts from the same tables as nothing.
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashTrans"));
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashORMaster"));
        Exec(QStringLiteral("DELETE FROM BILLING..tbCashDepartmentMaster"));
        Exec(QStringLiteral("UPDATE BILLING..tbCashAssessment SET ORNumber = NULL"));
    }
}

TEST_F(AssessmentSave, TheSequenceModeWindowSavesAWalkInsAssessmentAndAPackageUnderItsOwnNumber)
{
    // The sequence-mode window numbers its receipts OR0000001A, not the standard OR000100A.
    NewReceipt(EntryWindowKind::SequenceMode);
    // This second assessment, AS0000102, supplies the package's two items: 450 for the X-ray and
    // 250 for the ECG.
    AddAssessment({"('AS0000102', '3', 'CASH', '', 'DELA PAZ, PEDRO', 'XR', 'CXR', 1, 450)",
                   "('AS0000102', '4', 'CASH', '', 'DELA PAZ, PEDRO', 'HS', 'ECG', 1, 250)"});
    WalkInReceipt();
    std::vector<Cells> items;
    // Grid rows from 1 hold the two items WalkInReceipt loaded. They are copied cell by cell so
    // the list given to SetItems holds all four items.
    for (int item = 1; item < receipt.Items.Rows(); ++item) {
        Cells cells;
        for (int col : {I::SlipRef, I::RevenueID, I::ItemID, I::Description, I::Quantity, I::GrossAmount, I::AssessID,
                        I::DepartmentID})
            cells.push_back({col, receipt.Items.TextMatrix(item, col)});
        items.push_back(cells);
    }
    // The package items carry HasLocation "0" instead of a DepartmentID. The expectations show
    // their department rows coming out as RADIO and CARDIO.
    for (const auto &[revenue, item, amount, assessID] :
         {std::tuple{"XR", "CXR", "450.00", "3"}, std::tuple{"HS", "ECG", "250.00", "4"}})
        items.push_back(Cells{{I::SlipRef, "AS0000102"},
                              {I::RevenueID, QString::fromLatin1(revenue)},
                              {I::ItemID, QString::fromLatin1(item)},
                              {I::Description, QString::fromLatin1(item)},
                              {I::Quantity, "1"},
                              {I::GrossAmount, QString::fromLatin1(amount)},
                              {I::AssessID, QString::fromLatin1(assessID)},
                              {I::HasLocation, "0"}});
    SetItems(items);
    // 400.00 for the walk-in line plus 700.00 for the package line gives 1,100.00.
    receipt.TotalAmount = QStringLiteral("1,100.00");
    receipt.CashAmount = QStringLiteral("1,100.00");
    receipt.CashTendered = QStringLiteral("1,100.00");
    // The package line carries PackageCode EXEC01, and its 700.00 is the sum of its items, 450 +
    // 250.
    SetLine(2, {{L::SlipMark, "*"},
                {L::Reference, "AS0000102"},
                {L::Description, "EXECUTIVE PACKAGE"},
                {L::GrossAmount, "700.00"},
                {L::NetAmount, "700.00"},
                {L::AccountCode, "4101"},
                {L::IDNum, "CASH"},
                {L::SourceID, "XR"},
                {L::PackageCode, "EXEC01"}});

    EXPECT_EQ(Save(), 0) << qPrintable(LastSaved.Error);
    // Only CBC and FBS get tbCashTrans rows. The package's X-ray and ECG are paid through their
    // department rows and assessment stamps, and they are recorded in tbCashPaymentDiscount below.
    EXPECT_EQ(Written(), (QStringList{QStringLiteral("OR0000001A|1100"), QStringLiteral("OR0000001A|CBC|250|AS0000101"),
                                      QStringLiteral("OR0000001A|FBS|150|AS0000101"), QStringLiteral("LB|1"),
                                      QStringLiteral("LB|2"), QStringLiteral("RADIO|3"), QStringLiteral("CARDIO|4"),
                                      QStringLiteral("1|OR0000001A"), QStringLiteral("2|OR0000001A"),
                                      QStringLiteral("3|OR0000001A"), QStringLiteral("4|OR0000001A")}));
    // The package's own row and its items' rows, each by the user logged in.
    EXPECT_EQ(Rows(QStringLiteral("SELECT RefNum, Amount, UserID, TransCode FROM BILLING..tbCashPaymentDiscount "
                                  "WHERE PackageCode = 'EXEC01' ORDER BY PaymentID")),
              (QStringList{QStringLiteral("OR0000001A|700|C001|XR"), QStringLiteral("OR0000001A|450|C001|XR"),
                           QStringLiteral("OR0000001A|250|C001|HS")}));
    // The receipt is printed once, however many lines and packages it holds.
    EXPECT_EQ(Printed, 1);
}

TEST_F(AssessmentSave, ARegisteredCashPayersFirstManualLineBecomesAPaidAssessment)
{
    // IDNum 1001 marks a registered payer, unlike the walk-in's CASH.
    Header(QStringLiteral("REYES, ANA"), QStringLiteral("1001"), QStringLiteral("250.00"));
    receipt.RegisteredCashPayer = true;
    // A manual line: it has no slip mark, account code or source, only the payer's hospital number
    // as its reference.
    SetLine(1, {{L::Reference, "H0001"},
                {L::Description, "REYES, ANA"},
                {L::GrossAmount, "250.00"},
                {L::NetAmount, "250.00"},
                {L::IDNum, "1001"}});
    // The item has no AssessID. The save must create the assessment row before it posts the line.
    SetItems({{{I::SlipRef, "H0001"},
               {I::RevenueID, "LB"},
               {I::ItemID, "CBC"},
               {I::Description, "CBC"},
               {I::Quantity, "1"},
               {I::GrossAmount, "250.00"},
               {I::DepartmentID, "LB"},
               {I::Hospnum, "H0001"}}});
    EXPECT_EQ(Save(), 0) << qPrintable(LastSaved.Error);
    // The save clears the flag, so a later save of this receipt does not create the assessment
    // again.
    EXPECT_FALSE(receipt.RegisteredCashPayer);
    // The new assessment row is filed under the OR number as its RefNum, with the payer, patient
    // and item copied from the receipt, and it is already marked paid.
    EXPECT_EQ(Rows(QStringLiteral("SELECT RefNum, IDNum, HospNum, PatientName, RevenueID, ItemID, Amount, ORNumber "
                                  "FROM BILLING..tbCashAssessment WHERE RefNum = 'OR000100A'")),
              QStringList{QStringLiteral("OR000100A|1001|H0001|REYES, ANA|LB|CBC|250|OR000100A")});
    // The new item has an AssessID of its own, under which its line is posted.
    const QStringList created =
        Rows(QStringLiteral("SELECT AssessID FROM BILLING..tbCashAssessment WHERE RefNum = 'OR000100A'"));
    ASSERT_EQ(created.size(), 1);
    // 3 follows the AssessIDs 1 and 2 seeded by SetUp.
    EXPECT_EQ(created[0], QStringLiteral("3"));
    // The posted line is tied to the assessment created for it.
    EXPECT_EQ(Rows(QStringLiteral("SELECT AssessID FROM BILLING..tbCashTrans")), created);
    EXPECT_EQ(Rows(QStringLiteral("BILLING..spCash_AssessStatus 'OR000100A'")),
              QStringList{QStringLiteral("250|0|0|0|1")});
}

// A registered patient's assessment (AS0000113: a chest X-ray, 450.00, and a CT scan of the head, 4,500.00) is paid
// by the posting of assessed charges, in every window: each item is a posted item of the receipt, so that Individual
// Adjustment lists it on its own and gives back the CT scan alone, and the day's money gives back its 4,500.00.
TEST_F(AssessmentSave, ARegisteredPatientsAssessmentIsPostedItemByItemSoOneItemCanBeGivenBack)
{
    // Paying the same assessment again in each window kind would otherwise break the rule that a
    // charge is held only once.
    WaiveBooksRule(books::Rule::ChargeHeldOnce,
                   "the test frees the assessment itself to pay it again in each window kind");
    // These are registered before the loop, so the save in every window kind goes through them.
    RegisterItemPostings(SaveHooks::Instance());
    AddAssessment({"('AS0000113', '30', '5001B', 'H0004', 'MENDOZA, JOSE', 'XR', 'CXR', 1, 450)",
                   "('AS0000113', '31', '5001B', 'H0004', 'MENDOZA, JOSE', 'CT', 'CTH', 1, 4500)"});
    // This lists an OR's detail lines as "revenue item amount slip", e.g. "XR CXR 450 AS0000113".
    const auto listed = [](const QString &number) {
        QStringList lines;
        for (const DetailLine &line : LoadDetailLines(*WorkstationState::Instance().DBConnection, number))
            lines << line.Value(DetailCol::RevenueID) + QLatin1Char(' ') + line.Value(DetailCol::ItemID) +
                         QLatin1Char(' ') + line.Value(DetailCol::Amount) + QLatin1Char(' ') +
                         line.Value(DetailCol::ChargeSlip);
        return lines;
    };
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                 EntryWindowKind::Temporary}) {
        SCOPED_TRACE(int(kind));
        // Clearing the stamps from the previous window's save lets this window pay the assessment
        // again.
        Exec(QStringLiteral("UPDATE BILLING..tbCashAssessment SET ORNumber = NULL"));
        NewReceipt(kind);
        // The total is 450.00 + 4,500.00 = 4,950.00.
        Header(QStringLiteral("MENDOZA, JOSE"), QStringLiteral("5001B"), QStringLiteral("4,950.00"));
        // The manual and temporary windows take a typed number. The temporary PR0000001A is posted
        // as an OR further down.
        if (kind == EntryWindowKind::Manual)
            receipt.RefNum = QStringLiteral("OR00001M");
        else if (kind == EntryWindowKind::Temporary)
            receipt.RefNum = QStringLiteral("PR0000001A");
        SetLine(1, {{L::SlipMark, "*"},
                    {L::Reference, "AS0000113"},
                    {L::Description, "RADIOLOGY"},
                    {L::GrossAmount, "4,950.00"},
                    {L::NetAmount, "4,950.00"},
                    {L::AccountCode, "4102"},
                    {L::IDNum, "5001B"},
                    {L::SourceID, "RAD"}});
        SetItems({{{I::SlipRef, "AS0000113"},
                   {I::RevenueID, "XR"},
                   {I::ItemID, "CXR"},
                   {I::Description, "CHEST X-RAY PA"},
                   {I::Quantity, "1.00"},
                   {I::GrossAmount, "450.00"},
                   {I::AssessID, "30"},
                   {I::HasLocation, "0"}},
                  {{I::SlipRef, "AS0000113"},
                   {I::RevenueID, "CT"},
                   {I::ItemID, "CTH"},
                   {I::Description, "CT SCAN HEAD PLAIN"},
                   {I::Quantity, "1.00"},
                   {I::GrossAmount, "4500.00"},
                   {I::AssessID, "31"},
                   {I::HasLocation, "0"}}});
        ASSERT_EQ(Save(), 0) << qPrintable(LastSaved.Error);
        // The number is read back from the assessment row, since each window kind numbers its
        // receipts differently.
        const QString number =
            Rows(QStringLiteral("SELECT ORNumber FROM BILLING..tbCashAssessment WHERE AssessID = '30'")).value(0);
        // Both items are listed separately under their own revenue codes, not as the single
        // RADIOLOGY line of the receipt.
        EXPECT_EQ(listed(number),
                  (QStringList{QStringLiteral("XR CXR 450 AS0000113"), QStringLiteral("CT CTH 4500 AS0000113")}))
            << qPrintable(number);
    }

    // The temporary receipt posted as an OR: the OR holds both items.
    {
        ui::GridModel lines;
        PrepareReceiptLinesGrid(lines);
        // This loads the temporary receipt's lines as the posting screen shows them, with the
        // patient kind taken from IDNum 5001B.
        LoadReceiptLines(*WorkstationState::Instance().DBConnection, QStringLiteral("PR0000001A"),
                         PatientKindOf(QStringLiteral("5001B")), lines);
        clsReceiptPrinting printer;
        EXPECT_EQ(
            trposting::PostTemporaryReceipt(printer, QStringLiteral("PR0000001A"), QStringLiteral("OR0000200A"), lines)
                .Result,
            trposting::Outcome::Posted);
        // Posting carries both items over to the new number.
        EXPECT_EQ(listed(QStringLiteral("OR0000200A")),
                  (QStringList{QStringLiteral("XR CXR 450 AS0000113"), QStringLiteral("CT CTH 4500 AS0000113")}));
    }

    // The standard window's receipt: the CT scan given back alone.
    const QString number = QStringLiteral("OR000100A");
    // The number is the standard window's receipt, which the loop saved first.
    QList<DetailLine> ticked;
    for (const DetailLine &line : LoadDetailLines(*WorkstationState::Instance().DBConnection, number)) {
        if (line.Value(DetailCol::ItemID) == QLatin1String("CTH"))
            ticked << line;
    }
    // Exactly one line is ticked, so the adjustment can give back only the CT scan.
    ASSERT_EQ(ticked.size(), 1);
    // The adjustment runs on a connection of its own, beside the workstation's.
    db::ConnectionPtr window = OpenAdjustmentConnection();
    AdjustReceiptLines(*window, *WorkstationState::Instance().DBConnection, number, ticked,
                       QStringLiteral("OR Detailed Cancellation"));
    // The chest X-ray stays posted on its own.
    EXPECT_EQ(listed(number), QStringList{QStringLiteral("XR CXR 450 AS0000113")});
    // The adjustment appears in the day's collection as a non-receipt row for this OR, taking back
    // the CT scan's 4,500.
    EXPECT_EQ(Rows(QStringLiteral("SELECT Cash FROM BILLING..vwCashCollection WHERE RefNum = '") + number +
                   QStringLiteral("' AND Receipts = 0")),
              QStringList{QStringLiteral("-4500")});
}

} // namespace
