// The keyboard of the receipt-entry windows: the key preview, the function keys of the two OR windows and the
// Enter handling of single boxes.

#include "EntryCommandTest.h"

#include "controls/frmDiscount.h"
#include "entry/window/EntryWindows.h"
#include "entry/window/modEntryKeys.h"
#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "platform/settings/ProgramName.h"
#include "platform/settings/Settings.h"
#include "platform/ui/KeyEvents.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Adds nothing to EntryCommandTest, so every test here gets its setup; SwitchSeries below derives
// from it to add the series-dialog hook.
class EntryKeys : public EntryCommandTest
{};

// The four window kinds the loops below run through; the F2 test asks each window whether it is an
// OR window instead of listing those kinds here.
const EntryWindowKind kEveryEntryKind[] = {EntryWindowKind::Standard, EntryWindowKind::SequenceMode,
                                           EntryWindowKind::Manual, EntryWindowKind::Temporary};

TEST_F(EntryKeys, LettersBecomeCapitalsAndTheApostropheIsRefusedInEveryWindow)
{
    for (EntryWindowKind kind : kEveryEntryKind) {
        // Labels any failure inside the loop with the window kind it happened in.
        SCOPED_TRACE(EntryWindowKindName(kind));
        auto window = Open(kind);
        // Each kind starts from the same enabled, empty, focused box, so only the key preview
        // decides what the box ends up holding.
        window->txtPatientName->setEnabled(true);
        window->txtPatientName->clear();
        window->txtPatientName->setFocus();
        // keyClicks sends one key per character through the key preview: the six keys of "o'neil"
        // leave five capitals, because the apostrophe is dropped rather than changed.
        QTest::keyClicks(window->txtPatientName, "o'neil");
        EXPECT_EQ(window->txtPatientName->text(), "ONEIL");
    }
}

TEST_F(EntryKeys, EnterMovesOnExceptOnThePushButtonsItPresses)
{
    // Each case names a window kind, a push button found by object name, and whether Enter clicks
    // it (true) or is turned into Tab (false).
    const struct
    {
        EntryWindowKind kind;
        const char *button;
        bool pressed;
    } cases[] = {
        {EntryWindowKind::Standard, "cmdNext", false}, // a flat button: Enter is Tab
        {EntryWindowKind::Temporary, "cmdNext", false},
        {EntryWindowKind::Manual, "cmdNext", true},         // the manual-OR window's line commands are push buttons
        {EntryWindowKind::Standard, "cmdChargeSlip", true}, // a "..." picker
        {EntryWindowKind::Manual, "cmdItemCode", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(EntryWindowKindName(c.kind)) + " " + c.button);
        auto window = Open(c.kind);
        // The ASSERT ends the case early if the window has no child of that name, instead of
        // crashing on a null button.
        auto *button = window->findChild<QPushButton *>(Q(c.button));
        ASSERT_NE(button, nullptr);
        button->setEnabled(true);
        int clicks = 0;
        // The lambda counts clicked signals only, so a key that merely presses the button down
        // without a full click counts as zero.
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        button->setFocus();
        // Without this check a refused focus would send Enter elsewhere, and a zero click count
        // would prove nothing.
        ASSERT_EQ(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(clicks, c.pressed ? 1 : 0);
        if (!c.pressed) {
            // When Enter acts as Tab, focus must have left the button; a zero count with focus
            // still there would mean the key was ignored.
            EXPECT_NE(QApplication::focusWidget(), button) << "sent on as Tab";
        }
    }
}

TEST_F(EntryKeys, F2SavesWhateverModifierIsHeldInTheORWindowsOnly)
{
    for (EntryWindowKind kind : kEveryEntryKind) {
        SCOPED_TRACE(EntryWindowKindName(kind));
        auto window = Open(kind);
        window->txtPatientName->setEnabled(true);
        window->txtPatientName->setFocus();
        // IsORWindow decides the expected prompts: only OR windows try to save on F2.
        const bool orWindow = window->Engine().IsORWindow();
        ui::MessageScript script;
        // F2 with no modifier and with Shift, Ctrl and Alt held must all reach Save.
        for (Qt::KeyboardModifiers modifier :
             {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
            // Each save of an empty receipt meets the zero-charges message, one per modifier, so
            // an OR window expects four prompts.
            if (orWindow)
                script.Expect("Total Amount of Charges is Zero.\r\nPlease check your entry before proceeding!");
            // F2 leaves the box for Save, as a click does: the cashier is back in the box for the next try.
            window->txtPatientName->setFocus();
            QTest::keyClick(window->txtPatientName, Qt::Key_F2, modifier);
        }
        // Four prompts prove no modifier blocks F2 in an OR window; zero proves the other windows
        // ignore F2 entirely.
        EXPECT_EQ(script.Prompts().size(), orWindow ? 4 : 0);
    }
}

TEST_F(EntryKeys, F3StartsTheCalculatorTheSettingNamesAndSaysSoWhenItCannot)
{
    // The Calculator setting names a program that cannot exist, followed by more text; the
    // expected message repeats the whole stored value unchanged.
    settings::SaveSetting(ProgramName(), "Settings", "Calculator", "/nonexistent/calculator; rm -rf x");
    auto window = Open(EntryWindowKind::Standard);
    window->txtPatientName->setEnabled(true);
    window->txtPatientName->setFocus();
    ui::MessageScript script;
    script.Expect("The calculator could not be started: /nonexistent/calculator; rm -rf x");
    QTest::keyClick(window->txtPatientName, Qt::Key_F3);
    // QList::value gives a default prompt when none was shown, so a missing message fails the
    // check instead of indexing past the end.
    EXPECT_EQ(script.Prompts().value(0).icon, ui::vbExclamation);
}

TEST_F(EntryKeys, F4AndF5OpenThePriceInquiryAndTheCompanyView)
{
    LogIn("E0101");
    auto window = Open(EntryWindowKind::Standard);
    window->txtPatientName->setEnabled(true);
    window->txtPatientName->setFocus();
    ui::ModalScript modals;
    // Each dialog is rejected as soon as it opens, so keyClick returns; Shown records the dialogs
    // in the order they appeared.
    modals.On("frmPriceInquiry", [](QDialog &dialog) { dialog.reject(); });
    modals.On("frmCompanyViewing", [](QDialog &dialog) { dialog.reject(); });
    QTest::keyClick(window->txtPatientName, Qt::Key_F4);
    QTest::keyClick(window->txtPatientName, Qt::Key_F5);
    // The list order proves F4 opens the price inquiry and F5 the company view, each once.
    EXPECT_EQ(modals.Shown(), (QStringList{"frmPriceInquiry", "frmCompanyViewing"}));
}

TEST_F(EntryKeys, F11OpensThePharmacyDiscountAndWritesTheBillAgainWhateverTheDialogDid)
{
    LogIn("E0101");
    // The doubled quote in the SQL literal stores the ID 10'01; the two bill rows below add up to
    // 1500 + 700 = 2200.
    Exec("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum) VALUES ('10''01', 'H1')");
    Exec("INSERT INTO BILLING..tbBillDailyBill (IDNum, RevenueID, Amount) VALUES ('10''01', 'LB', 1500)");
    Exec("INSERT INTO BILLING..tbBillDailyBill (IDNum, RevenueID, Amount) VALUES ('10''01', 'MD', 700)");
    WorkstationState &ws = WorkstationState::Instance();
    // Kept so the dialog handler can put the shared connection back before the dialog closes.
    const db::ConnectionPtr shared = ws.DBConnection;
    // DEMO expects the whole bill (2,200.00) in both total and gross; ZOLT expects only the LB row
    // (1,500.00) in gross and BillOnlyAmount, with the total left at 5.00.
    for (const char *client : {"DEMO", "ZOLT"}) {
        SCOPED_TRACE(client);
        ws.SiteSettings.ClientCode = Q(client);
        // Starting each client from a fresh dialog instance keeps the previous loop's dialog state
        // out of this one.
        frmDiscount::ResetInstance();
        auto window = Open(EntryWindowKind::Standard);
        // The trailing space is typed on purpose: the dialog is expected to receive the ID trimmed
        // to 10'01.
        window->txtIDNum->setText("10'01 ");
        window->txtPatientName->setText("SANTOS, MARIA");
        window->txtTotalHospbill->setText("5.00");
        window->Engine().PatientHospnum = "H1";
        // The check runs on the current user's connection: the shared one is away until the dialog closes.
        ws.DBConnection.reset();
        ui::ModalScript modals;
        modals.On<frmDiscount>([&ws, shared](frmDiscount &dialog) {
            EXPECT_EQ(dialog.IDNum(), "10'01");
            EXPECT_EQ(dialog.PxName(), "SANTOS, MARIA");
            // Restored inside the handler because the rest of PharmacyDiscount runs after the
            // dialog closes and reads the bill on the shared connection.
            ws.DBConnection = shared;
            dialog.reject();
        });
        entry::PharmacyDiscount(*window);
        const bool zolt = QLatin1String(client) == QLatin1String("ZOLT");
        EXPECT_EQ(window->txtTotalHospbill->text(), Q(zolt ? "5.00" : "2,200.00"));
        EXPECT_EQ(window->txtGrossAmount->text(), Q(zolt ? "1,500.00" : "2,200.00"));
        if (zolt) {
            EXPECT_EQ(window->Engine().BillOnlyAmount, QStringLiteral("1,500.00"));
        }
    }

    // No such visit: the message, and nothing changes.
    auto window = Open(EntryWindowKind::Standard);
    // CASH has no patient row, so the visit check fails before any dialog opens.
    window->txtIDNum->setText("CASH");
    window->txtGrossAmount->setText("9.00");
    ui::MessageScript script;
    script.Expect("Pharmacy Discount Entry is for In-Patient/Out-Patient only.");
    entry::PharmacyDiscount(*window);
    EXPECT_EQ(script.Prompts().value(0).title, "MESSAGE");
    // Gross keeps the 9.00 typed above, so the refusal wrote nothing to the window.
    EXPECT_EQ(window->txtGrossAmount->text(), "9.00");
    // Reset again so the dialog instance does not carry into later tests.
    frmDiscount::ResetInstance();
}

// Replaces the series-options dialog with a hook that counts its calls and returns confirm, so
// tests pick the answer without a real dialog.
class SwitchSeries : public EntryKeys
{
protected:
    void SetUp() override
    {
        EntryKeys::SetUp();
        MainHooks::Instance().ShowReceiptSeriesOptions = [this] {
            ++dialogs;
            return confirm;
        };
    }
    // F9 in the window, and what it queued.
    void PressF9(frmReceiptEntry &window)
    {
        int key = ui::vbKeyF9;
        // F9 with the Shift mask goes straight to Form_KeyDown, without a widget key event.
        entry::Form_KeyDown(window, key, ui::vbShiftMask);
        QCoreApplication::processEvents();
        // processEvents runs queued work; the DeferredDelete pass destroys objects whose deletion
        // was deferred, so the EntryWindow lookups afterwards see closed windows as gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int dialogs = 0;
    bool confirm = false;
};

TEST_F(SwitchSeries, TheStandardWindowClosesAndComesBackAfreshOnlyWhenTheDialogIsConfirmed)
{
    frmMainCashier main;
    main.show();
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "confirmed" : "cancelled");
        confirm = answer;
        dialogs = 0;
        // A Temporary window is opened next to the Standard one to show that F9 closes it too,
        // whatever the answer.
        frmReceiptEntry *window = ShowEntryWindow(EntryWindowKind::Standard, main);
        ShowEntryWindow(EntryWindowKind::Temporary, main);
        window->txtPatientName->setText("HALF ENTERED");
        PressF9(*window);
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(EntryWindow(EntryWindowKind::Temporary), nullptr);
        frmReceiptEntry *again = EntryWindow(EntryWindowKind::Standard);
        // The Standard window exists afterwards only when the dialog was confirmed.
        EXPECT_EQ(again != nullptr, answer);
        if (again) {
            // An empty name proves the window is a new one, not the half-entered one kept open.
            EXPECT_EQ(again->txtPatientName->text(), QString()) << "loaded afresh";
        }
    }
    // Closed at the end so the next test finds no Standard window.
    UnloadEntryWindow(EntryWindowKind::Standard);
}

TEST_F(SwitchSeries, TheSequenceModeWindowStaysWithItsEntriesWhateverTheAnswer)
{
    frmMainCashier main;
    main.show();
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "confirmed" : "cancelled");
        confirm = answer;
        frmReceiptEntry *window = ShowEntryWindow(EntryWindowKind::SequenceMode, main);
        ShowEntryWindow(EntryWindowKind::Temporary, main);
        window->txtPatientName->setText("HALF ENTERED");
        PressF9(*window);
        EXPECT_EQ(EntryWindow(EntryWindowKind::Temporary), nullptr);
        // The same pointer proves the sequence-mode window was neither closed nor recreated, while
        // the Temporary window still closed.
        ASSERT_EQ(EntryWindow(EntryWindowKind::SequenceMode), window);
        EXPECT_EQ(window->txtPatientName->text(), "HALF ENTERED");
    }
    UnloadEntryWindow(EntryWindowKind::SequenceMode);
}

TEST_F(SwitchSeries, UpdateCashierSettingsReopensTheWindowOfTheCurrentMode)
{
    // A login row for C001, so each run of UpdateCashierSettings has a row to append its remark to
    // (checked at the end).
    Exec(QStringLiteral(
        "INSERT INTO BILLING..tbBilling_UserLogin (LogSequence, EmployeeID, LogName, LogInDate, Remarks, "
        "Module) VALUES (1, 'C001', 'cashier1', '12/13/2026', 'LogIn (CASHIER):', 'CASHIER')"));
    LogIn(QStringLiteral("C001"), QStringLiteral("cashier1"), {});
    WorkstationState::Instance().CollectorID = QStringLiteral("C001");
    frmMainCashier main;
    main.show();
    struct Case
    {
        qint16 sequenceMode;
        bool confirm;
        EntryWindowKind reopened;
    };
    for (const Case c : {Case{0, true, EntryWindowKind::Standard}, Case{1, true, EntryWindowKind::SequenceMode},
                         Case{0, false, EntryWindowKind::Standard}}) {
        // Labels the case as mode times ten plus answer: 1 is standard confirmed, 11 sequence
        // confirmed, 0 standard cancelled.
        SCOPED_TRACE(c.sequenceMode * 10 + c.confirm);
        // 0 is the standard series mode and 1 the sequence mode; the reopened window must match
        // it.
        WorkstationState::Instance().SiteSettings.ActivateCashierSeqORNumber = c.sequenceMode;
        confirm = c.confirm;
        ShowEntryWindow(EntryWindowKind::Standard, main);
        ShowEntryWindow(EntryWindowKind::Temporary, main);
        frmReceiptEntry *manual = ShowEntryWindow(EntryWindowKind::Manual, main);
        UpdateCashierSettings();
        EXPECT_EQ(EntryWindow(EntryWindowKind::Temporary), nullptr);
        EXPECT_EQ(EntryWindow(EntryWindowKind::Manual), manual) << "the manual-OR window stays";
        // The standard window closes in either mode; only the window of the current mode comes back.
        EXPECT_EQ(EntryWindow(EntryWindowKind::Standard) != nullptr, c.confirm && c.sequenceMode == 0);
        EXPECT_EQ(EntryWindow(c.reopened) != nullptr, c.confirm);
        // Every kind is unloaded before the next case, so each case starts with no entry windows
        // left over.
        for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual})
            UnloadEntryWindow(kind);
    }
    db::Recordset rows = Query(QStringLiteral("SELECT Remarks FROM BILLING..tbBilling_UserLogin"));
    // All three cases append "Open Update Cashier Settings;" to the one login row, the cancelled
    // case included.
    EXPECT_EQ(rows.Text(QStringLiteral("Remarks")).toStdString(),
              std::string("LogIn (CASHIER):Open Update Cashier Settings;Open Update Cashier Settings;"
                          "Open Update Cashier Settings;"));
}

// F9 and Update Cashier Settings close the receipt-entry windows before the series dialog, asking first of each
// that holds a receipt being typed. Every window is asked before any closes: one the cashier keeps ends the command
// with no window closed, no dialog shown and no window opened.
TEST_F(SwitchSeries, AWindowKeptAtItsCloseQuestionEndsTheCommandWithNoWindowClosed)
{
    Exec(QStringLiteral(
        "INSERT INTO BILLING..tbBilling_UserLogin (LogSequence, EmployeeID, LogName, LogInDate, Remarks, "
        "Module) VALUES (1, 'C001', 'cashier1', '12/13/2026', 'LogIn (CASHIER):', 'CASHIER')"));
    LogIn(QStringLiteral("C001"), QStringLiteral("cashier1"), {});
    WorkstationState::Instance().CollectorID = QStringLiteral("C001");
    const QString question =
        QStringLiteral("The receipt on the screen is not yet saved. Do you want to close this window?");
    frmMainCashier main;
    main.show();
    confirm = true;
    frmReceiptEntry *standard = ShowEntryWindow(EntryWindowKind::Standard, main);
    frmReceiptEntry *temporary = ShowEntryWindow(EntryWindowKind::Temporary, main);
    // Typed text in both windows makes each hold an unsaved receipt, so both ask the close
    // question.
    standard->txtTransCode->setText("XR");
    temporary->txtChargeSlip->setText("CS9301");
    // Command 0 is F9, 1 is Update Cashier Settings in standard mode, 2 the same in sequence mode.
    for (int command = 0; command < 3; ++command) {
        SCOPED_TRACE(command);
        WorkstationState::Instance().SiteSettings.ActivateCashierSeqORNumber = command == 2 ? 1 : 0;
        ui::MessageScript script;
        // Yes for the first window and No for the second: because all are asked before any closes,
        // the No also keeps the window that said Yes.
        script.Expect(question).Answer(ui::vbYes); // the standard window
        script.Expect(question).Answer(ui::vbNo);  // the temporary-receipt window
        if (command == 0)
            PressF9(*standard);
        else
            UpdateCashierSettings();
        EXPECT_EQ(script.Prompts().size(), 2);
        // dialogs stays 0 in every run: a kept window stops the command before the series dialog.
        EXPECT_EQ(dialogs, 0);
        ASSERT_EQ(EntryWindow(EntryWindowKind::Standard), standard) << "kept with the other window";
        ASSERT_EQ(EntryWindow(EntryWindowKind::Temporary), temporary);
        EXPECT_TRUE(standard->isVisible());
        EXPECT_EQ(standard->txtTransCode->text(), "XR");
        EXPECT_EQ(temporary->txtChargeSlip->text(), "CS9301");
        // Even in sequence mode (command 2) no sequence-mode window is opened.
        EXPECT_EQ(EntryWindow(EntryWindowKind::SequenceMode), nullptr);
    }
    WorkstationState::Instance().SiteSettings.ActivateCashierSeqORNumber = 0;
    ui::MessageScript script;
    // Both windows now say Yes, so F9 closes both, shows the dialog once and reopens the Standard
    // window empty.
    script.Expect(question).Answer(ui::vbYes);
    script.Expect(question).Answer(ui::vbYes);
    PressF9(*standard);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(EntryWindow(EntryWindowKind::Temporary), nullptr);
    ASSERT_NE(EntryWindow(EntryWindowKind::Standard), nullptr);
    EXPECT_TRUE(EntryWindow(EntryWindowKind::Standard)->txtTransCode->text().isEmpty()) << "loaded afresh";
    UnloadEntryWindow(EntryWindowKind::Standard);
}

TEST_F(EntryKeys, EnterInTheApprovalNumberGoesToTheCardDate)
{
    auto window = Open(EntryWindowKind::Temporary);
    window->txtApproval->setFocus();
    QTest::keyClick(window->txtApproval, Qt::Key_Return);
    // Only the first eleven characters, the length of "dtpCardDate", are compared, so any name
    // starting with it passes.
    EXPECT_EQ(QApplication::focusWidget()->objectName().left(11), "dtpCardDate");
}

} // namespace
