#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <QStringList>

// The card types of the card build file (BUILD_FILE..tbCoCard through the billing procedures): the list as the
// load procedure gives it, and the save of one card.
namespace clsCardFile {

// The load procedure's result as texts: its column names and one list of texts per row (Boolean columns as
// "True" or "False"). The first three columns are "Card ID", "Card Name" and "Status".
struct CardList
{
    QStringList Columns;
    QList<QStringList> Rows;
};

// "Billing..sp_Billing_LoadCard".
CardList LoadCards(db::Connection &connection);

// The list's column of the withholding-tax exemption (a cell ticks the box when it reads as True, as a setting
// does).
inline const QString WTaxExemptedColumn = QStringLiteral("WTax Exempted");

// The card ID the save sends: 0 for "NEW" (a new card), the integer value of a numeric ID; a card ID on file
// that is not a number goes in quoted.
QString CardIDValue(const QString &idBox);

// "Billing..sp_Billing_SaveCard <ID>, '<name>','<1|0>','<1|0>'".
QString BuildSaveCardCommand(const QString &idBox, const QString &cardName, bool active, bool wtaxExempt);
void SaveCard(db::Connection &connection, const QString &idBox, const QString &cardName, bool active, bool wtaxExempt);

} // namespace clsCardFile
