/*
 * Each call opens a fresh QSettings and positions it at the application's level, so no state is
 * kept between calls except the INI path. Without a path, the application name becomes the
 * QSettings application under ProgramName(); with one, it is the outermost group of that file.
 * Each public method then resolves the section and key against the names already stored, so a
 * differently cased name reuses the stored spelling. QSettings writes pending changes when it is
 * destroyed, which here happens at the end of each method.
 */
#include "platform/settings/QSettingsStore.h"

#include "platform/settings/ProgramName.h"

#include <QSettings>
#include <QStringList>

namespace settings {

namespace {

// The stored spelling of a name, or the name itself when nothing matches it yet.
QString StoredName(const QStringList &stored, const QString &name)
{
    // A linear scan where the first case-insensitive match wins, so when stored names differ only
    // in case, the one listed first is used.
    for (const QString &candidate : stored) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return name;
}

} // namespace

QSettingsStore::QSettingsStore() = default;

QSettingsStore::QSettingsStore(const QString &iniFile)
    : m_iniFile(iniFile)
{}

// The native store needs no group for the application because the application is part of the
// QSettings identity; in the INI file, asking for "pos" when "POS" is stored begins the group
// "POS".
std::unique_ptr<QSettings> QSettingsStore::Open(const QString &app) const
{
    if (m_iniFile.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, ProgramName(), app);

    auto file = std::make_unique<QSettings>(m_iniFile, QSettings::IniFormat);
    file->beginGroup(StoredName(file->childGroups(), app));
    return file;
}

std::optional<QString> QSettingsStore::Value(const QString &app, const QString &section, const QString &key)
{
    const auto store = Open(app);
    store->beginGroup(StoredName(store->childGroups(), section));
    const QString storedKey = StoredName(store->childKeys(), key);
    // contains tells an absent key from one stored with empty text, so only a truly absent key
    // gives nullopt and lets GetSetting fall back to its default.
    if (!store->contains(storedKey))
        return std::nullopt;
    return store->value(storedKey).toString();
}

void QSettingsStore::SetValue(const QString &app, const QString &section, const QString &key, const QString &value)
{
    const auto store = Open(app);
    store->beginGroup(StoredName(store->childGroups(), section));
    // A key not yet present is written with the spelling given here, and later lookups in any case
    // find it.
    store->setValue(StoredName(store->childKeys(), key), value);
}

void QSettingsStore::RemoveKey(const QString &app, const QString &section, const QString &key)
{
    const auto store = Open(app);
    store->beginGroup(StoredName(store->childGroups(), section));
    store->remove(StoredName(store->childKeys(), key));
}

void QSettingsStore::RemoveSection(const QString &app, const QString &section)
{
    const auto store = Open(app);
    // Removes the section group with every key and subgroup under it, resolved to its stored
    // spelling first.
    store->remove(StoredName(store->childGroups(), section));
}

} // namespace settings
