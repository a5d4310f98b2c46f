#include "entry/linelookups/LineLookupsEntry.h"

#include "entry/linelookups/modEntryFields.h"
#include "entry/linelookups/modLineSums.h"
#include "entry/save/SaveHooks.h"

QString clsLineLookupsSlice::GetFocusColor(frmReceiptEntry &, qint16 &flag)
{
    return linelookups::GetFocusColor(flag);
}

void clsLineLookupsSlice::LoadCards(frmReceiptEntry &window)
{
    linelookups::LoadCards(window);
}

void clsLineLookupsSlice::LoadBanks(frmReceiptEntry &window)
{
    linelookups::LoadBanks(window);
}

void clsLineLookupsSlice::ComputeNetAmount(frmReceiptEntry &window)
{
    linelookups::ComputeNetAmount(window);
}

void clsLineLookupsSlice::DeductFromLine(frmReceiptEntry &window, const QString &reference, text::Currency gross,
                                         text::Currency discount)
{
    linelookups::DeductFromLine(window, reference, gross, discount);
}

void RegisterLineLookupsEntry(EntryHooks &hooks, SaveHooks &saveHooks)
{
    hooks.SetLineLookups(std::make_shared<clsLineLookupsSlice>());
    saveHooks.SumLineAmounts = linelookups::SumLineAmounts;
}
