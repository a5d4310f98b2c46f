#pragma once

#include "lookups/frmSearchBase.h"

class QTreeWidget;

// The card-batch search dialog: the rows of its query, filled once when the window loads, in the list view
// lvwDispWindow with the columns "Report Date" (the row's Description, a date shown as a general date) and
// "Batch" (its Code); Select gives back the selected item's Batch and does nothing while no item is selected.
// The window keeps its caption "Search Listing" (the caption given goes into the title label) and shows no
// hospital name; its text box txtSearchStr1 does nothing. An empty list disables Select.
class frmSearchBatch : public frmSearchBase
{
    Q_OBJECT

public:
    static frmSearchBatch &Instance();

protected:
    void Form_Load() override;
    void RefreshList() override;
    void txtSearchStr_KeyDown(int &keyCode, int shift) override;
    void cmdSelect_Click() override;

private:
    frmSearchBatch();

    void lvwDispWindow_KeyDown(int &keyCode, int shift);

    QTreeWidget *lvwDispWindow = nullptr;
};
