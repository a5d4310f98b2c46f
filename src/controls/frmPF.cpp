/*
 * Shows a patient's professional fees in an editable grid, keeps a running total, and on Accept
 * hands the chosen fee lines to WorkstationState. The constructor builds the widgets and wires the
 * grid's ValidateEntry, Validate, AfterValidate and FocusEntry events to the handlers below. Show
 * runs Form_Load first, so each showing starts from a rebuilt grid, Valid false, and a ceiling
 * (m_actualPF) taken from the freshly loaded total. m_toAccept is shared by three handlers:
 * AfterValidate sets it, FocusEntry clears it, and Validate reads it to let the focus leave the
 * amount cell of the empty row.
 */
#include "controls/frmPF.h"

#include "controls/clsProfessionalFees.h"
#include "controls/ctlGrid.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace pf;

frmPF::frmPF(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPF"));
    setWindowTitle(QStringLiteral("Professional Fees"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    Frame1 = ui::Named(new QGroupBox, QStringLiteral("Frame1"));
    lblAdmission = ui::Named(new QLabel(QStringLiteral("Admission No.")), QStringLiteral("lblAdmission"));
    Label13 = ui::Named(new QLabel(QStringLiteral("Acct  No.")), QStringLiteral("Label13"));
    lblPatient = ui::Named(new QLabel(QStringLiteral("PAYOR")), QStringLiteral("lblPatient"));
    txtIDNum = ui::Named(new QLineEdit, QStringLiteral("txtIDNum"));
    txtAccountNum = ui::Named(new QLineEdit, QStringLiteral("txtAccountNum"));
    txtPatientName = ui::Named(new QLineEdit, QStringLiteral("txtPatientName"));
    Frame2 = ui::Named(new QGroupBox, QStringLiteral("Frame2"));
    grdEntry = ui::Named(new ctlGrid, QStringLiteral("grdEntry"));
    Label1 = ui::Named(new QLabel(QStringLiteral("Total PF")), QStringLiteral("Label1"));
    txtTotal = ui::Named(new QLineEdit, QStringLiteral("txtTotal"));
    cmdAccept = ui::Named(new QPushButton(QStringLiteral("Accept")), QStringLiteral("cmdAccept"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("Cancel")), QStringLiteral("cmdCancel"));
    // The total only ever comes from ComputePFTotal, never from typing.
    txtTotal->setReadOnly(true);
    txtTotal->setAlignment(Qt::AlignRight);
    // Neither button becomes a default button, so Enter in the boxes or the grid never presses
    // Accept or Cancel.
    cmdAccept->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    auto *header = new QGridLayout(Frame1);
    header->addWidget(lblAdmission, 0, 0);
    header->addWidget(txtIDNum, 0, 1);
    header->addWidget(Label13, 0, 2);
    header->addWidget(txtAccountNum, 0, 3);
    header->addWidget(lblPatient, 1, 0);
    header->addWidget(txtPatientName, 1, 1, 1, 3);
    auto *fees = new QVBoxLayout(Frame2);
    // The visible columns add up to 10000 twips (500 + 5000 + 1500 + 1000 × 3), inside this
    // minimum.
    grdEntry->setMinimumSize(ui::Twips(10600), ui::Twips(3000));
    fees->addWidget(grdEntry);
    auto *totalRow = new QHBoxLayout;
    totalRow->addStretch();
    totalRow->addWidget(Label1);
    totalRow->addWidget(txtTotal);
    txtTotal->setFixedWidth(ui::Twips(1800));
    fees->addLayout(totalRow);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAccept);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addLayout(buttons);

    // Show puts the focus in the account box, so the chain starts there; the read-only total comes
    // last.
    QWidget::setTabOrder(txtAccountNum, txtPatientName);
    QWidget::setTabOrder(txtPatientName, txtIDNum);
    QWidget::setTabOrder(txtIDNum, grdEntry);
    QWidget::setTabOrder(grdEntry, cmdAccept);
    QWidget::setTabOrder(cmdAccept, cmdCancel);
    QWidget::setTabOrder(cmdCancel, txtTotal);

    // Cancel can always be pressed, whatever the grid holds.
    ui::SetCausesValidation(cmdCancel, false);
    ui::OnValidate(grdEntry, [this](bool &cancel) { grdEntry_Validate(cancel); });
    connect(grdEntry, &ctlGrid::ValidateEntry, this, &frmPF::grdEntry_ValidateEntry);
    connect(grdEntry, &ctlGrid::AfterValidate, this, &frmPF::grdEntry_AfterValidate);
    // The pass to Accept set by AfterValidate lasts only until the grid takes an entry again.
    connect(grdEntry, &ctlGrid::FocusEntry, this, [this] { m_toAccept = false; });
    connect(cmdAccept, &QPushButton::clicked, this, &frmPF::cmdAccept_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPF::cmdCancel_Click);

    // The grid is laid out before the dialog's size is frozen below; Form_Load lays it out again
    // at each Show.
    InitPFGrid();
    ui::CenterOnScreen(this);
    setFixedSize(size());
}

void frmPF::Show()
{
    // Form_Load must run before the modal show, or the grid would still hold an earlier patient's
    // fees and Valid an earlier answer.
    Form_Load();
    txtAccountNum->setFocus();
    ui::ShowModal(this);
}

void frmPF::Form_Load()
{
    Valid = false;
    // The grid is rebuilt first, so rows from an earlier Show are dropped before the new items are
    // written.
    InitPFGrid();
    txtIDNum->setText(IDNum);
    txtAccountNum->setText(AccountNum);
    txtPatientName->setText(PatientName);
    LoadPFItems();
    ComputePFTotal();
    // The ceiling is parsed back from the formatted total, so it is exactly the figure the cashier
    // saw when the dialog opened.
    m_actualPF = text::Currency::FromText(txtTotal->text());
}

void frmPF::InitPFGrid()
{
    grdEntry->SetCols(ColumnCount);
    grdEntry->SetRows(2);
    grdEntry->RemoveRow(1);
    // DeptCode and ItemCode are 0 wide, so they are hidden but still hold each fee's codes;
    // AfterValidate uses DeptCode to tell a loaded fee from the empty row.
    const struct
    {
        qint16 col;
        const char *header;
        qint16 width;
    } columns[] = {
        {0, "", 500},
        {colDeptCode, "DeptCode", 0},
        {colItemCode, "ItemCode", 0},
        {colDescription, "Description", 5000},
        {colAmount, "Amount", 1500},
        {colTaxWithheld, "Tax W/Held?", 1000},
        {colTaxRate, "Tax Rate", 1000},
        {colWithheldTax, "WithHeld Tax", 1000},
    };
    for (const auto &column : columns) {
        grdEntry->SetText(0, column.col, QString::fromLatin1(column.header));
        grdEntry->SetColWidth(column.col, column.width);
    }
    // Only the descriptive columns are locked; the tax rate gets no filter and is checked by the
    // two validation handlers instead.
    grdEntry->SetColumnLock(colDeptCode, true);
    grdEntry->SetColumnLock(colItemCode, true);
    grdEntry->SetColumnLock(colDescription, true);
    grdEntry->SetColumnFilter(colAmount, 2);
    grdEntry->SetColumnFilter(colTaxWithheld, 1);
    grdEntry->SetColumnFilter(colWithheldTax, 2);
}

void frmPF::LoadPFItems()
{
    // Nothing here catches a database error; it passes through Form_Load and Show to their caller.
    const QList<PFItem> items = pf::LoadPFItems(WorkstationState::Instance().DBConnection, Query);
    // Row 1 already exists, so only later items grow the grid: 3 items give SetRows(3) and then
    // SetRows(4), filling rows 1 to 3.
    qint16 row = 1;
    for (const PFItem &item : items) {
        if (row > 1)
            grdEntry->SetRows(row + 1);
        grdEntry->SetText(row, colDeptCode, item.DeptCode);
        grdEntry->SetText(row, colItemCode, item.ItemCode);
        grdEntry->SetText(row, colDescription, item.Description);
        grdEntry->SetText(row, colAmount, item.Amount);
        grdEntry->SetText(row, colTaxWithheld, item.TaxWithheld);
        grdEntry->SetText(row, colTaxRate, item.TaxRate);
        grdEntry->SetText(row, colWithheldTax, item.WithheldTax);
        ++row;
    }
}

void frmPF::ComputePFTotal()
{
    // The total is summed from the grid's model, so it follows every cell that is committed.
    txtTotal->setText(text::FormatNumber(pf::ComputePFTotal(*grdEntry->Model())));
}

// A fee or a withheld tax that is a number but no plain amount (a third decimal, an exponent, beyond what money
// holds) is refused in its cell with the words of an amount that is not valid, the editor kept open with the text
// for correction; a tax rate only when it is beyond what a typed number may be, with the rate's own words.
void frmPF::grdEntry_ValidateEntry(bool &Cancel)
{
    // A tax rate that is not numeric at all passes here; grdEntry_Validate refuses it with the
    // same words.
    const QString typed = text::Trim(grdEntry->TextEntry());
    const qint16 col = grdEntry->Col();
    if ((col == colAmount || col == colWithheldTax) && text::IsRefusedAmount(typed)) {
        ui::MsgBox(QStringLiteral("Amount entered is not a valid number."), ui::vbExclamation);
        Cancel = true;
    } else if (col == colTaxRate && text::IsNumeric(typed) && !text::IsTypedNumber(typed)) {
        ui::MsgBox(QStringLiteral("Invalid entry for withholding tax."), ui::vbExclamation + ui::vbOKOnly);
        Cancel = true;
    }
}

void frmPF::grdEntry_AfterValidate()
{
    // Only an amount edit changes the total.
    if (grdEntry->Col() != colAmount)
        return;
    // A row with a department code is a loaded fee; the total is recomputed and the focus stays in
    // the grid.
    if (!grdEntry->GetText(grdEntry->Row(), colDeptCode).isEmpty()) {
        ComputePFTotal();
        return;
    }
    // An amount on the empty row past the last fee: on to Accept (the row never reaches the receipt).
    m_toAccept = true;
    cmdAccept->setFocus();
}

void frmPF::grdEntry_Validate(bool &Cancel)
{
    const qint16 row = grdEntry->Row();
    const qint16 col = grdEntry->Col();
    // On the empty row, leaving the amount cell is refused unless AfterValidate has just cleared
    // the way to Accept.
    if (col == colAmount && grdEntry->GetText(row, colDeptCode).isEmpty()) {
        if (!m_toAccept)
            Cancel = true;
        return;
    }
    if (col == colTaxRate) {
        bool ok = false;
        // A typed rate must parse as a number and be at most 100: "100" is accepted, "150" is
        // refused with the critical message.
        const double rate = text::ToNumber(text::Trim(grdEntry->TextEntry()), &ok);
        if (!ok) {
            ui::MsgBox(QStringLiteral("Invalid entry for withholding tax."), ui::vbExclamation + ui::vbOKOnly);
            Cancel = true;
        } else if (rate > 100) {
            ui::MsgBox(QStringLiteral("Withholding tax must not be greater than 100!"), ui::vbCritical + ui::vbOKOnly);
            Cancel = true;
        }
    }
}

void frmPF::cmdAccept_Click()
{
    // The lines and the check come from the grid as it stands; a refusal returns with the dialog
    // still open and Valid still false.
    const QList<PFLine> lines = pf::BuildPFLines(*grdEntry->Model());
    switch (pf::CheckAccept(lines, m_actualPF)) {
    case AcceptRefusal::AboveActualPF:
        ui::MsgBox(
            QStringLiteral(
                "The total amount is greater than the actual PF.\r\nPlease verify your entry before proceeding!"),
            ui::vbCritical + ui::vbOKOnly, QStringLiteral("Important!"));
        return;
    case AcceptRefusal::RateAbove100:
        ui::MsgBox(QStringLiteral("Withholding tax must not be greater than 100!"), ui::vbCritical + ui::vbOKOnly);
        return;
    case AcceptRefusal::None: break;
    }
    // PFLines is replaced only after both checks pass, before Valid is set and the dialog closes.
    WorkstationState::Instance().PFLines = lines;
    Valid = true;
    accept();
}

void frmPF::cmdCancel_Click()
{
    Valid = false;
    // This calls the base reject directly, because the overridden reject calls this method and
    // would otherwise recurse.
    QDialog::reject();
}

void frmPF::reject()
{
    // Escape and the close box: as Cancel.
    cmdCancel_Click();
}
