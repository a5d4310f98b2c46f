#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class frmReceiptEntry;
enum class EntryWindowKind;

// The patient and company pickers of the receipt-entry windows: they let the cashier choose the payor in the
// hospital system's patient listing (PatientLookup) or company listing (CodeLookup), write the choice into the
// window and prepare the line entry for the payment code. One implementation serves the four windows; what
// differs per window is the data of PickerRulesOf. Each picker returns True when something was chosen (and,
// where the window's rules ask, the patient's account was accepted) and shows no message of its own.
namespace payor {

// The deposit line's transaction code and particulars for one head of SelectedPaymentCode; an empty head is
// the row for every other head. The particulars of "OT" are followed by the other charge's name.
struct DepositLineRule
{
    QString head;
    QString transCode;
    QString particulars;
    bool appendOtherCharge = false;
};

struct PickerRules
{
    bool middleName = false;     // the patient name ends with " " and the middle name
    bool acceptanceTest = false; // the ID-number pickers go on only when the account was accepted
    QStringList depositCodes;    // payment-code beginnings for which the out-patient picker prepares
                                 // a deposit line
    QList<DepositLineRule> depositLines;
    bool keepCompanyAddress = false; // SelectCompanyPayor keeps the company's street address
};

PickerRules PickerRulesOf(EntryWindowKind kind);

// The patient name a window writes for the listing's record.
QString PatientNameOf(EntryWindowKind kind, const QString &lastName, const QString &firstName,
                      const QString &middleName);
// The bill text of clsMain as the grouped amount: a text without a value (no row) counts as 0.
QString BillAmountText(const QString &billText);

bool SelectInpatient(frmReceiptEntry &window);
bool SelectInpatientForPayment(frmReceiptEntry &window);
bool SelectOutpatientForPayment(frmReceiptEntry &window);
bool SelectCompanyPayor(frmReceiptEntry &window);
bool SelectCompanyAccount(frmReceiptEntry &window);
// kind "I": in-patients; any other text: out-patients.
bool SelectPatientForSlip(frmReceiptEntry &window, const QString &kind);
// The line entry of a registered cash payer's receipt as a cash slip.
void SetCashSlip(frmReceiptEntry &window);
// True when the patient in txtIDNum has more than one company account.
bool CountPatientCompanies(frmReceiptEntry &window);

} // namespace payor
