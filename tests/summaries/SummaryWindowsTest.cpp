// The summary windows a caller opens: the cash position (load, net cash, save command, report), the total monthly
// collection (the month, the proposed receipts, the report's values) and the daily summary by shift and encoder
// (the shift list, the in-patient query, the report's named values).

#include "SummariesTest.h"
#include "hospital/clsCurrentUser.h"
#include "main/HospitalLookups.h"
#include "platform/reports/ReportViewer.h"
#include "summaries/frmCashPosition.h"
#include "summaries/frmDailySummary_GERTA.h"
#include "summaries/frmTotalMonthlyCollection.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Fixture for the summary-window tests. It adds to the summaries fixture only a way to capture the
// report from the modal viewer and a short reader for line edits.
class SummaryWindows : public SummariesTest
{
protected:
    // Clicks the button and gives the report the modal viewer was shown with, and its caption.
    static std::shared_ptr<reports::Report> ShowViaModalViewer(QPushButton *button, QString *caption = nullptr)
    {
        // Stays null when no frmReport dialog appears during the click, which is why each caller
        // checks the result with ASSERT_TRUE.
        std::shared_ptr<reports::Report> shown;
        ui::ModalScript modals;
        // The handler runs while the viewer is modal. It takes the report from the viewer's
        // ReportViewer child and then closes the dialog, so the click below returns instead of
        // waiting in the modal loop.
        modals.On(QStringLiteral("frmReport"), [&](QDialog &viewer) {
            shown = viewer.findChild<reports::ReportViewer *>()->ReportSource();
            if (caption)
                *caption = viewer.windowTitle();
            viewer.close();
        });
        button->click();
        return shown;
    }

    // Gives the text of the QLineEdit that has this object name in the window, as found by Find.
    static QString Text(QWidget &window, const char *name) { return Find<QLineEdit>(window, name)->text(); }
};

// ---- cash position ----

TEST_F(SummaryWindows, CashPositionOfADateWithNothingOnFileOpensWithZeros)
{
    // This report date has no cash position and no receipts. Every amount box still shows 0.00,
    // the series is empty, and the series procedure is still called once with the date quoted.
    frmCashPosition window;
    window.ReportDate = QStringLiteral("01/20/2024");
    window.Load();
    for (const char *box : {"txtBalance", "txtReceiptAmount", "txtCheckAmount", "txtNetCash"})
        EXPECT_EQ(Text(window, box), QStringLiteral("0.00")) << box;
    EXPECT_EQ(Text(window, "txtReceiptSeries"), QString());
    EXPECT_EQ(TraceStartingWith(QStringLiteral("BILLING..spCash_CashPositionReceiptSeries")),
              QStringList{QStringLiteral("BILLING..spCash_CashPositionReceiptSeries '01/20/2024'")});
}

TEST_F(SummaryWindows, CashPositionForwardsTheLastNetCashProposesTheDaysReceiptsSavesAndPrints)
{
    // Positions exist before and after the report date. The balance must come from 01/06 (1000),
    // the latest earlier one, not from 01/05 and not from 01/08, which falls after the date.
    Exec("INSERT INTO BILLING..tbCashPosition (ReportDate, NetCash) VALUES ('01/05/2024', 400)");
    Exec("INSERT INTO BILLING..tbCashPosition (ReportDate, NetCash) VALUES ('01/06/2024', 1000)");
    Exec("INSERT INTO BILLING..tbCashPosition (ReportDate, NetCash) VALUES ('01/08/2024', 9999)");
    // Cleared so the trace checks below see only the window's own commands, not these inserts.
    ClearTrace();

    frmCashPosition window;
    window.ReportDate = QStringLiteral("01/07/2024");
    window.Load();
    Activate(window);
    EXPECT_EQ(Text(window, "txtBalance"), QStringLiteral("1,000.00")) << "the last position before the date";
    EXPECT_EQ(Text(window, "txtReceiptSeries"), QStringLiteral("OR0000001 - OR0000006M"));
    // Worked: the cash amounts of the fixture's receipts are 1000 + 0 + 1000 + 700 + 250 = 2950.
    // OR0000004's 400 is left out, and the manual OR0000006M counts.
    EXPECT_EQ(Text(window, "txtReceiptAmount"), QStringLiteral("2,950.00")) << "the day's cash, not cancelled";
    // Net cash is the balance plus receipts, 1000 + 2950 = 3950, while no cheque amount is entered
    // yet.
    EXPECT_EQ(Text(window, "txtNetCash"), QStringLiteral("3,950.00"));

    auto *checks = Find<QLineEdit>(window, "txtCheckAmount");
    checks->setFocus();
    // An unreadable amount is refused when the box is left. The message shows and focus is put
    // back on the cheque box.
    checks->setText(QStringLiteral("abc"));
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Invalid entry!"));
        Find<QLineEdit>(window, "txtCheckSeries")->setFocus();
        EXPECT_TRUE(checks->hasFocus());
        EXPECT_EQ(messages.Prompts().size(), 1);
    }
    // With cheques at 300 and receipts typed as 5, leaving the cheque box formats it and
    // recomputes 1000 + 5 - 300 = 705. Cheques are taken away from the net cash.
    checks->setText(QStringLiteral("300"));
    Find<QLineEdit>(window, "txtReceiptAmount")->setText(QStringLiteral("5"));
    Find<QLineEdit>(window, "txtCheckSeries")->setFocus();
    EXPECT_EQ(checks->text(), QStringLiteral("300.00"));
    EXPECT_EQ(Text(window, "txtNetCash"), QStringLiteral("705.00")) << "recomputed with the receipts as typed";
    Find<QLineEdit>(window, "txtReceiptAmount")->setText(QStringLiteral("2,950"));
    EXPECT_EQ(Text(window, "txtNetCash"), QStringLiteral("705.00")) << "not until an amount box is left";
    // Leaving the balance box triggers the recompute with the receipts now typed: 1000 + 2950 -
    // 300 = 3650.
    Find<QLineEdit>(window, "txtBalance")->setFocus();
    Find<QLineEdit>(window, "txtCheckSeries")->setFocus();
    EXPECT_EQ(Text(window, "txtNetCash"), QStringLiteral("3,650.00"));
    // Single quotes in the cheque series and the notes check that the save command doubles them
    // inside its quoted texts.
    Find<QLineEdit>(window, "txtCheckSeries")->setText(QStringLiteral("CHK 'A'"));
    Find<QPlainTextEdit>(window, "txtNotes")->setPlainText(QStringLiteral("Paid O'Neil"));
    ClearTrace();

    QString caption;
    // Save writes the position and then shows the report modally. The helper closes the viewer and
    // hands back its report.
    const auto report = ShowViaModalViewer(Find<QPushButton>(window, "cmdSave"), &caption);
    EXPECT_EQ(TraceStartingWith(QStringLiteral("BILLING..spCash_UpdatePosition")),
              QStringList{QStringLiteral("BILLING..spCash_UpdatePosition '01/07/2024',1000.00,'OR0000001 - "
                                         "OR0000006M',2950.00,'','CHK ''A''',300.00,'Paid O''Neil',3650.00")})
        << "the texts quoted, the amounts bare";
    ASSERT_TRUE(report);
    EXPECT_EQ(caption, QStringLiteral("Cash Position Report"));
    // The report selects the position by its date parameter, so its rendered texts carry the saved
    // net cash and notes.
    EXPECT_EQ(report->ParameterFieldByName(QStringLiteral("@ReportDate"))->CurrentValue(),
              QVariant(QStringLiteral("01/07/2024")));
    const QStringList texts = RenderedTexts(*report);
    EXPECT_TRUE(texts.contains(QStringLiteral("3,650.00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Paid O'Neil")));
    // The window is accepted, which closes it, only after the save and the report.
    EXPECT_EQ(window.result(), QDialog::Accepted) << "closed after the save";

    // Opened again, the saved position keeps its receipts: the day's series is not asked.
    ClearTrace();
    // The loaded texts come back with single quotes. The doubled quotes seen in the command
    // existed only inside the SQL text.
    frmCashPosition again;
    again.ReportDate = QStringLiteral("01/07/2024");
    again.Load();
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("BILLING..spCash_CashPositionReceiptSeries")).isEmpty());
    EXPECT_EQ(Text(again, "txtCheckSeries"), QStringLiteral("CHK 'A'"));
    EXPECT_EQ(Find<QPlainTextEdit>(again, "txtNotes")->toPlainText(), QStringLiteral("Paid O'Neil"));
    EXPECT_EQ(Text(again, "txtNetCash"), QStringLiteral("3,650.00"));
}

// Every amount box of the cash position refuses an amount that money cannot hold: the balance and the cheque amount
// as they refuse any invalid entry, the receipt amount under its caption.
TEST_F(SummaryWindows, CashPositionAmountBoxesRefuseAmountsMoneyCannotHold)
{
    frmCashPosition window;
    window.ReportDate = QStringLiteral("01/07/2024");
    window.Load();
    Activate(window);
    // Each amount box is paired with the message it shows. The receipt box names its caption,
    // while the other two share one message.
    const std::pair<const char *, const char *> boxes[] = {{"txtBalance", "Invalid entry!"},
                                                           {"txtReceiptAmount", "Invalid entry for ADD: RECEIPT."},
                                                           {"txtCheckAmount", "Invalid entry!"}};
    for (const auto &[name, message] : boxes) {
        auto *box = Find<QLineEdit>(window, name);
        // Four texts out of the accepted range. Each is refused on leaving, stays in the box
        // unchanged, and keeps the focus there.
        for (const char *typed : {"1000000000000000", "1e20", "-1e20", "1,000,000,000,000.00"}) {
            SCOPED_TRACE(testing::Message() << name << " " << typed);
            box->setFocus();
            box->setText(QLatin1String(typed));
            // A new script for each attempt, so the expected message belongs to that attempt
            // alone.
            ui::MessageScript messages;
            messages.Expect(QLatin1String(message));
            Find<QLineEdit>(window, "txtCheckSeries")->setFocus();
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(box->text(), QLatin1String(typed));
        }
        // Reset to a valid amount before the next box is tried, so this box does not still hold a
        // refused text while the others are left.
        box->setText(QStringLiteral("0"));
    }
}

// Save with a receipt amount its box refuses still typed (the box never left) saves nothing.
TEST_F(SummaryWindows, CashPositionSaveRefusesAnAmountItsBoxWouldRefuse)
{
    frmCashPosition window;
    window.ReportDate = QStringLiteral("01/07/2024");
    window.Load();
    Activate(window);
    auto *receipts = Find<QLineEdit>(window, "txtReceiptAmount");
    // The text is typed without leaving the box, so only Save's own check can catch it. 1e5 draws
    // the same message as the larger values.
    receipts->setText(QStringLiteral("1e5"));
    ClearTrace();
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Invalid entry for ADD: RECEIPT."));
    // Save refuses the amount: the message shows, focus goes to the receipt box, no update command
    // runs, and the window is not accepted.
    Find<QPushButton>(window, "cmdSave")->click();
    EXPECT_EQ(QApplication::focusWidget(), receipts);
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("BILLING..spCash_UpdatePosition")).isEmpty());
    EXPECT_NE(window.result(), QDialog::Accepted);
}

// Close checks nothing. An unreadable balance draws no message, and the window is rejected without
// any update command.
TEST_F(SummaryWindows, CashPositionCloseSavesNothingAndChecksNothing)
{
    frmCashPosition window;
    window.ReportDate = QStringLiteral("01/07/2024");
    window.Load();
    Activate(window);
    auto *balance = Find<QLineEdit>(window, "txtBalance");
    balance->setFocus();
    balance->setText(QStringLiteral("not a number"));
    ClearTrace();
    ui::MessageScript messages;
    // The mouse click moves focus off the balance box, yet no message is shown.
    QTest::mouseClick(Find<QPushButton>(window, "cmdClose"), Qt::LeftButton);
    EXPECT_TRUE(messages.Prompts().isEmpty());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("BILLING..spCash_UpdatePosition")).isEmpty());
}

// ---- total monthly collection ----

TEST_F(SummaryWindows, MonthlyCollectionProposesTheMonthsReceiptsOnLeavingThePickerAndViewsThem)
{
    // The head cashier's ID decides which collector name is shown. Here it is CASHIER1, whose name
    // the look-ups find.
    WorkstationState::Instance().CashOptions.HeadCashierID = QStringLiteral("CASHIER1");
    frmMainCashier main;
    main.show();
    // Created with new and parented to the main window, which owns it. The report later opens in
    // the main window's MDI area.
    auto *window = new frmTotalMonthlyCollection(&main);
    Activate(*window);
    auto *picker = Find<QDateEdit>(*window, "dtpReportDate");
    EXPECT_EQ(picker->date(), QDate(2024, 1, 7)) << "the server date";
    // The expected name comes from GetEmployeeName, so the check does not depend on how the name
    // is spelled.
    const QString headCashier = GetEmployeeName(QStringLiteral("CASHIER1"));
    ASSERT_FALSE(headCashier.isEmpty());
    EXPECT_EQ(Text(*window, "txtCollectorName"), headCashier);

    // A late-January date is picked while the picker has focus and text is typed in the receipt
    // box. Leaving the picker proposes the month's receipts and replaces the typed text.
    picker->setDate(QDate(2024, 1, 23));
    picker->setFocus();
    Find<QLineEdit>(*window, "txtReceipt")->setText(QStringLiteral("typed before"));
    ClearTrace();
    QTest::mouseClick(Find<QPushButton>(*window, "cmdView"), Qt::LeftButton); // leaves the picker first

    // Leaving the picker asks for the month's receipts by its first day, 01/01/2024, whatever day
    // was picked. View then runs the receipts procedure.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("BILLING..spCash_")),
              (QStringList{QStringLiteral("BILLING..spCash_ReportTotalMonthlyCollection_Receipts '01/01/2024'"),
                           QStringLiteral("BILLING..spCash_GetReceipts")}));
    EXPECT_EQ(window->SelectedDate(), QStringLiteral("01/01/2024"));
    const auto report = WorkstationState::Instance().CurrentReport;
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Name(), QStringLiteral("ReportTotalMonthlyCollection"));
    // By position: the hospital's name and address from the fixture, the month's first day, the
    // head cashier's name, and the proposed series.
    EXPECT_EQ(Values(*report),
              (QVariantList{QStringLiteral("NORVANE TEST HOSPITAL"), QStringLiteral("SAMPLE CITY"),
                            QStringLiteral("01/01/2024"), headCashier, QStringLiteral("OR0000001 - OR0000006M")}));
    const QStringList texts = RenderedTexts(*report);
    EXPECT_TRUE(texts.contains(QStringLiteral("OR0000005")));
    EXPECT_FALSE(texts.contains(QStringLiteral("OR0000004"))) << "cancelled";
    // Worked: 1000 + 2500 + 3000 + 700 + 250 = 7450, the month's amounts without the cancelled
    // 400.
    EXPECT_TRUE(texts.contains(QStringLiteral("7,450.00"))) << "the month's total";
    // After View, the picker window is hidden and a single MDI sub-window holds the report.
    EXPECT_FALSE(window->isVisible());
    const QList<QMdiSubWindow *> viewers = main.mdiArea()->subWindowList();
    ASSERT_EQ(viewers.size(), 1);
    EXPECT_EQ(viewers[0]->windowTitle(), QStringLiteral("Total Monthly Collection"));
}

TEST_F(SummaryWindows, MonthlyCollectionWithoutReceiptsKeepsTheTypedTextAndSendsItCutTo254)
{
    // An unknown head cashier gives an empty collector name, which reaches the report as an empty
    // fourth value.
    WorkstationState::Instance().CashOptions.HeadCashierID = QStringLiteral("NOBODY");
    frmMainCashier main;
    main.show();
    auto *window = new frmTotalMonthlyCollection(&main);
    Activate(*window);
    EXPECT_EQ(Text(*window, "txtCollectorName"), QString());
    auto *picker = Find<QDateEdit>(*window, "dtpReportDate");
    // February 2024 has no receipts. The chosen date becomes 02/01/2024, the report's third value.
    picker->setDate(QDate(2024, 2, 29));
    picker->setFocus();
    // 257 characters, longer than the 254 the report value keeps.
    const QString typed = QString(250, QLatin1Char('A')) + QStringLiteral("BCDEFGH");
    Find<QLineEdit>(*window, "txtReceipt")->setText(typed);
    // Focus leaves the picker here, but with no receipts found the box keeps what was typed.
    Find<QLineEdit>(*window, "txtReceipt")->setFocus();
    EXPECT_EQ(Text(*window, "txtReceipt"), typed) << "no receipts in February: the box keeps its text";
    Find<QPushButton>(*window, "cmdView")->click();
    const auto report = WorkstationState::Instance().CurrentReport;
    ASSERT_TRUE(report);
    const QVariantList values = Values(*report);
    ASSERT_EQ(values.size(), 5);
    EXPECT_EQ(values[2], QVariant(QStringLiteral("02/01/2024")));
    EXPECT_EQ(values[3], QVariant(QString()));
    // Only the first 254 characters of the typed text are sent.
    EXPECT_EQ(values[4], QVariant(typed.left(254)));
}

TEST_F(SummaryWindows, MonthlyCollectionCancelAndEscRunNothingAndChooseNoMonth)
{
    // Runs once with Cancel and once with Esc, each time on a new window.
    for (const bool escape : {false, true}) {
        frmTotalMonthlyCollection window;
        Activate(window);
        auto *picker = Find<QDateEdit>(window, "dtpReportDate");
        picker->setFocus();
        // The date changes, yet neither way out runs a spCash_ command or records a selected date.
        // This holds even though the mouse click on Cancel takes focus from the picker.
        picker->setDate(QDate(2024, 3, 5));
        ClearTrace();
        if (escape)
            QTest::keyClick(picker, Qt::Key_Escape);
        else
            QTest::mouseClick(Find<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
        EXPECT_EQ(window.result(), QDialog::Rejected) << escape;
        EXPECT_EQ(window.SelectedDate(), QString()) << escape;
        EXPECT_TRUE(TraceStartingWith(QStringLiteral("BILLING..spCash_")).isEmpty()) << escape;
    }
}

// ---- daily summary by shift and encoder ----

TEST_F(SummaryWindows, ShiftListSplitsShiftsAcrossMidnightOnlyForKPV)
{
    // The table is emptied so that only these three shifts exist: one within the day, one from 22
    // to 6, and one from 8 to 8.
    Exec("DELETE FROM BILLING..tbCashShift");
    Exec("INSERT INTO BILLING..tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched) VALUES ('1', 6, 14, 'DAY')");
    Exec("INSERT INTO BILLING..tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched) VALUES ('2', 22, 6, 'NIGHT')");
    Exec("INSERT INTO BILLING..tbCashShift (ShiftNum, BeginHour, EndHour, ShiftSched) VALUES ('3', 8, 8, 'WHOLE')");
    // For KPV, the 22-to-6 and 8-to-8 shifts each give a PM entry and an AM entry, while DAY (6 to
    // 14) stays as one entry. For other clients, each shift is listed once.
    const struct
    {
        const char *client;
        QStringList entries;
    } cases[] = {
        {"KPV", {"DAY", "NIGHT (PM)", "NIGHT (AM)", "WHOLE (PM)", "WHOLE (AM)"}},
        {"DEMO", {"DAY", "NIGHT", "WHOLE"}},
    };
    for (const auto &c : cases) {
        WorkstationState::Instance().SiteSettings.ClientCode = QString::fromLatin1(c.client);
        frmDailySummary_GERTA window;
        Activate(window);
        auto *shifts = Find<QComboBox>(window, "cmbShift");
        QStringList entries;
        for (int i = 0; i < shifts->count(); ++i)
            entries << shifts->itemText(i);
        EXPECT_EQ(entries, c.entries) << c.client;
        // The first entry is selected, and the list stays disabled until optShift(1) is chosen.
        // optShift(0) disables it again.
        EXPECT_EQ(shifts->currentIndex(), 0) << c.client;
        EXPECT_FALSE(shifts->isEnabled()) << c.client;
        Find<QRadioButton>(window, "optShift(1)")->click();
        EXPECT_TRUE(shifts->isEnabled()) << c.client;
        Find<QRadioButton>(window, "optShift(0)")->click();
        EXPECT_FALSE(shifts->isEnabled()) << c.client;
    }
}

TEST_F(SummaryWindows, ByShiftAndEncoderAsksThePeriodsInpatientAmountOfTheCollectorAndNamesTheStartDate)
{
    // A patient with a room and an admission date. Moving the two new receipts to this IDNum makes
    // their amounts in-patient amounts.
    Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, RoomID, AdmDate) VALUES ('1001', 'H1', '201', "
         "'01/05/2024')");
    AddReceipt("OR0000007", "CASHIER1", "2", 1200, 1200, 0, 0);
    AddReceipt("OR0000008", "CASHIER2", "1", 34.5, 34.5, 0, 0);
    Exec("UPDATE BILLING..tbCashORMaster SET IDNum = '1001' WHERE RefNum IN ('OR0000007', 'OR0000008')");
    // OR0000008 is cut off on 01/08, so it lies inside the period only because the end date below
    // is set to 01/08.
    Exec("UPDATE BILLING..tbCashORMaster SET CutOffDate = '01/08/2024' WHERE RefNum = 'OR0000008'");
    ClearTrace();

    frmDailySummary_GERTA window;
    Activate(window);
    // The collector box starts with the logged-in user.
    EXPECT_EQ(Text(window, "txtCollectorID"), QStringLiteral("CASHIER1"));
    Find<QDateEdit>(window, "dtReportDateEnd")->setDate(QDate(2024, 1, 8));
    // The collector ID is typed with trailing blanks, which reach the query unchanged. The encoder
    // box's text is not what the Encoder value carries.
    Find<QLineEdit>(window, "txtCollectorID")->setText(QStringLiteral("CASHIER1  "));
    Find<QLineEdit>(window, "txtEncoder")->setText(QStringLiteral("SOMEONE ELSE"));
    Find<QLineEdit>(window, "mskBalance")->setText(QStringLiteral("1,500.25"));

    QString caption;
    auto report = ShowViaModalViewer(Find<QPushButton>(window, "cmdReport(0)"), &caption);
    ASSERT_TRUE(report);
    EXPECT_EQ(caption, QStringLiteral("Cashier's Report (01/07/2024)"));
    // Reads a named parameter of whatever report holds at the time of the call. Because report is
    // captured by reference, it reads the second report after the reassignment below. An absent
    // parameter gives a marker text, so the checks fail instead of crashing.
    const auto param = [&](const char *name) {
        const reports::ParameterField *field = report->ParameterFieldByName(QString::fromLatin1(name));
        return field ? field->CurrentValue() : QVariant(QStringLiteral("<missing>"));
    };
    EXPECT_EQ(param("@ReportDate"), QVariant(QStringLiteral("01/07/2024")));
    EXPECT_TRUE(param("@ReportEndDate").isNull()) << "the end date reaches only the query";
    // While a collector is given, only CASHIER1's in-patient receipt of 1200 counts.
    EXPECT_EQ(param("Inpatient").toDouble(), 1200);
    EXPECT_EQ(param("CashOnHand").toDouble(), 1500.25);
    EXPECT_EQ(param("Encoder").toString(), WorkstationState::Instance().CurrentUser->EmployeeName());

    // Choosing every collector disables the collector box and sends an empty collector to the
    // query.
    Find<QRadioButton>(window, "optReportOption(0)")->click();
    EXPECT_FALSE(Find<QLineEdit>(window, "txtCollectorID")->isEnabled());
    report = ShowViaModalViewer(Find<QPushButton>(window, "cmdReport(0)"));
    ASSERT_TRUE(report);
    // Worked: 1200 + 34.5 = 1234.5, the in-patient receipts of both collectors.
    EXPECT_EQ(param("Inpatient").toDouble(), 1234.5) << "every collector";
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..sp_Cash_DailySummary_ByShift_User")),
              (QStringList{QStringLiteral("Billing..sp_Cash_DailySummary_ByShift_User '01/07/2024','01/08/2024',"
                                          "'CASHIER1  '"),
                           QStringLiteral("Billing..sp_Cash_DailySummary_ByShift_User '01/07/2024','01/08/2024',''")}));
    EXPECT_TRUE(window.isVisible()) << "the window stays after a report";
}

} // namespace
