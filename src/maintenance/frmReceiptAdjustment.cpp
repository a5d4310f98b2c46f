/*
 * Refunds single items of one receipt. The cashier types a receipt number, which is checked into a
 * clsOfficialReceipt and, once accepted, fills the read-only header. Item lines are then picked
 * one grid row at a time through a floating entry box, and Save posts the refund. m_acceptedNumber
 * and m_acceptedPayMode hold the receipt that the grid's rows belong to, so the pick, the total
 * and the posting all use that receipt rather than whatever the number box now shows. Accepting a
 * different receipt empties the grid, and Save closes the dialog only after a posting that is
 * neither refused nor failed.
 */
#include "maintenance/frmReceiptAdjustment.h"

#include "main/HospitalLookups.h"
#include "main/WorkstationState.h"
#include "main/modLockedReads.h"
#include "main/modReceiptLineBalance.h"
#include "maintenance/modReceiptAdjustment.h"
#include "maintenance/modReceiptDetails.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowKit.h"
#include "printing/clsOfficialReceipt.h"
#include "printing/clsReceiptDetails.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <exception>

namespace RC = adjustment::RefundCol;

frmReceiptAdjustment::frmReceiptAdjustment(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReceiptAdjustment"));
    setWindowTitle(QStringLiteral("Receipt Adjustment"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    // Controls.
    txtRefNum = ui::Named(new QLineEdit, QStringLiteral("txtRefNum"));
    txtPaymentFrom = ui::Named(new QLineEdit, QStringLiteral("txtPaymentFrom"));
    txtCutOffDate = ui::Named(new QLineEdit, QStringLiteral("txtCutOffDate"));
    txtTransDate = ui::Named(new QLineEdit, QStringLiteral("txtTransDate"));
    txtUserID = ui::Named(new QLineEdit, QStringLiteral("txtUserID"));
    txtCashierName = ui::Named(new QLineEdit, QStringLiteral("txtCashierName"));
    txtPrincipalOR = ui::Named(new QLineEdit, QStringLiteral("txtPrincipalOR"));
    txtAmount = ui::Named(new QLineEdit, QStringLiteral("txtAmount"));
    txtAmount->setAlignment(Qt::AlignRight);
    // Only the receipt number and the floating entry box take typing; the header boxes and the
    // refund total are filled by code.
    for (QLineEdit *box :
         {txtPaymentFrom, txtCutOffDate, txtTransDate, txtUserID, txtCashierName, txtPrincipalOR, txtAmount})
        box->setReadOnly(true);
    flexDetails = ui::Named(new ui::Grid, QStringLiteral("flexDetails"));
    // The grid is never edited directly: txtEntry, laid over the current cell, takes the keys
    // instead.
    flexDetails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexDetails->setMinimumSize(ui::Twips(10000), ui::Twips(3000));
    txtRefund = ui::Named(new QLineEdit(QStringLiteral("0.00")), QStringLiteral("txtRefund"));
    txtRefund->setAlignment(Qt::AlignRight);
    txtRefund->setReadOnly(true);
    lblReminder = ui::Caption(QStringLiteral("Press F1 to show list of items."), QStringLiteral("lblReminder"));
    cmdRemove = ui::Named(new QPushButton(QStringLiteral("&Remove Line")), QStringLiteral("cmdRemove"));
    cmdSave = ui::Named(new QPushButton(QStringLiteral("&Save Changes")), QStringLiteral("cmdSave"));
    cmdIgnore = ui::Named(new QPushButton(QStringLiteral("&Ignore Changes")), QStringLiteral("cmdIgnore"));
    for (QPushButton *button : {cmdRemove, cmdSave, cmdIgnore})
        button->setAutoDefault(false);

    // Layout.
    // clang-format off
    auto *header = new QGridLayout;
    ui::PlaceLabelled(header, 0, 0, ui::Caption(QStringLiteral("Receipt #"), QStringLiteral("lblRefNum")), txtRefNum);
    header->addWidget(txtPaymentFrom, 0, 2, 1, 4);
    ui::PlaceLabelled(header, 1, 0, ui::Caption(QStringLiteral("Collection Date:"), QStringLiteral("lblCutOffDate")), txtCutOffDate);
    ui::PlaceLabelled(header, 1, 2, ui::Caption(QStringLiteral("Date Encoded:"), QStringLiteral("lblTransDate")), txtTransDate);
    ui::PlaceLabelled(header, 1, 4, ui::Caption(QStringLiteral("Amount:"), QStringLiteral("lblAmount")), txtAmount);
    ui::PlaceLabelled(header, 2, 0, ui::Caption(QStringLiteral("Cashier:"), QStringLiteral("lblCashier")), txtUserID);
    header->addWidget(txtCashierName, 2, 2, 1, 2);
    ui::PlaceLabelled(header, 2, 4, ui::Caption(QStringLiteral("Principal OR:"), QStringLiteral("lblPrincipalOR")), txtPrincipalOR);
    auto *foot = new QGridLayout;
    foot->addWidget(lblReminder, 0, 0);
    foot->setColumnStretch(1, 1);
    ui::PlaceLabelled(foot, 0, 2, ui::Caption(QStringLiteral("Amount Refunded: "), QStringLiteral("lblRefund")), txtRefund);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(flexDetails, 1);
    layout->addLayout(foot);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdRemove, cmdSave, cmdIgnore}));
    // clang-format on

    // The entry box floats over the grid's cell; it has no place in the layout.
    txtEntry = ui::Named(new QLineEdit(this), QStringLiteral("txtEntry"));
    txtEntry->setFrame(false);
    QPalette tip = txtEntry->palette();
    tip.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    tip.setColor(QPalette::Text, QToolTip::palette().color(QPalette::ToolTipText));
    txtEntry->setPalette(tip);
    txtEntry->hide();

    // Events.
    ui::EnterAsTab(txtRefNum);
    // This runs when focus leaves the number box, and setting cancel keeps the focus there.
    ui::OnValidate(txtRefNum, [this](bool &cancel) { txtRefNum_Validate(cancel); });
    connect(flexDetails, &QAbstractItemView::clicked, this, [this] { ShowCellEditor(); });
    ui::OnGotFocus(flexDetails, [this] { ShowCellEditor(); });
    ui::OnGotFocus(txtEntry, [this] { lblReminder->setVisible(true); });
    ui::OnLostFocus(txtEntry, [this] {
        lblReminder->setVisible(false);
        txtEntry->hide();
    });
    ui::OnKeyDown(txtEntry, [this](int &keyCode, int shift) { txtEntry_KeyDown(keyCode, shift); });
    ui::OnKeyPress(txtEntry, [this](int &keyAscii) { txtEntry_KeyPress(keyAscii); });
    ui::OnValidate(txtEntry, [this](bool &cancel) { txtEntry_Validate(cancel); });
    // Moving to Remove or Ignore does not validate the box being left, so a half-typed cell or a
    // refused number does not block removing a line or leaving the window.
    ui::SetCausesValidation(cmdRemove, false);
    ui::SetCausesValidation(cmdIgnore, false);
    // Leaving the entry box goes on to the grid, which opens the box again on its next cell.
    QWidget::setTabOrder(txtRefNum, txtEntry);
    QWidget::setTabOrder(txtEntry, flexDetails);
    QWidget::setTabOrder(flexDetails, cmdRemove);
    QWidget::setTabOrder(cmdRemove, cmdSave);
    QWidget::setTabOrder(cmdSave, cmdIgnore);
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdIgnore, &QPushButton::clicked, this, [this] { cmdIgnore_Click(); });

    // Form_Load needs the grid model and the reminder label built above, so it runs after them.
    Form_Load();
    ui::CenterOnScreen(this);
}

frmReceiptAdjustment::~frmReceiptAdjustment() = default;

void frmReceiptAdjustment::Form_Load()
{
    // One receipt object serves every check: CheckRefundReceipt fills it, and txtRefNum_Validate
    // then reads its fields.
    m_receipt = std::make_unique<clsOfficialReceipt>();
    lblReminder->setVisible(false);
    adjustment::PrepareRefundGrid(*flexDetails->Model());
}

void frmReceiptAdjustment::txtRefNum_Validate(bool &cancel)
{
    // A false result from ui::Attempt also sets cancel, so a failed check keeps the focus in the
    // number box just as a refusal does.
    const bool checked = ui::Attempt([&] {
        ui::Hourglass hourglass;
        const adjustment::ReceiptCheck check = adjustment::CheckRefundReceipt(*m_receipt, txtRefNum->text());
        // An empty result changes nothing: the header and the listed rows stay, and the focus
        // moves on.
        if (check.Result == adjustment::ReceiptCheck::Empty)
            return;
        if (check.Result != adjustment::ReceiptCheck::Accepted) {
            ui::MsgBox(check.Message, check.Icon);
            cancel = true;
            return;
        }
        // The items belong to one receipt: another receipt starts from an empty list.
        if (m_receipt->RefNum != m_acceptedNumber) {
            adjustment::PrepareRefundGrid(*flexDetails->Model());
            ShowRefundTotal();
        }
        m_acceptedNumber = m_receipt->RefNum;
        m_acceptedPayMode = check.PayMode;
        // The box is rewritten with the receipt's own RefNum, so it shows the same number that
        // m_acceptedNumber now holds.
        txtRefNum->setText(m_receipt->RefNum);
        txtPaymentFrom->setText(m_receipt->PaymentFrom);
        txtTransDate->setText(m_receipt->TransDate);
        txtCutOffDate->setText(m_receipt->CutOffDate);
        txtUserID->setText(m_receipt->UserID);
        txtCashierName->setText(GetEmployeeName(m_receipt->UserID));
        txtPrincipalOR->setText(m_receipt->PrincipalOR);
        txtAmount->setText(text::FormatNumber(m_receipt->Amount));
    });
    if (!checked)
        cancel = true;
}

// Puts txtEntry exactly over the grid's current cell. The cell rectangle is in viewport
// coordinates, so it is mapped into the dialog, txtEntry's parent, before use. The box starts with
// the cell's text fully selected and takes the focus, which shows the F1 reminder through its
// GotFocus handler.
void frmReceiptAdjustment::ShowCellEditor()
{
    const ui::GridModel &grid = *flexDetails->Model();
    const QModelIndex cell = flexDetails->model()->index(grid.Row(), grid.Col());
    const QRect area = flexDetails->visualRect(cell);
    const QPoint topLeft = flexDetails->viewport()->mapTo(this, area.topLeft());
    txtEntry->setGeometry(QRect(topLeft, area.size()));
    txtEntry->setText(grid.TextMatrix(grid.Row(), grid.Col()));
    txtEntry->show();
    txtEntry->raise();
    txtEntry->selectAll();
    txtEntry->setFocus();
}

// F1 swallows the key, puts a single blank in the box and sends Tab. Leaving the box runs
// txtEntry_Validate, which skips the pick when the text is empty; the blank makes it run.
void frmReceiptAdjustment::txtEntry_KeyDown(int &keyCode, int)
{
    if (keyCode != ui::vbKeyF1)
        return;
    keyCode = 0;
    // A blank, so that the box is validated and the pick runs.
    txtEntry->setText(QStringLiteral(" "));
    ui::SendTab();
}

// Enter works the same way as F1: the key is swallowed, and a blank plus a Tab starts the pick
// through validation.
void frmReceiptAdjustment::txtEntry_KeyPress(int &keyAscii)
{
    if (keyAscii != ui::vbKeyReturn)
        return;
    keyAscii = 0;
    txtEntry->setText(QStringLiteral(" "));
    ui::SendTab();
}

// Acts only in the charge-slip column and only when the box holds some text; that text is never
// read. clsReceiptDetails::Validate is given the accepted receipt's number. A picked line is
// refused when its AssessID is already in the grid, or when ItemReturnedRefusal returns a message
// computed from the receipt's line balances as read at this moment.
void frmReceiptAdjustment::txtEntry_Validate(bool &cancel)
{
    ui::GridModel &grid = *flexDetails->Model();
    if (grid.Col() != RC::ChargeSlip || txtEntry->text().isEmpty())
        return;
    // Refused (the item listed already or credited) or failed: the cell keeps the focus.
    bool accepted = false;
    ui::Attempt([&] {
        clsReceiptDetails line;
        if (line.Validate(m_acceptedNumber)) {
            if (!adjustment::ItemNotYetListed(grid, line.AssessID)) {
                ui::MsgBox(QStringLiteral("This item is already entered for refund. Please select another."),
                           ui::vbInformation);
                return;
            }
            const QString returned = adjustment::ItemReturnedRefusal(
                SharedConnection(), m_acceptedNumber, ReceiptLineBalances(SharedConnection(), m_acceptedNumber),
                line.RevenueID, line.ItemID, line.ChargeSlip, line.AssessID);
            if (!returned.isEmpty()) {
                ui::MsgBox(returned, ui::vbExclamation);
                return;
            }
            adjustment::FillRefundRow(grid, grid.Row(), line);
        }
        // This line is also reached when line.Validate returns false. The row is then left
        // unchanged, yet the cursor still moves down.
        accepted = true;
    });
    // A refusal or a failure returns before accepted is set; either one sets cancel and keeps the
    // focus in the box.
    if (!accepted) {
        cancel = true;
        return;
    }
    ShowRefundTotal();
    // A row is added when the cursor is on the last one, so the move below always lands on a real
    // row. For example, with 3 rows and the cursor on row 2, Rows becomes 4 and Row becomes 3.
    if (grid.Row() == grid.Rows() - 1)
        grid.SetRows(grid.Rows() + 1);
    grid.SetRow(grid.Row() + 1);
    // The cursor returns to the charge-slip column, so the next cell opened is one that picks.
    grid.SetCol(RC::ChargeSlip);
}

void frmReceiptAdjustment::ShowRefundTotal()
{
    // The total is recomputed from every row of the grid each time, not adjusted by the row that
    // changed.
    txtRefund->setText(text::FormatNumber(adjustment::ComputeRefundTotal(*flexDetails->Model())));
}

void frmReceiptAdjustment::cmdRemove_Click()
{
    // The box is hidden first, so it is not left showing an old cell's text over rows that shift
    // beneath it.
    txtEntry->hide();
    adjustment::RemoveLine(*flexDetails->Model());
    ShowRefundTotal();
}

void frmReceiptAdjustment::cmdSave_Click()
{
    // The posting takes the accepted receipt's number and pay mode, not the number box's current
    // text; Items points at the live grid model.
    adjustment::RefundPosting posting;
    posting.Number = m_acceptedNumber;
    posting.PaymentFrom = txtPaymentFrom->text();
    posting.PayMode = m_acceptedPayMode;
    posting.Items = flexDetails->Model();
    QString refusal;
    TenderGivenBack given;
    // Refused by a check made again under the lock, or rolled back: nothing of the refund is written, and the
    // window stays as it was.
    if (!ui::Attempt([&] {
            ui::Hourglass hourglass;
            // An empty return means the refund was posted, and given is filled through the pointer
            // with what went back by tender. A non-empty return is the refusal to show.
            refusal = adjustment::PostRefund(posting, &given);
        }))
        return;
    if (!refusal.isEmpty()) {
        ui::MsgBox(refusal, ui::vbExclamation);
        return;
    }
    // A receipt whose points moved says what went back by tender: the money to hand over and each card's points.
    ui::MsgBox(SayGivenBack(QLatin1String(adjustment::Posted), given), ui::vbInformation);
    // The dialog closes with an accepted result only after the message has been shown.
    accept();
}

void frmReceiptAdjustment::cmdIgnore_Click()
{
    // Ignore closes the dialog with nothing posted, whatever rows are listed.
    reject();
}
