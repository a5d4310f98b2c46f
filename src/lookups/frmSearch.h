#pragma once

#include "lookups/frmSearchBase.h"

namespace ui {
class Grid;
}

// The system's general search dialog: the rows of its query in the grid grdDispWindow, the first result column
// (list column 1) a description and the second (list column 2) the code that Select gives back as ResultCode.
//
// The list runs when the window loads and again at every typed change of the search box, with the box's text,
// in upper case, as the search text; the check box "AutoSearch" changes nothing. Moving the current row of the
// list shows its description in the search box without running the list again. Select, Enter in the search
// box (on the top visible row), Enter in the list and a double-click choose; they do nothing while the list
// is empty, and Select is enabled only while the list has rows. Down in the search box moves to the list.
class frmSearch : public frmSearchBase
{
    Q_OBJECT

public:
    // The one shared window, created on first use.
    static frmSearch &Instance();

protected:
    frmSearch(const QString &name, const QString &totalCaption);

    void Form_Load() override;
    void RefreshList() override;
    void txtSearchStr_KeyDown(int &keyCode, int shift) override;
    void cmdSelect_Click() override;

    // What a dialog of the same kind changes: the list column the search box shows, the column widths, what
    // follows a fill of the list, and whether the current row may be chosen.
    virtual int DescriptionColumn() const { return 1; }
    // The list column that Select gives back as ResultCode.
    virtual int CodeColumn() const { return 2; }
    virtual void SetColumnWidths();
    virtual void ListFilled() {}
    virtual bool AcceptRow(int row);
    // Runs when the row is chosen, before the window closes.
    virtual void RowChosen(int row) {}

    int DataRows() const;
    // The first data row shown at the top of the list.
    int TopRow() const;

    // The current row changed: its description goes into the search box (not while the list runs again).
    virtual void grdDispWindow_RowColChange();

    ui::Grid *grdDispWindow = nullptr;

private:
    frmSearch();

    void grdDispWindow_KeyDown(int &keyCode, int shift);
    void grdDispWindow_DblClick();
};
