/*
 * Gives the look-up classes their connections, field readers and one look-up protocol.
 * LookupByProtocol first runs the pre-check queries its shape calls for on the shared connection.
 * It then fills and shows a search dialog and reads the chosen code again through the Exact query.
 * TakeLookupRow and TakeFirstRow hand the found row to a callback and close the row set
 * afterwards.
 */
#include "lookups/modLookup.h"

#include "lookups/frmSearch.h"
#include "main/Module1.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"

namespace {

// Keeps a row set only when it holds exactly one row, and positions it on that row; no row, or
// several rows, closes it and gives nothing.
std::optional<db::Recordset> SingleRow(db::Recordset rows)
{
    if (rows.RecordCount() != 1) {
        rows.Close();
        return std::nullopt;
    }
    rows.MoveFirst();
    return rows;
}

} // namespace

db::Connection &LookupConnection()
{
    return SharedConnection();
}

db::Connection &CurrentUserLookupConnection()
{
    return db::RequireConnection(CurrentUserConnection());
}

bool FieldFlag(const db::Recordset &row, const QString &name)
{
    const QVariant value = row.Value(name);
    if (value.isNull())
        return false;
    // A bit column is read as it stands; any other value goes through its text as a number, so "1"
    // is true and "0" is false.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return ToDouble(value.toString()) != 0;
}

QString ItemDoesNotExistMessage()
{
    return QStringLiteral("Item does not exists.");
}

double FirstRowCount(db::Recordset &rows)
{
    if (rows.RecordCount() == 0)
        return 0;
    rows.MoveFirst();
    return ToDouble(rows.Text(QStringLiteral("RecCount")));
}

std::optional<db::Recordset> LookupByProtocol(const LookupTexts &texts, const QString &typed)
{
    db::Connection &connection = LookupConnection();
    // Shows the warning and yields std::nullopt, which converts to the empty optional at each
    // return that uses it.
    const auto nothingFound = [] {
        ui::MsgBox(ItemDoesNotExistMessage(), ui::vbExclamation);
        return std::nullopt;
    };

    switch (texts.Shape) {
    case LookupShape::ExactCountDialog:
        // A typed code that matches several rows, or none, falls through to the count query, so
        // the dialog opens with the typed text as its search.
        if (auto found = SingleRow(connection.OpenRecordset(texts.Exact(typed))))
            return found;
        [[fallthrough]];
    case LookupShape::CountThenDialog: {
        db::Recordset count = connection.OpenRecordset(texts.Count(typed));
        const double recCount = FirstRowCount(count);
        count.Close();
        if (!(recCount > 0))
            return nothingFound();
        break;
    }
    case LookupShape::SearchThenDialog: {
        db::Recordset rows = connection.OpenRecordset(texts.Count(typed));
        const int found = rows.RecordCount();
        rows.Close();
        if (found == 0)
            return nothingFound();
        break;
    }
    case LookupShape::DialogAtOnce: break;
    }

    frmSearchBase &search = texts.Dialog ? *texts.Dialog : frmSearch::Instance();
    search.SearchCaption = texts.SearchCaption;
    // An explicit Criteria wins; otherwise DialogAtOnce starts with the empty text and every other
    // shape starts with the typed text.
    search.Criteria = texts.Criteria ? *texts.Criteria : (texts.Shape == LookupShape::DialogAtOnce ? QString() : typed);
    search.Query = texts.Query;
    search.Show();
    // Cancel leaves Valid false: nothing comes back and no message is shown.
    if (!search.Valid())
        return std::nullopt;
    if (texts.Chosen)
        texts.Chosen(search.ResultCode());

    db::Recordset chosen = connection.OpenRecordset(texts.Exact(search.ResultCode()));
    if (chosen.RecordCount() > 0) {
        chosen.MoveFirst();
        return chosen;
    }
    if (texts.Shape == LookupShape::DialogAtOnce)
        return chosen;
    chosen.Close();
    return nothingFound();
}

bool TakeLookupRow(const LookupTexts &texts, const QString &typed,
                   const std::function<void(const db::Recordset &row)> &take)
{
    std::optional<db::Recordset> row = LookupByProtocol(texts, typed);
    if (!row)
        return false;
    take(*row);
    row->Close();
    return true;
}

bool TakeFirstRow(const QString &query, const std::function<void(const db::Recordset &row)> &take)
{
    db::Recordset rows = LookupConnection().OpenRecordset(query);
    const bool found = rows.RecordCount() > 0;
    if (found) {
        rows.MoveFirst();
        take(rows);
    }
    rows.Close();
    return found;
}
