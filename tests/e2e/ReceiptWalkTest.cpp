// The receipts of a shift worked as a cashier works them in OR Data Entry: a charge slip and a cash assessment on
// file, a company payment that splits, a deposit and a senior citizen's discount. What each save writes is read
// back from the hospital's files and from the printed receipt.

#include "e2e/Walk.h"

#include <QThread>

using namespace e2e;

namespace {

using ReceiptWalk = ShiftTest;

// Places in OR Data Entry (see Walk.h) of the boxes and buttons these walks use besides the shared ones.
constexpr int kDiscountTypeX = 1116, kDiscountTypeY = 295;
// The Reports menu's List of Transactions, the period dialog's View and a maximized viewer's close button.
constexpr int kTransactionListX = 228, kTransactionListY = 73;
constexpr int kPeriodViewX = 903, kPeriodViewY = 566;
constexpr int kViewerCloseX = 1589;

QString Billing(const DemoHospital &hospital, const QString &sql)
{
    return hospital.Value(QStringLiteral("BILLING"), sql);
}

int SeriesCounter(const DemoHospital &hospital)
{
    return Billing(hospital, QStringLiteral("SELECT ORNumber FROM tbCashReceiptTerminal WHERE TerminalID = 'CASHIER1'"))
        .toInt();
}

// A walk-in's receipt typed in OR Data Entry and saved: its OR master row is written.
void SaveAWalkIn(Workstation &station, const DemoHospital &hospital)
{
    TypeWalkInReceipt(station, hospital, QStringLiteral("RAMOS, ANA"), QStringLiteral("CS9001"), QStringLiteral("XR"),
                      QStringLiteral("450"), QStringLiteral("500"));
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(station.WaitForRows(QStringLiteral("BILLING"),
                                    QStringLiteral("SELECT 1 FROM tbCashORMaster WHERE PaymentFrom = 'RAMOS, ANA'"), 1,
                                    kSaveMs))
        << qPrintable(station.Diagnose());
}

// The assessment's items are the receipt's postings, each marked with the OR number; the slip is one line of the
// receipt; the series moves on by one.
TEST_F(ReceiptWalk, ACashAssessmentIsPaidWithItsItems)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    const int counter = SeriesCounter(hospital);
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
    EXPECT_EQ(SeriesCounter(hospital), counter + 1);

    const QStringList printed = station.PrintedFiles();
    ASSERT_EQ(printed.size(), 1) << qPrintable(station.Diagnose());
    ExpectPrinted(Workstation::PdfText(printed[0]),
                  {QString(QStringLiteral("No. ") + refNum), QStringLiteral("Received from:    DELA PAZ, PEDRO"),
                   QStringLiteral("COMPLETE BLOOD COUNT"), QStringLiteral("FASTING BLOOD SUGAR"),
                   QStringLiteral("TOTAL                    400.00"), QStringLiteral("Four Hundred Pesos Only"),
                   QStringLiteral("Cash Tendered: 500.00      Change: 100.00")});
    ExitProgram(station);
}

// A charge slip on file fills the payor and the lines from the slip; the slip's discount comes off its
// examinations, not off the doctor's reading fee; the slip is marked paid with the OR number.
TEST_F(ReceiptWalk, AChargeSlipOnFileIsPaidWithItsPayorAndLines)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    const int counter = SeriesCounter(hospital);
    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    ClickAndType(station, main, kChargeSlipX, kChargeSlipY, QStringLiteral("CS0000601"));
    // "Change Payee Name from [] to [MENDOZA, JOSE]?"
    WAIT_FOR(station, kMessageBox, kWindowMs);
    station.Key(QStringLiteral("alt+y"));
    ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());
    station.Focus(main);
    PayCashAndSave(station, main, QStringLiteral("620"), QStringLiteral("1000"));
    if (HasFatalFailure())
        return;

    const QString paid =
        QStringLiteral("SELECT PaidORNumber FROM tbBillChargeSlipHeader WHERE ChargeSlip = 'CS0000601'");
    ASSERT_TRUE(
        station.WaitForRows(QStringLiteral("BILLING"), paid + QStringLiteral(" AND PaidORNumber <> ''"), 1, kSaveMs))
        << qPrintable(station.Diagnose());
    const QString refNum = Billing(hospital, paid);
    const QList<QStringList> master = hospital.Query(
        QStringLiteral("BILLING"),
        QStringLiteral("SELECT PaymentFrom, IDNum, PaymentFor, Amount, CashAmount, CashTendered, ChangeAmount "
                       "FROM tbCashORMaster WHERE RefNum = '%1'")
            .arg(refNum));
    ASSERT_EQ(master.size(), 1);
    EXPECT_EQ(master[0].mid(0, 3),
              QStringList({QStringLiteral("MENDOZA, JOSE"), QStringLiteral("5001B"), QStringLiteral("CS0000601")}));
    EXPECT_DOUBLE_EQ(master[0][3].toDouble(), 620.0);
    EXPECT_DOUBLE_EQ(master[0][4].toDouble(), 620.0);
    EXPECT_DOUBLE_EQ(master[0][5].toDouble(), 1000.0);
    EXPECT_DOUBLE_EQ(master[0][6].toDouble(), 380.0);
    const QList<QStringList> lines =
        hospital.Query(QStringLiteral("BILLING"),
                       QStringLiteral("SELECT Reference, printf('%.2f', Amount), printf('%.2f', DiscAmount), "
                                      "printf('%.2f', NetAmount), IDNum FROM tbCashChargeSlips WHERE RefNum = '%1'")
                           .arg(refNum));
    const QList<QStringList> expectedLines{{QStringLiteral("CS0000601"), QStringLiteral("700.00"),
                                            QStringLiteral("80.00"), QStringLiteral("620.00"),
                                            QStringLiteral("5001B")}};
    EXPECT_EQ(lines, expectedLines);
    EXPECT_EQ(SeriesCounter(hospital), counter + 1);

    const QStringList printed = station.PrintedFiles();
    ASSERT_EQ(printed.size(), 1) << qPrintable(station.Diagnose());
    ExpectPrinted(Workstation::PdfText(printed[0]),
                  {QString(QStringLiteral("No. ") + refNum), QStringLiteral("Received from:    MENDOZA, JOSE"),
                   QStringLiteral("COMPLETE BLOOD COUNT"), QStringLiteral("FASTING BLOOD SUGAR"),
                   QStringLiteral("DR. LIZA BAUTISTA"), QStringLiteral("-80.00"),
                   QStringLiteral("TOTAL                    620.00"), QStringLiteral("Six Hundred Twenty Pesos Only"),
                   QStringLiteral("Cash Tendered: 1,000.00      Change: 380.00")});
    ExitProgram(station);
}

// A company pays the bills of its twelve employees: the first ten lines are one receipt under the number offered,
// the last two a second receipt under the series' next number, each printed with its own lines and total.
TEST_F(ReceiptWalk, ACompanyPaymentOfTwelveLinesSplitsIntoTwoReceipts)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    const int counter = SeriesCounter(hospital);
    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    PayCompanyBills(station, main, QStringLiteral("C003"), 2001, 2012, QStringLiteral("1000"));
    PayCashAndSave(station, main, QStringLiteral("12000"), QStringLiteral("12000"));
    if (HasFatalFailure())
        return;

    const QString receipts = QStringLiteral("SELECT RefNum, printf('%.2f', Amount), PaymentFrom, IDNum FROM "
                                            "tbCashORMaster WHERE IDNum = 'C003' ORDER BY RefNum");
    ASSERT_TRUE(station.WaitForRows(QStringLiteral("BILLING"), receipts, 2, kSaveMs)) << qPrintable(station.Diagnose());
    const QList<QStringList> master = hospital.Query(QStringLiteral("BILLING"), receipts);
    ASSERT_EQ(master.size(), 2);
    const QString first = QStringLiteral("OR%1A").arg(counter, 6, 10, QLatin1Char('0'));
    const QString second = QStringLiteral("OR%1A").arg(counter + 1, 6, 10, QLatin1Char('0'));
    const QList<QStringList> expectedMaster{
        {first, QStringLiteral("10000.00"), QStringLiteral("CITY GOVERNMENT EMPLOYEES"), QStringLiteral("C003")},
        {second, QStringLiteral("2000.00"), QStringLiteral("CITY GOVERNMENT EMPLOYEES"), QStringLiteral("C003")}};
    EXPECT_EQ(master, expectedMaster);
    const auto references = [&](const QString &refNum) {
        return Billing(hospital, QStringLiteral("SELECT group_concat(Reference || ':' || TransCode || ':' || "
                                                "printf('%.2f', NetAmount), ' ') FROM (SELECT * FROM "
                                                "tbCashChargeSlips WHERE RefNum = '%1' ORDER BY Reference)")
                                     .arg(refNum));
    };
    QStringList firstLines;
    for (int admission = 2001; admission <= 2010; ++admission)
        firstLines << QStringLiteral("%1:CP:1000.00").arg(admission);
    EXPECT_EQ(references(first), firstLines.join(QLatin1Char(' ')));
    EXPECT_EQ(references(second), QStringLiteral("2011:CP:1000.00 2012:CP:1000.00"));
    EXPECT_EQ(SeriesCounter(hospital), counter + 2);

    const QStringList printed = station.PrintedFiles();
    ASSERT_EQ(printed.size(), 2) << qPrintable(station.Diagnose());
    const QString firstText = Workstation::PdfText(printed[0]);
    ExpectPrinted(firstText,
                  {QString(QStringLiteral("No. ") + first),
                   QStringLiteral("Received from:    CITY GOVERNMENT EMPLOYEES"), QStringLiteral("ABAD, ANTONIO"),
                   QStringLiteral("IBARRA, IRENE"), QStringLiteral("Ten Thousand Pesos Only")});
    EXPECT_FALSE(firstText.contains(QStringLiteral("LACSON"))) << qPrintable(firstText);
    const QString secondText = Workstation::PdfText(printed[1]);
    ExpectPrinted(secondText, {QString(QStringLiteral("No. ") + second), QStringLiteral("LACSON, LOURDES"),
                               QStringLiteral("MAGBANUA, MARIO"), QStringLiteral("TOTAL                   2,000.00"),
                               QStringLiteral("Two Thousand Pesos Only")});
    EXPECT_FALSE(secondText.contains(QStringLiteral("ABAD"))) << qPrintable(secondText);
    ExitProgram(station);
}

// An in-patient's deposit under a window manager, from the keyboard: the admission number gives the payor, the
// deposit line and the patient's own account ("INDIVIDUAL"), which the cashier leaves with Tab (never a search of
// the companies); the payment is posted to the patient's admission with its transaction code DE. The window is
// then cleared as after any receipt: the next walk-in's receipt is typed and saved in it at once.
TEST_F(ReceiptWalk, AnInPatientsDepositIsPostedToTheAdmission)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"), true);
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    const int counter = SeriesCounter(hospital);
    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    SelectPaymentCode(station, main, QStringLiteral("d"));
    // The Admission No. box is where the company code is in a company payment.
    ClickAndType(station, main, kCompanyCodeX, kCompanyCodeY, QStringLiteral("1002"));
    // "In Patient Deposit?"
    WAIT_FOR(station, kMessageBox, kWindowMs);
    station.Key(QStringLiteral("alt+y"));
    ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());
    // The deposit line takes the patient's bills as its amount. The answer leaves the keyboard in the account box,
    // holding the patient's own account: Tab leaves it.
    station.Focus(main);
    station.Key(QStringLiteral("Tab"));
    ASSERT_FALSE(station.WaitForWindowShown(QStringLiteral("^Companies$"), kQuestionMs))
        << qPrintable(station.Diagnose());
    PayCashAndSave(station, main, QStringLiteral("5000"), QStringLiteral("5000"));
    if (HasFatalFailure())
        return;

    const QString refNum = QStringLiteral("OR%1A").arg(counter, 6, 10, QLatin1Char('0'));
    const QString receipt =
        QStringLiteral("SELECT PaymentFrom, IDNum, PaymentType, TransCode, PaymentFor, printf('%.2f', Amount), "
                       "printf('%.2f', CashAmount) FROM tbCashORMaster WHERE RefNum = '%1'")
            .arg(refNum);
    ASSERT_TRUE(station.WaitForRows(QStringLiteral("BILLING"), receipt, 1, kSaveMs)) << qPrintable(station.Diagnose());
    const QList<QStringList> master = hospital.Query(QStringLiteral("BILLING"), receipt);
    const QList<QStringList> expectedMaster{{QStringLiteral("DELA CRUZ, JUAN REYES"), QStringLiteral("1002"),
                                             QStringLiteral("D"), QStringLiteral("DE"), QStringLiteral("DEPOSIT"),
                                             QStringLiteral("5000.00"), QStringLiteral("5000.00")}};
    EXPECT_EQ(master, expectedMaster);
    EXPECT_EQ(hospital.Query(QStringLiteral("BILLING"),
                             QStringLiteral("SELECT TransCode, printf('%.2f', NetAmount) FROM tbCashChargeSlips "
                                            "WHERE RefNum = '%1'")
                                 .arg(refNum)),
              QList<QStringList>({{QStringLiteral("DE"), QStringLiteral("5000.00")}}));
    EXPECT_EQ(hospital.Query(QStringLiteral("BILLING"),
                             QStringLiteral("SELECT IDNum, TransCode, PaymentCode, printf('%.2f', Amount) FROM "
                                            "tbCashPaymentDiscount WHERE RefNum = '%1'")
                                 .arg(refNum)),
              QList<QStringList>(
                  {{QStringLiteral("1002"), QStringLiteral("DE"), QStringLiteral("D"), QStringLiteral("5000.00")}}));
    EXPECT_EQ(SeriesCounter(hospital), counter + 1);

    const QStringList printed = station.PrintedFiles();
    ASSERT_EQ(printed.size(), 1) << qPrintable(station.Diagnose());
    ExpectPrinted(Workstation::PdfText(printed[0]),
                  {QString(QStringLiteral("No. ") + refNum), QStringLiteral("Received from:    DELA CRUZ, JUAN REYES"),
                   QStringLiteral("DEPOSIT of DELA CRUZ, JUAN REYES"),
                   QStringLiteral("TOTAL                   5,000.00"), QStringLiteral("Five Thousand Pesos Only")});

    // The next receipt, a walk-in's, in the window as the deposit's save left it.
    SaveAWalkIn(station, hospital);
    if (HasFatalFailure())
        return;
    ExitProgram(station);
}

// The main window's background picture stays behind every window: a report viewed and closed over OR Data Entry
// leaves OR Data Entry in front with the keyboard (F2 runs its save, which finds no charges), never the picture.
TEST_F(ReceiptWalk, TheBackgroundStaysBehindOrDataEntry)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"), true);
    const QString main = LogInToMain(station, QStringLiteral("CASHIER1"));
    if (HasFailure())
        return;
    // Reports, List of Transactions, View in its period dialog: the viewer opens over OR Data Entry.
    station.Click(main, kReportsMenuX, kFileMenuY);
    QThread::msleep(kMenuMs);
    station.Click(main, kTransactionListX, kTransactionListY);
    // The period dialog has no title of its own to wait for: View is clicked until the viewer shows.
    const QString viewer = QStringLiteral("\\[List of transactions\\]");
    bool shown = false;
    for (int attempt = 0; attempt < 10 && !shown; ++attempt) {
        QThread::msleep(kMenuMs);
        station.Click(main, kPeriodViewX, kPeriodViewY);
        shown = station.WaitForWindowShown(viewer, kQuestionMs);
    }
    ASSERT_TRUE(shown) << qPrintable(station.Diagnose());
    // The viewer's close button, at the end of the menu bar while it is maximized.
    station.Click(main, kViewerCloseX, kFileMenuY);
    ASSERT_TRUE(station.WaitForWindowGone(viewer, kWindowMs)) << qPrintable(station.Diagnose());

    station.Focus(main);
    station.Key(QStringLiteral("F2"));
    ASSERT_TRUE(station.WaitForWindowShown(QStringLiteral("^Message Alert!$"), kWindowMs))
        << qPrintable(station.Diagnose());
    station.Key(QStringLiteral("Return"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^Message Alert!$"), kWindowMs))
        << qPrintable(station.Diagnose());
    ExitProgram(station);
}

// OR Data Entry closed by its close box with a typed line, under a window manager: the question comes, No keeps the
// window, and the next click on the close box, the pointer not moved, asks again; Yes closes the window.
TEST_F(ReceiptWalk, TheCloseBoxAsksAgainAfterNo)
{
    // OR Data Entry's close box, at the right end of its title bar.
    constexpr int kCloseBoxX = 1477, kCloseBoxY = 87;
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"), true);
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFailure())
        return;
    QString main;
    TypeWalkInLine(station, hospital, QStringLiteral("CRUZ, JUAN"), QStringLiteral("CS9001"), QStringLiteral("XR"),
                   QStringLiteral("450"), &main);
    if (HasFailure())
        return;
    station.Click(main, kCloseBoxX, kCloseBoxY);
    WAIT_FOR(station, kMessageBox, kWindowMs);
    station.Key(QStringLiteral("Return")); // No, the question's default
    ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());
    for (int time = 0; time < 2; ++time) {
        station.ClickInPlace();
        ASSERT_TRUE(station.WaitForWindowShown(kMessageBox, kQuestionMs)) << "the close box asks again after No\n"
                                                                          << qPrintable(station.Diagnose());
        WAIT_FOR(station, kMessageBox, kWindowMs);
        station.Key(time == 0 ? QStringLiteral("Return") : QStringLiteral("alt+y"));
        ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());
    }
    // The window has gone with its line: the close box's place asks nothing now.
    station.ClickInPlace();
    EXPECT_FALSE(station.WaitForWindowShown(kMessageBox, kQuestionMs)) << qPrintable(station.Diagnose());
    ExitProgram(station);
}

// A senior citizen's assessment: the discount type SC takes 20 percent off the examination; the line, the posting
// and the discount row carry it, the OR master the OSCA ID typed in Receipts Info, and the receipt prints the
// discount as a line of its own.
TEST_F(ReceiptWalk, ASeniorCitizensDiscountIsSavedLineByLineAndPrinted)
{
    Workstation &station = StartWorkstation(QStringLiteral("cashier1"));
    LogIn(station, QStringLiteral("CASHIER1"));
    if (HasFatalFailure())
        return;
    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    ClickAndType(station, main, kChargeSlipX, kChargeSlipY, QStringLiteral("AS0000102"));
    // "Change Payee Name from [] to [DELA PAZ, PEDRO]?"
    WAIT_FOR(station, kMessageBox, kWindowMs);
    station.Key(QStringLiteral("alt+y"));
    ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());
    station.Focus(main);
    // S picks SC-SENIOR CITIZEN DISCOUNT in the Type list.
    station.Click(main, kDiscountTypeX, kDiscountTypeY);
    station.Key(QStringLiteral("Escape"));
    station.Key(QStringLiteral("s"));
    station.Key(QStringLiteral("Return"));
    PayCashAndSave(station, main, QStringLiteral("360"), QStringLiteral("400"), QStringLiteral("SC-000777"));
    if (HasFatalFailure())
        return;

    const QString receipt = QStringLiteral("SELECT RefNum, printf('%.2f', Amount), printf('%.2f', ChangeAmount), "
                                           "DiscountHolderID FROM tbCashORMaster WHERE PaymentFor = 'AS0000102'");
    ASSERT_TRUE(station.WaitForRows(QStringLiteral("BILLING"), receipt, 1, kSaveMs)) << qPrintable(station.Diagnose());
    const QList<QStringList> master = hospital.Query(QStringLiteral("BILLING"), receipt);
    ASSERT_EQ(master.size(), 1);
    const QString refNum = master[0][0];
    EXPECT_EQ(master[0].mid(1),
              QStringList({QStringLiteral("360.00"), QStringLiteral("40.00"), QStringLiteral("SC-000777")}));
    EXPECT_EQ(hospital.Query(QStringLiteral("BILLING"),
                             QStringLiteral("SELECT DiscCode, printf('%.2f', DiscPercent), printf('%.2f', Amount), "
                                            "printf('%.2f', DiscAmount), printf('%.2f', NetAmount), MSS FROM "
                                            "tbCashChargeSlips WHERE RefNum = '%1'")
                                 .arg(refNum)),
              QList<QStringList>(
                  {{QStringLiteral("SC"), QStringLiteral("20.00"), QStringLiteral("450.00"), QStringLiteral("90.00"),
                    QStringLiteral("360.00"), QStringLiteral("SC-SENIOR CITIZEN DISCOUNT")}}));
    EXPECT_EQ(hospital.Query(QStringLiteral("BILLING"),
                             QStringLiteral("SELECT ItemID, DiscountType, printf('%.2f', Amount), "
                                            "printf('%.2f', DiscountAmount), printf('%.2f', NetAmount) FROM "
                                            "tbCashTrans WHERE RefNum = '%1'")
                                 .arg(refNum)),
              QList<QStringList>({{QStringLiteral("CXR"), QStringLiteral("SC"), QStringLiteral("450.00"),
                                   QStringLiteral("90.00"), QStringLiteral("360.00")}}));
    EXPECT_EQ(hospital.Query(QStringLiteral("BILLING"),
                             QStringLiteral("SELECT TransCode, DrCr, printf('%.2f', Amount) FROM tbCashOPDTransSlip "
                                            "WHERE RefNum = '%1'")
                                 .arg(refNum)),
              QList<QStringList>({{QStringLiteral("SC"), QStringLiteral("D"), QStringLiteral("-90.00")}}));

    const QStringList printed = station.PrintedFiles();
    ASSERT_EQ(printed.size(), 1) << qPrintable(station.Diagnose());
    ExpectPrinted(
        Workstation::PdfText(printed[0]),
        {QString(QStringLiteral("No. ") + refNum), QStringLiteral("Received from:    DELA PAZ, PEDRO"),
         QStringLiteral("SENIOR CITIZEN DISCOUNT"), QStringLiteral("-90.00"), QStringLiteral("CHEST X-RAY PA"),
         QStringLiteral("TOTAL                    360.00"), QStringLiteral("Three Hundred Sixty Pesos Only"),
         QStringLiteral("Cash Tendered: 400.00           Change: 40.00"), QStringLiteral("SC/PWD ID No.: SC-000777")});
    ExitProgram(station);
}

} // namespace
