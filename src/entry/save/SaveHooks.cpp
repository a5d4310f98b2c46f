#include "entry/save/SaveHooks.h"

#include "entry/window/ReceiptGridColumns.h"
#include "entry/window/clsReceiptEntry.h"
#include "entry/window/frmReceiptEntry.h"
#include "platform/text/Conversions.h"

SaveHooks::SaveHooks()
{
    SumLineAmounts = SumOfLineDiscounts;
}

SaveHooks &SaveHooks::Instance()
{
    static SaveHooks hooks;
    return hooks;
}

void SaveHooks::Reset()
{
    Instance() = SaveHooks();
}

PostingRoutines &SaveHooks::Postings(EntryWindowKind kind)
{
    return m_postings[static_cast<int>(kind)];
}

text::Currency SumOfLineDiscounts(frmReceiptEntry &window)
{
    const ui::GridModel &lines = window.Engine().grdSlips;
    text::Currency sum;
    for (int row = 1; row < lines.Rows(); ++row)
        sum += text::Currency(text::ToDouble(lines.TextMatrix(row, ReceiptLineCol::DiscAmount)));
    return sum;
}
