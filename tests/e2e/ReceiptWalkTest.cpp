// The receipts of a shift worked as a cashier works them in OR Data Entry: a charge slip and a cash assessment on
// file, a company payment that splits, a deposit and a senior citizen's discount. What each save writes is read
// back from the hospital's files and from the printed receipt.

#include "e2e/Walk.h"

using namespace e2e;

namespace {

using ReceiptWalk = ShiftTest;

// Each expected text is on the printed page.
void ExpectPrinted(const QString &text, const QStringList &expected)
{
    for (const QString &line : expected)
        EXPECT_TRUE(text.contains(line)) << qPrintable(line) << "\n" << qPrintable(text);
}

// The assessment's items are the receipt's postings, each marked with the OR number; the slip is one line of the
// receipt; the series moves on by one.
TEST_F(ReceiptWalk, ACashAssessmentIsPaidWithItsItems)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    const int counter =
        hospital
            .Value(QStringLiteral("BILLING"),
                   QStringLiteral("SELECT ORNumber FROM tbCashReceiptTerminal WHERE TerminalID = 'CASHIER1'"))
            .toInt();
    QString refNum;
    PayCashAssessment(station, hospital, QStringLiteral("AS0000101"), QStringLiteral("400"), QStringLiteral("500"),
                      &refNum);
    if (HasFatalFailure())
        return;

    const QList<QStringList> master = hospital.Query(
        QStringLiteral("BILLING"),
        QStringLiteral("SELECT PaymentFrom, IDNum, Amount, CashAmount, CashTendered, ChangeAmount, PaymentType "
                       "FROM tbCashORMaster WHERE RefNum = '%1'")
            .arg(refNum));
    ASSERT_EQ(master.size(), 1);
    EXPECT_EQ(master[0][0], QStringLiteral("DELA PAZ, PEDRO"));
    EXPECT_EQ(master[0][1], QStringLiteral("CASH"));
    EXPECT_DOUBLE_EQ(master[0][2].toDouble(), 400.0);
    EXPECT_DOUBLE_EQ(master[0][3].toDouble(), 400.0);
    EXPECT_DOUBLE_EQ(master[0][4].toDouble(), 500.0);
    EXPECT_DOUBLE_EQ(master[0][5].toDouble(), 100.0);

    const QList<QStringList> postings = hospital.Query(
        QStringLiteral("BILLING"),
        QStringLiteral(
            "SELECT AssessID, RevenueID, ItemID, printf('%.2f', Amount), printf('%.2f', NetAmount), ChargeSlip "
            "FROM tbCashTrans "
            "WHERE RefNum = '%1' ORDER BY AssessID")
            .arg(refNum));
    const QList<QStringList> expectedPostings{
        {QStringLiteral("1"), QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("250.00"),
         QStringLiteral("250.00"), QStringLiteral("AS0000101")},
        {QStringLiteral("2"), QStringLiteral("LB"), QStringLiteral("FBS"), QStringLiteral("150.00"),
         QStringLiteral("150.00"), QStringLiteral("AS0000101")}};
    EXPECT_EQ(postings, expectedPostings);
    EXPECT_EQ(
        hospital.Value(QStringLiteral("BILLING"), QStringLiteral("SELECT group_concat(ORNumber) FROM tbCashAssessment "
                                                                 "WHERE RefNum = 'AS0000101'")),
        refNum + QStringLiteral(",") + refNum);
    const QList<QStringList> lines = hospital.Query(
        QStringLiteral("BILLING"),
        QStringLiteral("SELECT Reference, Amount, NetAmount FROM tbCashChargeSlips WHERE RefNum = '%1'").arg(refNum));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0][0], QStringLiteral("AS0000101"));
    EXPECT_DOUBLE_EQ(lines[0][2].toDouble(), 400.0);
    EXPECT_EQ(hospital
                  .Value(QStringLiteral("BILLING"),
                         QStringLiteral("SELECT ORNumber FROM tbCashReceiptTerminal WHERE TerminalID = 'CASHIER1'"))
                  .toInt(),
              counter + 1);

    const QStringList printed = station.PrintedFiles();
    ASSERT_EQ(printed.size(), 1) << qPrintable(station.Diagnose());
    ExpectPrinted(Workstation::PdfText(printed[0]),
                  {QString(QStringLiteral("No. ") + refNum), QStringLiteral("Received from:    DELA PAZ, PEDRO"),
                   QStringLiteral("COMPLETE BLOOD COUNT"), QStringLiteral("FASTING BLOOD SUGAR"),
                   QStringLiteral("TOTAL                    400.00"), QStringLiteral("Four Hundred Pesos Only"),
                   QStringLiteral("Cash Tendered: 500.00      Change: 100.00")});
    ExitProgram(station);
}

} // namespace
