#pragma once

#include "lookups/frmSearch.h"

// The search dialog of one issued receipt's lines. It follows frmSearch, and differs in that: the list runs
// once, when the window loads, and the search box is locked (nothing typed changes it or lists again); it shows
// list column 3 (the description) of the current row; list column 1 holds the line's key, is hidden and is what
// Select gives back; the numbers of list columns 4 to 6 (the amounts) are shown in the regional number format.
class frmReceiptDetails : public frmSearch
{
    Q_OBJECT

public:
    static frmReceiptDetails &Instance();

protected:
    int DescriptionColumn() const override { return 3; }
    int CodeColumn() const override { return 1; }
    void SetColumnWidths() override;
    void ListFilled() override;

private:
    frmReceiptDetails();
};
