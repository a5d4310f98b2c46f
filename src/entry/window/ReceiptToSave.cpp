#include "entry/window/ReceiptToSave.h"

#include "entry/window/EntryControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "platform/ui/GridModel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

namespace {

bool Chosen(const QRadioButton *option)
{
    return option && option->isChecked();
}

QDate DateOf(const QDateEdit *box)
{
    return box ? box->date() : QDate();
}

} // namespace

GridCells::GridCells(const ui::GridModel &grid)
{
    m_rows.reserve(grid.Rows());
    for (int row = 0; row < grid.Rows(); ++row) {
        QStringList cells;
        cells.reserve(grid.Cols());
        for (int col = 0; col < grid.Cols(); ++col)
            cells.append(grid.TextMatrix(row, col));
        m_rows.append(cells);
    }
}

QString GridCells::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= m_rows[row].size())
        return QString();
    return m_rows[row][col];
}

void GridCells::SetRows(int rows)
{
    m_rows.resize(qMax(rows, 0));
}

void GridCells::SetTextMatrix(int row, int col, const QString &text)
{
    if (row < 0 || col < 0)
        return;
    if (row >= m_rows.size())
        SetRows(row + 1);
    QStringList &cells = m_rows[row];
    while (cells.size() <= col)
        cells.append(QString());
    cells[col] = text;
}

entry::ReceiptType ReceiptToSave::Type() const
{
    if (VatChosen)
        return entry::ReceiptType::Vat;
    if (VarminaChosen)
        return entry::ReceiptType::Varmina;
    return entry::ReceiptType::NonVat;
}

SaveAnswers SaveAnswersOf(const ReceiptToSave &receipt)
{
    SaveAnswers answers;
    answers.PatientHospnum = receipt.PatientHospnum;
    answers.PatientAddress = receipt.PatientAddress;
    answers.LoyaltyCard = receipt.LoyaltyCard;
    return answers;
}

ReceiptToSave ReadReceiptToSave(const frmReceiptEntry &window)
{
    using entry::TextOf;
    const clsReceiptEntry &engine = window.Engine();
    ReceiptToSave r;
    r.Kind = window.Kind();
    r.LineCols = engine.LineCols();
    r.Caption = window.windowTitle();

    r.PaymentCode = TextOf(window.cboPaymentCode);
    r.RefNum = TextOf(window.txtRefNum);
    r.PayorName = TextOf(window.txtPatientName);
    r.IDNum = TextOf(window.txtIDNum);
    r.AccountNum = TextOf(window.txtAccountNum);
    r.AccountName = TextOf(window.txtAccountName);
    r.TransCode = TextOf(window.txtTransCode);
    r.Particulars = TextOf(window.txtParticulars);
    r.TotalAmount = TextOf(window.txtTotalAmount);
    r.CashAmount = TextOf(window.txtCashAmount);
    r.CashTendered = TextOf(window.txtCashTendered);
    r.CheckAmount = TextOf(window.txtCheckAmount);
    r.CheckNum = TextOf(window.txtCheckNum);
    r.CheckDate = DateOf(window.dtpCheckDate);
    r.DraweeBank = TextOf(window.txtDraweeBank);
    r.Bank = TextOf(window.cboBank);
    r.Card = TextOf(window.cboCard);
    r.CardAmount = TextOf(window.txtCardAmount);
    r.CardDate = DateOf(window.dtpCardDate);
    r.Approval = TextOf(window.txtApproval);
    r.VatChosen = Chosen(window.optVat);
    r.NonVatChosen = Chosen(window.optNonVat);
    r.VarminaChosen = Chosen(window.optVarmina);

    r.Lines = GridCells(engine.grdSlips);
    r.Items = GridCells(engine.grdPentry);
    r.AppliedTRs = GridCells(engine.grdTR);

    r.PatientRoomID = engine.PatientRoomID;
    r.PatientHospnum = engine.PatientHospnum;
    r.PatientAddress = engine.PatientAddress;
    r.PatientDcrDate = engine.PatientDcrDate;
    r.CompanyAddress = engine.CompanyAddress;
    r.DepositTypeCode = engine.DepositTypeCode;
    r.LineDrCr = engine.LineDrCr;
    r.DiscountClassCode = engine.DiscountClassCode;
    r.OverDepositPFORNumber = engine.OverDepositPFORNumber;
    r.RegisteredCashPayer = engine.RegisteredCashPayer;
    r.LoadedSlip = engine.LoadedSlip;
    r.LoyaltyCard = engine.ReceiptLoyaltyCard;
    return r;
}
