/*
 * Edits, saves and prints the cash position of one report date. Load fills the boxes from
 * LoadCashPosition(ReportDate) and shows the net cash the loaded position gives. When focus leaves
 * the balance or cheque box with a valid amount, that box is reformatted and the net cash is
 * recomputed from the three amount boxes. Save rebuilds a CashPosition from every box and saves it
 * with the net cash as displayed. It then prints the report for the same date and closes with
 * accept. Wherever BoxAmount reads a box, a text that is no money amount counts as 0, so such a
 * text never reaches the arithmetic.
 */
#include "summaries/frmCashPosition.h"

#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "summaries/modSummaries.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Creates a right-aligned amount box under the given object name; its money checks are attached
// separately in the constructor.
QLineEdit *AmountBox(const QString &name)
{
    auto *box = ui::Named(new QLineEdit, name);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QPlainTextEdit *NotesBox(const QString &name)
{
    auto *box = ui::Named(new QPlainTextEdit, name);
    box->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

// A box's amount: its numeric value, 0 for a text that is no number (or one beyond what money holds, which the
// boxes' checks refuse).
text::Currency BoxAmount(const QLineEdit *box)
{
    // The text is tested before FromText sees it. Example: "12.50" gives 12.50, while "abc" fails
    // IsMoneyAmount and gives a default Currency.
    return text::IsMoneyAmount(box->text()) ? text::Currency::FromText(box->text()) : text::Currency();
}

} // namespace

frmCashPosition::frmCashPosition(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCashPosition"));
    setWindowTitle(QStringLiteral("Cash Position Report"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    txtBalance = AmountBox(QStringLiteral("txtBalance"));
    txtReceiptSeries = ui::Named(new QLineEdit, QStringLiteral("txtReceiptSeries"));
    txtReceiptAmount = AmountBox(QStringLiteral("txtReceiptAmount"));
    txtReceiptNotes = NotesBox(QStringLiteral("txtReceiptNotes"));
    txtCheckSeries = ui::Named(new QLineEdit, QStringLiteral("txtCheckSeries"));
    txtCheckAmount = AmountBox(QStringLiteral("txtCheckAmount"));
    txtNotes = NotesBox(QStringLiteral("txtNotes"));
    txtNetCash = AmountBox(QStringLiteral("txtNetCash"));
    // Net cash is derived, not typed. The box is disabled, and only Form_Load and ComputeNetCash
    // write it.
    txtNetCash->setEnabled(false);
    cmdSave = ui::Named(new QPushButton(QStringLiteral("&Save && Print")), QStringLiteral("cmdSave"));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("Close")), QStringLiteral("cmdClose"));
    // With auto-default off, Enter in a box does not press Save or Close. EnterAsTab below makes
    // Enter move to the next field instead.
    cmdSave->setAutoDefault(false);
    cmdClose->setAutoDefault(false);

    auto *grid = new QGridLayout;
    grid->addWidget(ui::Caption(QStringLiteral("Forwarded Balance"), QStringLiteral("lblBalance"), this), 0, 0);
    grid->addWidget(txtBalance, 0, 2);
    grid->addWidget(ui::Caption(QStringLiteral("ADD: RECEIPT"), QStringLiteral("lblReceipt"), this), 1, 0);
    grid->addWidget(txtReceiptSeries, 1, 1);
    grid->addWidget(txtReceiptAmount, 1, 2);
    auto *receiptNotes = ui::Named(new QGroupBox(QStringLiteral("Receipt Notes")), QStringLiteral("fraReceiptNotes"));
    (new QVBoxLayout(receiptNotes))->addWidget(txtReceiptNotes);
    grid->addWidget(receiptNotes, 2, 0, 1, 3);
    grid->addWidget(ui::Caption(QStringLiteral("LESS: DISBURSEMENTS"), QStringLiteral("lblDisbursements"), this), 3, 0);
    grid->addWidget(ui::Caption(QStringLiteral("CHECK NOS."), QStringLiteral("lblCheckNos"), this), 4, 0);
    grid->addWidget(txtCheckSeries, 4, 1);
    grid->addWidget(txtCheckAmount, 4, 2);
    grid->addWidget(ui::Caption(QStringLiteral("NET CASH"), QStringLiteral("lblNetCash"), this), 5, 0);
    grid->addWidget(txtNetCash, 5, 2);
    auto *notes = ui::Named(new QGroupBox(QStringLiteral("Note")), QStringLiteral("fraNote"));
    (new QVBoxLayout(notes))->addWidget(txtNotes);
    grid->addWidget(notes, 6, 0, 1, 3);
    // Only the series column stretches, so the amount column keeps its width as the window widens.
    grid->setColumnStretch(1, 1);
    txtReceiptSeries->setMinimumWidth(220);
    txtCheckSeries->setMinimumWidth(220);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ui::ButtonRow({cmdSave, cmdClose}));

    // Only these two boxes get the validate handler. Leaving either with a valid amount reformats
    // it and refreshes the net cash; an invalid text shows the message and cancels the move.
    for (QLineEdit *box : {txtBalance, txtCheckAmount}) {
        ui::MarkMoneyBox(box, QStringLiteral("Invalid entry!"));
        ui::OnValidate(box, [this, box](bool &cancel) { AmountBox_Validate(box, cancel); });
        ui::EnterAsTab(box);
    }
    // The receipt amount has no check of its own (a text that is no number counts 0), but a number that is no plain
    // amount of money is refused under the box's caption.
    ui::MoneyBox(txtReceiptAmount, QStringLiteral("Invalid entry for ADD: RECEIPT."));
    ui::EnterAsTab(txtCheckSeries);
    // Clicking Close does not validate the focused box, so an invalid amount never keeps the user
    // from leaving.
    ui::SetCausesValidation(cmdClose, false);
    ui::OnClick(cmdSave, [this] { cmdSave_Click(); });
    ui::OnClick(cmdClose, [this] { cmdClose_Click(); });
}

// The constructor does not load, so this call must come after ReportDate is set. Form_Load runs
// inside ui::Attempt under the window title.
void frmCashPosition::Load()
{
    ui::Attempt([&] { Form_Load(); }, windowTitle());
}

void frmCashPosition::Form_Load()
{
    const CashPosition position = LoadCashPosition(ReportDate);
    txtBalance->setText(text::FormatNumber(position.Balance));
    txtReceiptSeries->setText(position.ReceiptSeries);
    txtReceiptAmount->setText(text::FormatNumber(position.ReceiptAmount));
    txtReceiptNotes->setPlainText(position.ReceiptNotes);
    txtCheckSeries->setText(position.CheckSeries);
    txtCheckAmount->setText(text::FormatNumber(position.CheckAmount));
    txtNotes->setPlainText(position.Notes);
    // The net cash shown comes from the loaded position, not from the boxes, so it matches what
    // was read before any box is validated.
    txtNetCash->setText(text::FormatNumber(position.NetCash()));
}

void frmCashPosition::ComputeNetCash()
{
    // Only the three amounts are filled; the series and notes stay at their defaults.
    CashPosition position;
    position.Balance = BoxAmount(txtBalance);
    position.ReceiptAmount = BoxAmount(txtReceiptAmount);
    position.CheckAmount = BoxAmount(txtCheckAmount);
    txtNetCash->setText(text::FormatNumber(position.NetCash()));
}

void frmCashPosition::AmountBox_Validate(QLineEdit *box, bool &cancel)
{
    // A number beyond what an amount box takes is no valid entry either: money could not hold it.
    if (!text::IsMoneyAmount(box->text())) {
        ui::MsgBox(QStringLiteral("Invalid entry!"), ui::vbExclamation);
        cancel = true;
        return;
    }
    // The text is rewritten through FormatNumber, so a typed "1500" shows in the same number
    // format Form_Load uses. The net cash then follows the new value.
    box->setText(text::FormatNumber(BoxAmount(box)));
    ComputeNetCash();
}

void frmCashPosition::cmdSave_Click()
{
    // When any marked money box fails its check, this returns before anything is built, so nothing
    // is saved.
    if (!ui::MoneyBoxesPass(this))
        return;
    CashPosition position;
    position.Balance = BoxAmount(txtBalance);
    position.ReceiptSeries = txtReceiptSeries->text();
    position.ReceiptAmount = BoxAmount(txtReceiptAmount);
    position.ReceiptNotes = txtReceiptNotes->toPlainText();
    position.CheckSeries = txtCheckSeries->text();
    position.CheckAmount = BoxAmount(txtCheckAmount);
    position.Notes = txtNotes->toPlainText();
    // The net cash saved is the displayed box read back through BoxAmount, not recomputed here. If
    // the save fails, the window stays open and nothing is printed.
    if (!ui::Attempt([&] { SaveCashPosition(CashPositionSaveCommand(ReportDate, position, BoxAmount(txtNetCash))); },
                     windowTitle()))
        return;
    // The print's result is not checked. The position is already saved, so the window closes
    // either way.
    ui::Attempt([&] { PrintCashPosition(); }, windowTitle());
    accept();
}

void frmCashPosition::PrintCashPosition()
{
    ShowCashierReport(QStringLiteral("ReportCashPosition.rpt"), {{QStringLiteral("@REPORTDATE"), ReportDate}},
                      QStringLiteral("Cash Position Report"));
}

void frmCashPosition::cmdClose_Click()
{
    reject();
}
