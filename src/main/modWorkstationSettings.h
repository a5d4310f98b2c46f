#pragma once

#include "platform/settings/Settings.h"

#include <QString>

// The workstation's own settings, kept per user in the settings store under the program's title ("Norvane"),
// with section and key names matched without regard to case. Each setting is declared once, in the .cpp, with
// its section, key and the value it has when absent (a settings::Setting, read through settings::Read):
//
//   "Settings"  "Printing"       "True"/"False": DirectPrintMode               absent: True
//   "Settings"  "PrinterName"    "EpsonLX300+", "EpsonLQ580+", "OtherPrinter"  absent: the text "False"
//   "Settings"  "Autoshow menu"  "True"/"False": the Auto-Show check mark      absent: False
//   "WindowSize" <caption> + " Width" / " Height" / " Left" / " Top" / " WinState" (modWindowPlacement.h)
//
// A Boolean is written as "True" or "False" and read back as "True"/"False" in any case or a number (not 0 is
// True); a text that is neither reads as the value for an absent key.

// The settings store's application name: the program's title.
QString SettingsAppName();

bool ReadDirectPrintMode();
QString ReadSelectedPrinter();
bool ReadAutoshowMenu();

// Written at once by the Auto-Show item.
void SaveAutoshowMenu(bool autoShow);

// The exit's write-back: "Printing" under "Settings", then "PrinterName" under the section spelt "SettingS"
// (the same section, since names ignore case).
void SavePrintSettings(bool directPrintMode, const QString &selectedPrinter);

// The Boolean of a stored text as described above, or fallback when it is neither a Boolean text nor a number;
// "True" or "False" for a Boolean. The settings store's own rule.
using settings::BooleanText;
using settings::SettingBoolean;
