/*
 * Adapts the shared search dialog to assessments. The constructor adds a red-star "ER PATIENT"
 * legend and fixes the window size. The overridden hooks set the column widths, write the row
 * count into the total label after each fill, refuse a row whose list column 4 is blank, and keep
 * list column 1 of an accepted row. frmSearch::cmdSelect_Click calls AcceptRow, then RowChosen,
 * then Choose, so m_revenueCode changes only for an accepted row.
 */
#include "lookups/frmAssess.h"

#include "platform/text/Conversions.h"
#include "platform/ui/Grid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

frmAssess &frmAssess::Instance()
{
    // The QPointer turns null once the window is destroyed, so a later call builds a new window
    // instead of returning a dangling reference.
    static QPointer<frmAssess> instance;
    if (!instance)
        instance = new frmAssess;
    return *instance;
}

frmAssess::frmAssess()
    : frmSearch(QStringLiteral("frmAssess"), QStringLiteral("Total Records Listed:"))
{
    auto *star = new QLabel(QStringLiteral("*"));
    star->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // clang-format off
    auto *legend = new QHBoxLayout(m_legendRow);
    legend->setContentsMargins(0, 0, 0, 0);
    // The stretch pushes the star and its caption to the right end of the row.
    legend->addStretch(1);
    legend->addWidget(star);
    legend->addWidget(new QLabel(QStringLiteral("ER PATIENT")));
    setFixedSize(ui::Twips(11610), ui::Twips(7140));
    // clang-format on
}

QString frmAssess::NoRevenueCodeMessage()
{
    return QStringLiteral("Can't process assessments with no revenue code.\r\nPlease consult EDP!");
}

void frmAssess::SetColumnWidths()
{
    // Columns 2 and 4 keep the grid's default width.
    const struct
    {
        int col;
        int twips;
    } widths[] = {{0, 200}, {1, 0}, {3, 3000}, {5, 3000}, {6, 1500}};
    for (const auto &width : widths) {
        // Entries beyond the grid's column count are skipped: with 5 columns, the entries for
        // columns 5 and 6 are ignored. Width 0 hides column 1, the revenue code.
        if (width.col < grdDispWindow->Cols())
            grdDispWindow->SetColWidth(width.col, width.twips);
    }
}

void frmAssess::ListFilled()
{
    lblTotal->setText(QString::number(DataRows()));
}

bool frmAssess::AcceptRow(int row)
{
    // Trimming makes a cell of only spaces count as blank, so such a row is refused too.
    if (!text::Trim(grdDispWindow->TextMatrix(row, 4)).isEmpty())
        return true;
    ui::MsgBox(NoRevenueCodeMessage(), ui::vbCritical);
    Refuse();
    // Returning false stops cmdSelect_Click before RowChosen and Choose, so the dialog stays open
    // and the revenue code keeps its old value.
    return false;
}

void frmAssess::RowChosen(int row)
{
    // Column 1 is read here because Choose hands back only CodeColumn, which is column 2.
    m_revenueCode = grdDispWindow->TextMatrix(row, 1);
}
