/*
 * Keeps name and value pairs in a list that is searched from the front, with names matched without
 * regard to case. Writing a value equal to its valid default removes the entry, so a bag holds
 * only values that differ from their defaults.
 */
#include "controls/PropertyBag.h"

int PropertyBag::IndexOf(const QString &name) const
{
    // The first match wins. WriteProperty updates a match in place, so one name never gets a
    // second entry under a different case.
    for (int i = 0; i < m_values.size(); ++i) {
        if (m_values[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant PropertyBag::ReadProperty(const QString &name, const QVariant &defaultValue) const
{
    const int index = IndexOf(name);
    return index < 0 ? defaultValue : m_values[index].second;
}

void PropertyBag::WriteProperty(const QString &name, const QVariant &value, const QVariant &defaultValue)
{
    const int index = IndexOf(name);
    // With no default given (an invalid QVariant), every value is stored.
    if (defaultValue.isValid() && value == defaultValue) {
        if (index >= 0)
            m_values.removeAt(index);
        return;
    }
    if (index >= 0)
        m_values[index].second = value;
    else
        m_values.append({name, value});
}

bool PropertyBag::Contains(const QString &name) const
{
    return IndexOf(name) >= 0;
}

QStringList PropertyBag::Names() const
{
    QStringList names;
    for (const auto &value : m_values)
        names.append(value.first);
    return names;
}
