/*
 * Builds and runs the over-deposit refund window. The constructor creates a header (OR number,
 * payment code, admission number, patient, bill, encoder, shift, date, gross refund) and a fee
 * panel of kRefundFeeLines rows, each with a doctor code, name, amount and tax. It then wires the
 * validate handlers and calls Form_Load, which fills the encoder, date, shift and batch from the
 * workstation's receipt series. Each validate handler refuses bad input by setting cancel, so the
 * box keeps the focus. Entry() gathers the boxes into an OverDepositRefund. SaveRefund checks the
 * gross refund, recomputes the fee total and writes through SaveOverDepositRefund; Save/Exit then
 * accepts the window and Save/Next clears it.
 */
#include "memos/frmRefund.h"

#include "entry/window/modReceiptNumber.h"
#include "lookups/clsRevenue.h"
#include "main/WorkstationState.h"
#include "main/clsMain.h"
#include "main/modLockedReads.h"
#include "maintenance/modEntryBoxColour.h"
#include "memos/modMemoAmounts.h"
#include "memos/modMemoKeys.h"
#include "memos/modMemoPatients.h"
#include "platform/text/Conversions.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A locked box is read-only and also takes no focus, so tabbing passes over it; an unlocked box is
// an ordinary editable box.
QLineEdit *RefundBox(const QString &name, bool locked = false)
{
    auto *box = ui::Named(new QLineEdit, name);
    box->setReadOnly(locked);
    if (locked)
        box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// Gives one object name per fee row, for example Indexed("txtItemCode", 3) gives "txtItemCode(3)".
QString Indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

frmRefund::frmRefund(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmRefund"));
    setWindowTitle(QStringLiteral("Over Deposit Refund"));

    // Controls.
    txtRefNum = RefundBox(QStringLiteral("txtRefNum"));
    // The OR number takes at most 15 characters.
    txtRefNum->setMaxLength(15);
    cboPaymentCode = ui::Named(new QComboBox, QStringLiteral("cboPaymentCode"));
    cboPaymentCode->addItems({QStringLiteral("IN PATIENT BILL"), QStringLiteral("OPD BILL")});
    // The combo starts with no payment code chosen (index -1), and cboPaymentCode_Validate holds
    // the focus there until one is picked.
    cboPaymentCode->setCurrentIndex(-1);
    txtIDNum = RefundBox(QStringLiteral("txtIDNum"));
    txtPatientName = RefundBox(QStringLiteral("txtPatientName"));
    txtTotalHospbill = RefundBox(QStringLiteral("txtTotalHospbill"), true);
    txtCollector = RefundBox(QStringLiteral("txtCollector"), true);
    txtShift = RefundBox(QStringLiteral("txtShift"), true);
    txtCollectionDate = RefundBox(QStringLiteral("txtCollectionDate"), true);
    lblBatch = ui::Caption(QStringLiteral("Batch"), QStringLiteral("lblBatch"), this);
    optBatch1 = ui::Named(new QRadioButton(QStringLiteral("1")), QStringLiteral("optBatch1"));
    optBatch2 = ui::Named(new QRadioButton(QStringLiteral("2")), QStringLiteral("optBatch2"));
    // The batch caption and options are hidden, but Form_Load still checks one of them from the
    // receipt series.
    for (QWidget *hidden : std::initializer_list<QWidget *>{lblBatch, optBatch1, optBatch2})
        hidden->setVisible(false);
    txtGrossAmount = RefundBox(QStringLiteral("txtGrossAmount"));
    Frame1 = ui::Named(new QGroupBox(QStringLiteral("PAYMENT TO PROFESSIONAL FEE")), QStringLiteral("Frame1"));
    for (int i = 0; i < kRefundFeeLines; ++i) {
        txtItemCode[i] = RefundBox(Indexed("txtItemCode", i));
        cmdItemCode[i] = ui::Named(new QPushButton(QStringLiteral("...")), Indexed("cmdItemCode", i));
        // The "..." buttons take no focus, so Tab moves from a code box straight to the name box.
        cmdItemCode[i]->setFocusPolicy(Qt::NoFocus);
        cmdItemCode[i]->setFixedWidth(28);
        txtItemName[i] = RefundBox(Indexed("txtItemName", i));
        txtPFAmount[i] = RefundBox(Indexed("txtPFAmount", i));
        txtWTax[i] = RefundBox(Indexed("txtWTax", i));
    }
    txtPFPayment = RefundBox(QStringLiteral("txtPFPayment"), true);
    cmdSaveExit = ui::Named(new QPushButton(QStringLiteral("&Save/Exit")), QStringLiteral("cmdSaveExit"));
    cmdSaveNext = ui::Named(new QPushButton(QStringLiteral("Save/&Next")), QStringLiteral("cmdSaveNext"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("&Cancel")), QStringLiteral("cmdCancel"));
    cmdExit = ui::Named(new QPushButton(QStringLiteral("&Exit")), QStringLiteral("cmdExit"));
    // With autoDefault off, Return typed in a box does not press one of these buttons as the
    // dialog's default.
    for (QPushButton *button : {cmdSaveExit, cmdSaveNext, cmdCancel, cmdExit})
        button->setAutoDefault(false);

    // Layout.
    auto caption = [this](const char *text, const char *name) {
        return ui::Caption(QLatin1String(text), QLatin1String(name), this);
    };
    // The header grid holds two caption-and-box pairs per row, starting at columns 0 and 2.
    auto *top = new QGridLayout;
    ui::PlaceLabelled(top, 0, 0, caption("OR Number", "lblORNum"), txtRefNum);
    ui::PlaceLabelled(top, 0, 2, caption("Encoder", "lblCollector"), txtCollector);
    ui::PlaceLabelled(top, 1, 0, caption("Payment Code", "lblPaymentCode"), cboPaymentCode);
    ui::PlaceLabelled(top, 1, 2, caption("Shift", "lblShift"), txtShift);
    ui::PlaceLabelled(top, 2, 0, caption("Admission No.", "lblAdmission"), txtIDNum);
    ui::PlaceLabelled(top, 2, 2, caption("Collection Date", "lblCollectionDate"), txtCollectionDate);
    ui::PlaceLabelled(top, 3, 0, caption("Patient Name", "lblPatient"), txtPatientName, 3);
    ui::PlaceLabelled(top, 4, 0, caption("Total Hospital Bills", "Label2"), txtTotalHospbill);
    ui::PlaceLabelled(top, 4, 2, caption("Hospital Refund", "Label1"), txtGrossAmount);
    auto *fees = new QGridLayout(Frame1);
    fees->setVerticalSpacing(2);
    fees->addWidget(caption("Doctor", "Label3"), 0, 1, 1, 3);
    fees->addWidget(caption("Amount", "Label4"), 0, 4);
    fees->addWidget(caption("Tax", "Label5"), 0, 5);
    for (int i = 0; i < kRefundFeeLines; ++i) {
        fees->addWidget(ui::Caption(QString::number(i + 1) + QLatin1Char('.'), Indexed("Label6", i), this), i + 1, 0);
        fees->addWidget(txtItemCode[i], i + 1, 1);
        fees->addWidget(cmdItemCode[i], i + 1, 2);
        fees->addWidget(txtItemName[i], i + 1, 3);
        fees->addWidget(txtPFAmount[i], i + 1, 4);
        fees->addWidget(txtWTax[i], i + 1, 5);
    }
    fees->setColumnStretch(3, 3);
    // The total sits below the last fee row, with its caption in the doctor-name column and its
    // box under the amount column.
    fees->addWidget(caption("Total PF Payment", "Label7"), kRefundFeeLines + 1, 3, Qt::AlignRight);
    fees->addWidget(txtPFPayment, kRefundFeeLines + 1, 4);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame1, 1);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdSaveExit, cmdSaveNext, cmdCancel, cmdExit}));

    // Events.
    InstallRefundKeyPreview(this);
    for (QWidget *box : {static_cast<QWidget *>(cboPaymentCode), static_cast<QWidget *>(txtRefNum),
                         static_cast<QWidget *>(txtIDNum), static_cast<QWidget *>(txtGrossAmount)})
        FollowFocusColour(box);
    // When the OR box gets focus, its selection is dropped and the cursor goes to the end, so
    // typing extends the number instead of replacing it.
    ui::OnGotFocus(txtRefNum, [this] {
        txtRefNum->deselect();
        txtRefNum->end(false);
    });
    ui::OnKeyPress(cboPaymentCode, [this](int &keyAscii) { cboPaymentCode_KeyPress(keyAscii); });
    ui::OnClick(cboPaymentCode, [this] { cboPaymentCode_Click(); });
    ui::OnValidate(cboPaymentCode, [this](bool &cancel) { cboPaymentCode_Validate(cancel); });
    ui::OnValidate(txtIDNum, [this](bool &cancel) { txtIDNum_Validate(cancel); });
    ui::OnValidate(txtRefNum, [this](bool &cancel) { txtRefNum_Validate(cancel); });
    ui::MarkMoneyBox(txtGrossAmount, QStringLiteral("Amount entered is not a valid number."));
    ui::OnValidate(txtGrossAmount, [this](bool &cancel) { txtGrossAmount_Validate(cancel); });
    // The tab chain runs through the header boxes, then through each fee row's code, name, amount
    // and tax in turn, then through the four buttons. previous always holds the last widget
    // chained.
    QWidget *previous = txtGrossAmount;
    setTabOrder(txtRefNum, cboPaymentCode);
    setTabOrder(cboPaymentCode, txtIDNum);
    setTabOrder(txtIDNum, txtPatientName);
    setTabOrder(txtPatientName, txtGrossAmount);
    for (int i = 0; i < kRefundFeeLines; ++i) {
        for (QLineEdit *box : {txtItemCode[i], txtPFAmount[i], txtWTax[i]})
            FollowFocusColour(box);
        ui::OnValidate(txtItemCode[i], [this, i](bool &cancel) { txtItemCode_Validate(i, cancel); });
        ui::MarkMoneyBox(txtPFAmount[i], QStringLiteral("Amount entered is not a valid number."));
        ui::MarkMoneyBox(txtWTax[i], QStringLiteral("Tax entered is not a valid number."));
        ui::OnValidate(txtPFAmount[i], [this, i](bool &cancel) { txtPFAmount_Validate(i, cancel); });
        ui::OnValidate(txtWTax[i], [this, i](bool &cancel) { txtWTax_Validate(i, cancel); });
        for (QWidget *box : {txtItemCode[i], txtItemName[i], txtPFAmount[i], txtWTax[i]}) {
            setTabOrder(previous, box);
            previous = box;
        }
    }
    for (QPushButton *button : {cmdSaveExit, cmdSaveNext, cmdCancel, cmdExit}) {
        setTabOrder(previous, button);
        previous = button;
    }
    connect(cmdSaveExit, &QPushButton::clicked, this, [this] { cmdSaveExit_Click(); });
    connect(cmdSaveNext, &QPushButton::clicked, this, [this] { cmdSaveNext_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { ClearRefundForm(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { QDialog::reject(); });

    // Form_Load runs inside the constructor, so the header is filled before the window is first
    // shown.
    Form_Load();
    ui::CenterOnScreen(this);
}

void frmRefund::Form_Load()
{
    // Every header value comes from the workstation's receipt series, not from the database.
    const ReceiptSeriesRecord &series = WorkstationState::Instance().ReceiptSeries;
    txtCollector->setText(series.CollectorName);
    txtCollectionDate->setText(text::Format(series.CollectionDate, QStringLiteral("MM/dd/yyyy")));
    txtShift->setText(series.CurrentShiftName);
    (series.CurrentBatch == QLatin1String("1") ? optBatch1 : optBatch2)->setChecked(true);
}

void frmRefund::cboPaymentCode_KeyPress(int &keyAscii)
{
    // Only key codes 1 to 0xFFFF become a character, upper-cased; any other code gives a null
    // QChar. For example 'i' (105) becomes 'I'.
    const QChar key = keyAscii > 0 && keyAscii <= 0xFFFF ? QChar(char16_t(keyAscii)).toUpper() : QChar();
    // 'I' picks index 0 (IN PATIENT BILL) and 'O' picks index 1 (OPD BILL), and the keystroke is
    // eaten. When that index is already current, setting it again would change nothing, so the
    // click procedure is run directly instead.
    if (key == QLatin1Char('I') || key == QLatin1Char('O')) {
        keyAscii = 0;
        const int index = key == QLatin1Char('I') ? 0 : 1;
        if (cboPaymentCode->currentIndex() == index)
            cboPaymentCode_Click();
        else
            cboPaymentCode->setCurrentIndex(index);
    } else if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        cboPaymentCode_Click();
    } else if (!key.isNull()) {
        // Any other key is passed on upper-cased.
        keyAscii = key.unicode();
    }
}

void frmRefund::cboPaymentCode_Click()
{
    // Choosing either code enables and clears the admission number, so a number looked up for the
    // other patient kind is not kept.
    txtPatientName->setEnabled(true);
    const QString code = cboPaymentCode->currentText();
    if (code.startsWith(QLatin1Char('I')) || code.startsWith(QLatin1Char('O'))) {
        txtIDNum->setEnabled(true);
        txtIDNum->clear();
        txtPatientName->setEnabled(true);
    }
    // The first letter, "I" or "O", is stored as the workstation's SelectedPaymentCode; it is
    // empty when nothing is chosen.
    WorkstationState::Instance().SelectedPaymentCode = code.left(1);
    // Focus moves on only when the combo itself has focus.
    if (cboPaymentCode->hasFocus())
        ui::SendTab();
}

void frmRefund::cboPaymentCode_Validate(bool &cancel)
{
    // Index -1 means no code is chosen, so leaving the combo is refused.
    if (cboPaymentCode->currentIndex() < 0)
        cancel = true;
}

void frmRefund::txtIDNum_Validate(bool &cancel)
{
    // The code's first letter picks the patient kind. With any other letter there is no patient
    // lookup, but the bill is still read for the box's text.
    const QString letter = cboPaymentCode->currentText().left(1);
    // When ui::Attempt reports a failure, the box keeps the focus as it does after a refused pick.
    if (!ui::Attempt([&] {
            if (letter == QLatin1String("I") || letter == QLatin1String("O")) {
                PickedPatient picked;
                const PatientKind kind =
                    letter == QLatin1String("I") ? PatientKind::Inpatient : PatientKind::Outpatient;
                // When the pick fails, cancel is set but the bill below is still read for the
                // typed text.
                if (SelectPatient(txtIDNum->text(), kind, picked)) {
                    txtIDNum->setText(picked.Data.IDNumber);
                    txtPatientName->setText(picked.Data.LastName + QStringLiteral(", ") + picked.Data.FirstName);
                } else {
                    cancel = true;
                }
            }
            const QString bill = clsMain::Shared().GetPatientHospitalBill(txtIDNum->text(), QString());
            // No row gives no bill: the box stays empty rather than showing a text that is not an amount.
            txtTotalHospbill->setText(bill.isEmpty() ? QString() : text::FormatNumber(text::Currency::FromText(bill)));
        }))
        cancel = true;
}

void frmRefund::txtRefNum_Validate(bool &cancel)
{
    // The typed number is normalised by RefundNumberOf and written back, so the box shows the
    // number that was checked. Only a Free lookup result lets the focus leave.
    const QString number = RefundNumberOf(txtRefNum->text());
    txtRefNum->setText(number);
    if (entry::CheckReceiptNumberFree(number) != entry::NumberLookup::Free)
        cancel = true;
}

void frmRefund::txtGrossAmount_Validate(bool &cancel)
{
    cancel = !MemoAmountAccepted(txtGrossAmount->text(), false);
}

void frmRefund::txtItemCode_Validate(int index, bool &cancel)
{
    if (!ui::Attempt([&] {
            // A code that ValidateDoctor accepts is replaced by the record's code and exam name,
            // and the withholding tax is read with the current user's connection. An empty code
            // passes without a message, so a fee line can be left blank; its name and tax are not
            // cleared in that case.
            clsRevenue revenue;
            if (revenue.ValidateDoctor(txtItemCode[index]->text())) {
                txtItemCode[index]->setText(revenue.Code());
                txtItemName[index]->setText(revenue.Exam());
                txtWTax[index]->setText(
                    DoctorWithHoldingTax(db::RequireConnection(CurrentUserConnection()), txtItemCode[index]->text()));
            } else if (!txtItemCode[index]->text().isEmpty()) {
                ui::MsgBox(QStringLiteral("Invalid Code"));
                cancel = true;
            }
        }))
        cancel = true;
}

void frmRefund::txtPFAmount_Validate(int index, bool &cancel)
{
    const QString amount = txtPFAmount[index]->text();
    // A refused amount keeps the focus and leaves the total unchanged.
    if (!MemoAmountAccepted(amount, true)) {
        cancel = true;
        return;
    }
    // Also after a box was emptied, so the total never keeps a fee that is gone.
    txtPFPayment->setText(text::CStr(RefundFeeTotal(Entry())));
}

void frmRefund::txtWTax_Validate(int index, bool &cancel)
{
    // A tax beyond what an amount box takes is no valid number either.
    if (!text::IsMoneyAmount(txtWTax[index]->text())) {
        // The tax is checked here with text::IsMoneyAmount and refused with an exclamation
        // message.
        ui::MsgBox(QStringLiteral("Tax entered is not a valid number."), ui::vbExclamation);
        cancel = true;
    }
}

OverDepositRefund frmRefund::Entry() const
{
    // Each value is copied as its box's text, with no conversion. Each fee line takes its code,
    // amount and tax; the doctor's name box is not part of the entry.
    OverDepositRefund refund;
    refund.RefNum = txtRefNum->text();
    refund.PaymentCode = cboPaymentCode->currentText();
    refund.IDNum = txtIDNum->text();
    refund.PatientName = txtPatientName->text();
    refund.GrossAmount = txtGrossAmount->text();
    for (int i = 0; i < kRefundFeeLines; ++i)
        refund.Fees[i] = {txtItemCode[i]->text(), txtPFAmount[i]->text(), txtWTax[i]->text()};
    return refund;
}

bool frmRefund::SaveRefund()
{
    // Only the gross refund is checked here; an empty gross refund is refused before anything is
    // written.
    if (txtGrossAmount->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Please input the Total Hospital Refund."), ui::vbCritical,
                   QStringLiteral("Important!"));
        return false;
    }
    const OverDepositRefund refund = Entry();
    // The total is recomputed before saving, so the box matches the saved lines even when a fee
    // box was never validated.
    txtPFPayment->setText(text::CStr(RefundFeeTotal(refund)));
    // A refusal of the check made again in the save's transaction is shown as the check words it.
    return ui::Attempt([&] {
        // The hourglass lasts for the lambda's scope, so it ends whether the save succeeds or
        // fails.
        ui::Hourglass busy;
        // The collection date is taken from the receipt series, not from the date box's text.
        SaveOverDepositRefund(db::RequireConnection(CurrentUserConnection()), refund,
                              WorkstationState::Instance().ReceiptSeries.CollectionDate);
    });
}

void frmRefund::cmdSaveExit_Click()
{
    // The window closes only after a successful save; after a failed save it stays open with its
    // entry.
    if (SaveRefund())
        accept();
}

void frmRefund::cmdSaveNext_Click()
{
    // After a successful save the boxes are cleared for the next refund, and the window stays
    // open.
    if (SaveRefund())
        ClearRefundForm();
}

void frmRefund::ClearRefundForm()
{
    // Clears the number, patient, bill, gross refund, fee lines and total. The payment code,
    // encoder, shift and date are kept.
    for (QLineEdit *box : {txtTotalHospbill, txtIDNum, txtPatientName, txtRefNum, txtGrossAmount, txtPFPayment})
        box->clear();
    for (int i = 0; i < kRefundFeeLines; ++i) {
        for (QLineEdit *box : {txtItemCode[i], txtItemName[i], txtWTax[i], txtPFAmount[i]})
            box->clear();
    }
    // Focus returns to the OR number only when that box is enabled.
    if (txtRefNum->isEnabled())
        txtRefNum->setFocus();
}
