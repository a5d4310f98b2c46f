#pragma once

#include <QString>
#include <optional>

namespace settings {

// A workstation settings store: text values addressed by application name, section and key. Section and key
// names are matched without regard to case ("SettingS"/"PrinterName" and "Settings"/"printername" are the same
// value); a name keeps the spelling with which it was first written.
class Store
{
public:
    virtual ~Store() = default;

    // The value, or nothing when the key is not there.
    virtual std::optional<QString> Value(const QString &app, const QString &section, const QString &key) = 0;
    virtual void SetValue(const QString &app, const QString &section, const QString &key, const QString &value) = 0;
    // Removing what is not there does nothing.
    virtual void RemoveKey(const QString &app, const QString &section, const QString &key) = 0;
    virtual void RemoveSection(const QString &app, const QString &section) = 0;
};

} // namespace settings
