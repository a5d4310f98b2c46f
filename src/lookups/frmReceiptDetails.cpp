/*
 * Adapts the shared search dialog to one receipt's lines. The constructor sets the titles, locks
 * the search box and stops typing from listing again. The hooks set seven column widths and
 * reformat the amount columns after each fill.
 */
#include "lookups/frmReceiptDetails.h"

#include "platform/text/Conversions.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

frmReceiptDetails &frmReceiptDetails::Instance()
{
    // The QPointer turns null if the window is destroyed, so the next call builds a fresh one.
    static QPointer<frmReceiptDetails> instance;
    if (!instance)
        instance = new frmReceiptDetails;
    return *instance;
}

frmReceiptDetails::frmReceiptDetails()
    : frmSearch(QStringLiteral("frmReceiptDetails"), QStringLiteral("Total Patients Listed:"))
{
    lblTitle->setText(QStringLiteral("Receipt Details "));
    lblSTitle->setText(QStringLiteral("Receipt Details "));
    // The box only shows the current line: no typing, no upper case, no listing again.
    txtSearchStr->setReadOnly(true);
    m_searchBoxLists = false;
    setFixedSize(ui::Twips(11025), ui::Twips(6870));
}

void frmReceiptDetails::SetColumnWidths()
{
    // Width 0 hides column 1, the line key that Select hands back.
    const int widths[] = {200, 0, 1500, 4150, 1000, 1000, 1000};
    for (int col = 0; col < 7 && col < grdDispWindow->Cols(); ++col)
        grdDispWindow->SetColWidth(col, widths[col]);
}

void frmReceiptDetails::ListFilled()
{
    for (int row = 1; row <= DataRows(); ++row) {
        for (int col = 4; col <= 6 && col < grdDispWindow->Cols(); ++col) {
            const QString cell = grdDispWindow->TextMatrix(row, col);
            // Only numeric cells are reformatted, so "1500" is rewritten while blank or text cells
            // stay as they are.
            if (text::IsNumeric(cell))
                grdDispWindow->SetTextMatrix(row, col, text::FormatNumber(text::Currency::FromText(cell)));
        }
    }
}
