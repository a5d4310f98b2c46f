#include "main/modWorkstationSettings.h"

#include "platform/settings/Settings.h"
#include "platform/text/Conversions.h"

namespace {

struct Setting
{
    const char *section;
    const char *key;
    const char *absent;
};

const Setting kPrinting{"Settings", "Printing", "True"};
const Setting kPrinterName{"Settings", "PrinterName", "False"};
const Setting kAutoshowMenu{"Settings", "Autoshow menu", "False"};
// The exit writes the printer under this spelling of the section; names ignore case, so it is "Settings".
const char kPrinterNameWriteSection[] = "SettingS";

QString Read(const Setting &setting)
{
    return settings::GetSetting(SettingsAppName(), QString::fromLatin1(setting.section),
                                QString::fromLatin1(setting.key), QString::fromLatin1(setting.absent));
}

bool ReadBoolean(const Setting &setting)
{
    const bool absent = SettingBoolean(QString::fromLatin1(setting.absent), false);
    return SettingBoolean(Read(setting), absent);
}

} // namespace

QString SettingsAppName()
{
    return QStringLiteral("Norvane");
}

bool SettingBoolean(const QString &text, bool fallback)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (text::IsNumeric(trimmed))
        return text::ToNumber(trimmed) != 0;
    return fallback;
}

QString BooleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool ReadDirectPrintMode()
{
    return ReadBoolean(kPrinting);
}

QString ReadSelectedPrinter()
{
    return Read(kPrinterName);
}

bool ReadAutoshowMenu()
{
    return ReadBoolean(kAutoshowMenu);
}

void SaveAutoshowMenu(bool autoShow)
{
    settings::SaveSetting(SettingsAppName(), QString::fromLatin1(kAutoshowMenu.section),
                          QString::fromLatin1(kAutoshowMenu.key), BooleanText(autoShow));
}

void SavePrintSettings(bool directPrintMode, const QString &selectedPrinter)
{
    settings::SaveSetting(SettingsAppName(), QString::fromLatin1(kPrinting.section),
                          QString::fromLatin1(kPrinting.key), BooleanText(directPrintMode));
    settings::SaveSetting(SettingsAppName(), QString::fromLatin1(kPrinterNameWriteSection),
                          QString::fromLatin1(kPrinterName.key), selectedPrinter);
}
