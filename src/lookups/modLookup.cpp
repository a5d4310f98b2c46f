#include "lookups/modLookup.h"

#include "lookups/frmSearch.h"
#include "main/Module1.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"

namespace {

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
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return ToDouble(value.toString()) != 0;
}

QString ItemDoesNotExistMessage()
{
    return QStringLiteral("Item does not exists.");
}

std::optional<db::Recordset> LookupByProtocol(const LookupTexts &texts, const QString &typed)
{
    db::Connection &connection = LookupConnection();
    if (auto found = SingleRow(connection.OpenRecordset(texts.Exact(typed))))
        return found;

    db::Recordset count = connection.OpenRecordset(texts.Count(typed));
    double recCount = 0;
    if (count.RecordCount() > 0) {
        count.MoveFirst();
        recCount = ToDouble(count.Text(QStringLiteral("RecCount")));
    }
    count.Close();

    if (recCount > 0) {
        frmSearch &search = frmSearch::Instance();
        search.SearchCaption = texts.SearchCaption;
        search.Criteria = typed;
        search.Query = texts.Query;
        search.Show();
        if (!search.Valid())
            return std::nullopt;
        db::Recordset chosen = connection.OpenRecordset(texts.Exact(search.ResultCode()));
        if (chosen.RecordCount() > 0) {
            chosen.MoveFirst();
            return chosen;
        }
        chosen.Close();
    }
    ui::MsgBox(ItemDoesNotExistMessage(), ui::vbExclamation);
    return std::nullopt;
}
