/*
 * Builds the standard OR window, then runs its installers, Load and Activate.
 */
#include "entry/window/frmDataEntry.h"

frmDataEntry::frmDataEntry(QWidget *parent)
    : frmReceiptEntry(EntryWindowKind::Standard, QStringLiteral("frmDataEntry"), QStringLiteral("OR Data Entry"),
                      parent)
{
    Initialize();
}
