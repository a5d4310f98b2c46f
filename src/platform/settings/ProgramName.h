#pragma once

#include <QString>

// The program's name, written once: the application name, the settings' application name, the title of the
// main window and of every message box that names none.
inline QString ProgramName()
{
    return QStringLiteral("Norvane");
}
