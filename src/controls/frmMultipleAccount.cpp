/*
 * Lays out a resizable dialog with a four-column account grid above a right-aligned SELECT button.
 * The constructor ends by running Form_Load, which only prepares the grid's columns and header row
 * through InitGrid.
 */
#include "controls/frmMultipleAccount.h"

#include "platform/ui/FormRow.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Twips.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmMultipleAccount::frmMultipleAccount(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMultipleAccount"));
    setWindowTitle(QStringLiteral("Form1"));
    setSizeGripEnabled(true);

    // Controls and layout.
    grdAccount = ui::Named(new ui::Grid, QStringLiteral("grdAccount"));
    // The minimum width is the visible column widths in twips (1500+3000+2000) plus 600. Column 0
    // has width 0 and adds nothing.
    grdAccount->setMinimumSize(ui::Twips(1500 + 3000 + 2000 + 600), ui::Twips(3000));
    cmdSelect = ui::Named(new QPushButton(QStringLiteral("SELECT")), QStringLiteral("cmdSelect"));
    cmdSelect->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grdAccount, 1);
    layout->addLayout(buttons);

    Form_Load();
}

void frmMultipleAccount::Form_Load()
{
    InitGrid();
}

void frmMultipleAccount::InitGrid()
{
    grdAccount->SetCols(4);
    // Columns 0 and 1 and row 0 are set fixed. Column 0 gets width 0 below, so it takes no space.
    grdAccount->SetFixedCols(2);
    grdAccount->SetFixedRows(1);
    const int widths[] = {0, 1500, 3000, 2000};
    const char *headers[] = {"", "Acct. #", "Company Name", "Balance"};
    for (int col = 0; col < 4; ++col) {
        grdAccount->SetColWidth(col, widths[col]);
        grdAccount->SetTextMatrix(0, col, QString::fromLatin1(headers[col]));
    }
}
