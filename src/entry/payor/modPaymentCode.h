#pragma once

#include <QList>
#include <QString>

class frmReceiptEntry;
enum class EntryWindowKind;

// The payment-code list cboPaymentCode of the receipt-entry windows: the choice handling that opens, closes,
// empties and fills the header and line boxes for the kind of payment, its key letters, key help and check.
//
// Each window's set-up is data: for each payment-code head, the steps on the named controls in order. A step
// writes a text (empty or a fixed text) and/or switches the control on or off; a control that a window lacks
// is left alone.
namespace payor {

// How a step switches its control.
enum class Toggle {
    Keep, // leaves the enable state
    On,
    Off,
    OnWhenLumpsumSeparate, // on when isAllowLumpsumSeparate is on, else off
};

struct SetupStep
{
    const char *control;
    const char *text; // nullptr: the text is left; "" empties it
    Toggle toggle;
};

// The set-up of one head of a window: the steps, then the tail of every head but CA (item code closed and, in
// the OR windows, tab 0 with "Include Readers Fee" hidden).
QList<SetupStep> PaymentCodeSetup(EntryWindowKind kind, const QString &head);

// The key help of the list's GotFocus.
QString PaymentCodeKeyHelp(EntryWindowKind kind);
// The entry a key letter chooses (upper case), -1 for a letter that the list's own first-letter choice handles.
int PaymentCodeKeyEntry(EntryWindowKind kind, QChar letter);

// Event handlers of cboPaymentCode.
void cboPaymentCode_Click(frmReceiptEntry &window);
void cboPaymentCode_KeyPress(frmReceiptEntry &window, int &keyAscii);
void cboPaymentCode_GotFocus(frmReceiptEntry &window);
void cboPaymentCode_LostFocus(frmReceiptEntry &window);
void cboPaymentCode_Validate(frmReceiptEntry &window, bool &cancel);

} // namespace payor
