/*
 * Builds the manual-OR window; ExecuteReceiptPrint reads the receipt shown afresh on each call and
 * hands it, with both texts, to the save slice.
 */
#include "entry/window/frmManualOREntry.h"

#include "entry/window/modReadReceipt.h"

frmManualOREntry::frmManualOREntry(QWidget *parent)
    : frmReceiptEntry(EntryWindowKind::Manual, QStringLiteral("frmManualOREntry"),
                      QStringLiteral("Manual OR Data Entry"), parent)
{
    Initialize();
}

void frmManualOREntry::ExecuteReceiptPrint(const QString &firstText, const QString &secondText)
{
    Slices().Save->ExecuteReceiptPrint(ReadReceiptToSave(*this), firstText, secondText);
}
