#include "settings/clsORSequence.h"

#include "main/modSequenceCounter.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"

namespace {

// The row on file as the window shows it: each value as its text.
std::optional<clsORSequence::Values> ReadRow(db::Connection &connection, bool locked)
{
    const std::optional<SequenceRow> row = ReadSequenceRow(connection, SequenceColumns::All, locked);
    if (!row)
        return std::nullopt;
    clsORSequence::Values values;
    values.RefNum = db::Recordset::ValueText(row->RefNum);
    values.Suffix = row->Suffix;
    values.OPRefNum = db::Recordset::ValueText(row->OPRefNum);
    values.OPSuffix = row->OPSuffix;
    return values;
}

// The counter's new value: the typed text, unless the counter on file has moved since it was read and is
// higher than the typed number. The numbers in the condition are ones this program formats itself.
QString CounterValue(const QString &column, const QString &typed, double loaded)
{
    const double typedNumber = text::ToNumber(text::Trim(typed));
    return QStringLiteral("CASE WHEN %1 > %2 AND %1 <> %3 THEN %1 ELSE %4 END")
        .arg(column, text::CStr(typedNumber), text::CStr(loaded), db::SqlQuote(typed));
}

} // namespace

std::optional<clsORSequence::Values> clsORSequence::Load(const db::ConnectionPtr &connection)
{
    return ReadRow(*connection, true);
}

clsORSequence::UpdateResult clsORSequence::Update(const db::ConnectionPtr &connection, const Values &typed,
                                                  double loadedRefNum, double loadedOPRefNum)
{
    db::Transaction transaction(*connection);
    connection->Execute(
        QStringLiteral("UPDATE billing..tbCashrefNumSequence SET RefNum = ") +
        CounterValue(QStringLiteral("RefNum"), typed.RefNum, loadedRefNum) + QStringLiteral(", OPRefNum = ") +
        CounterValue(QStringLiteral("OPRefNum"), typed.OPRefNum, loadedOPRefNum) + QStringLiteral(", Suffix = ") +
        db::SqlQuote(typed.Suffix) + QStringLiteral(", OPSuffix = ") + db::SqlQuote(typed.OPSuffix));
    const std::optional<Values> onFile = ReadRow(*connection, false);
    transaction.Commit();

    UpdateResult result;
    if (!onFile)
        return result;
    result.RowFound = true;
    result.OnFile = *onFile;
    result.RefNumKept = text::ToNumber(text::Trim(onFile->RefNum)) != text::ToNumber(text::Trim(typed.RefNum));
    result.OPRefNumKept = text::ToNumber(text::Trim(onFile->OPRefNum)) != text::ToNumber(text::Trim(typed.OPRefNum));
    return result;
}
