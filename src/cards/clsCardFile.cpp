/*
 * Reads the card list from the load procedure into plain texts for a grid, and builds the save
 * procedure's call from the edit boxes, turning the ID box into a literal the procedure takes.
 */
#include "cards/clsCardFile.h"

#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"

#include <QRegularExpression>
#include <QVariant>

namespace clsCardFile {

CardList LoadCards(db::Connection &connection)
{
    CardList list;
    db::Recordset rows = connection.OpenRecordset(QStringLiteral("Billing..sp_Billing_LoadCard"));
    // Column names are taken before the rows, so an empty result still gives the grid its
    // headings.
    for (int i = 0; i < rows.FieldCount(); ++i)
        list.Columns << rows.FieldName(i);
    for (; !rows.EOF_(); rows.MoveNext()) {
        QStringList texts;
        for (int i = 0; i < rows.FieldCount(); ++i) {
            // A null Boolean falls through to Text instead of becoming "False".
            if (rows.Type(i) == db::FieldType::Boolean && !rows.Value(i).isNull())
                texts << (rows.Value(i).toBool() ? QStringLiteral("True") : QStringLiteral("False"));
            else
                texts << rows.Text(i);
        }
        list.Rows << texts;
    }
    rows.Close();
    return list;
}

QString CardIDValue(const QString &idBox)
{
    const QString id = text::Trim(idBox);
    if (id.compare(QLatin1String("NEW"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    // For example, " 42 " trims to "42", "007" becomes "7", "+5" becomes "5" and "new" gives "0",
    // while "A-1" matches neither and is sent quoted.
    if (integer.match(id).hasMatch())
        return QString::number(id.toLongLong());
    return db::SqlQuote(id);
}

QString BuildSaveCardCommand(const QString &idBox, const QString &cardName, bool active, bool wtaxExempt)
{
    // For example, "NEW", "Visa", active and not exempt give "Billing..sp_Billing_SaveCard 0,
    // 'Visa','1','0'".
    return QStringLiteral("Billing..sp_Billing_SaveCard ") + CardIDValue(idBox) + QStringLiteral(", ") +
           db::SqlQuote(cardName) + QStringLiteral(",'") + (active ? QLatin1Char('1') : QLatin1Char('0')) +
           QStringLiteral("','") + (wtaxExempt ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char('\'');
}

void SaveCard(db::Connection &connection, const QString &idBox, const QString &cardName, bool active, bool wtaxExempt)
{
    connection.Execute(BuildSaveCardCommand(idBox, cardName, active, wtaxExempt));
}

} // namespace clsCardFile
