#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

// The values of a procedure call joined into its text. The separators are the system's own, which differ
// from procedure to procedure and within some from value to value; the server receives them as they are.

// A comma and one blank between values, but a comma alone after the values (1-based) listed as tight.
QString JoinValues(const QStringList &values, std::initializer_list<int> tight = {});

// separatorAfter(n) is the text between value n and value n + 1 (1-based).
QString JoinValues(const QStringList &values, const std::function<QString(int)> &separatorAfter);
