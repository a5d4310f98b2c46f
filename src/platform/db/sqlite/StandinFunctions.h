#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_value;
struct sqlite3_context;

namespace db::standin {

// The name of the collation that compares texts as the server's default collation does: without regard to
// case and ignoring trailing blanks. A canonical datetime compared with a text that reads as a date compares
// as dates, so that a datetime column equals '12/13/2026'.
constexpr const char *CollationName = "NORVANE";

// Registers on a handle the collation and the functions that translated texts, procedure bodies and the
// conversion triggers use:
//   norvane_store(x, 'type')          x as stored in a column of that type (the conversion triggers)
//   norvane_convert('type', x[, style]) CAST and CONVERT
//   norvane_getdate(), norvane_host_name()
//   norvane_left(x, n), norvane_right(x, n), norvane_len(x), norvane_charindex(a, b[, start]),
//   norvane_isnumeric(x)
//   norvane_dateadd('part', n, d), norvane_datediff('part', a, b), norvane_datepart('part', d)
//   norvane_add(a, b)                 T-SQL's +: numbers add, texts join, NULL when either is NULL
//   norvane_subtract(a, b), norvane_multiply(a, b), norvane_divide(a, b)   T-SQL's - * /
//                                     (+ - * / are exact on the decimals that money and decimal values stand for)
//   like(pattern, x[, escape])        LIKE, case-blind for every letter as the collation is
//   sum(x), avg(x)                    exact on those decimals too
//   norvane_object_name(x), norvane_object_db(x, default)   the parts of 'DB..table'
// and, for procedure bodies, getdate(), len(x), dateadd(), datediff() and datepart() under their T-SQL names.
void RegisterFunctions(sqlite3 *db);

// The text of a datetime in one of the server's CONVERT styles (0, 1, 3, 8, 9, 10, 12, 14, 20, 21, 23, 100,
// 101, 102, 103, 108, 109, 110, 111, 112, 114, 120, 121).
QString FormatDateTimeStyle(const QDateTime &value, int style);

// Values between SQLite and Qt.
QVariant ValueOf(sqlite3_value *value);
void SetResult(sqlite3_context *context, const QVariant &value);

} // namespace db::standin
