#pragma once

class frmReceiptEntry;

// The line commands of a receipt-entry window: Next, Edit Line, Remove Line of the line grid and of the item
// grid, Reset, "Add" of the applied-TR panel, a click on the item grid and the applied-TR grid's focus. None
// accepts a line: the line lives in the grid from the first key stroke; the commands move CurrentLine and
// refill the boxes.
namespace entry {

// Also run by the doctors'-fee entry after each line it writes.
void cmdNext_Click(frmReceiptEntry &window);
// Also run by Next and by the line advance: takes the grid's current row as CurrentLine and fills the boxes.
void cmdEdit_Click(frmReceiptEntry &window);
void cmdRemove_Click(frmReceiptEntry &window);
void cmdRemoveDetail_Click(frmReceiptEntry &window);
void cmdReset_Click(frmReceiptEntry &window);
void cmdSearch_Click(frmReceiptEntry &window);
void grdPentry_Click(frmReceiptEntry &window);
void grdTR_GotFocus(frmReceiptEntry &window);

void InstallLineCommandHandlers(frmReceiptEntry &window);

} // namespace entry
