#pragma once

#include "lookups/frmSearchBase.h"

class QTreeWidget;

// The list-view search dialog: the rows of its query in the list lvwDispWindow, each item the row's Company
// with its Code beside it; Select gives back the selected item's Code as ResultCode and does nothing while no
// item is selected. Select stays enabled whatever the list holds. The list runs when the window loads and at
// every typed change of the search box, like frmSearch; the list does not write into the search box. Down in
// the search box moves to the list; Enter in the search box, Enter in the list and a double-click choose.
class frmSearchCompany : public frmSearchBase
{
    Q_OBJECT

public:
    static frmSearchCompany &Instance();

protected:
    void Form_Load() override;
    void RefreshList() override;
    void txtSearchStr_KeyDown(int &keyCode, int shift) override;
    void cmdSelect_Click() override;

private:
    frmSearchCompany();

    void lvwDispWindow_KeyDown(int &keyCode, int shift);

    QTreeWidget *lvwDispWindow = nullptr;
};
