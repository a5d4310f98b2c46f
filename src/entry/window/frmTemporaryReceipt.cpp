#include "entry/window/frmTemporaryReceipt.h"

frmTemporaryReceipt::frmTemporaryReceipt(QWidget *parent)
    : frmReceiptEntry(EntryWindowKind::Temporary, QStringLiteral("frmTemporaryReceipt"),
                      QStringLiteral("Temporary Receipt Entry"), parent)
{
    Initialize();
}
