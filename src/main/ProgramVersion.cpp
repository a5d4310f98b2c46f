/*
 * Reads the application's version text as major.minor.revision and writes it back; each part is
 * parsed on its own, so "2.x" gives 2.0.0 and "1.4" gives 1.4.0.
 */
#include "main/ProgramVersion.h"

#include <QCoreApplication>
#include <QStringList>

ProgramVersion ProgramVersion::Current()
{
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    const auto part = [&parts](int index) {
        bool ok = false;
        // A negative part also counts as 0.
        const int value = index < parts.size() ? parts.at(index).trimmed().toInt(&ok) : 0;
        return ok && value >= 0 ? value : 0;
    };
    return ProgramVersion{part(0), part(1), part(2)};
}

QString ProgramVersion::Text() const
{
    return QString::number(Major) + QLatin1Char('.') + QString::number(Minor) + QLatin1Char('.') +
           QString::number(Revision);
}
