#pragma once

#include "platform/settings/Store.h"

#include <QHash>

namespace settings {

// A store held in memory only; what tests use so that they never touch the user's settings.
class MemoryStore : public Store
{
public:
    std::optional<QString> Value(const QString &app, const QString &section, const QString &key) override;
    void SetValue(const QString &app, const QString &section, const QString &key, const QString &value) override;
    void RemoveKey(const QString &app, const QString &section, const QString &key) override;
    void RemoveSection(const QString &app, const QString &section) override;

private:
    // Keyed by application, then by the case-folded section, then by the case-folded key.
    QHash<QString, QHash<QString, QHash<QString, QString>>> m_values;
};

} // namespace settings
