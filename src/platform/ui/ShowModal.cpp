#include "platform/ui/ShowModal.h"

#include "platform/ui/LastResort.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/TestHooks.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace ui {

namespace {

QString NameOf(const QDialog &dialog)
{
    return dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className()) : dialog.objectName();
}

} // namespace

int ShowModal(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    if (!IsScripted())
        return dialog->exec();

    const QString name = NameOf(*dialog);
    const ModalScript::Handler handler = ModalScript::Take(*dialog);
    if (!handler) {
        ReportFailure(QStringLiteral("Unscripted modal window: %1").arg(name));
        return QDialog::Rejected;
    }

    QPointer<QDialog> guard(dialog);
    QPointer<QWidget> opener(QApplication::activeWindow());
    dialog->setResult(QDialog::Rejected);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    // Focus and validation work only in the active window, so the script can type and tab as a user would.
    QApplication::setActiveWindow(dialog);

    {
        // The script stands in for the user of a modal loop: each of its clicks and keys is a dispatch of its own,
        // as in the program, so a handler's failure is shown and the window stays open.
        const NewDispatch dispatch;
        try {
            handler(*dialog);
        } catch (...) {
            // What the script itself let through goes on to the opener; the window does not stay modal.
            if (guard)
                dialog->reject();
            if (opener && opener->isVisible())
                QApplication::setActiveWindow(opener);
            throw;
        }
    }
    int result = QDialog::Rejected;
    if (guard) {
        if (dialog->isVisible()) {
            ReportFailure(QStringLiteral("The script left the modal window %1 open").arg(name));
            dialog->reject();
        }
        result = dialog->result();
    }
    // As when a modal window closes in the program, the window that opened it is active again.
    if (opener && opener->isVisible())
        QApplication::setActiveWindow(opener);
    return result;
}

} // namespace ui
