/*
 * Implements the general search dialog on top of frmSearchBase. The constructor takes back the
 * grid it handed to the base and routes its row changes, keys and double-clicks through Guarded.
 * Form_Load runs the base load and then RefreshList, which fills the grid from Query and Criteria,
 * enables Select, shows the first row's description and calls the ListFilled hook; column widths
 * come last. cmdSelect_Click asks the AcceptRow hook, runs RowChosen, then calls Choose with the
 * CodeColumn cell, so derived dialogs can refuse rows or read extra columns.
 */
#include "lookups/frmSearch.h"

#include "lookups/modLookup.h"
#include "lookups/modSearchList.h"
#include "platform/db/Connection.h"
#include "platform/ui/Grid.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

frmSearch &frmSearch::Instance()
{
    static QPointer<frmSearch> instance;
    // The QPointer turns null if the window is destroyed, so the next call builds a fresh one.
    if (!instance)
        instance = new frmSearch;
    return *instance;
}

// Delegates to the named constructor, then sets this dialog's own fixed size.
frmSearch::frmSearch()
    : frmSearch(QStringLiteral("frmSearch"), QStringLiteral("Total Patients Listed:"))
{
    setFixedSize(ui::Twips(9255), ui::Twips(6870));
}

frmSearch::frmSearch(const QString &name, const QString &totalCaption)
    : frmSearchBase(name, new ui::Grid, totalCaption)
{
    // The grid passed to frmSearchBase is found again among fraDispWinFrame's children.
    grdDispWindow = fraDispWinFrame->findChild<ui::Grid *>();
    grdDispWindow->setObjectName(QStringLiteral("grdDispWindow"));

    connect(grdDispWindow->Model(), &ui::GridModel::CurrentCellChanged, this,
            [this] { Guarded([this] { grdDispWindow_RowColChange(); }); });
    ui::OnKeyDown(grdDispWindow,
                  [this](int &keyCode, int shift) { Guarded([&] { grdDispWindow_KeyDown(keyCode, shift); }); });
    connect(grdDispWindow, &ui::Grid::doubleClicked, this, [this] { Guarded([this] { grdDispWindow_DblClick(); }); });
}

void frmSearch::Form_Load()
{
    frmSearchBase::Form_Load();
    RefreshList();
    // Header cells are bolded from column 1, skipping the fixed marker column.
    for (int col = 1; col < grdDispWindow->Cols(); ++col)
        grdDispWindow->Model()->SetCellFontBold(0, col, true);
    if (DataRows() > 0)
        grdDispWindow->SetRow(1);
    if (grdDispWindow->Cols() > 1)
        grdDispWindow->SetCol(1);
    // Widths are set last, after the fill has fixed the column count that SetColumnWidths checks
    // against.
    SetColumnWidths();
}

void frmSearch::SetColumnWidths()
{
    const int widths[] = {200, 4150, 1500, 1500};
    for (int col = 0; col < 4 && col < grdDispWindow->Cols(); ++col)
        grdDispWindow->SetColWidth(col, widths[col]);
}

int frmSearch::DataRows() const
{
    // For example, 6 rows with 1 fixed row give 5 data rows.
    return grdDispWindow->Rows() - grdDispWindow->FixedRows();
}

void frmSearch::RefreshList()
{
    FillSearchList(*grdDispWindow->Model(), Query, Criteria);
    cmdSelect->setEnabled(DataRows() > 0);
    if (DataRows() > 0) {
        grdDispWindow->SetRow(1);
        // This is called directly, since the current row may already be 1 and SetRow then has no
        // change to signal.
        grdDispWindow_RowColChange();
    }
    ListFilled();
}

void frmSearch::grdDispWindow_RowColChange()
{
    // After a typed change the search box keeps what the cashier is typing.
    if (m_requerying)
        return;
    const int row = grdDispWindow->Row();
    // Skips header rows and a description column beyond the grid's width.
    if (row < grdDispWindow->FixedRows() || DescriptionColumn() >= grdDispWindow->Cols())
        return;
    txtSearchStr->setText(grdDispWindow->TextMatrix(row, DescriptionColumn()));
}

int frmSearch::TopRow() const
{
    // rowAt(0) gives the row at the top of the viewport: row 7 after scrolling, or the header row
    // 0 when unscrolled, which becomes 1.
    const int shown = grdDispWindow->rowAt(0);
    if (shown < grdDispWindow->FixedRows())
        return grdDispWindow->FixedRows();
    return shown;
}

void frmSearch::txtSearchStr_KeyDown(int &keyCode, int)
{
    switch (keyCode) {
    case ui::vbKeyDown:
        if (DataRows() > 0)
            grdDispWindow->SetRow(TopRow());
        grdDispWindow->setFocus();
        keyCode = 0;
        break;
    case ui::vbKeyReturn:
        keyCode = 0;
        if (DataRows() > 0) {
            grdDispWindow->SetRow(TopRow());
            cmdSelect_Click();
        }
        break;
    // Any other key marks the box as typed in.
    default: m_typed = true; break;
    }
}

void frmSearch::grdDispWindow_KeyDown(int &keyCode, int)
{
    if (keyCode != ui::vbKeyReturn)
        return;
    // Enter is consumed even while Select is disabled.
    keyCode = 0;
    if (cmdSelect->isEnabled())
        cmdSelect_Click();
}

void frmSearch::grdDispWindow_DblClick()
{
    if (cmdSelect->isEnabled())
        cmdSelect_Click();
}

bool frmSearch::AcceptRow(int)
{
    return true;
}

void frmSearch::cmdSelect_Click()
{
    if (DataRows() <= 0)
        return;
    // With the header row current, the choice falls on the first data row.
    if (grdDispWindow->Row() < grdDispWindow->FixedRows())
        grdDispWindow->SetRow(1);
    const int row = grdDispWindow->Row();
    if (!AcceptRow(row))
        return;
    RowChosen(row);
    // The code cell is read after RowChosen, so a derived dialog's hook runs before the window
    // closes.
    Choose(grdDispWindow->TextMatrix(row, CodeColumn()));
}
