#pragma once

#include "platform/settings/Store.h"

#include <memory>

class QSettings;

namespace settings {

// The store on QSettings. Made without a file it is the current user's own per-program settings: the registry
// on Windows (HKEY_CURRENT_USER\Software\Norvane\<app>), a file in the user's configuration folder elsewhere.
// Made with a file it keeps every application's settings in that one INI file, with the application name as
// the outermost group; that is what tests use when a value must survive reopening the store.
//
// Names are looked up among the sections and keys already stored, without regard to case, so that a value
// written under one spelling is found and overwritten under another; a new name is stored as first spelt.
// A "/" or "\" in a name separates groups, as QSettings does everywhere.
class QSettingsStore : public Store
{
public:
    QSettingsStore();
    explicit QSettingsStore(const QString &iniFile);

    std::optional<QString> Value(const QString &app, const QString &section, const QString &key) override;
    void SetValue(const QString &app, const QString &section, const QString &key, const QString &value) override;
    void RemoveKey(const QString &app, const QString &section, const QString &key) override;
    void RemoveSection(const QString &app, const QString &section) override;

private:
    // The settings of one application, positioned at its outermost group.
    std::unique_ptr<QSettings> Open(const QString &app) const;

    QString m_iniFile;
};

} // namespace settings
