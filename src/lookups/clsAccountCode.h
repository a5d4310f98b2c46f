#pragma once

#include <QString>

// The account-code look-up of the receipt-entry windows: the payment types of the billing procedure
// spCash_SearchAccountCodes. Validate takes the typed code exactly, else lets the cashier choose in the search
// dialog "Account Codes", else says "Item does not exists.". The properties hold the last row found; a
// failed or cancelled look-up leaves them as they were.
class clsAccountCode
{
public:
    // True when a row was found or chosen; the typed text is not changed.
    bool Validate(const QString &code);

    QString Code() const { return m_code; }               // PaymentID
    QString AccountName() const { return m_accountName; } // PaymentDesc
    QString AccountCode() const { return m_accountCode; }
    QString RevenueID() const { return m_revenueID; }
    bool WithSubCode() const { return m_withSubCode; } // a non-zero WithSubCode; null is false

private:
    QString m_code;
    QString m_accountName;
    QString m_accountCode;
    QString m_revenueID;
    bool m_withSubCode = false;
};
