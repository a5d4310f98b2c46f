#pragma once

#include "entry/window/EntryControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "platform/text/Currency.h"

#include <QString>
#include <QtGlobal>

#include <functional>

struct SiteSettingsRecord;

// What the discount and totals handlers share: the window's mode, the site's switches, and one line of grdSlips
// addressed so that a row the grid does not have is never read or written (a registered cash payer's
// CurrentLine counts item rows, beyond the receipt's one line).
namespace totals {

const SiteSettingsRecord &Site(const frmReceiptEntry &window);
bool IsStandard(const frmReceiptEntry &window);
bool IsSequence(const frmReceiptEntry &window);
bool IsTemporary(const frmReceiptEntry &window);
// A registered cash payer's entry (the two OR windows only have the mode).
bool RegisteredCashPayer(const frmReceiptEntry &window);
bool ClientIs(const frmReceiptEntry &window, const char *client);

// Runs a computation that a typed percent drives: false when an amount it gives is beyond what money holds (the box's
// check then refuses the percent as an entry that is not valid).
bool WithinMoney(const std::function<void()> &compute);

// A text's amount: ToDouble of it as Currency (0 when it is not numeric).
text::Currency Amount(const QString &text);
// Text through "#####0.00" and back to Currency.
text::Currency ThroughFixed(double value);
// The payment code's text begins with the two letters.
bool PaymentCodeIs(const frmReceiptEntry &window, const char *head);

// One row of grdSlips.
class Line
{
public:
    Line(frmReceiptEntry &window, int row);
    bool Exists() const;
    int Row() const { return m_row; }
    // A column the window's grid lacks (NoColumn) reads empty and takes no text.
    QString Get(int column) const;
    void Set(int column, const QString &text) const;
    QString Reference() const;

private:
    frmReceiptEntry &m_window;
    int m_row;
};

Line CurrentLineOf(frmReceiptEntry &window);

} // namespace totals
