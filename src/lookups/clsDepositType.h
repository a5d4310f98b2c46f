#pragma once

#include <QString>

namespace db {
class Recordset;
}

// The deposit-type look-up in Build_File..tbCoDepositType: Validate takes the typed text as a code, else as the
// beginning of a description and lets the cashier choose in the search dialog "DEPOSIT TYPE", else says "Item
// does not exists."; the receipt-entry windows call it with the empty text, which lists every deposit type.
// Search looks a code up silently; a deposit type without a code is never found by it. A failed or cancelled
// look-up leaves the properties as they were.
class clsDepositType
{
public:
    bool Found = false; // set only by Search
    QString Description;
    QString Code;

    // True when a deposit type was found or chosen; the typed text is not changed.
    bool Validate(const QString &Criteria);
    void Search(const QString &Criteria);

private:
    // The texts of the look-up: 0 the dialog's list, 1 the exact look-up by code, 2 the count of descriptions
    // beginning with the text, 3 the look-up of Search (a non-empty code); any other kind the empty text.
    static QString BuildLookupQuery(int kind, const QString &text);
    void TakeRow(const db::Recordset &row);
};
