/*
 * Registers the four daily-report commands and keeps the modeless windows they open in
 * function-local static QPointers. A repeated click therefore finds the open window instead of
 * making a second one. A QPointer turns null when its window is deleted, which is how a closed
 * window is noticed. RegisterWindow exposes the cash register's pointer to other code. Modal
 * windows are built on each click and destroyed when the command returns.
 */
#include "summaries/SummariesCommands.h"

#include "main/MainHooks.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/ShowModal.h"
#include "printing/frmReportDateShift.h"
#include "summaries/frmCCReport.h"
#include "summaries/frmDailyCashSummary.h"
#include "summaries/frmDailySummary.h"
#include "summaries/frmDailySummary_YOK.h"
#include "summaries/frmRegister.h"

#include <QPointer>

namespace {

QPointer<frmDailySummary_YOK> &OpenDailySummaryYOK()
{
    static QPointer<frmDailySummary_YOK> window;
    return window;
}

QPointer<frmDailyCashSummary> &OpenDailyCashSummary()
{
    static QPointer<frmDailyCashSummary> window;
    return window;
}

QPointer<frmRegister> &OpenRegister()
{
    static QPointer<frmRegister> window;
    return window;
}

void BringForward(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

frmRegister *RegisterWindow()
{
    return OpenRegister().data();
}

void RegisterSummariesWindows(MainHooks &hooks)
{
    hooks.RegisterCommand(QStringLiteral("mnuDailyCashReportSummary"), [](frmMainCashier &main) {
        if (WorkstationState::Instance().SiteSettings.ClientCode.compare(QLatin1String("YOK"), Qt::CaseInsensitive) ==
            0) {
            // The YOK variant deletes itself on close, so a closed one leaves a null pointer and
            // the next click builds a fresh window.
            if (!OpenDailySummaryYOK()) {
                OpenDailySummaryYOK() = new frmDailySummary_YOK(&main);
                OpenDailySummaryYOK()->setAttribute(Qt::WA_DeleteOnClose);
            }
            BringForward(OpenDailySummaryYOK());
            return;
        }
        frmDailySummary window(&main);
        ui::ShowModal(&window);
    });
    hooks.RegisterCommand(QStringLiteral("mnuDailyCashCollection"), [](frmMainCashier &main) {
        // A window closed by its report is loaded anew.
        if (OpenDailyCashSummary() && OpenDailyCashSummary()->isHidden()) {
            // A hidden window is scheduled for deletion and forgotten at once, so the check below
            // builds a replacement.
            OpenDailyCashSummary()->deleteLater();
            OpenDailyCashSummary() = nullptr;
        }
        if (!OpenDailyCashSummary())
            OpenDailyCashSummary() = new frmDailyCashSummary(&main);
        BringForward(OpenDailyCashSummary());
    });
    hooks.RegisterCommand(QStringLiteral("mnuCreditCardReport"), [](frmMainCashier &main) {
        // A window that cannot load (its database call failed) says why and stays closed.
        std::unique_ptr<frmCCReport> window;
        if (!ui::Attempt([&] { window = std::make_unique<frmCCReport>(&main); }))
            return;
        ui::ShowModal(window.get());
    });
    hooks.RegisterCommand(QStringLiteral("mnuCashRegisterSummary"), [](frmMainCashier &main) {
        if (frmRegister *open = RegisterWindow()) {
            BringForward(open);
            return;
        }
        frmReportDateShift &dialog = frmReportDateShift::Default();
        dialog.Load();
        dialog.Show();
        // An empty selected date means no key was chosen, and no register is opened.
        if (dialog.SelectedDate().isEmpty())
            return;
        auto *window = new frmRegister(&main);
        window->ReportDate = dialog.SelectedDate();
        window->UserID = dialog.SelectedCollector();
        window->Shift = dialog.Shift();
        // The pointer is stored before Load, so RegisterWindow already returns this window while
        // it loads; a failed load is shown by Attempt and the window is closed.
        OpenRegister() = window;
        if (!ui::Attempt([window] { window->Load(); })) {
            window->close();
            return;
        }
        BringForward(window);
    });
}
