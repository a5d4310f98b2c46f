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

// True when the path names an existing file; report paths built with backslashes are understood everywhere.
bool FileExists(const QString &path);

// The folder the program runs from, in the platform's own form and without a closing separator (the folder
// of the report folders and of the help file).
QString ProgramFolder();
