/*
 * SqlQuote wraps SqlEscape's output in apostrophes: it's becomes 'it''s'.
 */
#include "platform/db/SqlQuote.h"

namespace db {

QString SqlQuote(const QString &value)
{
    return QLatin1Char('\'') + SqlEscape(value) + QLatin1Char('\'');
}

QString SqlEscape(const QString &value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return escaped;
}

} // namespace db
