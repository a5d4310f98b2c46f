#pragma once

#include <QString>

// The payment-type look-up by code, in BUILD_FILE..tbCoPaymentType: silent, no dialog and no message. No
// window of the workstation uses it yet.
class clsReference
{
public:
    // True when a payment type with that PaymentID exists; its first row then fills the properties, which
    // otherwise keep their values.
    bool Validate(const QString &code);

    QString Description; // PaymentDesc
    QString AccountCode;
    QString ReferenceCode; // PaymentID
};
