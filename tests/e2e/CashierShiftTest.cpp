// The built program worked as a cashier works it, on a virtual display and a demo hospital made afresh: what a
// shift saves is read back from the hospital's files and from the printed pages.

#include "e2e/Walk.h"

using namespace e2e;

namespace {

using CashierShift = ShiftTest;

// The start of a shift and its end: the log-in, the series confirmed, the log-in record, the exit question
// answered, status 0.
TEST_F(CashierShift, TheCashierLogsInConfirmsTheSeriesAndExitsCleanly)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    EXPECT_EQ(hospital.Value(QStringLiteral("BILLING"),
                             QStringLiteral("SELECT count(*) FROM tbBilling_UserLogin WHERE EmployeeID = 'CASHIER1'")),
              QStringLiteral("1"));
    ExitProgram(station);
}

// A walk-in pays a typed line in cash with change: the OR master and its lines as saved, the receipt printed
// with its number, payor and amounts.
TEST_F(CashierShift, AWalkInCashReceiptOfTypedLinesIsSavedAndPrinted)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    const QString before =
        hospital.Value(QStringLiteral("BILLING"), QStringLiteral("SELECT count(*) FROM tbCashORMaster"));
    TypeWalkInReceipt(station, hospital, QStringLiteral("CRUZ, JUAN"), QStringLiteral("CS9001"), QStringLiteral("XR"),
                      QStringLiteral("450"), QStringLiteral("500"));
    if (HasFatalFailure())
        return;

    const QString newReceipt =
        QStringLiteral("FROM tbCashORMaster WHERE UserID = 'CASHIER1' AND PaymentFrom = 'CRUZ, JUAN'");
    ASSERT_TRUE(
        station.WaitForRows(QStringLiteral("BILLING"), QStringLiteral("SELECT RefNum ") + newReceipt, 1, kSaveMs))
        << qPrintable(station.Diagnose());
    const QList<QStringList> master = hospital.Query(
        QStringLiteral("BILLING"), QStringLiteral("SELECT RefNum, Amount, CashAmount, Status ") + newReceipt);
    ASSERT_EQ(master.size(), 1);
    const QString refNum = master[0][0];
    EXPECT_DOUBLE_EQ(master[0][1].toDouble(), 450.0);
    EXPECT_DOUBLE_EQ(master[0][2].toDouble(), 450.0);
    EXPECT_EQ(hospital.Value(QStringLiteral("BILLING"), QStringLiteral("SELECT count(*) FROM tbCashORMaster")).toInt(),
              before.toInt() + 1);
    const QList<QStringList> lines = hospital.Query(
        QStringLiteral("BILLING"),
        QStringLiteral("SELECT TransCode, Reference, Amount, NetAmount FROM tbCashChargeSlips WHERE RefNum = '%1'")
            .arg(refNum));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0][0], QStringLiteral("XR"));
    EXPECT_EQ(lines[0][1], QStringLiteral("CS9001"));
    EXPECT_DOUBLE_EQ(lines[0][2].toDouble(), 450.0);
    EXPECT_DOUBLE_EQ(lines[0][3].toDouble(), 450.0);

    // The workstation prints straight away on a fresh workstation: the receipt is the one printed file.
    const QStringList printed = station.PrintedFiles();
    ASSERT_EQ(printed.size(), 1) << qPrintable(station.Diagnose());
    ExpectPrinted(Workstation::PdfText(printed[0]),
                  {QString(QStringLiteral("No. ") + refNum), QStringLiteral("Received from:       CRUZ, JUAN"),
                   QStringLiteral("TOTAL                    450.00"), QStringLiteral("Four Hundred Fifty Pesos Only"),
                   QStringLiteral("Cash Tendered: 500.00      Change: 50.00")});
    ExitProgram(station);
}

// Two workstations issue receipts at once on the same hospital files: each saves all of its receipts, no OR
// number is taken twice, and both end cleanly.
TEST_F(CashierShift, TwoWorkstationsIssuingReceiptsAtOnceLoseNoneAndShareNoNumber)
{
    Workstation &first = StartWorkstation(QStringLiteral("first"));
    Workstation &second = StartWorkstation(QStringLiteral("second"));
    LogIn(first, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    LogIn(second, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    const int before =
        hospital.Value(QStringLiteral("BILLING"), QStringLiteral("SELECT count(*) FROM tbCashORMaster")).toInt();
    constexpr int kEach = 2;
    for (int i = 0; i < kEach; ++i) {
        // Each display has its own keyboard: the two saves overlap.
        TypeWalkInReceipt(first, hospital, QStringLiteral("FIRST, PAYOR %1").arg(i), QStringLiteral("CS910%1").arg(i),
                          QStringLiteral("XR"), QStringLiteral("450"), QStringLiteral("500"));
        TypeWalkInReceipt(second, hospital, QStringLiteral("SECOND, PAYOR %1").arg(i), QStringLiteral("CS920%1").arg(i),
                          QStringLiteral("XR"), QStringLiteral("450"), QStringLiteral("500"));
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(first.WaitForRows(QStringLiteral("BILLING"),
                                  QStringLiteral("SELECT RefNum FROM tbCashORMaster WHERE PaymentFrom LIKE 'FIRST, %' "
                                                 "OR PaymentFrom LIKE 'SECOND, %'"),
                                  2 * kEach, kSaveMs))
        << qPrintable(first.Diagnose()) << qPrintable(second.Diagnose());
    EXPECT_EQ(hospital.Value(QStringLiteral("BILLING"), QStringLiteral("SELECT count(*) FROM tbCashORMaster")).toInt(),
              before + 2 * kEach);
    EXPECT_TRUE(hospital
                    .Query(QStringLiteral("BILLING"),
                           QStringLiteral("SELECT RefNum FROM tbCashORMaster GROUP BY upper(trim(RefNum)) "
                                          "HAVING count(*) > 1"))
                    .isEmpty());
    EXPECT_EQ(first.PrintedFiles().size() + second.PrintedFiles().size(), 2 * kEach);
    ExitProgram(first);
    ExitProgram(second);
}

} // namespace
