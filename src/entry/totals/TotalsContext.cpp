/*
 * Small helpers that the totals and discount handlers share: window kind and site tests, money
 * conversions, and Line, a handle on one grdSlips row. A Line holds only the window and a row
 * number and checks both against the grid on every access, so a handle stays harmless after the
 * grid changes size.
 */
#include "entry/totals/TotalsContext.h"

#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"

#include <stdexcept>

namespace totals {

const SiteSettingsRecord &Site(const frmReceiptEntry &window)
{
    return window.Engine().Workstation().SiteSettings;
}

bool IsStandard(const frmReceiptEntry &window)
{
    return window.Kind() == EntryWindowKind::Standard;
}

bool IsSequence(const frmReceiptEntry &window)
{
    return window.Kind() == EntryWindowKind::SequenceMode;
}

bool IsTemporary(const frmReceiptEntry &window)
{
    return window.Kind() == EntryWindowKind::Temporary;
}

bool RegisteredCashPayer(const frmReceiptEntry &window)
{
    // Both must hold: the engine's flag alone, outside an OR window, does not count.
    return window.Engine().IsORWindow() && window.Engine().RegisteredCashPayer;
}

bool ClientIs(const frmReceiptEntry &window, const char *client)
{
    return Site(window).ClientCode == QLatin1String(client);
}

bool WithinMoney(const std::function<void()> &compute)
{
    try {
        compute();
        return true;
    } catch (const std::overflow_error &) {
        return false;
    }
}

text::Currency Amount(const QString &text)
{
    return text::Currency(text::ToDouble(text));
}

text::Currency ThroughFixed(double value)
{
    // The value reaches Currency as two-decimal text, so it carries Format's rounding rather than
    // Currency's.
    return text::Currency::FromText(text::Format(value, QStringLiteral("#####0.00")));
}

bool PaymentCodeIs(const frmReceiptEntry &window, const char *head)
{
    return entry::PaymentCodeText(window).startsWith(QLatin1String(head));
}

Line::Line(frmReceiptEntry &window, int row)
    : m_window(window)
    , m_row(row)
{}

bool Line::Exists() const
{
    const ui::GridModel &grid = m_window.Engine().grdSlips;
    // Row 0 is the header, so valid rows start at 1.
    return m_row >= 1 && m_row < grid.Rows();
}

QString Line::Get(int column) const
{
    const ui::GridModel &grid = m_window.Engine().grdSlips;
    // Any out-of-range row or column reads as an empty string.
    if (!Exists() || column < 0 || column >= grid.Cols())
        return QString();
    return grid.TextMatrix(m_row, column);
}

void Line::Set(int column, const QString &text) const
{
    ui::GridModel &grid = m_window.Engine().grdSlips;
    // An out-of-range row or column ignores the text.
    if (Exists() && column >= 0 && column < grid.Cols())
        grid.SetTextMatrix(m_row, column, text);
}

QString Line::Reference() const
{
    return Get(ReceiptLineCol::Reference);
}

Line CurrentLineOf(frmReceiptEntry &window)
{
    return Line(window, window.Engine().CurrentLine);
}

} // namespace totals
