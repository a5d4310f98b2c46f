/*
 * Connects main-window menu commands to the voucher and bank windows, which they create or bring
 * forward. Each window type has one function-local QPointer slot, which turns null when its window
 * is destroyed, so the next command builds a fresh window. Each command first records the main
 * window in BankOwner, and ShowBankWindow makes that window the parent of any bank window it
 * builds. The doctors' refund window lives instead in an MDI sub-window of the main window's area.
 */
#include "vouchers/VouchersCommands.h"

#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "platform/ui/Twips.h"
#include "printing/frmReportRefundByVoucherNo.h"
#include "vouchers/frmBuildDV.h"
#include "vouchers/frmDVNumber.h"
#include "vouchers/frmDoctorsRefund.h"
#include "vouchers/frmUnionBank.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

QPointer<frmDoctorsRefund> &OpenWindow()
{
    static QPointer<frmDoctorsRefund> window;
    return window;
}

QPointer<frmUnionBank> &OpenUnionBank()
{
    static QPointer<frmUnionBank> window;
    return window;
}

QPointer<frmDVNumber> &OpenDVNumber()
{
    static QPointer<frmDVNumber> window;
    return window;
}

QPointer<frmBuildDV> &OpenBuildDV()
{
    static QPointer<frmBuildDV> window;
    return window;
}

// The main window the bank windows belong to (they close with it).
QPointer<QWidget> &BankOwner()
{
    static QPointer<QWidget> owner;
    return owner;
}

// Loads the window when none is open, then shows it in front.
template <typename Window>
Window *ShowBankWindow(QPointer<Window> &open)
{
    // BankOwner must be set before the first show, or the window is built with no parent.
    if (!open)
        open = new Window(BankOwner().data());
    open->show();
    open->raise();
    open->activateWindow();
    return open.data();
}

} // namespace

frmUnionBank *UnionBankWindow()
{
    return OpenUnionBank().data();
}

frmDVNumber *DVNumberWindow()
{
    return OpenDVNumber().data();
}

frmBuildDV *BuildDVWindow()
{
    return OpenBuildDV().data();
}

void ShowDVNumberDialog(std::optional<qint16> type)
{
    // The type is set through the class before the window is shown or built.
    if (type)
        frmDVNumber::SetReportVoucherType(*type);
    ShowBankWindow(OpenDVNumber());
}

void RegisterBankWindows(MainHooks &hooks)
{
    const auto unionBank = [](const QString &kind) {
        return [kind](frmMainCashier &main) {
            BankOwner() = &main;
            // The window is built here rather than in ShowBankWindow, so its report kind can be
            // set before it is shown; an open window just gets the new kind.
            const bool loaded = OpenUnionBank();
            if (!loaded)
                OpenUnionBank() = new frmUnionBank(&main);
            OpenUnionBank()->setStrReport(kind);
            ShowBankWindow(OpenUnionBank());
        };
    };
    hooks.RegisterCommand(QStringLiteral("mnuUBDetail"), unionBank(QStringLiteral("1")));
    hooks.RegisterCommand(QStringLiteral("mnuUBSummary"), unionBank(QStringLiteral("2")));
    const auto dvNumber = [](qint16 type) {
        return [type](frmMainCashier &main) {
            BankOwner() = &main;
            ShowDVNumberDialog(type);
        };
    };
    hooks.RegisterCommand(QStringLiteral("mnuUploadView"), dvNumber(1));
    hooks.RegisterCommand(QStringLiteral("mnuRefund"), dvNumber(2));
    hooks.RegisterCommand(QStringLiteral("mnuDV"), [](frmMainCashier &main) {
        BankOwner() = &main;
        ShowBankWindow(OpenBuildDV());
    });
}

frmDoctorsRefund *DoctorsRefundWindow()
{
    return OpenWindow().data();
}

void RegisterDoctorsRefundWindow(MainHooks &hooks)
{
    // The voucher-printing dialog asks through this callback and gets an empty text when no refund
    // window is open.
    SetDoctorsRefundEndNumber([] {
        const frmDoctorsRefund *window = DoctorsRefundWindow();
        return window ? window->EndNumber() : QString();
    });
    hooks.RegisterCommand(QStringLiteral("mnuRefundtoDoctors"), [](frmMainCashier &main) {
        frmDoctorsRefund *window = DoctorsRefundWindow();
        // An open window's frame is its MDI sub-window; with any other parent the frame stays null
        // and only the window is shown.
        QMdiSubWindow *frame = window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
        if (!window) {
            window = new frmDoctorsRefund;
            OpenWindow() = window;
            frame = main.mdiArea()->addSubWindow(window);
            // Closing the frame deletes it and the window it holds, which nulls the slot, so the
            // next command loads the window again.
            frame->setAttribute(Qt::WA_DeleteOnClose);
            // As wide as the lists were designed, within the main window's area, at its top left corner.
            const QSize area = main.mdiArea()->viewport()->size();
            // The frame's size hint is widened to at least 15600 by 9600 twips, then cut to the
            // visible area, so the frame never exceeds it.
            frame->resize(frame->sizeHint().expandedTo(QSize(ui::Twips(15600), ui::Twips(9600))).boundedTo(area));
            frame->move(0, 0);
        }
        if (frame) {
            frame->show();
            main.mdiArea()->setActiveSubWindow(frame);
        }
        window->show();
    });
}
