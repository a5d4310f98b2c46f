/*
 * Looks up company accounts by name and lists them in a locked grid inside a fixed-size dialog.
 * The constructor builds the search row, the grid and the hint box, and wires Enter in the search
 * box and the search button to LoadCompany. It then runs Form_Load, which lays out the grid
 * columns before the first load, done while the search text is still empty. LoadCompany fetches
 * rows through ViewCompany on the current user's connection. It resets the grid to a header plus
 * one row, then grows it a row at a time as results are written. Both grid methods take their
 * column indices from CompanyColumn.
 */
#include "controls/frmCompanyViewing.h"

#include "controls/ctlGrid.h"
#include "controls/modCompanyAccounts.h"
#include "main/WorkstationState.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/Twips.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Grid column indices. colCount (4) sizes the width and header tables in InitializeGrid.
// LoadCompany never writes colMark.
enum CompanyColumn { colMark = 0, colAccountNum, colCompany, colClass, colCount };

} // namespace

frmCompanyViewing::frmCompanyViewing(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCompanyViewing"));
    setWindowTitle(QStringLiteral("Company Viewing"));

    // Controls and layout.
    lblLabel0 = ui::Named(new QLabel(QStringLiteral("Company Name")), QStringLiteral("lblLabel(0)"));
    lblLabel0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblLabel0->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    txtSearch = ui::Named(new QLineEdit, QStringLiteral("txtSearch"));
    lblLabel0->setBuddy(txtSearch);
    cmdSearch = ui::Named(new QPushButton, QStringLiteral("cmdSearch"));
    cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch->setToolTip(QStringLiteral("Search"));
    // Not auto-default, so this button never becomes the dialog's default and Enter is handled
    // only by the search box's key-press hook.
    cmdSearch->setAutoDefault(false);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(lblLabel0);
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(cmdSearch);

    grdCompany = ui::Named(new ctlGrid, QStringLiteral("grdCompany"));
    // The minimum width is the four column widths set in InitializeGrid (200+2000+4200+3500 twips)
    // plus 600 more, so all columns fit at once.
    grdCompany->setMinimumSize(ui::Twips(200 + 2000 + 4200 + 3500 + 600), ui::Twips(4500));

    auto *Shape1 = ui::Named(new QFrame, QStringLiteral("Shape1"));
    Shape1->setStyleSheet(
        QStringLiteral("#Shape1 { background: #FFFFE1; border: 1px solid gray; border-radius: 8px; }"));
    auto *Image2 = ui::Named(new QLabel, QStringLiteral("Image2"));
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Label3_2 = ui::Named(new QLabel(QStringLiteral("Initial loading displays top 500 records. To view company account, "
                                                   "type company name then press <ENTER>.")),
                         QStringLiteral("Label3(2)"));
    Label3_2->setTextFormat(Qt::PlainText);
    Label3_2->setWordWrap(true);
    auto *hint = new QHBoxLayout(Shape1);
    hint->addWidget(Image2);
    hint->addWidget(Label3_2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(grdCompany, 1);
    layout->addWidget(Shape1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Events.
    ui::OnKeyPress(txtSearch, [this](int &keyAscii) {
        // Enter (13) is cleared and starts a new search with the box's current text.
        if (keyAscii == 13) {
            keyAscii = 0;
            LoadCompany();
        }
    });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });

    // The first load happens before the dialog is shown, with the search box still empty.
    Form_Load();

    ui::CenterOnScreen(this);
}

void frmCompanyViewing::Form_Load()
{
    InitializeGrid();
    LoadCompany();
}

void frmCompanyViewing::cmdSearch_Click()
{
    LoadCompany();
}

void frmCompanyViewing::InitializeGrid()
{
    grdCompany->SetCols(colCount);
    // Two rows: the header row 0 and one data row, the smallest shape LoadCompany works from.
    grdCompany->SetRows(2);
    const qint16 widths[colCount] = {200, 2000, 4200, 3500};
    const char *headers[colCount] = {"", "ACCOUNT #", "ACCOUNT NAME", "CLASS"};
    for (qint16 col = 0; col < colCount; ++col) {
        grdCompany->SetColWidth(col, widths[col]);
        grdCompany->SetText(0, col, QString::fromLatin1(headers[col]));
    }
    // Every data column locked: the editor never opens and a row is chosen by clicking it.
    for (qint16 col = colAccountNum; col <= colClass; ++col)
        grdCompany->SetColumnLock(col, true);
}

void frmCompanyViewing::LoadCompany()
{
    QList<CompanyAccountRow> rows;
    // A failed search leaves an empty list behind its message rather than the program ending.
    ui::Attempt([&] { rows = ViewCompany(CurrentUserConnection(), txtSearch->text()); });

    // Cut back to the header plus one row before filling, so a shorter result leaves no rows from
    // the previous search.
    grdCompany->SetRows(2);
    if (rows.isEmpty()) {
        // Row 1's text is cleared column by column and row 1 is made current, leaving a single
        // empty row under the header.
        for (qint16 col = colAccountNum; col <= colClass; ++col)
            grdCompany->SetText(1, col, QString());
        grdCompany->SetRow(1);
        return;
    }
    for (int i = 0; i < rows.size(); ++i) {
        const auto row = qint16(i + 1);
        // The grid grows only when the next index falls outside it. For 3 results, row 1 exists
        // after the reset, row 2 needs SetRows(3) and row 3 needs SetRows(4).
        if (row >= grdCompany->Rows())
            grdCompany->SetRows(qint16(row + 1));
        grdCompany->SetText(row, colAccountNum, rows[i].AccountNum);
        grdCompany->SetText(row, colCompany, rows[i].Company);
        grdCompany->SetText(row, colClass, rows[i].Class);
    }
}
