// Every window a cashier opens from the main window's menus and tool bar takes the keyboard in its first box: each
// command is run, and each window it opens (modal or not) is asked, once shown and active, which of its controls has
// the focus; a cashier who types at once types there. Each command is run twice, the second time after the cashier
// left the keyboard on the window's last control (as a click on its Cancel button does): a window kept from one
// opening to the next opens afresh, in its first box.

// The program's source, with its entry point renamed so that the test's own main runs.
#define main NorvaneProgramMain
#include "app/main.cpp"
#undef main

#include "ProgramOnDemoHospital.h"
#include "common/QStringPrinter.h"
#include "main/modMainMenu.h"
#include "platform/ui/TestHooks.h"
#include "platform/ui/support/UiTestSupport.h"

#include <QApplication>
#include <QHash>

namespace {

// Each window's first box: the first of the controls its layout lists that the cashier types in or works (a
// locked box the window passes the keyboard over is not one), or the first of its tab order where it has one.
const QHash<QString, QString> kFirstBox = {
    {QStringLiteral("frmAdvanceDeposit"), QStringLiteral("cboPatientType")},
    {QStringLiteral("frmCCReport"), QStringLiteral("optCollection")},
    {QStringLiteral("frmCard"), QStringLiteral("grdCard")},
    {QStringLiteral("frmCashAdvance"), QStringLiteral("cboCAType")},
    {QStringLiteral("frmCollectorEntry"), QStringLiteral("txtCollectorID")},
    {QStringLiteral("frmCreditMemo"), QStringLiteral("txtCollectorID")},
    // Its number first in the tab order, its payor second, the target patient third.
    {QStringLiteral("frmCreditMemoDeposit"), QStringLiteral("txtORNumber")},
    {QStringLiteral("frmDailyCashSummary"), QStringLiteral("dtReportDate")},
    {QStringLiteral("frmDailySummary"), QStringLiteral("dtReportDate")},
    {QStringLiteral("frmDebitCardInquiry"), QStringLiteral("txtCardNum")},
    {QStringLiteral("frmDiscount"), QStringLiteral("txtAmount")},
    {QStringLiteral("frmDoctorsCopy"), QStringLiteral("dtpReportDate(0)")},
    {QStringLiteral("frmDoctorsRefund"), QStringLiteral("SSTabRefunds")},
    {QStringLiteral("frmDoctorsReport"), QStringLiteral("dtpRepDate")},
    {QStringLiteral("frmHeadCashier"), QStringLiteral("txtCollectorID")},
    {QStringLiteral("frmLogIn"), QStringLiteral("txtUserID")},
    {QStringLiteral("frmLoyaltyCardCompany"), QStringLiteral("cboPaymentCode")},
    {QStringLiteral("frmLoyaltyCardInquiry"), QStringLiteral("txtCardNo")},
    {QStringLiteral("frmOPDClearance"), QStringLiteral("txtCash")},
    {QStringLiteral("frmORDisplay"), QStringLiteral("txtORNumber")},
    {QStringLiteral("frmOptions"), QStringLiteral("txtCashier")},
    {QStringLiteral("frmPassword"), QStringLiteral("txtUserID")},
    {QStringLiteral("frmPerDoctorPerOR"), QStringLiteral("dtpReportDate(0)")},
    {QStringLiteral("frmPettyCashEntry"), QStringLiteral("cmbPaymentType")},
    {QStringLiteral("frmPickList"), QStringLiteral("txtSearch")},
    {QStringLiteral("frmReceiptEntry"), QStringLiteral("txtReceipt")},
    {QStringLiteral("frmReceiptInquiry"), QStringLiteral("txtSearch")},
    {QStringLiteral("frmReceiptUpdate"), QStringLiteral("txtRefNum")},
    {QStringLiteral("frmRefund"), QStringLiteral("txtRefNum")},
    {QStringLiteral("frmReportByORRange"), QStringLiteral("txtRange1")},
    {QStringLiteral("frmReportDate"), QStringLiteral("dtpReportDate")},
    {QStringLiteral("frmReportDateRangeShift"), QStringLiteral("dtpReportDate(0)")},
    // "Detailed" stands at the top left, listed after the dates.
    {QStringLiteral("frmReportDateShift"), QStringLiteral("dtpReportDate")},
    {QStringLiteral("frmReportProfVoucher"), QStringLiteral("txtBatchNumber")},
    {QStringLiteral("frmReportRangeORShift"), QStringLiteral("txtStartORVat")},
    {QStringLiteral("frmReprintSlip"), QStringLiteral("txtRefNum")},
    {QStringLiteral("frmSelectDate"), QStringLiteral("dtpReportDate")},
    {QStringLiteral("frmSelectDateRange"), QStringLiteral("dtpStartDate")},
    {QStringLiteral("frmSelectQuarter"), QStringLiteral("cboQuarter")},
    {QStringLiteral("frmSelectYear"), QStringLiteral("dtpReportDate")},
    {QStringLiteral("frmSortedPerOR"), QStringLiteral("dtpReportDate(0)")},
    // Its one button, Unlock.
    {QStringLiteral("frmStandBy"), QStringLiteral("cmdOK")},
    {QStringLiteral("frmTRPosting"), QStringLiteral("txtPRNumber")},
};

// The receipt-entry windows put the keyboard where their payment code and their clearing put it (their own tests
// hold that), not in a fixed first box.
const QSet<QString> kEntryWindows = {QStringLiteral("frmDataEntry"), QStringLiteral("frmDataEntryNew"),
                                     QStringLiteral("frmManualOREntry"), QStringLiteral("frmTemporaryReceipt")};

class FirstBox : public ProgramOnDemoHospital
{
protected:
    void TearDown() override
    {
        CloseWindowsOpenedSince({}, Children::Forms);
        ProgramOnDemoHospital::TearDown();
    }

    // A window met: its name, the command that opened it, whether it was the command's second run, and where the
    // keyboard was.
    struct Met
    {
        QString window;
        QString command;
        bool again;
        QString keyboard;
    };

    // Where the keyboard is in the window: the name of the control that has the focus (a control made of parts, a
    // grid's editor or a picker's line, by the part's named control), or what holds it when it is outside the window.
    static QString KeyboardIn(QWidget *window)
    {
        QCoreApplication::processEvents();
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return QStringLiteral("(nothing)");
        if (focus != window && !window->isAncestorOf(focus))
            return QStringLiteral("(outside: ") + focus->objectName() + QLatin1Char(')');
        for (QWidget *named = focus; named && named != window; named = named->parentWidget()) {
            if (!named->objectName().isEmpty() && !named->objectName().startsWith(QLatin1String("qt_")))
                return named->objectName();
        }
        return QString::fromLatin1(focus->metaObject()->className());
    }

    // The keyboard moved to the window's last control that takes a click.
    static void LeaveOnLastControl(QWidget *window)
    {
        QWidget *last = nullptr;
        for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::ClickFocus) && w->isEnabled() && w->isVisible() && !w->focusProxy())
                last = w;
        }
        if (last)
            last->setFocus(Qt::MouseFocusReason);
    }

    void Note(QWidget *window, const Command &command, bool again)
    {
        m_met.append({window->objectName(), command.name, again, KeyboardIn(window)});
        LeaveOnLastControl(window);
    }

    // Runs the command; each window it opens is asked where the keyboard is, then closed.
    void Run(const Command &command, bool again)
    {
        RunMeetingWindows(
            command.action,
            [this, &command, again](QDialog &dialog, const QString &) { Note(&dialog, command, again); },
            [this, &command, again](QWidget *window) {
                // A child window of the main window has the keyboard while the main window is active.
                QApplication::setActiveWindow(window->window());
                Note(window, command, again);
            },
            Children::Forms);
    }

    QList<Met> m_met;
};

TEST_P(FirstBox, EveryWindowACommandOpensTakesTheKeyboardInItsFirstBox)
{
    frmMainCashier &window = StartUp();
    const QList<Command> commands = ReachableCommands(window.Menu());
    ASSERT_GT(commands.size(), 30);
    for (bool again : {false, true}) {
        for (const Command &command : commands)
            Run(command, again);
    }
    QSet<QString> windows;
    for (const Met &met : std::as_const(m_met)) {
        windows.insert(met.window);
        if (kEntryWindows.contains(met.window))
            continue;
        SCOPED_TRACE(qPrintable(met.command + (met.again ? QStringLiteral(", opened again") : QString())));
        ASSERT_TRUE(kFirstBox.contains(met.window))
            << qPrintable(met.window) << " opens in " << qPrintable(met.keyboard) << "; its first box is not listed";
        EXPECT_EQ(met.keyboard, kFirstBox.value(met.window)) << qPrintable(met.window);
    }
    // The walk met the windows of every menu: the credit memos' among them.
    for (const char *name : {"frmCreditMemo", "frmCreditMemoDeposit", "frmSelectQuarter", "frmDailySummary"})
        EXPECT_TRUE(windows.contains(QLatin1String(name))) << name;
}

// DEMO is the demo hospital's own client; the others show items that it hides (the cash register and petty cash,
// advance deposits, the departmental reports, the doctors' refund, the tabular and pharmacy reports).
INSTANTIATE_TEST_SUITE_P(Clients, FirstBox,
                         ::testing::Values("DEMO", "SOKAN", "FAW", "KPV", "KEVRANOS", "PANRIK", "NERB", "TYRVEL"));

} // namespace
