#include "controls/frmPatientsAccount.h"

#include "controls/modCompanyAccounts.h"
#include "main/WorkstationState.h"
#include "platform/db/DbError.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/Grid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum AccountColumn { colMark = 0, colAccountNum, colCompany, colCount };

} // namespace

frmPatientsAccount::frmPatientsAccount(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPatientsAccount"));
    setWindowTitle(QStringLiteral("Patient's Company Account"));

    // Controls and layout.
    grdCompanyAccount = ui::Named(new ui::Grid, QStringLiteral("grdCompanyAccount"));
    grdCompanyAccount->setMinimumSize(ui::Twips(500 + 2000 + 5500 + 600), ui::Twips(3000));
    cmdSelect = ui::Named(new QPushButton(QStringLiteral("SELECT")), QStringLiteral("cmdSelect"));
    cmdSelect->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grdCompanyAccount, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Events.
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
}

// The dialog loads when it is shown, once the caller has set AdmissionNum.
void frmPatientsAccount::showEvent(QShowEvent *event)
{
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
    grdCompanyAccount->SetCols(colCount);
    grdCompanyAccount->SetFixedCols(1);
    grdCompanyAccount->SetRows(2);
    grdCompanyAccount->SetFixedRows(1);
    const int widths[colCount] = {500, 2000, 5500};
    const char *headers[colCount] = {"", "Account #", "Account Name"};
    for (int col = 0; col < colCount; ++col) {
        grdCompanyAccount->SetColWidth(col, widths[col]);
        grdCompanyAccount->SetTextMatrix(0, col, QString::fromLatin1(headers[col]));
    }
}

void frmPatientsAccount::LoadData()
{
    QList<CompanyAccountRow> rows;
    try {
        rows = LoadPatientMultipleAccount(CurrentUserConnection(), m_admissionNum);
    } catch (const db::DbError &error) {
        ui::MsgBox(error.Description, ui::vbCritical);
    }

    grdCompanyAccount->SetRows(2);
    if (rows.isEmpty()) {
        grdCompanyAccount->SetTextMatrix(1, colAccountNum, QString());
        grdCompanyAccount->SetTextMatrix(1, colCompany, QString());
        grdCompanyAccount->SetRow(1);
        return;
    }
    for (int i = 0; i < rows.size(); ++i) {
        const int row = i + 1;
        if (row >= grdCompanyAccount->Rows())
            grdCompanyAccount->SetRows(row + 1);
        grdCompanyAccount->SetTextMatrix(row, colAccountNum, rows[i].AccountNum);
        grdCompanyAccount->SetTextMatrix(row, colCompany, rows[i].Company);
    }
}

void frmPatientsAccount::cmdSelect_Click()
{
    m_accountNum = grdCompanyAccount->TextMatrix(grdCompanyAccount->Row(), colAccountNum);
    accept();
}
