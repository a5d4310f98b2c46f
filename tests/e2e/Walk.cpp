// The shared steps of the end-to-end walks.

#include "e2e/Walk.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <functional>
#include <stdexcept>

namespace e2e {

// Drives the program through a Workstation. Each step sends clicks or keys, then waits for a
// window title (a regular expression) before the next step, so no key reaches a window that is not
// up yet. ShiftTest makes the hospital in SetUp and owns one display per workstation. The walks
// build on each other: TypeWalkInLine, then PayCashAndSave, then SaveWithReceiptsInfo, while
// TenderedInTwoGoes and ChequeDatedInTwoGoes split the typing around the caller's `between` step
// and then check the saved row in BILLING. A failed ASSERT inside a helper returns only from that
// helper, so each caller checks HasFatalFailure before it goes on.
void ShiftTest::SetUp()
{
    QString error;
    ASSERT_TRUE(hospital.Create(&error)) << qPrintable(error);
}

void ShiftTest::TearDown()
{
    // Workstations go first: each was built on `*displays.back()`, so clearing them first means
    // none outlives the display it was started on.
    workstations.clear();
    displays.clear();
}

Workstation &ShiftTest::StartWorkstation(const QString &name, bool windowManager)
{
    // The display is kept in `displays` before it starts, so a display whose start throws is still
    // cleared by TearDown.
    displays.push_back(std::make_unique<VirtualDisplay>());
    QString error;
    // Failures throw rather than assert, because ASSERT_* can only return from a void function and
    // this one returns a reference.
    if (!displays.back()->Start(&error))
        throw std::runtime_error(error.toStdString());
    if (windowManager && !displays.back()->StartWindowManager(&error))
        throw std::runtime_error(error.toStdString());
    workstations.push_back(std::make_unique<Workstation>(*displays.back(), hospital, name));
    if (!workstations.back()->Start(&error))
        throw std::runtime_error(error.toStdString());
    return *workstations.back();
}

void LogIn(Workstation &station, const QString &user)
{
    // Only the first window gets kStartMs; every later wait uses kWindowMs.
    WAIT_FOR(station, QStringLiteral("^Log In$"), kStartMs);
    station.Type(user);
    station.Key(QStringLiteral("Tab"));
    station.Type(QStringLiteral("demo"));
    station.Key(QStringLiteral("Return"));
    WAIT_FOR(station, QStringLiteral("^Cashier's Environment Setting$"), kWindowMs);
    for (int i = 0; i < 7; ++i)
        station.Key(QStringLiteral("Tab"));
    station.Key(QStringLiteral("space"));
    WAIT_FOR(station, QStringLiteral("^SHIFT$"), kWindowMs);
    station.Key(QStringLiteral("alt+y"));
    WAIT_FOR(station, QStringLiteral("^ORSERIES$"), kWindowMs);
    station.Key(QStringLiteral("alt+y"));
    WAIT_FOR(station, kMainWindow, kWindowMs);
}

QString LogInToMain(Workstation &station, const QString &user)
{
    LogIn(station, user);
    // LogIn's ASSERT returned only from LogIn, so its failure is checked here before the main
    // window is looked for again.
    if (::testing::Test::HasFatalFailure())
        return QString();
    QString error;
    // The WAIT_FOR at the end of LogIn throws the id away, so the main window is looked up a
    // second time to get an id to return.
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    if (main.isEmpty())
        ADD_FAILURE() << qPrintable(error);
    return main;
}

void ExitProgram(Workstation &station)
{
    // The main window must be up first so that F12 goes to it and not to a dialog.
    WAIT_FOR(station, kMainWindow, kWindowMs);
    station.Key(QStringLiteral("F12"));
    WAIT_FOR(station, QStringLiteral("^Cashier System$"), kWindowMs);
    station.Key(QStringLiteral("Return"));
    // Starts at -1 rather than 0, so an exit code that is never filled in cannot pass EXPECT_EQ.
    int code = -1;
    ASSERT_TRUE(station.WaitForExit(kWindowMs, &code)) << qPrintable(station.Diagnose());
    EXPECT_EQ(code, 0) << qPrintable(station.Diagnose());
}

void ClickAndType(Workstation &station, const QString &window, int x, int y, const QString &text)
{
    station.Click(window, x, y);
    // Ctrl+A selects whatever the box holds, so the typed text replaces it instead of being added
    // after it.
    station.Key(QStringLiteral("ctrl+a"));
    station.Type(text);
    station.Key(QStringLiteral("Return"));
}

namespace {

// A menu opened by its key shows with its first item chosen; one opened by a click with none (Down chooses the first).
void OpenMenuAndChoose(Workstation &station, const std::function<void()> &open, bool clicked, bool submenu, int downs)
{
    const QString any = QStringLiteral(".*");
    WAIT_FOR(station, kMainWindow, kWindowMs);
    // A popup menu is one more top-level window of the program, so the count taken before the menu
    // opens tells when the menu has shown.
    const int windows = station.CountWindows(any);
    open();
    ASSERT_TRUE(station.WaitForWindowCount(any, windows + 1, kWindowMs)) << qPrintable(station.Diagnose());
    // A short pause after the popup appears, because a key pressed while a menu is still opening
    // can be lost.
    QThread::msleep(300);
    // The worked case from the Daily Cash Report walk: a click, so Down chooses the first item
    // (Daily Reports); Right opens its submenu with its first item chosen; six Downs then reach
    // the seventh item.
    if (clicked)
        station.Key(QStringLiteral("Down"));
    if (submenu) {
        // The first Right after the menu opened from its key is sometimes swallowed by the menu bar's handling
        // of the Alt key's release, so it is pressed again when no submenu came.
        bool opened = false;
        // Up to three Rights, each given 3000 ms to show the submenu as a second popup (`windows +
        // 2`).
        for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
            station.Key(QStringLiteral("Right"));
            opened = station.WaitForWindowCount(any, windows + 2, 3000);
        }
        ASSERT_TRUE(opened) << qPrintable(station.Diagnose());
        QThread::msleep(300);
    }
    for (int i = 0; i < downs; ++i)
        station.Key(QStringLiteral("Down"));
    // Return activates the item the Downs reached.
    station.Key(QStringLiteral("Return"));
}

} // namespace

void ChooseMenuItem(Workstation &station, const QString &key, bool submenu, int downs)
{
    // Opened by its key, the menu already has its first item chosen, so `clicked` is false and no
    // extra Down is sent.
    OpenMenuAndChoose(
        station, [&] { station.Key(key); }, false, submenu, downs);
}

void ClickMenuItem(Workstation &station, const QString &window, int x, int y, bool submenu, int downs)
{
    OpenMenuAndChoose(
        station, [&] { station.Click(window, x, y); }, true, submenu, downs);
}

namespace {

// Whether leaving the OR Number box finds its number taken, and so says "... was already used.". The box looks
// its number up as the focus leaves it; the number looked up, read from the program's SQL trace after the offset,
// is then looked for in the hospital. Deciding by the look-up rather than by waiting a while for a message that
// may or may not come keeps a slow machine, whose message comes late, from typing the payor into the message.
// No look-up within the question's time means the focus was not in the box: nothing is said.
bool OfferedNumberWasTaken(Workstation &station, const DemoHospital &hospital, qsizetype offset)
{
    // The number is the text between this prefix, matched without regard to case, and the next
    // quote. For example, a trace holding "from BILLING..tbCashORMaster where RefNum =
    // 'OR000042A'" gives OR000042A.
    const QString lookUp = QStringLiteral("from BILLING..tbCashORMaster where RefNum = '");
    const QDeadlineTimer deadline(kQuestionMs);
    while (!deadline.hasExpired()) {
        // Only the part of the trace written after `offset` is read, so a look-up made before the
        // click is not taken for this one.
        const QString trace = station.SqlTrace().mid(offset);
        const qsizetype at = trace.indexOf(lookUp, 0, Qt::CaseInsensitive);
        // `end` stays -1 while the prefix or its closing quote has not been written yet, so the
        // loop polls again 100 ms later.
        const qsizetype end = at < 0 ? -1 : trace.indexOf(QLatin1Char('\''), at + lookUp.size());
        if (end >= 0) {
            const QString number = trace.mid(at + lookUp.size(), end - at - lookUp.size());
            // The number counts as taken when the hospital already holds one or more receipts
            // under it.
            return hospital
                       .Value(QStringLiteral("BILLING"),
                              QStringLiteral("SELECT count(*) FROM tbCashORMaster WHERE RefNum = '%1'").arg(number))
                       .toInt() > 0;
        }
        QThread::msleep(100);
    }
    // No look-up came before kQuestionMs ran out.
    return false;
}

} // namespace

void TypeWalkInReceipt(Workstation &station, const DemoHospital &hospital, const QString &payor, const QString &slip,
                       const QString &transCode, const QString &amount, const QString &tendered)
{
    QString main;
    TypeWalkInLine(station, hospital, payor, slip, transCode, amount, &main);
    if (::testing::Test::HasFatalFailure())
        return;
    PayCashAndSave(station, main, amount, tendered);
}

void TypeWalkInLine(Workstation &station, const DemoHospital &hospital, const QString &payor, const QString &slip,
                    const QString &transCode, const QString &amount, QString *mainWindow)
{
    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    *mainWindow = main;
    // The trace's length before the click is the offset from which OfferedNumberWasTaken reads.
    const qsizetype traced = station.SqlTrace().size();
    // Clicking the Payor box moves the focus out of the OR Number box, which is what starts its
    // look-up.
    station.Click(main, kPayorX, kPayorY);
    if (OfferedNumberWasTaken(station, hospital, traced)) {
        WAIT_FOR(station, kMessageBox, kWindowMs);
        station.Key(QStringLiteral("Return"));
        ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());
        // Answering the message leaves the keyboard in the OR Number box; focusing the main window
        // keeps the next keys in the program.
        station.Focus(main);
        const QString last = hospital.Value(
            QStringLiteral("BILLING"),
            QStringLiteral(
                "SELECT max(RefNum) FROM tbCashORMaster WHERE RefNum GLOB 'OR[0-9][0-9][0-9][0-9][0-9][0-9]A'"));
        // Takes the six digits after "OR", adds one and pads the result back to six digits:
        // OR000041A becomes OR000042A.
        const QString next = QStringLiteral("OR%1A").arg(last.mid(2, 6).toInt() + 1, 6, 10, QLatin1Char('0'));
        station.Key(QStringLiteral("ctrl+a"));
        station.Type(next);
        // Leaving the box again runs a new look-up; the assertion that follows requires that no
        // message comes this time.
        station.Click(main, kPayorX, kPayorY);
        ASSERT_FALSE(station.WaitForWindowShown(kMessageBox, kQuestionMs)) << qPrintable(station.Diagnose());
    }
    // The earlier click left the keyboard in the Payor box, so its text is selected and replaced
    // without another click.
    station.Key(QStringLiteral("ctrl+a"));
    station.Type(payor);
    ClickAndType(station, main, kChargeSlipX, kChargeSlipY, slip);
    // A slip number that is not on file asks whether it is a manual charge slip; Alt+Y answers
    // Yes, and the keyboard is given back to the main window.
    WAIT_FOR(station, kMessageBox, kWindowMs);
    station.Key(QStringLiteral("alt+y"));
    station.Focus(main);
    ClickAndType(station, main, kTransCodeX, kTransCodeY, transCode);
    ClickAndType(station, main, kItemAmountX, kItemAmountY, amount);
}

void ExportToPdf(Workstation &station, const QString &viewer, int x, int y, const QString &pdf)
{
    station.Focus(viewer);
    station.Click(viewer, x, y);
    WAIT_FOR(station, QStringLiteral("^Export Report$"), kWindowMs);
    station.Type(pdf);
    station.Key(QStringLiteral("Return"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^Export Report$"), kWindowMs))
        << qPrintable(station.Diagnose());
    const QDeadlineTimer deadline(kSaveMs);
    // The save dialog closing does not mean the file has been written, so the file's size is
    // polled until it is above zero or kSaveMs has passed.
    while (!deadline.hasExpired() && QFileInfo(pdf).size() == 0)
        QThread::msleep(100);
    ASSERT_GT(QFileInfo(pdf).size(), 0) << qPrintable(station.Diagnose());
}

void PayCashAndSave(Workstation &station, const QString &main, const QString &amount, const QString &tendered,
                    const QString &seniorId, const QString &tin, const QString &business)
{
    // Return in each box moves the keyboard on, and F2 in SaveWithReceiptsInfo saves the receipt.
    ClickAndType(station, main, kCashAmountX, kCashAmountY, amount);
    ClickAndType(station, main, kCashTenderedX, kCashTenderedY, tendered);
    SaveWithReceiptsInfo(station, main, seniorId, tin, business);
}

void SaveWithReceiptsInfo(Workstation &station, const QString &main, const QString &seniorId, const QString &tin,
                          const QString &business)
{
    station.Key(QStringLiteral("F2"));
    WAIT_FOR(station, QStringLiteral("^Receipts Info$"), kSaveMs);
    // The dialog opens with the keyboard in its TIN; Business Style is next.
    if (!tin.isEmpty() || !business.isEmpty()) {
        station.Type(tin);
        station.Key(QStringLiteral("Tab"));
        station.Type(business);
    }
    if (!seniorId.isEmpty()) {
        // The OSCA/PWD ID box is clicked at its place in the main window's coordinates, because it
        // is not next in the dialog's Tab order.
        station.Click(main, kSeniorIdX, kSeniorIdY);
        station.Type(seniorId);
    }
    station.Click(main, kAcceptX, kAcceptY);
    // The change dialog has a title of a single space; Enter closes it, and the test waits until
    // it is gone before moving on.
    WAIT_FOR(station, QStringLiteral("^ $"), kSaveMs);
    station.Key(QStringLiteral("Return"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^ $"), kWindowMs)) << qPrintable(station.Diagnose());
}

void SelectPaymentCode(Workstation &station, const QString &main, const QString &letter)
{
    // The click only puts the keyboard in the OR Number box; Tab then moves on to the Payment Code
    // list.
    station.Click(main, kORNumberX, kORNumberY);
    station.Key(QStringLiteral("Tab"));
    station.Key(letter);
    station.Key(QStringLiteral("Return"));
}

void PayCompanyBills(Workstation &station, const QString &main, const QString &company, int first, int last,
                     const QString &amount)
{
    SelectPaymentCode(station, main, QStringLiteral("v"));
    ClickAndType(station, main, kCompanyCodeX, kCompanyCodeY, company);
    // Admissions run from `first` to `last` inclusive, so 3 to 5 types three lines and `first >
    // last` types none.
    for (int admission = first; admission <= last; ++admission) {
        ClickAndType(station, main, kChargeSlipX, kChargeSlipY, QString::number(admission));
        ClickAndType(station, main, kTransCodeX, kTransCodeY, QStringLiteral("HB"));
        ClickAndType(station, main, kItemAmountX, kItemAmountY, amount);
        // Next closes the line so that the following admission starts a new one.
        station.Click(main, kNextX, kNextY);
    }
}

void OpenEntryWindow(Workstation &station, int toolBarX)
{
    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    station.Click(main, toolBarX, kToolBarY);
    // The message comes only when the offered number is already held, so the absence of a box
    // within kQuestionMs is not a failure.
    if (station.WaitForWindowShown(kMessageBox, kQuestionMs)) {
        station.Key(QStringLiteral("Return"));
        ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());
    }
}

void TypeLineAndSave(Workstation &station, const EntryBoxes &boxes, const QString &payor, const QString &slip,
                     const QString &transCode, const QString &amount, const QString &tendered)
{
    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    ClickAndType(station, main, boxes.payorX, boxes.payorY, payor);
    ClickAndType(station, main, boxes.slipX, boxes.slipY, slip);
    // The slip is typed as not on file, so the manual charge slip question always comes here and
    // is answered Yes.
    WAIT_FOR(station, kMessageBox, kWindowMs);
    station.Key(QStringLiteral("alt+y"));
    ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());
    station.Focus(main);
    ClickAndType(station, main, boxes.transCodeX, boxes.transCodeY, transCode);
    ClickAndType(station, main, boxes.amountX, boxes.amountY, amount);
    // The cash amount is the line's own amount, so the change is `tendered` less `amount`.
    ClickAndType(station, main, boxes.cashX, boxes.cashY, amount);
    ClickAndType(station, main, boxes.tenderedX, boxes.tenderedY, tendered);
    // These windows save with Alt+S, where OR Data Entry uses F2.
    station.Key(QStringLiteral("alt+s"));
}

void SaveTemporaryReceipt(Workstation &station, const QString &payor, const QString &slip, const QString &amount,
                          const QString &tendered)
{
    OpenEntryWindow(station, kTREntryX);
    if (::testing::Test::HasFatalFailure())
        return;
    TypeLineAndSave(station, kTemporaryReceipt, payor, slip, QStringLiteral("XR"), amount, tendered);
    if (::testing::Test::HasFatalFailure())
        return;
    // The temporary receipt is shown before it is printed.
    WAIT_FOR(station, QStringLiteral("^Receipt Viewing$"), kSaveMs);
    // Escape closes the viewer without printing; the wait below makes sure the viewer is gone
    // before the caller's next step.
    station.Key(QStringLiteral("Escape"));
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^Receipt Viewing$"), kWindowMs))
        << qPrintable(station.Diagnose());
}

void PostTemporaryReceipt(Workstation &station, const QString &typed)
{
    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    station.Click(main, kTRPostingX, kToolBarY);
    WAIT_FOR(station, QStringLiteral("^TR Posting$"), kWindowMs);
    station.Type(typed);
    // Enter loads the TR that was typed, Alt+P posts it, and Alt+Y confirms the question that
    // follows.
    station.Key(QStringLiteral("Return"));
    station.Key(QStringLiteral("alt+p"));
    WAIT_FOR(station, kMessageBox, kWindowMs);
    station.Key(QStringLiteral("alt+y"));
    // The window closes only after the posting is done, so this wait uses the longer kSaveMs.
    ASSERT_TRUE(station.WaitForWindowGone(QStringLiteral("^TR Posting$"), kSaveMs)) << qPrintable(station.Diagnose());
}

void ExpectPrinted(const QString &text, const QStringList &expected)
{
    for (const QString &line : expected)
        EXPECT_TRUE(text.contains(Workstation::OneSpace(line))) << qPrintable(line) << "\n" << qPrintable(text);
}

void TypeCashAssessment(Workstation &station, const QString &main, const QString &assessment)
{
    ClickAndType(station, main, kChargeSlipX, kChargeSlipY, assessment);
    // "Change Payee Name from [] to [...]?"
    WAIT_FOR(station, kMessageBox, kWindowMs);
    station.Key(QStringLiteral("alt+y"));
    ASSERT_TRUE(station.WaitForWindowGone(kMessageBox, kWindowMs)) << qPrintable(station.Diagnose());
    // The message box took the keyboard, so it is given back to OR Data Entry for the boxes that
    // follow.
    station.Focus(main);
}

void PayCashAssessment(Workstation &station, const DemoHospital &hospital, const QString &assessment,
                       const QString &amount, const QString &tendered, QString *refNum)
{
    QString error;
    const QString main = station.WaitForWindow(kMainWindow, kWindowMs, &error);
    ASSERT_FALSE(main.isEmpty()) << qPrintable(error);
    TypeCashAssessment(station, main, assessment);
    if (::testing::Test::HasFatalFailure())
        return;
    PayCashAndSave(station, main, amount, tendered);
    const QString saved = QStringLiteral("SELECT RefNum FROM tbCashORMaster WHERE PaymentFor = '%1'").arg(assessment);
    // Waits until the receipt's row is in BILLING before its RefNum is read, because the save
    // finishes after the change dialog closes.
    ASSERT_TRUE(station.WaitForRows(QStringLiteral("BILLING"), saved, 1, kSaveMs)) << qPrintable(station.Diagnose());
    *refNum = hospital.Value(QStringLiteral("BILLING"), saved);
}

void TenderedInTwoGoes(Workstation &station, const DemoHospital &hospital, const QString &main,
                       const QString &assessment, const QString &amount, const std::function<void()> &between,
                       const QString &change)
{
    TypeCashAssessment(station, main, assessment);
    if (::testing::Test::HasFatalFailure())
        return;
    // Enter in the Cash Amount goes on to the Cash Tendered, which proposes the cash amount, selected.
    ClickAndType(station, main, kCashAmountX, kCashAmountY, amount);
    // The Cash Tendered proposes the cash amount, selected, so this "1" replaces it; the "500"
    // after `between` is added to it, giving 1500. For an amount of 400 the change is 1100.00.
    station.Type(QStringLiteral("1"));
    // Whatever `between` does, the keyboard has to come back to the Cash Tendered for the rest of
    // the digits to land after the "1".
    between();
    if (::testing::Test::HasFatalFailure())
        return;
    station.Type(QStringLiteral("500"));
    SaveWithReceiptsInfo(station, main);
    if (::testing::Test::HasFatalFailure())
        return;

    // printf('%.2f') makes both values text with two decimals, so they compare equal to strings
    // such as "1500.00".
    const QString sql = QStringLiteral("SELECT printf('%.2f', CashTendered), printf('%.2f', ChangeAmount) FROM "
                                       "tbCashORMaster WHERE PaymentFor = '%1'")
                            .arg(assessment);
    ASSERT_TRUE(station.WaitForRows(QStringLiteral("BILLING"), sql, 1, kSaveMs)) << qPrintable(station.Diagnose());
    EXPECT_EQ(hospital.Query(QStringLiteral("BILLING"), sql),
              (QList<QStringList>{{QStringLiteral("1500.00"), change}}));
}

void ChequeDatedInTwoGoes(Workstation &station, const DemoHospital &hospital, const QString &main, const QString &where,
                          const QString &amount, const QString &number, const QDate &dated, int typedFirst,
                          const std::function<void()> &between)
{
    ClickAndType(station, main, kCheckAmountX, kCheckAmountY, amount);
    ClickAndType(station, main, kCheckNumX, kCheckNumY, number);
    // MMddyyyy has eight digits: a `typedFirst` of 4 types the month and the day before `between`,
    // and the year after it.
    const QString typed = dated.toString(QStringLiteral("MMddyyyy"));
    station.Type(typed.left(typedFirst));
    between();
    if (::testing::Test::HasFatalFailure())
        return;
    station.Type(typed.mid(typedFirst));
    // Return leaves the Check Date for the Drawee Bank, where the bank is typed.
    station.Key(QStringLiteral("Return"));
    station.Type(QStringLiteral("BPI"));
    SaveWithReceiptsInfo(station, main);
    if (::testing::Test::HasFatalFailure())
        return;

    const QString sql = QStringLiteral("SELECT date(CheckDate), CheckNum, Bank, printf('%.2f', CheckAmount) FROM "
                                       "tbCashORMaster WHERE %1")
                            .arg(where);
    ASSERT_TRUE(station.WaitForRows(QStringLiteral("BILLING"), sql, 1, kSaveMs)) << qPrintable(station.Diagnose());
    // date() gives the ISO form that QDate's Qt::ISODate gives, and the amount is formatted to two
    // decimals, so "450" is compared as "450.00".
    EXPECT_EQ(hospital.Query(QStringLiteral("BILLING"), sql),
              (QList<QStringList>{{dated.toString(Qt::ISODate), number, QStringLiteral("BPI"),
                                   QString::number(amount.toDouble(), 'f', 2)}}));
}

} // namespace e2e
