// Every window a cashier opens from the main window's menus and tool bar takes the keyboard in its first box: each
// command is run, and each window it opens (modal or not) is asked, once shown and active, which of its controls has
// the focus; a cashier who types at once types there. Each command is run twice, the second time after the cashier
// left the keyboard on the window's last control (as a click on its Cancel button does): a window kept from one
// opening to the next opens afresh, in its first box. Where the first box is a date, the cashier types a whole date at
// once on each opening and cancels: the box holds the date typed, on the second opening of a window kept from one
// opening to the next too, and on the first opening of a report whose dialog another report used before.

// The program's source, with its entry point renamed so that the test's own main runs.
#define main NorvaneProgramMain
#include "app/main.cpp"
#undef main

#include "ProgramOnDemoHospital.h"
#include "common/QStringPrinter.h"
#include "main/modMainMenu.h"
#include "platform/ui/TestHooks.h"
#include "platform/ui/support/UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTimeEdit>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QTest>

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
    // keyboard was; where that is a date box, the date typed there at once and the date the box then held.
    struct Met
    {
        QString window;
        QString command;
        bool again;
        QString keyboard;
        QString typed;
        QString held;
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

    // Another day than the box shows (another month or year where the box shows no day), typed at once as the cashier
    // types a date: the digits of each part, a month by its name. Answers the date typed, as the box shows it.
    static QString TypeADate(QDateTimeEdit *box, int daysBack)
    {
        const QString format = box->displayFormat();
        const QDate shown = box->date();
        const QDate date = format.contains(QLatin1Char('d'))   ? shown.addDays(-daysBack)
                           : format.contains(QLatin1Char('M')) ? shown.addMonths(-daysBack)
                                                               : shown.addYears(-daysBack);
        QString keys;
        for (int part = 0; part < box->sectionCount(); ++part) {
            switch (box->sectionAt(part)) {
            case QDateTimeEdit::MonthSection:
                keys += format.contains(QLatin1String("MMM")) ? QLocale(QLocale::English).monthName(date.month()) + ' '
                                                              : date.toString(QStringLiteral("MM"));
                break;
            case QDateTimeEdit::DaySection: keys += date.toString(QStringLiteral("dd")); break;
            case QDateTimeEdit::YearSection: keys += date.toString(QStringLiteral("yyyy")); break;
            default: break;
            }
        }
        QTest::keyClicks(box, keys);
        return date.toString(format);
    }

    void Note(QWidget *window, const Command &command, bool again)
    {
        Met met{window->objectName(), command.name, again, KeyboardIn(window), {}, {}};
        auto *box = qobject_cast<QDateTimeEdit *>(QApplication::focusWidget());
        if (!box || !window->isAncestorOf(box) || box->sectionCount() == 0) {
            m_met.append(met);
            LeaveOnLastControl(window);
            return;
        }
        met.typed = TypeADate(box, again ? 2 : 1);
        met.held = box->text();
        m_met.append(met);
        // A report dialog that another report used first: its first opening here is one after another's.
        if (auto *dialog = qobject_cast<QDialog *>(window); dialog && !again) {
            const auto usedBy = m_dialogs.constFind(dialog);
            if (usedBy == m_dialogs.cend() || !usedBy->first)
                m_dialogs.insert(dialog, {QPointer<QDialog>(dialog), command.name});
            else if (usedBy->second != command.name)
                ++m_typedAfterAnother;
        }
        // The cashier leaves by the window's Cancel, which takes the keyboard as it is clicked.
        for (auto *cancel : window->findChildren<QAbstractButton *>(QStringLiteral("cmdCancel"))) {
            if (cancel->isVisible() && cancel->isEnabled()) {
                cancel->setFocus(Qt::MouseFocusReason);
                cancel->click();
                break;
            }
        }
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
    // The report dialogs a date was typed in, while they live, and the command that first opened each.
    QHash<const QDialog *, std::pair<QPointer<QDialog>, QString>> m_dialogs;
    int m_typedAfterAnother = 0;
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
    int typed = 0;
    for (const Met &met : std::as_const(m_met)) {
        windows.insert(met.window);
        typed += met.typed.isEmpty() ? 0 : 1;
        if (kEntryWindows.contains(met.window))
            continue;
        SCOPED_TRACE(qPrintable(met.command + (met.again ? QStringLiteral(", opened again") : QString())));
        ASSERT_TRUE(kFirstBox.contains(met.window))
            << qPrintable(met.window) << " opens in " << qPrintable(met.keyboard) << "; its first box is not listed";
        EXPECT_EQ(met.keyboard, kFirstBox.value(met.window)) << qPrintable(met.window);
        EXPECT_EQ(met.held, met.typed) << qPrintable(met.window) << ": a date typed at once in "
                                       << qPrintable(met.keyboard);
    }
    // The walk met the windows of every menu: the credit memos' among them.
    for (const char *name : {"frmCreditMemo", "frmCreditMemoDeposit", "frmSelectQuarter", "frmDailySummary"})
        EXPECT_TRUE(windows.contains(QLatin1String(name))) << name;
    // Dates were typed on openings of every kind: a first, a second, and a first after another report's.
    EXPECT_GT(typed, 10);
    EXPECT_GT(m_typedAfterAnother, 0);
}

// DEMO is the demo hospital's own client; the others show items that it hides (the cash register and petty cash,
// advance deposits, the departmental reports, the doctors' refund, the tabular and pharmacy reports).
INSTANTIATE_TEST_SUITE_P(Clients, FirstBox,
                         ::testing::Values("DEMO", "SOKAN", "FAW", "KPV", "KEVRANOS", "PANRIK", "NERB", "TYRVEL"));

} // namespace
