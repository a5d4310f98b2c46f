/*
 * Keeps settings in nested hashes by application, section and key. Section and key are lower-cased
 * on every call, so "Main"/"Port" and "main"/"PORT" reach one value, while the application name
 * must match exactly.
 */
#include "platform/settings/MemoryStore.h"

namespace settings {

std::optional<QString> MemoryStore::Value(const QString &app, const QString &section, const QString &key)
{
    // A missing level at any depth gives nullopt, so an absent value and a removed one look alike.
    const auto sections = m_values.constFind(app);
    if (sections == m_values.cend())
        return std::nullopt;
    const auto keys = sections->constFind(section.toLower());
    if (keys == sections->cend())
        return std::nullopt;
    const auto value = keys->constFind(key.toLower());
    if (value == keys->cend())
        return std::nullopt;
    return *value;
}

void MemoryStore::SetValue(const QString &app, const QString &section, const QString &key, const QString &value)
{
    // operator[] creates the application and section maps when they are missing.
    m_values[app][section.toLower()][key.toLower()] = value;
}

void MemoryStore::RemoveKey(const QString &app, const QString &section, const QString &key)
{
    // Removing what is absent does nothing; an emptied section stays as an empty map.
    const auto sections = m_values.find(app);
    if (sections == m_values.end())
        return;
    const auto keys = sections->find(section.toLower());
    if (keys != sections->end())
        keys->remove(key.toLower());
}

void MemoryStore::RemoveSection(const QString &app, const QString &section)
{
    const auto sections = m_values.find(app);
    if (sections != m_values.end())
        sections->remove(section.toLower());
}

} // namespace settings
