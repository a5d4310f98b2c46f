#pragma once

// The steps of a shift that every walk shares: the fixture that makes the hospital and starts workstations, the
// log-in with the receipt series, the exit, and a walk-in's cash receipt typed in OR Data Entry.

#include "e2e/Driver.h"

#include <gtest/gtest.h>

#include <QDate>

#include <functional>
#include <memory>
#include <vector>

namespace e2e {

// A program built with the sanitizers runs a few times slower than a plain one: every wait grows with it.
#ifdef NORVANE_SANITIZED
constexpr int kSlowdown = 3;
#else
constexpr int kSlowdown = 1;
#endif

constexpr int kStartMs = 60000 * kSlowdown;  // the first window of a program starting on a loaded machine
constexpr int kWindowMs = 20000 * kSlowdown; // any later window
constexpr int kSaveMs = 30000 * kSlowdown;   // a receipt saved and printed
constexpr int kQuestionMs =
    5000 * kSlowdown; // a message box that leaving a box may or may not raise, on a slow machine

// A message box shows the program's title.
inline const QString kMessageBox = QStringLiteral("^Norvane$");
// The main window's title starts with the program's name and a colon.
inline const QString kMainWindow = QStringLiteral("^Norvane: ");

// A demo hospital made afresh for each test, and the workstations started on it.
class ShiftTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A display of its own for each workstation, so that the keyboard of one never reaches the other; with a window
    // manager on it when asked.
    Workstation &StartWorkstation(const QString &name, bool windowManager = false);

    DemoHospital hospital;
    std::vector<std::unique_ptr<VirtualDisplay>> displays;
    std::vector<std::unique_ptr<Workstation>> workstations;
};

// Waits for the window or fails the test with what was on the screen.
#define WAIT_FOR(station, title, ms)                                                                                   \
    do {                                                                                                               \
        QString waitError;                                                                                             \
        ASSERT_FALSE((station).WaitForWindow((title), (ms), &waitError).isEmpty()) << qPrintable(waitError);           \
    } while (false)

// The log-in and the receipt series as the cashier confirms them at the start of a shift: the user and password,
// Proceed (the last control of the series dialog, reached with Tab), Yes to the shift and to the series. Ends
// with the main window shown.
void LogIn(Workstation &station, const QString &user);

// LogIn, then the main window given the keyboard: its id (empty, the test failed, when it does not show).
QString LogInToMain(Workstation &station, const QString &user);

// F12 and OK to the exit question; the program ends with status 0.
void ExitProgram(Workstation &station);

// Opens an item of the menu that the key opens: the key, then Right into the submenu of the first item when
// `submenu` is set, then Down `downs` times and Enter. A key pressed while a menu is still opening can be lost,
// so each step waits for its menu to show: one more window of the program.
void ChooseMenuItem(Workstation &station, const QString &key, bool submenu, int downs);
// The same, the menu opened by a click on its title in the main window's menu bar (at x, y of the window): for a
// menu whose key a box of the active child window takes.
void ClickMenuItem(Workstation &station, const QString &window, int x, int y, bool submenu, int downs);

// Clicks a box of the window, selects what it holds, types the text and presses Enter.
void ClickAndType(Workstation &station, const QString &window, int x, int y, const QString &text);

// Places in OR Data Entry as the start-up opens it on the 1600 x 1000 display (the main window covers it from the
// top left corner), and of the Receipts Info dialog over it. The boxes have no keys of their own: the cashier
// clicks them.
// The main window's File menu (Alt+F goes to OR Data Entry's own letter), and the pause for a menu to open.
constexpr int kFileMenuX = 20, kFileMenuY = 8;
// The main window's Reports menu, opened by a click: its key, Alt+P, is also OR Data Entry's "&Percent".
constexpr int kReportsMenuX = 196;
// The main window's Payment Entry menu, opened by a click for the same reason (its key is Alt+P too).
constexpr int kPaymentEntryMenuX = 90;
constexpr int kMenuMs = 1000 * kSlowdown;

constexpr int kPayorX = 257, kPayorY = 185;
constexpr int kChargeSlipX = 97, kChargeSlipY = 226;
constexpr int kTransCodeX = 335, kTransCodeY = 226;
constexpr int kItemAmountX = 874, kItemAmountY = 266;
constexpr int kCashAmountX = 1226, kCashAmountY = 420;
constexpr int kCashTenderedX = 1382, kCashTenderedY = 420;
constexpr int kAcceptX = 881, kAcceptY = 600;

constexpr int kSeniorIdX = 865, kSeniorIdY = 488; // OSCA/PWD ID in Receipts Info

// More of OR Data Entry: the OR Number box (from which Tab reaches the Payment Code list), the company's code (the
// Admission No. box of a deposit) and the Next button that closes a line.
constexpr int kORNumberX = 138, kORNumberY = 146;
constexpr int kCompanyCodeX = 626, kCompanyCodeY = 186;
constexpr int kNextX = 1268, kNextY = 870;

// OR Data Entry's own maximise button, at the right end of its title bar, and a place on its title bar.
constexpr int kDataEntryMaximiseX = 1457, kDataEntryMaximiseY = 88;
constexpr int kDataEntryTitleX = 300, kDataEntryTitleY = 88;
// The end of Temporary Receipt Entry's title bar that stands out to the right of OR Data Entry in front of it.
constexpr int kTemporaryReceiptTitleX = 1512, kTemporaryReceiptTitleY = 215;

// Tool-bar buttons of the main window (its coordinates on the 1600 x 1000 display).
constexpr int kToolBarY = 46;
constexpr int kTREntryX = 120;
constexpr int kTRPostingX = 381;

// The Check frame of OR Data Entry: the cheque's amount and number (Enter there goes on to the Check Date).
constexpr int kCheckAmountX = 1226, kCheckAmountY = 548;
constexpr int kCheckNumX = 1382, kCheckNumY = 548;

// The report viewer that the Reports menu opens, a maximized child window of the main window under its menu bar, tool
// bar and command buttons: its tool bar button Export, in the main window's coordinates.
constexpr int kMenuViewerExportX = 357, kMenuViewerExportY = 139;

// The boxes of a receipt-entry window opened over OR Data Entry, where the start-up places it.
struct EntryBoxes
{
    int payorX, payorY;
    int slipX, slipY;
    int transCodeX, transCodeY;
    int amountX, amountY;
    int cashX, cashY;
    int tenderedX, tenderedY;
};
constexpr EntryBoxes kTemporaryReceipt{691, 333, 541, 373, 757, 373, 1138, 412, 1334, 566, 1490, 566};
constexpr EntryBoxes kManualReceipt{691, 289, 541, 329, 757, 329, 1138, 370, 1334, 523, 1490, 523};

// Picks a payment code by its key letter in the Payment Code list, reached with Tab from the OR Number box (a
// click would open the list's popup, which may or may not be up when the next key comes).
void SelectPaymentCode(Workstation &station, const QString &main, const QString &letter);

// A company payment's lines in OR Data Entry: the payment code "v", the company's code, and for each admission
// from first to last its number, HB (a hospital bill, the company payment's code CP) and the amount, then Next.
// The caller pays and saves.
void PayCompanyBills(Workstation &station, const QString &main, const QString &company, int first, int last,
                     const QString &amount);

// Opens a receipt-entry window from the tool bar. The window offers the next number of its series; when the demo
// hospital holds that number already, the window says so and moves on to the next free one.
void OpenEntryWindow(Workstation &station, int toolBarX);

// One typed line on a paper charge slip (Yes, a manual charge slip), paid in cash with change, saved with Alt+S.
void TypeLineAndSave(Workstation &station, const EntryBoxes &boxes, const QString &payor, const QString &slip,
                     const QString &transCode, const QString &amount, const QString &tendered);

// A walk-in's temporary receipt of one typed line saved from the tool bar's Temporary Receipt Entry and closed in
// its viewer.
void SaveTemporaryReceipt(Workstation &station, const QString &payor, const QString &slip, const QString &amount,
                          const QString &tendered);

// The tool bar's TR Posting: the TR number as typed, Enter, "&Post TR" and Yes; waits until the window is gone.
void PostTemporaryReceipt(Workstation &station, const QString &typed);

// The cash amount and the cash tendered, then SaveWithReceiptsInfo.
void PayCashAndSave(Workstation &station, const QString &main, const QString &amount, const QString &tendered,
                    const QString &seniorId = QString(), const QString &tin = QString(),
                    const QString &business = QString());

// The receipt as paid: F2, then in Receipts Info the TIN, business style and OSCA/PWD ID when they are given, Accept,
// and Enter to the change.
void SaveWithReceiptsInfo(Workstation &station, const QString &main, const QString &seniorId = QString(),
                          const QString &tin = QString(), const QString &business = QString());

// Each expected text is on the printed page (as Workstation::PdfText gives it).
void ExpectPrinted(const QString &text, const QStringList &expected);

// A walk-in's cash receipt of one typed line on a paper charge slip: the payor, the slip's number (not on file:
// Yes, a manual charge slip), the line's transaction code and amount, the cash amount and the cash tendered, F2,
// Accept in Receipts Info, and Enter to the change. The payment code stays at CASH TRANS / WALK IN.
//
// Another workstation of the same series may have saved the number this one offers since the window showed it:
// leaving the OR Number box then says "... was already used." and keeps the keyboard there. The cashier answers
// it and types the series' next free number, read here from the hospital.
void TypeWalkInReceipt(Workstation &station, const DemoHospital &hospital, const QString &payor, const QString &slip,
                       const QString &transCode, const QString &amount, const QString &tendered);
// The same receipt's line alone, up to its amount, for the caller to pay; *mainWindow gets the main window's id.
void TypeWalkInLine(Workstation &station, const DemoHospital &hospital, const QString &payor, const QString &slip,
                    const QString &transCode, const QString &amount, QString *mainWindow);

// A viewer's Export: the button (at x, y of the viewer's window), the file's full path typed in the save dialog (PDF
// is the type offered first), Enter; waits until the file is written.
void ExportToPdf(Workstation &station, const QString &viewer, int x, int y, const QString &pdf);

// A cash assessment's number typed in OR Data Entry's Charge Slip box, which loads its items, and Yes to the patient's
// name as the payor; the keyboard is given back to the main window.
void TypeCashAssessment(Workstation &station, const QString &main, const QString &assessment);

// A cash assessment paid in cash in OR Data Entry at CASH TRANS / WALK IN: its number typed in the Charge Slip box
// loads its items, Yes to the patient's name as the payor, the cash amount and the cash tendered, F2, Accept in
// Receipts Info and Enter to the change. *refNum gets the OR number the receipt was saved under.
void PayCashAssessment(Workstation &station, const DemoHospital &hospital, const QString &assessment,
                       const QString &amount, const QString &tendered, QString *refNum);

// A cash assessment of `amount` typed in OR Data Entry (its patient taken as the payor) and paid in cash, the cashier
// doing something else after the Cash Tendered's first digit, `1`, and typing the rest, `500`, afterwards: the receipt
// saves 1,500.00 tendered and `change` owed on it.
void TenderedInTwoGoes(Workstation &station, const DemoHospital &hospital, const QString &main,
                       const QString &assessment, const QString &amount, const std::function<void()> &between,
                       const QString &change);

// A cheque of `amount` numbered `number` for the receipt typed so far in OR Data Entry, dated `dated`: Enter in Check
// No. goes on to the Check Date, its month selected, where the date is typed as MMddyyyy in two goes, its first
// `typedFirst` digits before the cashier does something else (`between`) and the rest afterwards; Enter goes on to the
// Drawee Bank, BPI, and the receipt is saved. The receipt's row, found by the condition `where` on tbCashORMaster,
// holds the date typed, the number, the bank and the amount.
void ChequeDatedInTwoGoes(Workstation &station, const DemoHospital &hospital, const QString &main, const QString &where,
                          const QString &amount, const QString &number, const QDate &dated, int typedFirst,
                          const std::function<void()> &between);

} // namespace e2e
