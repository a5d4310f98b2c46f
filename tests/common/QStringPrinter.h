#pragma once

#include <QString>
#include <ostream>

// Shows texts in test failures as texts, in quotes. Every test that compares QStrings includes this one
// printer (the fixtures do it for their tests).
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
