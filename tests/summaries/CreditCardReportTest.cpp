// The credit-card report: the daily command by period kind, the values of the report and its two sub-reports,
// and the export into the documents folder.

#include "SummariesTest.h"
#include "fixtures/FailEachText.h"
#include "main/MainHooks.h"
#include "summaries/SummariesCommands.h"
#include "summaries/frmCCReport.h"
#include "summaries/modSummaries.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class CreditCardReport : public SummariesTest
{
protected:
    void SetUp() override
    {
        SummariesTest::SetUp();
        if (HasFatalFailure())
            return;
        // The old values are saved before HOME and XDG_CONFIG_HOME are pointed at the temporary
        // folder, and TearDown puts them back so later tests see the environment they started
        // with.
        m_oldHome = qgetenv("HOME");
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        // HOME decides where the export lands: the second test expects the file in the Documents
        // folder under this temporary home, which is removed with the fixture.
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_home.path().toLocal8Bit());
        // One VISA payment of 2000 by CASHIER1 on 01/07/2024 gives the report a row to render; the
        // export test looks for its reference and its amount as 2,000.00.
        Exec("INSERT INTO BILLING..tbCashCardMaster (RefNum, Card, TransDate, Amount, UserID, PaymentFrom) VALUES "
             "('OR0000003', 'VISA', '01/07/2024', 2000, 'CASHIER1', 'PAYOR OR0000003')");
        // A cash-options row with no card report date, so the dialog's starting date is not taken
        // from this row.
        Exec("INSERT INTO BILLING..tbCashOptions (HeadCashierID, CardReportDate) VALUES ('SUPERV1', NULL)");
        // Registering the summary windows lets RunCommand resolve "mnuCreditCardReport", and
        // clearing the trace afterwards leaves only the commands each test causes.
        RegisterSummariesWindows(MainHooks::Instance());
        ClearTrace();
    }
    void TearDown() override
    {
        qputenv("HOME", m_oldHome);
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        SummariesTest::TearDown();
    }

    // Runs View Report from the menu's dialog, answering the export question.
    void View(frmMainCashier &main, const std::function<void(QDialog &)> &choose, ui::MsgBoxResult exportAnswer,
              ui::MessageScript &messages)
    {
        // The export question is scripted before the command runs; a Yes answer queues one more OK
        // for the message that reports the export's outcome, so the export test finds exactly two
        // prompts.
        messages.Expect(QStringLiteral("Do you want to export the file?")).Answer(exportAnswer);
        if (exportAnswer == ui::vbYes)
            messages.Answer(ui::vbOK); // the export's outcome
        ui::ModalScript modals;
        // The dialog is modal, so the caller's choices run inside this handler while the menu
        // command is blocked, and the click on View then runs the report.
        modals.On(QStringLiteral("frmCCReport"), [&](QDialog &dialog) {
            choose(dialog);
            Find<QPushButton>(dialog, QStringLiteral("cmdView"))->click();
        });
        MainHooks::Instance().RunCommand(QStringLiteral("mnuCreditCardReport"), main);
    }

    QTemporaryDir m_home;
    QByteArray m_oldHome, m_oldConfig;
};

// With the dates 01/08/2024 and 01/07/2024, Option1 checked and a card code typed without Enter,
// the daily procedure gets both dates in order, period kind 0 and the card with its quote doubled.
TEST_F(CreditCardReport, TheDailyCommandAndTheReportTakeThePeriodKindAndTheCard)
{
    frmMainCashier main;
    main.show();
    ui::MessageScript messages;
    View(
        main,
        [](QDialog &dialog) {
            EXPECT_EQ(Find<QDateEdit>(dialog, QStringLiteral("dtpReportDate(0)"))->date(), QDate(2024, 1, 7))
                << "the server date of the start-up";
            // Setting the first date to 01/08 puts it after the second date, which keeps 01/07;
            // neither the command nor value 4 swaps them.
            Find<QDateEdit>(dialog, QStringLiteral("dtpReportDate(0)"))->setDate(QDate(2024, 1, 8));
            Find<QRadioButton>(dialog, QStringLiteral("Option1"))->setChecked(true);
            Find<QLineEdit>(dialog, QStringLiteral("txtCardID"))->setText(QStringLiteral("VI'SA")); // no Enter
        },
        ui::vbNo, messages);
    EXPECT_EQ(TraceStartingWith(QStringLiteral("BILLING..spCash_ReportCreditCard")),
              QStringList{QStringLiteral("BILLING..spCash_ReportCreditCard_Daily '01/08/2024', '01/07/2024', 0, "
                                         "'VI''SA'")});
    const auto report = WorkstationState::Instance().CurrentReport;
    ASSERT_TRUE(report);
    const QVariantList values = Values(*report);
    // The seven values by position: 0 the first date, 1 the hospital name, 4 the second date, 5
    // the period kind and 6 the card name box.
    ASSERT_EQ(values.size(), 7);
    EXPECT_EQ(values[0].toDate(), QDate(2024, 1, 8));
    EXPECT_EQ(values[1], QVariant(QStringLiteral("NORVANE TEST HOSPITAL")));
    EXPECT_EQ(values[4].toDate(), QDate(2024, 1, 7)) << "a first date after the last is passed on";
    EXPECT_EQ(values[5].toInt(), 0);
    EXPECT_EQ(values[6], QVariant(QString())) << "the name box, not the typed code";
    // Each sub-report gets the same period kind, 0, as its value at position 2.
    for (const char *name : {"sum_creditcard", "sum_percollector"}) {
        const reports::Report *sub = report->Subreport(QString::fromLatin1(name));
        ASSERT_TRUE(sub) << name;
        EXPECT_EQ(Values(*sub)[2].toInt(), 0) << name;
    }
    // Answering No to the export still opens exactly one viewer in the main window's MDI area.
    const QList<QMdiSubWindow *> viewers = main.mdiArea()->subWindowList();
    ASSERT_EQ(viewers.size(), 1) << "No to the export still shows the report";
    EXPECT_EQ(viewers[0]->windowTitle(), QStringLiteral("Credit Card Transactions"));
}

// Left untouched, the dialog sends period kind 1 and an empty card; the export path is read back
// from the second message, the one that reports success.
TEST_F(CreditCardReport, TheExportGoesToTheDocumentsFolderAndListsTheDaysCardPayments)
{
    frmMainCashier main;
    main.show();
    ui::MessageScript messages;
    View(
        main, [](QDialog &) {}, ui::vbYes, messages);
    EXPECT_EQ(TraceStartingWith(QStringLiteral("BILLING..spCash_ReportCreditCard")),
              QStringList{QStringLiteral("BILLING..spCash_ReportCreditCard_Daily '01/07/2024', '01/07/2024', 1, ''")});
    ASSERT_EQ(messages.Prompts().size(), 2);
    const QString done = messages.Prompts()[1].prompt;
    ASSERT_TRUE(done.startsWith(QStringLiteral("Report was successfully exported to "))) << done.toStdString();
    // Removing the fixed prefix leaves the exported file's full path, whose folder and name are
    // then checked.
    const QString path = done.mid(QStringLiteral("Report was successfully exported to ").size());
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(m_home.path()).filePath(QStringLiteral("Documents")));
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("ReportCreditCardTrans.")));
    EXPECT_TRUE(QFileInfo::exists(path));

    const auto report = WorkstationState::Instance().CurrentReport;
    ASSERT_TRUE(report);
    const QStringList texts = RenderedTexts(*report);
    EXPECT_TRUE(texts.contains(QStringLiteral("OR0000003")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2,000.00")));
}

// The export name is the template's base name (the path is split on backslashes), then the time
// stamp as year.month.day.hour.minute.second with two-digit parts, then ".xls"; 15:04:05 becomes
// 15.04.05.
TEST(CreditCardExport, TheNameIsTheTemplatesBaseNameAndATimeStampOnTheDayClock)
{
    const QString path =
        CreditCardExportPath(QStringLiteral("/docs"), QStringLiteral("C:\\App\\Reports_X\\ReportCreditCardTrans.rpt"),
                             QDateTime(QDate(2026, 12, 14), QTime(15, 4, 5)));
    // fromNativeSeparators lets the expected forward-slash path match on a platform whose
    // separator is a backslash.
    EXPECT_EQ(QDir::fromNativeSeparators(path), QStringLiteral("/docs/ReportCreditCardTrans.2026.12.14.15.04.05.xls"));
}

} // namespace

namespace {

// The menu's whole road, each text failed in turn: the window's load, the report's command, its opening (with the
// audit line) and the viewer's first page. Each failure is shown and the program goes on; only the run that
// failed nothing leaves a viewer open.
TEST_F(CreditCardReport, EachFailingTextIsShownAndTheProgramGoesOn)
{
    frmMainCashier main;
    main.show();
    // The lambda runs once per failed text; each run opens its own modal script, so one run's
    // handlers never answer another run's dialog.
    const auto runs = FailEachTextInTurn([&] {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmCCReport"),
                  [](QDialog &dialog) { Find<QPushButton>(dialog, QStringLiteral("cmdView"))->click(); });
        MainHooks::Instance().RunCommand(QStringLiteral("mnuCreditCardReport"), main);
    });
    ExpectEachFailureShown(runs, 4, false);
    // Across every run only one viewer remains, the one from the run in which no text failed.
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);
}

// The card look-up of the card box (Enter), failed: shown, and the boxes keep what was typed.
TEST_F(CreditCardReport, AFailedCardLookUpIsShownAndKeepsTheTypedCard)
{
    // The window is shown and made active so that focus and the Return key reach the card box.
    frmCCReport window;
    window.show();
    QApplication::setActiveWindow(&window);
    auto *card = Find<QLineEdit>(window, QStringLiteral("txtCardID"));
    QStringList kept;
    // Each run resets the box to VISA and presses Return, then records what the box holds after
    // the look-up.
    const auto runs = FailEachTextInTurn([&] {
        card->setFocus();
        card->setText(QStringLiteral("VISA"));
        QTest::keyClick(card, Qt::Key_Return);
        kept << card->text();
    });
    ExpectEachFailureShown(runs);
    // The last recorded text is left out of the check: it belongs to the run in which nothing
    // failed.
    for (int i = 0; i + 1 < kept.size(); ++i)
        EXPECT_EQ(kept[i], QStringLiteral("VISA")) << "text " << i + 1;
}

} // namespace
