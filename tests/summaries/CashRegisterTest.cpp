// The daily cash register: opened from the menu for a date, collector and shift, filled from the day's receipts or
// from a register on file, checked, saved with one command and shown through "DailyRegisterReport.rpt".

#include "SummariesTest.h"
#include "main/MainHooks.h"
#include "platform/db/SqlQuote.h"
#include "summaries/SummariesCommands.h"
#include "summaries/clsCashRegister.h"
#include "summaries/frmRegister.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextCursor>

namespace {

// Fixture for the register window tests: each test opens frmRegister through the main window's
// menu command and fills it from the day's receipts or from a register on file.
class CashRegister : public SummariesTest
{
protected:
    void SetUp() override
    {
        SummariesTest::SetUp();
        WorkstationState::Instance().SiteSettings.ClientCode = QStringLiteral("SOKAN");
        // Registers the summaries' windows with MainHooks, through which RunCommand opens the
        // register by its menu name.
        RegisterSummariesWindows(MainHooks::Instance());
    }

    // Chooses the log-in's date for CASHIER1 and every shift in the dialog and opens the register.
    frmRegister *OpenFromMenu(frmMainCashier &main)
    {
        // The script lives only for this call, so it answers only the date-and-shift dialog raised
        // by RunCommand. Clicking cmdView accepts the dialog's defaults. Callers must assert the
        // result, since RegisterWindow() gives no window when none opened.
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReportDateShift"),
                  [](QDialog &dialog) { Find<QPushButton>(dialog, QStringLiteral("cmdView"))->click(); });
        MainHooks::Instance().RunCommand(QStringLiteral("mnuCashRegisterSummary"), main);
        return RegisterWindow();
    }

    // Only single-line boxes are found here. txtAmount(19), the remarks, is a QPlainTextEdit, so
    // tests look it up with Find<QPlainTextEdit>.
    static QLineEdit *Box(frmRegister &window, int index)
    {
        return Find<QLineEdit>(window, QStringLiteral("txtAmount(%1)").arg(index));
    }

    // Puts a register on file for 01/07/2024 and CASHIER1 through the save procedure, with the
    // remarks passed through SqlQuote so a quote in them stays inside the string. The amounts take
    // the same positions as the form's own save. Here 1 and 2 are the printed and manual amounts,
    // 7 and 8 the dollars and rate, and 'A' the first description.
    void SaveRegister(const QString &remarks)
    {
        Exec(QStringLiteral("BILLING..spCash_SaveDailyCashRegister '01/07/2024','CASHIER1','',1,2,'OR1 - OR2','',3,4,5,"
                            "6,7,8,'A',9,'',0,'',0,10,%1,11,12,13,14,'SUPERV1'")
                 .arg(db::SqlQuote(remarks)));
    }
};

TEST_F(CashRegister, TheMenuFillsTheDaysSummaryAndSavesWithOneCommand)
{
    frmMainCashier main;
    main.show();
    frmRegister *window = OpenFromMenu(main);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    // Centred on the screen, give or take the window's frame.
    EXPECT_LE((window->frameGeometry().center() - window->screen()->availableGeometry().center()).manhattanLength(), 8);
    EXPECT_EQ(window->ReportDate, QStringLiteral("01/07/2024"));
    EXPECT_EQ(window->UserID, QStringLiteral("CASHIER1"));
    // Choosing every shift leaves Shift empty, and the summary procedure gets '' as its last
    // argument.
    EXPECT_EQ(window->Shift, QString());
    EXPECT_EQ(TraceStartingWith(QStringLiteral("BILLING..spCash_ReportDailyRegisterSummary")),
              QStringList{QStringLiteral(
                  "BILLING..spCash_ReportDailyRegisterSummary '01/07/2024','01/07/2024','CASHIER1',''")});

    // CASHIER1's receipts not cancelled: three printed, one manual.
    const char *expected[7] = {"6,500.00", "250.00", "6,750.00", "2,250.00", "2,500.00", "2,000.00", "6,750.00"};
    // Printed 6,500.00 plus manual 250.00 gives box 2's 6,750.00. Boxes 3 to 5 (2,250 + 2,500 +
    // 2,000) give box 6's 6,750.00, so the two sections agree.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Box(*window, i)->text(), QString::fromLatin1(expected[i])) << i;
    EXPECT_EQ(Find<QLabel>(*window, QStringLiteral("Label1(0)"))->text(),
              QStringLiteral(" Printed : OR0000001 - OR0000003"));
    EXPECT_TRUE(Find<QPushButton>(*window, QStringLiteral("cmdSave"))->isEnabled()) << "the summary's fill is a change";
    // Recompute shows only for a register loaded from file, as the next test checks.
    EXPECT_TRUE(Find<QPushButton>(*window, QStringLiteral("cmdRecompute"))->isHidden());

    // The checks, in order.
    Box(*window, 18)->setText(QStringLiteral("100"));
    // Three faults are set at once: undeposited 100 with no remarks, dollars with no rate, and an
    // Others amount with no description. The save then shows only the first fault it finds.
    Box(*window, 8)->setText(QStringLiteral("10"));
    Box(*window, 13)->setText(QStringLiteral("150"));
    // Each entry is the message one Save must show and the edit that clears that check. The two
    // remarks entries show that a blank remark still fails. The order shown is remarks, then the
    // dollar rate, then the description.
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"Please enter remarks.",
         [&] { Find<QPlainTextEdit>(*window, QStringLiteral("txtAmount(19)"))->setPlainText(QStringLiteral(" ")); }},
        {"Please enter remarks.",
         [&] {
             Find<QPlainTextEdit>(*window, QStringLiteral("txtAmount(19)"))
                 ->setPlainText(QStringLiteral("Bank closed"));
         }},
        {"Please enter dollar rate.", [&] { Box(*window, 9)->setText(QStringLiteral("56.5")); }},
        {"Please enter both amount and remarks.", [&] { Box(*window, 10)->setText(QStringLiteral("O'Brien refund")); }},
    };
    // A fresh MessageScript is made each time round, so each Save's prompt is checked on its own.
    for (const auto &[message, fix] : steps) {
        ui::MessageScript messages;
        messages.Expect(QString::fromLatin1(message));
        Find<QPushButton>(*window, QStringLiteral("cmdSave"))->click();
        EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Important"));
        fix();
    }

    // A thousands separator is taken, and 1,000 is saved as 1000. The "abc" in box 20 is saved as
    // 0, as the CashOnHand column read below shows.
    Box(*window, 7)->setText(QStringLiteral("1,000"));
    Box(*window, 20)->setText(QStringLiteral("abc"));
    // Clearing the trace leaves only the save's own statements to match.
    ClearTrace();
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Data has been successfully saved."));
    Find<QPushButton>(*window, QStringLiteral("cmdSave"))->click();
    // The apostrophe is doubled in the statement, and the table holds it single. The last argument
    // is the cashier who is logged in.
    EXPECT_EQ(TraceStartingWith(QStringLiteral("Billing..spCash_SaveDailyCashRegister")),
              QStringList{QStringLiteral(
                  "Billing..spCash_SaveDailyCashRegister '01/07/2024','CASHIER1','',6500, 250,'OR0000001 - "
                  "OR0000003','OR0000006M - OR0000006M',2250,2500,2000,1000,10,56.5,'O''Brien refund',150,'',0,'',"
                  "0,100,'Bank closed',0,0,0,0,'CASHIER1'")});
    EXPECT_EQ(Rows("SELECT BankOtherA, Remarks, CashOnHand FROM BILLING..tbCashRegister"),
              QStringList{QStringLiteral("O'Brien refund|Bank closed|0")});

    // After a successful save, CurrentReport holds the printed register. Its first five values are
    // the date, the collector, the empty shift, and the hospital's name and city.
    const auto report = WorkstationState::Instance().CurrentReport;
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Name(), QStringLiteral("DailyRegisterReport"));
    const QVariantList values = Values(*report);
    ASSERT_EQ(values.size(), 7);
    EXPECT_EQ(values.mid(0, 5), (QVariantList{QStringLiteral("01/07/2024"), QStringLiteral("CASHIER1"), QString(),
                                              QStringLiteral("NORVANE TEST HOSPITAL"), QStringLiteral("SAMPLE CITY")}));
    EXPECT_TRUE(RenderedTexts(*report).contains(QStringLiteral("Bank closed")));
    // The window is removed by deferred deletion, so pending deletions must run before
    // RegisterWindow() can return null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(RegisterWindow(), nullptr) << "the window unloads after the save";
}

TEST_F(CashRegister, ARegisterOnFileIsShownForEditingOrReplacedByTheDaysSummary)
{
    // Putting a register on file first makes opening the date ask whether to edit it.
    SaveRegister(QStringLiteral("Late"));
    frmMainCashier main;
    main.show();
    {
        ui::MessageScript messages;
        messages
            .Expect(QStringLiteral("The Report Date you entered has already been reported.\r\nDo you wish to edit?"))
            .Answer(ui::vbYes);
        frmRegister *window = OpenFromMenu(main);
        ASSERT_TRUE(window);
        EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Warning!!!"));
        // Yes loads the stored row. Box 2's 3.00 is printed 1 plus manual 2.
        EXPECT_EQ(Box(*window, 0)->text(), QStringLiteral("1.00"));
        EXPECT_EQ(Box(*window, 2)->text(), QStringLiteral("3.00"));
        // Box 16 is box 8's dollars (7) times box 9's rate (8), which gives 56.00.
        EXPECT_EQ(Box(*window, 16)->text(), QStringLiteral("56.00")) << "dollars at the rate";
        EXPECT_EQ(Box(*window, 17)->text(), QStringLiteral("71.00"));
        EXPECT_EQ(Box(*window, 10)->text(), QStringLiteral("A"));
        // A stored range is shown as "Printed: " without the leading space that a fresh summary's
        // label has.
        EXPECT_EQ(Find<QLabel>(*window, QStringLiteral("Label1(0)"))->text(), QStringLiteral("Printed: OR1 - OR2"));
        EXPECT_FALSE(Find<QPushButton>(*window, QStringLiteral("cmdRecompute"))->isHidden());

        // While it is open, the menu brings it forward without asking again.
        MainHooks::Instance().RunCommand(QStringLiteral("mnuCashRegisterSummary"), main);
        // The menu reuses the open window instead of making a second one.
        EXPECT_EQ(RegisterWindow(), window);

        ui::MessageScript recompute;
        recompute.Expect(QStringLiteral("Data was computed successfully."));
        // Recompute replaces the loaded figures with the day's summary, so box 0 goes from 1.00 to
        // 6,500.00.
        Find<QPushButton>(*window, QStringLiteral("cmdRecompute"))->click();
        EXPECT_EQ(Box(*window, 0)->text(), QStringLiteral("6,500.00"));
        // Closing the window and running its deletion lets the next OpenFromMenu create a new
        // window instead of finding this one.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ui::MessageScript messages;
    // No discards the register on file and fills the window from the receipts.
    messages.Answer(ui::vbNo);
    frmRegister *window = OpenFromMenu(main);
    ASSERT_TRUE(window);
    EXPECT_EQ(Box(*window, 0)->text(), QStringLiteral("6,500.00"));
    EXPECT_EQ(Box(*window, 10)->text(), QString()) << "typed sections at their starting texts";
    window->close();
}

TEST_F(CashRegister, ADayWithoutReceiptsSaysSoAndRefusesTheSave)
{
    // No receipts exist for this date, yet the window still opens after the message.
    WorkstationState::Instance().ReceiptSeries.CollectionDate = QDate(2024, 1, 8);
    frmMainCashier main;
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("No data found on the report date entered."));
    frmRegister *window = OpenFromMenu(main);
    ASSERT_TRUE(window);
    // A typed amount does not count as data, so the save is still refused and stays disabled.
    Box(*window, 20)->setText(QStringLiteral("500"));
    messages.Expect(QStringLiteral("There is no Data to save."));
    Find<QPushButton>(*window, QStringLiteral("cmdSave"))->click();
    EXPECT_FALSE(Find<QPushButton>(*window, QStringLiteral("cmdSave"))->isEnabled());
    EXPECT_TRUE(Rows("SELECT * FROM BILLING..tbCashRegister").isEmpty());
    window->close();
}

TEST_F(CashRegister, TheSummaryShowsAZeroAsAPointAndEnterRefreshesOnlyItsTotal)
{
    frmMainCashier main;
    main.show();
    // With ReceiptKind 0 on every receipt, the manual amount is zero. The summary shows that zero
    // as ".00", while computed totals show "0.00".
    Exec("UPDATE BILLING..tbCashORMaster SET ReceiptKind = 0");
    frmRegister *window = OpenFromMenu(main);
    ASSERT_TRUE(window);
    EXPECT_EQ(Box(*window, 1)->text(), QStringLiteral(".00"));
    Activate(*window);
    Box(*window, 8)->setText(QStringLiteral("2,500.75"));
    Box(*window, 8)->setFocus();
    QTest::keyClick(Box(*window, 8), Qt::Key_Return);
    // Enter in the dollars box with no rate gives 0.00 at the rate.
    EXPECT_EQ(Box(*window, 16)->text(), QStringLiteral("0.00"));
    Box(*window, 9)->setText(QStringLiteral("2"));
    Box(*window, 9)->setFocus();
    QTest::keyClick(Box(*window, 9), Qt::Key_Return);
    // A rate of 2 times 2,500.75 dollars gives 5,001.50. Box 17 stays unchanged because Enter in
    // box 9 refreshes only box 16.
    EXPECT_EQ(Box(*window, 16)->text(), QStringLiteral("5,001.50"));
    EXPECT_EQ(Box(*window, 17)->text(), QStringLiteral("0.00")) << "refreshed only by Enter in its own boxes";
    window->close();
}

// Every typed amount of the register is a money box: a text that would be saved or printed as another amount than
// the one typed is refused under the box's own caption, goes into no total, and the save refuses it too.
TEST_F(CashRegister, ATypedAmountMoneyCannotShowIsRefusedUnderItsCaptionAndNeitherSummedNorSaved)
{
    frmMainCashier main;
    main.show();
    frmRegister *window = OpenFromMenu(main);
    ASSERT_TRUE(window);
    Activate(*window);
    // Boxes 13, 14 and 15 share the caption "Others", so their messages match.
    const std::pair<int, const char *> boxes[] = {{7, "Direct to Bank (EPS)"},
                                                  {8, "Dollars"},
                                                  {13, "Others"},
                                                  {14, "Others"},
                                                  {15, "Others"},
                                                  {18, "Undeposited Collections"},
                                                  {20, "Cash on Hand"},
                                                  {21, "Replenishment for check preparation"},
                                                  {22, "Unreplenished Expenses"},
                                                  {23, "Unliquidated Cash Advances"}};
    for (const auto &[index, caption] : boxes) {
        const QString message = QStringLiteral("Invalid entry for %1.").arg(QLatin1String(caption));
        // Per the comment above this test, each text would be saved or printed as an amount other
        // than the one typed. Each must be refused on Enter with exactly one prompt.
        for (const char *typed : {"1e5", "400.004", "1234567890123456"}) {
            SCOPED_TRACE(testing::Message() << index << " " << typed);
            QLineEdit *box = Box(*window, index);
            box->setFocus();
            box->setText(QLatin1String(typed));
            {
                ui::MessageScript messages;
                messages.Expect(message);
                QTest::keyClick(box, Qt::Key_Return);
                ASSERT_EQ(messages.Prompts().size(), 1);
                EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Daily Register"));
            }
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(box->text(), QLatin1String(typed));
            // Boxes 16, 17 and 24 are totals. They stay at 0.00 because a refused text is added to
            // none of them.
            for (int total : {16, 17, 24})
                EXPECT_EQ(Box(*window, total)->text(), QStringLiteral("0.00")) << total;
            ClearTrace();
            {
                ui::MessageScript messages;
                messages.Expect(message);
                // The save checks the box itself, without relying on focus leaving it.
                Find<QPushButton>(*window, QStringLiteral("cmdSave"))->click(); // no focus move: the save checks
            }
            EXPECT_TRUE(TraceStartingWith(QStringLiteral("Billing..spCash_SaveDailyCashRegister")).isEmpty());
            // The box is reset before the next case, or the next Save would stop on this box's
            // caption.
            box->setText(QStringLiteral("0.00"));
        }
    }
    // Close checks no box.
    Box(*window, 7)->setFocus();
    // An invalid text left in a box must not stop Close or bring up a prompt.
    Box(*window, 7)->setText(QStringLiteral("1e5"));
    ui::MessageScript none;
    QTest::mouseClick(Find<QPushButton>(*window, QStringLiteral("cmdClose")), Qt::LeftButton);
    EXPECT_TRUE(none.Prompts().isEmpty());
}

TEST_F(CashRegister, AllShiftsSumsEveryShiftAndKeepsTheRegisterUnderTheCashiersOwn)
{
    // The cashier's own shift is 2, while the dialog still chooses every shift.
    WorkstationState::Instance().ReceiptSeries.CurrentShift = QStringLiteral("2");
    frmMainCashier main;
    main.show();
    frmRegister *window = OpenFromMenu(main);
    ASSERT_TRUE(window);
    // The summary sums every shift, but the row is saved under shift 2.
    EXPECT_EQ(Box(*window, 2)->text(), QStringLiteral("6,750.00")) << "every shift's receipts";
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Data has been successfully saved."));
    Find<QPushButton>(*window, QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(Rows("SELECT Shift, PrintedAmt FROM BILLING..tbCashRegister"), QStringList{QStringLiteral("2|6500")});
    const auto report = WorkstationState::Instance().CurrentReport;
    ASSERT_TRUE(report);
    // The report's third value is the shift as saved, not the empty shift chosen.
    EXPECT_EQ(Values(*report).value(2), QVariant(QStringLiteral("2"))) << "the report reads the row saved";

    // Opened again for the day, the register on file is found under that shift.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::MessageScript again;
    again.Expect(QStringLiteral("The Report Date you entered has already been reported.\r\nDo you wish to edit?"))
        .Answer(ui::vbYes);
    // Reopening finds the shift-2 register and asks to edit it, so a Yes answer must be scripted.
    ASSERT_TRUE(OpenFromMenu(main));
}

TEST_F(CashRegister, TheReasonsBoxStopsTakingKeysAtItsLimit)
{
    frmMainCashier main;
    main.show();
    frmRegister *window = OpenFromMenu(main);
    ASSERT_TRUE(window);
    Activate(*window);
    auto *reasons = Find<QPlainTextEdit>(*window, QStringLiteral("txtAmount(19)"));
    reasons->setFocus();
    // 23 characters repeated 7 times makes 161, which is 11 past the limit of 150.
    const QString typed = QStringLiteral("The bank closed early. ").repeated(7); // 161 characters
    QTest::keyClicks(reasons, typed);
    EXPECT_EQ(reasons->toPlainText(), typed.left(150));
    // A full box takes nothing typed in its middle either, and keeps its text in order.
    QTextCursor cursor = reasons->textCursor();
    // Typing into the middle of a full box must neither push text out nor move the cursor.
    cursor.setPosition(4);
    reasons->setTextCursor(cursor);
    QTest::keyClicks(reasons, QStringLiteral("XY"));
    EXPECT_EQ(reasons->toPlainText(), typed.left(150));
    EXPECT_EQ(reasons->textCursor().position(), 4);
    // A text set by code is cut to its beginning.
    reasons->setPlainText(typed);
    EXPECT_EQ(reasons->toPlainText(), typed.left(150));
    window->close();
}

TEST(CashRegisterChecks, TheFirstFailedCheckGivesTheResult)
{
    // The base case passes with code 0. It has "0" in every box, 100.00 in totals 2 and 6, and
    // empty descriptions (10, 11, 12) and remarks (19).
    clsCashRegister::Boxes complete;
    complete.fill(QStringLiteral("0"));
    complete[2] = complete[6] = QStringLiteral("100.00");
    for (int text : {10, 11, 12, 19})
        complete[text].clear();
    struct Case
    {
        std::vector<std::pair<int, const char *>> set;
        int result;
    };
    // Each case lists the box edits and the code ValidateRegister must return. A later fault never
    // changes the result: with box 6 at "0", the missing remarks for box 18 still give 6.
    const Case cases[] = {
        {{}, 0},
        {{{6, "0"}, {18, "5"}}, 6},    // no total B, even with later faults
        {{{18, "5"}, {19, "   "}}, 1}, // blanks are no remarks
        {{{18, "-5"}}, 0},             // a negative undeposited amount needs none
        {{{8, "3"}}, 2},               // dollars without a rate
        {{{9, "56"}}, 0},              // a rate without dollars
        {{{10, "Refund"}}, 3},         // a description without an amount
        {{{14, "7"}}, 4},              // an amount without a description
        {{{15, "-7"}}, 0},             // a negative amount needs no description
        {{{12, "X"}, {15, "abc"}}, 5}, // a text that is no number is 0
        {{{7, "2,500.75"}, {11, "B"}, {14, "1,000"}}, 0},
    };
    for (const Case &c : cases) {
        clsCashRegister::Boxes boxes = complete;
        for (const auto &[index, text] : c.set)
            boxes[index] = QString::fromLatin1(text);
        // The number of edits is streamed to tell a failing case apart.
        EXPECT_EQ(clsCashRegister::ValidateRegister(boxes), c.result) << c.set.size();
    }
}

} // namespace
