// The program's entry: checks that there is a screen to show windows on, fills in the main window's hooks with
// the subsystems built after it, and runs the main window's start-up and its event loop on the application object,
// whose net shows what a handler lets through. The workstation's lifetime is main()'s scope: what the workstation
// holds is cleared before main() returns, the start-up refused or not.

#include "cards/CardsCommands.h"
#include "cards/LoyaltyCardDialogs.h"
#include "controls/frmDiscount.h"
#include "controls/frmOPDClearance.h"
#include "controls/frmTenderScreen.h"
#include "controls/modOPDClearance.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/EntryHooks.h"
#include "entry/window/EntryWindows.h"
#include "entry/wiring/EntryWiring.h"
#include "lookups/clsCashier.h"
#include "main/MainHooks.h"
#include "main/WorkstationLifetime.h"
#include "main/frmMainCashier.h"
#include "maintenance/MaintenanceCommands.h"
#include "memos/MemosCommands.h"
#include "platform/settings/ProgramName.h"
#include "platform/ui/Failures.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "printing/frmDoctorsFeeReport.h"
#include "printing/frmDoctorsReport.h"
#include "printing/frmReportByORRange.h"
#include "printing/frmReportProfVoucher.h"
#include "printing/modClearanceSlip.h"
#include "printing/modReportMenus.h"
#include "printing/modReportRunner.h"
#include "settings/frmOptions.h"
#include "settings/frmSequenceOptions.h"
#include "settings/modSupervisorCommands.h"
#include "summaries/SummariesCommands.h"
#include "vouchers/VouchersCommands.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// Qt aborts with a terse message when it cannot reach a display; say plainly what is wrong instead.
bool DisplayAvailable()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// Qt ends the process with abort() when the display it is given cannot be opened (no X server there, or no
// platform plugin for it). While the application object is made, that end is the program's own: its words and
// the status 1. Every other message goes where Qt's would.
QtMessageHandler qtMessages = nullptr;

void StartUpMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (qtMessages)
            qtMessages(type, context, message);
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::fprintf(stderr,
                 "norvane: the display could not be opened (DISPLAY %s, platform %s). Norvane is a desktop program: "
                 "run it in a graphical session, or under a virtual display such as xvfb-run.\n",
                 display.isEmpty() ? "not set" : display.constData(),
                 platform.isEmpty() ? "the default one" : platform.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// Each later subsystem that exists puts its windows and commands behind the main window's hooks.
void WireSubsystems(MainHooks &hooks)
{
    SetCashierAuditLine([](const QString &employeeCode, const QString &remarks) {
        clsCashier::Instance().Update_LogFile(employeeCode, remarks);
    });
    hooks.ShowReceiptSeriesOptions = &ChooseReceiptSeries;
    RegisterSequenceOptionsWindow(hooks);
    RegisterDataEntryWindow(hooks);
    RegisterManualAndTemporaryWindows(hooks);
    RegisterReceiptEntry(EntryHooks::Instance(), SaveHooks::Instance());
    RegisterTenderScreen(hooks);
    RegisterDiscountWindow(hooks);
    RegisterReportMenus(hooks);
    RegisterReportByORRangeWindow(hooks);
    RegisterReportProfVoucherWindow(hooks);
    RegisterDoctorsFeeReportWindows(hooks);
    RegisterDoctorsReportWindow(hooks);
    // The clearance slip reaches the report runner through its own seam; a template that cannot be opened is
    // reported and no slip is shown.
    OPDClearanceSlipRunner().OpenReport = [](const QString &database, const QString &path, const QVariantList &values) {
        return ui::Attempt([&] { OpenReport(database, path, values); });
    };
    OPDClearanceSlipRunner().ShowReport = [](bool showGroupTree, const QString &caption, bool directPrint, bool modal) {
        ui::Attempt([&] { ShowReport(showGroupTree, caption, directPrint, modal); });
    };
    RegisterOPDClearanceWindow(hooks);
    RegisterSupervisorCommands(hooks);
    RegisterClearanceSlipCommands(hooks);
    RegisterDoctorsRefundWindow(hooks);
    RegisterBankWindows(hooks);
    RegisterMaintenanceWindows(hooks);
    RegisterMemosWindows(hooks);
    RegisterSummariesWindows(hooks);
    RegisterCardsWindows(hooks);
    RegisterLoyaltyCardDialogs(SaveHooks::Instance());
    // Reports read their tables through the workstation's connections from the start.
    UseWorkstationReportConnections();
}

} // namespace

// The start-up and the event loop. Every handler runs inside the application's last-resort net; what still
// reaches here ends the program with a word and the status 1, never an abort.
int RunNorvane()
{
    try {
        WireSubsystems(MainHooks::Instance());

        frmMainCashier mainWindow;
        if (!mainWindow.MDIForm_Load())
            return mainWindow.StartUpFailed() ? 1 : 0;
        return QApplication::exec();
    } catch (const std::exception &error) {
        ui::ShowFailure(error);
    } catch (...) {
        ui::RestorePointer();
        ui::MsgBox(QStringLiteral("An unexpected error ended the program."), ui::vbOKOnly + ui::vbCritical);
    }
    return 1;
}

int main(int argc, char *argv[])
{
    if (!DisplayAvailable()) {
        std::fprintf(stderr,
                     "norvane: no display is available. Norvane is a desktop program: run it in a graphical "
                     "session (DISPLAY or WAYLAND_DISPLAY set), or under a virtual display such as xvfb-run.\n");
        return 2;
    }

    qtMessages = qInstallMessageHandler(StartUpMessages);
    ui::Application app(argc, argv);
    qInstallMessageHandler(qtMessages);
    // Everything the workstation holds for the process ends with this scope, before the application object.
    WorkstationLifetime workstation;
    // The application name alone names the user's data folder (the demo hospital's default place).
    QApplication::setApplicationName(ProgramName());
    QApplication::setApplicationVersion(QStringLiteral(NORVANE_VERSION));

    return RunNorvane();
}
