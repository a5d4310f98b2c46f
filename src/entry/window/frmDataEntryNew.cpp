/*
 * Builds the sequence-mode OR window, then Initialize runs its installers, Load and Activate.
 */
#include "entry/window/frmDataEntryNew.h"

frmDataEntryNew::frmDataEntryNew(QWidget *parent)
    : frmReceiptEntry(EntryWindowKind::SequenceMode, QStringLiteral("frmDataEntryNew"), QStringLiteral("OR Data Entry"),
                      parent)
{
    Initialize();
}
