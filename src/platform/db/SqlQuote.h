#pragma once

#include <QString>

namespace db {

// The one quoting routine: a text becomes a T-SQL string literal, between apostrophes, with each apostrophe in
// it doubled. Every value a command takes from outside enters its SQL text through this routine (or a bound
// parameter), so a typed apostrophe is stored as typed and can never change what the command does.
QString SqlQuote(const QString &value);

// The same text without the surrounding apostrophes, for a value that sits inside a literal the caller has
// already opened (for example the pattern of a LIKE).
QString SqlEscape(const QString &value);

} // namespace db
