#pragma once

#include "lookups/frmSearch.h"

// The voucher search dialog (refund vouchers, doctors' fee receipts): the rows of its query in a grid, list
// column 1 the code that Select gives back and that the search box shows for the current row. It follows
// frmSearch, and differs in that: the window caption is the caption given, while the title band keeps
// "Refund Vouchers"; the total label counts the rows; an empty list leaves the header and one blank row with
// Select disabled; only characters typed into the search box (Backspace too, Delete not) list again; Down in
// the search box moves to the list keeping its current row, and Enter there chooses the current row.
class frmSearchVoucher : public frmSearch
{
    Q_OBJECT

public:
    static frmSearchVoucher &Instance();

protected:
    void Form_Load() override;
    int DescriptionColumn() const override { return 1; }
    int CodeColumn() const override { return 1; }
    void SetColumnWidths() override;
    void ListFilled() override;
    void txtSearchStr_KeyDown(int &keyCode, int shift) override;
    void cmdSelect_Click() override;
    void grdDispWindow_RowColChange() override;

private:
    frmSearchVoucher();

    void grdDispWindow_GotFocus();
};
