#pragma once

#include <QString>

// The program's version, major.minor.revision: the project's version, which the program's entry gives the
// application (QCoreApplication::applicationVersion). A part that is missing or not a number counts as 0.
struct ProgramVersion
{
    int Major = 0;
    int Minor = 0;
    int Revision = 0;

    static ProgramVersion Current();
    // "1.0.0": each number in plain decimal, separated by points.
    QString Text() const;
};
