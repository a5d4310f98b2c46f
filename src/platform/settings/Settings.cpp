/*
 * Keeps one process-wide Store in a function-local static shared_ptr, created lazily as the user's
 * QSettingsStore, and routes the plain string API and the typed Setting overloads to it. Typed
 * settings are stored as text under ProgramName(): booleans through BooleanText and
 * SettingBoolean, whole numbers through QString::number and toInt. ScopedTestStore swaps a store
 * in on construction and puts the previous one back on destruction, so nested instances must end
 * in reverse order of creation.
 */
#include "platform/settings/Settings.h"

#include "platform/settings/MemoryStore.h"
#include "platform/settings/ProgramName.h"
#include "platform/settings/QSettingsStore.h"
#include "platform/text/Conversions.h"

#include <utility>

namespace settings {

namespace {

// Returns a reference to the static so SetStore can replace the store and CurrentStore can fill it
// lazily.
std::shared_ptr<Store> &Current()
{
    static std::shared_ptr<Store> current;
    return current;
}

} // namespace

Store &CurrentStore()
{
    auto &current = Current();
    // If a test called SetStore first, no QSettingsStore is ever created here.
    if (!current)
        current = std::make_shared<QSettingsStore>();
    return *current;
}

std::shared_ptr<Store> SetStore(std::shared_ptr<Store> store)
{
    // Gives back the old pointer, which is empty when CurrentStore was never called; setting an
    // empty pointer makes the next CurrentStore create a fresh user store.
    return std::exchange(Current(), std::move(store));
}

QString GetSetting(const QString &app, const QString &section, const QString &key, const QString &defaultValue)
{
    return CurrentStore().Value(app, section, key).value_or(defaultValue);
}

void SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value)
{
    CurrentStore().SetValue(app, section, key, value);
}

void DeleteSetting(const QString &app, const QString &section, const QString &key)
{
    // An empty key selects the whole section.
    if (key.isEmpty())
        CurrentStore().RemoveSection(app, section);
    else
        CurrentStore().RemoveKey(app, section, key);
}

ScopedTestStore::ScopedTestStore()
    : ScopedTestStore(std::make_shared<MemoryStore>())
{}

ScopedTestStore::ScopedTestStore(std::shared_ptr<Store> store)
    : m_store(std::move(store))
    , m_previous(SetStore(m_store))
{}

ScopedTestStore::~ScopedTestStore()
{
    // Restores even an empty previous pointer, in which case the next use creates the user's store
    // again.
    SetStore(std::move(m_previous));
}

QString Read(const Setting<QString> &setting)
{
    return GetSetting(ProgramName(), QString::fromLatin1(setting.section), QString::fromLatin1(setting.key),
                      setting.absent);
}

bool Read(const Setting<bool> &setting)
{
    // The absent value is passed down as its own text, so a missing key yields
    // BooleanText(absent), which SettingBoolean turns back into absent: absent true gives "True"
    // and then true.
    return SettingBoolean(Read(Setting<QString>{setting.section, setting.key, BooleanText(setting.absent)}),
                          setting.absent);
}

int Read(const Setting<int> &setting)
{
    bool ok = false;
    // The empty default makes a missing key fail toInt and give absent; " 42 " reads 42, while
    // "4.5", "abc" or a value beyond int range give absent.
    const int value = Read(Setting<QString>{setting.section, setting.key, QString()}).trimmed().toInt(&ok);
    return ok ? value : setting.absent;
}

void Write(const Setting<QString> &setting, const QString &value)
{
    SaveSetting(ProgramName(), QString::fromLatin1(setting.section), QString::fromLatin1(setting.key), value);
}

void Write(const Setting<bool> &setting, bool value)
{
    // The absent field is not used when writing, so it is left empty.
    Write(Setting<QString>{setting.section, setting.key, QString()}, BooleanText(value));
}

void Write(const Setting<int> &setting, int value)
{
    Write(Setting<QString>{setting.section, setting.key, QString()}, QString::number(value));
}

bool SettingBoolean(const QString &text, bool fallback)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Uses the full numeric test, so "1", "-1" and "1E3" read as true and "0" or "0.0" as false.
    if (text::IsNumeric(trimmed))
        return text::ToNumber(trimmed) != 0;
    return fallback;
}

QString BooleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace settings
