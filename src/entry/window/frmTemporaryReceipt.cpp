/*
 * Builds the temporary-receipt window on the shared receipt-entry base, and passes a receipt print
 * to the save slice with the receipt read from the window.
 */
#include "entry/window/frmTemporaryReceipt.h"

#include "entry/window/modReadReceipt.h"

frmTemporaryReceipt::frmTemporaryReceipt(QWidget *parent)
    : frmReceiptEntry(EntryWindowKind::Temporary, QStringLiteral("frmTemporaryReceipt"),
                      QStringLiteral("Temporary Receipt Entry"), parent)
{
    Initialize();
}

void frmTemporaryReceipt::ExecuteReceiptPrint(const QString &firstText, const QString &secondText)
{
    Slices().Save->ExecuteReceiptPrint(ReadReceiptToSave(*this), firstText, secondText);
}
