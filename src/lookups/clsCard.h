#pragma once

#include <QString>

// The credit-card look-up of the credit-card report window, in Build_File..tbCoCard. Validate matches the
// typed text against the beginning of the card names; any card found, a single one too, opens the search
// dialog "CREDIT CARD" on the cards of the typed text (typing in the dialog changes nothing); no card says
// "Item does not exists.". A failed or cancelled look-up leaves the properties as they were.
class clsCard
{
public:
    // True when a card was chosen; the typed text is not changed.
    bool Validate(const QString &strCode);

    QString Code() const { return m_code; }         // CardID
    QString CardName() const { return m_cardName; } // Card

private:
    QString m_code;
    QString m_cardName;
};
