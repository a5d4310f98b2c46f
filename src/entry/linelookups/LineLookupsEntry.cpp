#include "entry/linelookups/LineLookupsEntry.h"

#include "entry/linelookups/modEntryFields.h"
#include "entry/linelookups/modLineSums.h"
#include "entry/save/SaveHooks.h"
#include "entry/window/EntryControls.h"
#include "entry/window/clsReceiptEntry.h"
#include "entry/window/frmReceiptEntry.h"

#include <QLineEdit>

bool clsLineLookupsSlice::LookupChargeSlip(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    QString reference = entry::TextOf(window.txtChargeSlip);
    if (!reference.isEmpty() && reference != entry.PayorNameReference &&
        window.Slices().Slips->LoadSlipOrAssessment(window, reference, QString()))
        entry::SetEnabled(window.txtTransCode, true);
    return true;
}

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
