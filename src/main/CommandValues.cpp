/*
 * Joins procedure-call values with a separator chosen for each position.
 */
#include "main/CommandValues.h"

#include <algorithm>

QString JoinValues(const QStringList &values, std::initializer_list<int> tight)
{
    // With values a, b, c and tight {1}, value 1 is followed by a comma alone and value 2 by a
    // comma and a blank, giving "a,b, c".
    return JoinValues(values, [tight](int after) {
        return std::find(tight.begin(), tight.end(), after) != tight.end() ? QStringLiteral(",") : QStringLiteral(", ");
    });
}

QString JoinValues(const QStringList &values, const std::function<QString(int)> &separatorAfter)
{
    QString text;
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += separatorAfter(i);
        text += values.at(i);
    }
    return text;
}
