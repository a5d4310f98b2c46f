/*
 * Reads the single row of the OR sequence table: either the in-patient counter alone, or both
 * counters with their suffixes, optionally under an exclusive table lock. ReadSequenceRefnum
 * narrows that read to the in-patient number as a 64-bit integer. Both give nothing when the table
 * has no row.
 */
#include "main/modSequenceCounter.h"

#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"

std::optional<SequenceRow> ReadSequenceRow(db::Connection &connection, SequenceColumns columns, bool locked)
{
    const QString table = QStringLiteral("billing..tbCashrefNumSequence");
    const QString list = columns == SequenceColumns::All
                             ? QStringLiteral("isnull(Refnum,0) as Refnum, isnull(Suffix, '') as Suffix, "
                                              "isnull(OPRefnum,0) as OPRefnum, isnull(OPSuffix, '') as OPSuffix")
                             : QStringLiteral("isnull(Refnum,0) as Refnum");
    // The locked path hands the column list and table to db::ExclusiveTableRead, and the unlocked
    // path builds a plain SELECT of the same list, so both return the same columns.
    db::Recordset rs =
        locked ? db::ExclusiveTableRead(connection, list, table)
               : connection.OpenRecordset(QStringLiteral("SELECT ") + list + QStringLiteral(" FROM ") + table);
    std::optional<SequenceRow> row;
    if (!rs.EOF_()) {
        row.emplace();
        row->RefNum = rs.Value(QStringLiteral("Refnum"));
        // The suffix and out-patient fields are read only when the list asked for them; a
        // RefNum-only read leaves them default-constructed.
        if (columns == SequenceColumns::All) {
            row->Suffix = rs.Text(QStringLiteral("Suffix"));
            row->OPRefNum = rs.Value(QStringLiteral("OPRefnum"));
            row->OPSuffix = rs.Text(QStringLiteral("OPSuffix"));
        }
    }
    rs.Close();
    return row;
}

std::optional<qint64> ReadSequenceRefnum(db::Connection &connection, bool lockTable)
{
    const std::optional<SequenceRow> row = ReadSequenceRow(connection, SequenceColumns::RefNum, lockTable);
    if (!row)
        return std::nullopt;
    // QVariant::toLongLong gives 0 for a value that does not convert, as well as for the isnull
    // default.
    return row->RefNum.toLongLong();
}
