#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The property storage a window's design keeps for each of its controls: values by name, names compared
// without regard to case. Our windows are laid out in code, so a bag stands in for the stored design: a control
// writes its properties into one and reads them back from one.
class PropertyBag
{
public:
    // The stored value, or the default when the bag holds none under that name.
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue = QVariant()) const;
    // Stores the value; a value equal to a given (valid) default is not stored, and any earlier one is dropped.
    void WriteProperty(const QString &name, const QVariant &value, const QVariant &defaultValue = QVariant());

    bool Contains(const QString &name) const;
    // The stored names in the order they were first written.
    QStringList Names() const;

private:
    int IndexOf(const QString &name) const;

    QList<QPair<QString, QVariant>> m_values;
};
