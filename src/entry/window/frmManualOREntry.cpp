#include "entry/window/frmManualOREntry.h"

frmManualOREntry::frmManualOREntry(QWidget *parent)
    : frmReceiptEntry(EntryWindowKind::Manual, QStringLiteral("frmManualOREntry"),
                      QStringLiteral("Manual OR Data Entry"), parent)
{
    Initialize();
}
