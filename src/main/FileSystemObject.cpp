/*
 * Answers file and path questions with paths built using backslashes, mapping backslashes to "/"
 * only where the platform needs it.
 */
#include "main/FileSystemObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool IsSeparator(QChar ch)
{
    return ch == QLatin1Char('\\') || ch == QLatin1Char('/');
}

QString LocalPath(const QString &path)
{
#ifdef Q_OS_WIN
    return path;
#else
    QString local = path;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return local;
#endif
}

} // namespace

bool FileSystemObject::FileExists(const QString &path) const
{
    if (path.isEmpty())
        return false;
    return QFileInfo(LocalPath(path)).isFile();
}

QString FileSystemObject::BuildPath(const QString &path, const QString &name) const
{
    if (path.isEmpty())
        return name;
    // BuildPath("C:\Reports", "Daily.rpt") adds one backslash; a path that ends in a separator, or
    // a name that starts with one, is joined as it stands.
    if (name.isEmpty() || IsSeparator(path.back()) || IsSeparator(name.front()))
        return path + name;
    return path + QLatin1Char('\\') + name;
}

QString FileSystemObject::GetBaseName(const QString &path) const
{
    qsizetype start = path.size();
    // Walks back to the last separator or drive colon, so "C:Daily.rpt" gives "Daily"; the last
    // dot ends the name, so "a.b.rpt" gives "a.b".
    while (start > 0 && !IsSeparator(path.at(start - 1)) && path.at(start - 1) != QLatin1Char(':'))
        --start;
    const QString name = path.mid(start);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

bool FileExists(const QString &path)
{
    return FileSystemObject().FileExists(path);
}

QString ProgramFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}
