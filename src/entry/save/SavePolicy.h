#pragma once

#include <QString>

enum class EntryWindowKind;

// What a receipt-entry window changes in the save: one save serves every window, and a window's policy says
// where it differs. The fields below choose the posting routine of a receipt line.
struct SavePolicy
{
    // The first letters of the payment codes that post deposits.
    QString DepositLetters = QStringLiteral("PD");
    // The payment code "OT" posts a deposit too.
    bool OtherPostsDeposit = true;
    // A deposit line with no revenue transaction code is refused (the cashier resets and starts over).
    bool RefusesMissingTransCode = true;
    // The first manual line of a registered cash payer makes the patient's cash assessment.
    bool AssessesRegisteredCashPayer = true;
    // A pharmacy slip line ("PH") is posted as an assessment, not as an assessed charge.
    bool PharmacyLinesAssessed = true;
};

// The policy of a window.
SavePolicy SavePolicyOf(EntryWindowKind kind);
