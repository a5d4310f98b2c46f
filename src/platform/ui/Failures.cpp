#include "platform/ui/Failures.h"

#include "platform/ui/MsgBox.h"

#include <QGuiApplication>

namespace ui {

void RestorePointer()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void ShowFailure(const std::exception &error, const QString &title)
{
    RestorePointer();
    MsgBox(QString::fromUtf8(error.what()), vbCritical, title);
}

} // namespace ui
