/*
 * Declares each workstation setting once, with its section, key and default, and routes every read
 * and write through settings::Read and settings::Write. SettingsAppName supplies the store's
 * application name from ProgramName.
 */
#include "main/modWorkstationSettings.h"

#include "platform/settings/ProgramName.h"
#include "platform/settings/Settings.h"

namespace {

const settings::Setting<bool> kPrinting{"Settings", "Printing", true};
const settings::Setting<QString> kPrinterName{"Settings", "PrinterName", QStringLiteral("False")};
const settings::Setting<bool> kAutoshowMenu{"Settings", "Autoshow menu", false};
// The exit writes the printer under this spelling of the section; names ignore case, so it is "Settings".
const settings::Setting<QString> kPrinterNameAsWritten{"SettingS", "PrinterName", QStringLiteral("False")};

} // namespace

QString SettingsAppName()
{
    return ProgramName();
}

bool ReadDirectPrintMode()
{
    return settings::Read(kPrinting);
}

QString ReadSelectedPrinter()
{
    return settings::Read(kPrinterName);
}

bool ReadAutoshowMenu()
{
    return settings::Read(kAutoshowMenu);
}

void SaveAutoshowMenu(bool autoShow)
{
    settings::Write(kAutoshowMenu, autoShow);
}

void SavePrintSettings(bool directPrintMode, const QString &selectedPrinter)
{
    settings::Write(kPrinting, directPrintMode);
    // The printer is written through the "SettingS" declaration, so ReadSelectedPrinter finds it
    // under "Settings" only because section names ignore case.
    settings::Write(kPrinterNameAsWritten, selectedPrinter);
}
