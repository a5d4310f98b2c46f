#pragma once

#include <QString>

// The file-system object of the workstation state: what the system asks of files and paths. Paths are built
// the system's way, with backslashes; on a platform whose separator is "/", a backslash in a path given here
// is read as a separator.
class FileSystemObject
{
public:
    // True when the path names an existing file (a folder is not a file).
    bool FileExists(const QString &path) const;
    // The path and the name joined by one backslash, unless one of them already supplies a separator.
    QString BuildPath(const QString &path, const QString &name) const;
    // The last component of the path without its extension ("C:\Reports_X\Daily.rpt" gives "Daily").
    QString GetBaseName(const QString &path) const;
};
