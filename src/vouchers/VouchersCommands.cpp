#include "vouchers/VouchersCommands.h"

#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "platform/ui/Twips.h"
#include "printing/frmReportRefundByVoucherNo.h"
#include "vouchers/frmDoctorsRefund.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

QPointer<frmDoctorsRefund> &OpenWindow()
{
    static QPointer<frmDoctorsRefund> window;
    return window;
}

} // namespace

frmDoctorsRefund *DoctorsRefundWindow()
{
    return OpenWindow().data();
}

void RegisterDoctorsRefundWindow(MainHooks &hooks)
{
    SetDoctorsRefundEndNumber([] {
        const frmDoctorsRefund *window = DoctorsRefundWindow();
        return window ? window->EndNumber() : QString();
    });
    hooks.RegisterCommand(QStringLiteral("mnuRefundtoDoctors"), [](frmMainCashier &main) {
        frmDoctorsRefund *window = DoctorsRefundWindow();
        QMdiSubWindow *frame = window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
        if (!window) {
            window = new frmDoctorsRefund;
            OpenWindow() = window;
            frame = main.mdiArea()->addSubWindow(window);
            frame->setAttribute(Qt::WA_DeleteOnClose);
            // As wide as the lists were designed, within the main window's area, at its top left corner.
            const QSize area = main.mdiArea()->viewport()->size();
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
