/*
 * Adapts frmSearch's grid dialog to the voucher lists. Its overrides set the column widths, write
 * the total label and highlight row 1 after each fill, keep the title band at "Refund Vouchers"
 * whatever SearchCaption is, and give the search box's Down and Enter their own handling. Grid row
 * changes and the grid gaining the focus go through grdDispWindow_RowColChange, which stands aside
 * while the list is being run again after typing.
 */
#include "lookups/frmSearchVoucher.h"

#include "lookups/clsOR.h"

#include "platform/ui/FocusEvents.h"
#include "platform/ui/Grid.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

const QString TitleText = QStringLiteral("Refund Vouchers");

} // namespace

frmSearchVoucher &frmSearchVoucher::Instance()
{
    static QPointer<frmSearchVoucher> instance;
    if (!instance)
        instance = new frmSearchVoucher;
    return *instance;
}

frmSearchVoucher::frmSearchVoucher()
    : frmSearch(QStringLiteral("frmSearchVoucher"), QStringLiteral("Total Records:"))
{
    // Tool-window flags replace the base's; "Listing" is the caption only until Form_Load writes
    // SearchCaption.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Listing"));
    // Only lblSTitle shows in the title band, holding the fixed title.
    lblTitle->hide();
    // The voucher dialog has no "AutoSearch" box.
    chkAutoSearch->hide();
    lblSTitle->setText(TitleText);
    // Gaining the focus runs inside Guarded, so an exception from the row change it triggers
    // closes the dialog and reaches the caller of Show.
    ui::OnGotFocus(grdDispWindow, [this] { Guarded([this] { grdDispWindow_GotFocus(); }); });
    setFixedSize(ui::Twips(10350), ui::Twips(6870));
}

void frmSearchVoucher::Form_Load()
{
    frmSearch::Form_Load();
    // The base load wrote SearchCaption into both title labels; they are put back to the fixed
    // title, leaving SearchCaption only as the window caption.
    lblTitle->setText(TitleText);
    lblSTitle->setText(TitleText);
}

void frmSearchVoucher::SetColumnWidths()
{
    // Up to 11 widths are set, stopping at the grid's column count: a 5-column grid gets 200,
    // 1500, 4000, 1000 and 1500, and columns past the 11th keep their widths.
    const int widths[] = {200, 1500, 4000, 1000, 1500, 1500, 1500, 1500, 1500, 1500, 3000};
    for (int col = 0; col < 11 && col < grdDispWindow->Cols(); ++col)
        grdDispWindow->SetColWidth(col, widths[col]);
}

void frmSearchVoucher::ListFilled()
{
    if (DataRows() == 0) {
        // Nothing to choose until a later fill finds rows: the header and one blank row.
        grdDispWindow->SetRows(2);
        lblTotal->setText(QStringLiteral("0"));
    } else if (Query == clsOR::ListQuery() && DataRows() >= clsOR::ListPage) {
        // The fee receipts' list stops at its first page: the cashier narrows it by typing more of the number.
        lblTotal->setText(QString::number(DataRows()) +
                          QStringLiteral(" (the first by number: type more of the number to narrow the list)"));
    } else {
        lblTotal->setText(QString::number(DataRows()));
    }
    // The current row goes to the first data row, and its columns 1 to the last are selected so it
    // shows highlighted; with 11 columns that is (1,1) to (1,10), column 0 left out.
    grdDispWindow->SetRow(1);
    const int lastCol = grdDispWindow->Cols() - 1;
    // A grid with only column 0 gets no selection.
    if (lastCol >= 1) {
        const QItemSelection wholeRow(grdDispWindow->Model()->index(1, 1), grdDispWindow->Model()->index(1, lastCol));
        grdDispWindow->selectionModel()->select(wholeRow, QItemSelectionModel::ClearAndSelect);
    }
}

void frmSearchVoucher::grdDispWindow_RowColChange()
{
    // While the list runs again after typing, row changes are ignored, so the search box keeps
    // what was typed.
    if (m_requerying)
        return;
    // Clearing the typed flag first means any text the base handler writes into the search box is
    // not taken as typing, so Change does not run the list again.
    m_typed = false;
    frmSearch::grdDispWindow_RowColChange();
}

void frmSearchVoucher::grdDispWindow_GotFocus()
{
    // Moving into the grid, as Down from the search box does, runs the row-change work only while
    // Select is enabled, so an empty list is left alone.
    if (cmdSelect->isEnabled())
        grdDispWindow_RowColChange();
}

void frmSearchVoucher::txtSearchStr_KeyDown(int &keyCode, int)
{
    switch (keyCode) {
    case ui::vbKeyDown:
        grdDispWindow->setFocus();
        keyCode = 0;
        break;
    case ui::vbKeyReturn:
        keyCode = 0;
        if (cmdSelect->isEnabled())
            cmdSelect_Click();
        break;
    default:
        // Only a typed character (the key press) lists again.
        break;
    }
}

void frmSearchVoucher::cmdSelect_Click()
{
    const int row = grdDispWindow->Row();
    // Row 0 is the header; a disabled Select or a row below 1 leaves the dialog open.
    if (!cmdSelect->isEnabled() || row < 1)
        return;
    Choose(grdDispWindow->TextMatrix(row, CodeColumn()));
}
