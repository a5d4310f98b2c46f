#include "platform/settings/Settings.h"

#include "platform/settings/MemoryStore.h"
#include "platform/settings/QSettingsStore.h"

#include <utility>

namespace settings {

namespace {

std::shared_ptr<Store> &Current()
{
    static std::shared_ptr<Store> current;
    return current;
}

} // namespace

Store &CurrentStore()
{
    auto &current = Current();
    if (!current)
        current = std::make_shared<QSettingsStore>();
    return *current;
}

std::shared_ptr<Store> SetStore(std::shared_ptr<Store> store)
{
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
    if (key.isEmpty())
        CurrentStore().RemoveSection(app, section);
    else
        CurrentStore().RemoveKey(app, section, key);
}

ScopedTestStore::ScopedTestStore()
    : ScopedTestStore(std::make_shared<MemoryStore>())
{
}

ScopedTestStore::ScopedTestStore(std::shared_ptr<Store> store)
    : m_store(std::move(store))
    , m_previous(SetStore(m_store))
{
}

ScopedTestStore::~ScopedTestStore()
{
    SetStore(std::move(m_previous));
}

} // namespace settings
