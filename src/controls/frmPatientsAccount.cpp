/*
 * Lets the cashier pick one of a patient's company accounts from a read-only grid. The list is
 * loaded only on the first show of the object, by which point the caller has set AdmissionNum.
 * SELECT copies the current row's account number into m_accountNum and accepts. Form_Load first
 * empties that number, so any other way of closing returns nothing.
 */
#include "controls/frmPatientsAccount.h"

#include "controls/ctlGrid.h"
#include "controls/modCompanyAccounts.h"
#include "main/WorkstationState.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/Twips.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum AccountColumn { accountColMark = 0, accountColAccountNum, accountColCompany, accountColCount };

} // namespace

frmPatientsAccount::frmPatientsAccount(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPatientsAccount"));
    setWindowTitle(QStringLiteral("Patient's Company Account"));

    // Controls and layout.
    grdCompanyAccount = ui::Named(new ctlGrid, QStringLiteral("grdCompanyAccount"));
    // The minimum width is the three column widths plus 600 twips.
    grdCompanyAccount->setMinimumSize(ui::Twips(500 + 2000 + 5500 + 600), ui::Twips(3000));
    cmdSelect = ui::Named(new QPushButton(QStringLiteral("SELECT")), QStringLiteral("cmdSelect"));
    cmdSelect->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grdCompanyAccount, 1);
    layout->addLayout(buttons);
    // The dialog takes the size its layout needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Events.
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
}

// The dialog loads when it is shown, once the caller has set AdmissionNum.
void frmPatientsAccount::showEvent(QShowEvent *event)
{
    // Only the first show loads; showing the same object again keeps its list, even if
    // AdmissionNum has changed.
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void frmPatientsAccount::Form_Load()
{
    // Only SELECT hands an account back: a dialog closed any other way never returns an earlier patient's.
    m_accountNum.clear();
    InitializeGrid();
    LoadData();
}

void frmPatientsAccount::InitializeGrid()
{
    grdCompanyAccount->SetCols(accountColCount);
    grdCompanyAccount->SetRows(2);
    const qint16 widths[accountColCount] = {500, 2000, 5500};
    const char *headers[accountColCount] = {"", "Account #", "Account Name"};
    for (qint16 col = 0; col < accountColCount; ++col) {
        grdCompanyAccount->SetColWidth(col, widths[col]);
        grdCompanyAccount->SetText(0, col, QString::fromLatin1(headers[col]));
        // Every column locked: the editor never opens and a row is chosen by clicking it.
        grdCompanyAccount->SetColumnLock(col, true);
    }
}

void frmPatientsAccount::LoadData()
{
    QList<CompanyAccountRow> rows;
    // If the load fails inside Attempt, rows stays empty and the grid shows one blank row.
    ui::Attempt([&] { rows = LoadPatientMultipleAccount(CurrentUserConnection(), m_admissionNum); });

    // The grid goes back to a header and one row before it is filled.
    grdCompanyAccount->SetRows(2);
    if (rows.isEmpty()) {
        grdCompanyAccount->SetText(1, accountColAccountNum, QString());
        grdCompanyAccount->SetText(1, accountColCompany, QString());
        grdCompanyAccount->SetRow(1);
        return;
    }
    for (int i = 0; i < rows.size(); ++i) {
        const auto row = qint16(i + 1);
        // Rows grow only as needed: 3 accounts fill rows 1 to 3 and leave Rows at 4.
        if (row >= grdCompanyAccount->Rows())
            grdCompanyAccount->SetRows(qint16(row + 1));
        grdCompanyAccount->SetText(row, accountColAccountNum, rows[i].AccountNum);
        grdCompanyAccount->SetText(row, accountColCompany, rows[i].Company);
    }
}

void frmPatientsAccount::cmdSelect_Click()
{
    // On the blank row this reads an empty text, so the dialog is accepted with an empty
    // AccountNum.
    m_accountNum = grdCompanyAccount->GetText(grdCompanyAccount->Row(), accountColAccountNum);
    accept();
}
