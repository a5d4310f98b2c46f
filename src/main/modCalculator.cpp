/*
 * Reads the calculator program from the workstation setting, with a per-platform default, and
 * starts it detached.
 */
#include "main/modCalculator.h"

#include "platform/settings/Settings.h"
#include "platform/ui/MsgBox.h"

#include <QProcess>

namespace {

QString PlatformCalculator()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("calc.exe");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("/System/Applications/Calculator.app/Contents/MacOS/Calculator");
#else
    return QStringLiteral("gnome-calculator");
#endif
}

} // namespace

QString CalculatorProgram()
{
    const settings::Setting<QString> calculator{"Settings", "Calculator", PlatformCalculator()};
    return settings::Read(calculator);
}

void StartCalculator()
{
    const QString program = CalculatorProgram();
    // A blank setting is refused without trying to start it; startDetached returns false when the
    // program cannot be launched, and both cases show the name as read.
    if (program.trimmed().isEmpty() || !QProcess::startDetached(program, {})) {
        ui::MsgBox(QStringLiteral("The calculator could not be started: ") + program, ui::vbExclamation);
    }
}
