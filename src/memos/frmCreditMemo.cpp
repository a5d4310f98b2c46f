/*
 * Runs the credit memo window in two kinds: the plain memo, which names the cashier on duty and a
 * shift, and the deposit kind, which applies the credit to an inpatient's bill. Build lays out the
 * controls for the kind and wires their events. Validating the number box loads a receipt or a
 * credit advise into the grid, with each line's balance. Grid picks and edits are held to the
 * remembered item of each row in m_rowItems, which is refreshed after every change to the grid.
 * The process buttons run CheckBeforePosting and then Post, which posts, reports what went back,
 * opens the report and closes the window.
 */
#include "memos/frmCreditMemo.h"

#include "controls/ctlGrid.h"
#include "hospital/clsCurrentUser.h"
#include "lookups/clsCashier.h"
#include "lookups/frmPostedOR.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "main/modLockedReads.h"
#include "memos/modCreditMemo.h"
#include "memos/modCreditMemoGrid.h"
#include "memos/modMemoPatients.h"
#include "platform/text/Conversions.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/WindowKit.h"
#include "printing/modReportRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

using namespace creditgrid;

namespace {

// Captions for the information boxes that the checks raise.
const QString kMessage = QStringLiteral("MESSAGE");
const QString kImportant = QStringLiteral("IMPORTANT");

QLabel *Label(const QString &caption, const QString &name, QWidget *parent)
{
    return ui::Caption(caption, name, parent);
}

// Uses the logged-in user's connection when there is one, and the shared connection otherwise.
db::Connection &MemoUserConnection()
{
    db::ConnectionPtr connection = CurrentUserConnection();
    return connection ? *connection : SharedConnection();
}

} // namespace

// A window built with no kind is the plain memo.
frmCreditMemo::frmCreditMemo(QWidget *parent)
    : frmCreditMemo(Kind::Memo, parent)
{}

// Build must run before Form_Load, because Form_Load reads the label, the options and the grid
// that Build creates. The hints give a fixed-size dialog with a title bar and none of the standard
// title buttons, so it closes through its own buttons.
frmCreditMemo::frmCreditMemo(Kind kind, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_kind(kind)
{
    Build();
    Form_Load();
    ui::CenterOnScreen(this);
}

// The deposit window differs only in its kind; every difference is decided by Deposit() in the
// base class.
frmCreditMemoDeposit::frmCreditMemoDeposit(QWidget *parent)
    : frmCreditMemo(Kind::Deposit, parent)
{}

// Creates the cashier frame only for the memo and the patient frame only for the deposit, so the
// members of the other kind's frame are never created here. Code that touches them either checks
// Deposit() first or, as GetShift does, checks the member itself. Several object names swap
// between the kinds, for example Frame3 and Frame4.
void frmCreditMemo::Build()
{
    setObjectName(Deposit() ? QStringLiteral("frmCreditMemoDeposit") : QStringLiteral("frmCreditMemo"));
    setWindowTitle(Deposit() ? QStringLiteral("Credit Memo Apply as Deposit") : QStringLiteral("Credit Memo"));
    auto *layout = new QVBoxLayout(this);

    // Controls and layout.
    // clang-format off
    if (!Deposit()) {
        FrameCashier = ui::Named(new QGroupBox(this), QStringLiteral("Frame2"));
        txtCollectorID = ui::Named(new QLineEdit, QStringLiteral("txtCollectorID"));
        cmdSearch = ui::Named(new QPushButton(QStringLiteral("...")), QStringLiteral("cmdSearch"));
        cmdSearch->setAutoDefault(false);
        txtCollectorName = ui::Named(new QLineEdit, QStringLiteral("txtCollectorName"));
        txtCollectorName->setReadOnly(true);
        txtCollectorName->setFocusPolicy(Qt::NoFocus);
        cmbShift = ui::Named(new QComboBox, QStringLiteral("cmbShift"));
        auto *cashier = new QGridLayout(FrameCashier);
        cashier->addWidget(Label(QStringLiteral("Cashier "), QStringLiteral("lblLabel(0)"), FrameCashier), 0, 0);
        cashier->addWidget(txtCollectorID, 0, 1);
        cashier->addWidget(cmdSearch, 0, 2);
        cashier->addWidget(txtCollectorName, 0, 3);
        cashier->addWidget(Label(QStringLiteral("Shift"), QStringLiteral("lblLabel(3)"), FrameCashier), 1, 0);
        cashier->addWidget(cmbShift, 1, 1, 1, 3);
        layout->addWidget(FrameCashier);
    }

    Frame1 = ui::Named(new QGroupBox(QStringLiteral("Credit Memo Advise"), this), QStringLiteral("Frame1"));
    FrameModes = ui::Named(new QGroupBox(Frame1), Deposit() ? QStringLiteral("Frame4") : QStringLiteral("Frame3"));
    optOR = ui::Named(new QRadioButton(QStringLiteral("OR Number")), QStringLiteral("optOR"));
    optCreditAdvise = ui::Named(new QRadioButton(QStringLiteral("Credit Advise")), QStringLiteral("optCreditAdvise"));
    (Deposit() ? optOR : optCreditAdvise)->setChecked(true);
    auto *modes = new QHBoxLayout(FrameModes);
    modes->addWidget(optOR);
    modes->addWidget(optCreditAdvise);
    txtORNumber = ui::Named(new QLineEdit, QStringLiteral("txtORNumber"));
    QFont bold = txtORNumber->font();
    bold.setBold(true);
    bold.setPointSize(12);
    txtORNumber->setFont(bold);
    // The number stays read-only until PrepareForOpening makes it editable.
    txtORNumber->setReadOnly(true);
    txtReceivedFrom = ui::Named(new QLineEdit, QStringLiteral("txtReceivedFrom"));
    txtReceivedFrom->setReadOnly(true);
    chkPrint = ui::Named(new QCheckBox(QStringLiteral("Print Refund Voucher")), QStringLiteral("chkPrint"));
    // The user cannot change the box; the two mode options set it, and Post sends its state as the
    // refund-voucher choice.
    chkPrint->setEnabled(false);
    // Form_Load and the mode options fill in this caption.
    lblNumber = Label(QString(), QStringLiteral("lblLabel(1)"), Frame1);
    auto *header = new QGridLayout(Frame1);
    header->addWidget(FrameModes, 0, 0, 1, 3);
    ui::PlaceLabelled(header, 1, 0, lblNumber, txtORNumber);
    header->addWidget(chkPrint, 1, 2);
    ui::PlaceLabelled(header, 2, 0, Label(QStringLiteral("Received From"), QStringLiteral("lblLabel(2)"), Frame1),
                      txtReceivedFrom, 2);
    layout->addWidget(Frame1);

    if (Deposit()) {
        // The box is hidden on the deposit window, but Post still reads its checked state.
        chkPrint->setVisible(false);
        FramePatient = ui::Named(new QGroupBox(QStringLiteral("Apply to patient's bill"), this), QStringLiteral("Frame3"));
        txtIDNum = ui::Named(new QLineEdit, QStringLiteral("txtIDNum"));
        txtPatientName = ui::Named(new QLineEdit, QStringLiteral("txtPatientName"));
        txtPatientName->setReadOnly(true);
        auto *patient = new QGridLayout(FramePatient);
        ui::PlaceLabelled(patient, 0, 0, Label(QStringLiteral("Admission No."), QStringLiteral("lblAdmission"), FramePatient),
                          txtIDNum);
        ui::PlaceLabelled(patient, 1, 0, Label(QStringLiteral("Patient's Name"), QStringLiteral("lblPatient"), FramePatient),
                          txtPatientName);
        layout->addWidget(FramePatient);
    }

    FrameDetails = ui::Named(new QGroupBox(Deposit() ? QStringLiteral("Details") : QStringLiteral("DETAILS"), this),
                             Deposit() ? QStringLiteral("Frame2") : QStringLiteral("Frame4"));
    grdCreditMemo = ui::Named(new ctlGrid(FrameDetails),
                              Deposit() ? QStringLiteral("grdDetails") : QStringLiteral("grdCreditMemo"));
    grdCreditMemo->setMinimumSize(760, 200);
    auto *details = new QVBoxLayout(FrameDetails);
    details->addWidget(grdCreditMemo);
    layout->addWidget(FrameDetails);

    auto *instruction = Label(QStringLiteral("For Individual Posting of Items, Highlight the desired Item then Click "
                                             "'PROCESS INDIVIDUALLY' Button. Otherwise Click 'PROCESS ALL'."),
                              QStringLiteral("Label3(2)"), this);
    instruction->setWordWrap(true);
    layout->addWidget(instruction);

    cmdProcessInv = ui::Named(new QPushButton(QStringLiteral("Process Individually")), QStringLiteral("cmdProcessInv"));
    cmdCancel0 = ui::Named(new QPushButton(QStringLiteral("&Process All")), QStringLiteral("cmdCancel(0)"));
    cmdClear = ui::Named(new QPushButton(QStringLiteral("Clear")), QStringLiteral("cmdClear"));
    cmdClose = ui::Named(new QPushButton(QStringLiteral("C&lose")), QStringLiteral("cmdClose"));
    // Without auto-default, pressing Enter in a text box of the dialog does not press one of these
    // buttons.
    for (QPushButton *button : {cmdProcessInv, cmdCancel0, cmdClear, cmdClose})
        button->setAutoDefault(false);
    layout->addLayout(ui::ButtonRow({cmdProcessInv, cmdCancel0, cmdClear, cmdClose}));
    // clang-format on
    if (Deposit()) {
        // The deposit window is worked number first, then its payor and the target patient; the mode options follow,
        // so that the window opens with the keyboard in the number box.
        QWidget::setTabOrder(txtORNumber, txtReceivedFrom);
        QWidget::setTabOrder(txtReceivedFrom, txtIDNum);
        QWidget::setTabOrder(txtIDNum, txtPatientName);
        QWidget::setTabOrder(txtPatientName, optOR);
        QWidget::setTabOrder(optOR, optCreditAdvise);
    }

    // Events.
    if (!Deposit()) {
        // Enter in the cashier box runs the lookup, and the key is swallowed so that it goes no
        // further.
        ui::OnKeyPress(txtCollectorID, [this](int &keyAscii) {
            if (keyAscii == 13) {
                keyAscii = 0;
                cmdSearch_Click();
            }
        });
        connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    }
    connect(optOR, &QRadioButton::clicked, this, [this] { optOR_Click(); });
    connect(optCreditAdvise, &QRadioButton::clicked, this, [this] { optCreditAdvise_Click(); });
    // The number is typed in upper case, Enter moves on like Tab, and leaving the box runs
    // CheckNumber through the validate handler.
    ui::UseUpperCase(txtORNumber);
    ui::EnterAsTab(txtORNumber);
    ui::OnValidate(txtORNumber, [this](bool &cancel) { txtORNumber_Validate(cancel); });
    ui::OnGotFocus(txtORNumber, [this] { SetFocusColour(txtORNumber, true); });
    ui::OnLostFocus(txtORNumber, [this] { SetFocusColour(txtORNumber, false); });
    // Enter never adds a character here. The deposit window tabs on to the admission number, while
    // the memo moves into the grid.
    ui::OnKeyPress(txtReceivedFrom, [this](int &keyAscii) {
        if (keyAscii != 13)
            return;
        keyAscii = 0;
        if (Deposit()) {
            ui::SendTab();
            return;
        }
        // An advise without lines leaves no line row to go to.
        if (grdCreditMemo->Rows() > 1) {
            // Row 0 is the header, so row 1 is the first line.
            grdCreditMemo->SetRow(1);
            grdCreditMemo->SetCol(colItemID);
        }
        grdCreditMemo->setFocus();
    });
    if (Deposit()) {
        // Leaving the admission box picks the inpatient. Close skips that check, so a window
        // without a valid patient can still be closed.
        ui::EnterAsTab(txtIDNum);
        ui::OnValidate(txtIDNum, [this](bool &cancel) { txtIDNum_Validate(cancel); });
        ui::SetCausesValidation(cmdClose, false);
    }
    connect(grdCreditMemo, &ctlGrid::Browse, this, [this] { grdCreditMemo_Browse(); });
    connect(grdCreditMemo, &ctlGrid::AfterValidate, this, [this] { grdCreditMemo_AfterValidate(); });
    connect(cmdCancel0, &QPushButton::clicked, this, [this] { cmdCancel_Click(0); });
    connect(cmdProcessInv, &QPushButton::clicked, this, [this] { cmdProcessInv_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

// Called by ShowMemoWindow before the window is shown. It overrides the title set by Build, shows
// Process All and opens the number box for typing.
void frmCreditMemo::PrepareForOpening(const QString &caption)
{
    setWindowTitle(caption);
    cmdCancel0->setVisible(true);
    Frame1->setTitle(QStringLiteral("Header"));
    txtORNumber->setReadOnly(false);
}

// The deposit window keeps both process buttons off until txtIDNum_Validate has chosen a patient.
// The label follows whichever option Build checked: OR Number for the deposit, Credit Advise No.
// for the memo. A shift load that fails is caught, which leaves the list empty.
void frmCreditMemo::Form_Load()
{
    if (Deposit()) {
        cmdProcessInv->setEnabled(false);
        cmdCancel0->setEnabled(false);
    }
    lblNumber->setText(optOR->isChecked() ? QStringLiteral("OR Number") : QStringLiteral("Credit Advise No."));
    InitCreditMemoGrid(*grdCreditMemo);
    if (!Deposit()) {
        ui::Attempt([&] { LoadShifts(); });
    }
}

// m_shiftNumbers matches the combo's entries by position, and Post reads it by the current index.
// No entry is selected, so CheckBeforePosting asks for a shift until the user or GetShift chooses
// one.
void frmCreditMemo::LoadShifts()
{
    const ShiftList shifts = LoadShiftList(MemoUserConnection());
    m_shiftNumbers = shifts.Numbers;
    cmbShift->clear();
    cmbShift->addItems(shifts.Schedules);
    cmbShift->setCurrentIndex(-1);
}

// Each time the window is shown, the number box is left unselected with the cursor at its end.
void frmCreditMemo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmCreditMemo::Form_Activate()
{
    txtORNumber->deselect();
    txtORNumber->setCursorPosition(int(txtORNumber->text().length()));
}

// Gives a focused box a coloured background and turns it back to white when focus leaves.
void frmCreditMemo::SetFocusColour(QLineEdit *box, bool focused)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, focused ? QColor(0x00, 0xFF, 0xFF) : QColor(Qt::white));
    box->setPalette(palette);
}

// A blank code after Validate means that no cashier was found or chosen, and the boxes keep what
// they held. Otherwise the trimmed code and the name are written and the cashier's shift is
// selected.
void frmCreditMemo::cmdSearch_Click()
{
    clsCashier cashier;
    ui::Attempt([&] {
        cashier.Validate(txtCollectorID->text());
        if (text::Trim(cashier.Code).isEmpty())
            return;
        txtCollectorID->setText(text::Trim(cashier.Code));
        txtCollectorName->setText(cashier.Description);
        GetShift();
    });
}

// cmbShift exists only on the memo window. An empty shift name from the lookup changes nothing.
void frmCreditMemo::GetShift()
{
    if (!cmbShift)
        return;
    const QString shift = LoadCashierShiftName(MemoUserConnection(), txtCollectorID->text());
    if (shift.isEmpty())
        return;
    // A shift text that the list does not hold leaves the list as it was.
    const int index = cmbShift->findText(shift, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0)
        cmbShift->setCurrentIndex(index);
}

// These handlers run only on a click. An OR number turns the refund voucher on, and a credit
// advise turns it off.
void frmCreditMemo::optOR_Click()
{
    lblNumber->setText(QStringLiteral("OR Number"));
    chkPrint->setChecked(true);
}

void frmCreditMemo::optCreditAdvise_Click()
{
    lblNumber->setText(QStringLiteral("Credit Advise No."));
    chkPrint->setChecked(false);
}

// The trimmed number is written back before it is checked. An empty number passes without a check.
// A refusal, or an error caught by Attempt, sets cancel so that focus stays in the box.
void frmCreditMemo::txtORNumber_Validate(bool &cancel)
{
    const QString number = text::Trim(txtORNumber->text());
    txtORNumber->setText(number);
    if (number.isEmpty())
        return;
    if (!ui::Attempt([&] {
            ui::Hourglass hourglass;
            cancel = !CheckNumber(number);
        }))
        cancel = true;
}

// With OR Number checked, only the receipt header is checked: a missing receipt, status C or P,
// or, on the memo, a payment for that begins with PH is refused. Its lines then come one at a time
// through the item column's picker, which is turned on here. With Credit Advise checked, the
// picker is turned off and the advise's lines are loaded. A missing advise or a posted status P is
// refused, and so is a deposit whose revenue is not PH. Process All is enabled only on success.
bool frmCreditMemo::CheckNumber(const QString &number)
{
    const QString notOnFile = QStringLiteral("Receipt ") + number + QStringLiteral(" is not on file.");
    const QString posted = number + QStringLiteral(" is already Posted.");
    if (optOR->isChecked()) {
        grdCreditMemo->SetColumnBrowse(colItemID, true);
        const std::optional<ReceiptStatus> header = LoadReceiptStatus(SharedConnection(), number);
        if (!header) {
            ui::MsgBox(notOnFile, ui::vbInformation);
            return false;
        }
        if (header->Status == QLatin1String("C") || header->Status == QLatin1String("P")) {
            ui::MsgBox(posted, ui::vbExclamation, windowTitle());
            return false;
        }
        if (!Deposit() && header->PaymentFor.startsWith(QLatin1String("PH"))) {
            ui::MsgBox(QStringLiteral("Please use credit advise number from pharmacy department."), ui::vbExclamation,
                       windowTitle());
            return false;
        }
        txtReceivedFrom->setText(header->PaymentFrom);
        cmdCancel0->setEnabled(true);
        return true;
    }

    grdCreditMemo->SetColumnBrowse(colItemID, false);
    const std::optional<AdviseHeader> header = LoadAdviseHeader(SharedConnection(), number);
    if (!header) {
        ui::MsgBox(notOnFile, ui::vbInformation);
        return false;
    }
    if (header->RecordStatus == QLatin1String("P")) {
        ui::MsgBox(posted, ui::vbExclamation, windowTitle());
        return false;
    }
    if (Deposit() && header->RevenueID != QLatin1String("PH")) {
        ui::MsgBox(QStringLiteral("This entry is for Pharmacy Credit Memos only."), ui::vbInformation);
        return false;
    }
    txtReceivedFrom->setText(header->Payee);
    ui::GridModel &grid = *grdCreditMemo->Model();
    // The deposit window takes only the advise's first line, into the current row; the memo takes
    // all of them.
    LoadAdviseLines(MemoUserConnection(), number, grid, Deposit() ? AdviseLoad::FirstIntoCurrentRow : AdviseLoad::All);
    // Each advised line's balance as a pick reads it, so that the rows never offer what the posting refuses; each
    // receipt of the advise is read once.
    ReceiptLineBalanceReader receipts(MemoUserConnection());
    for (int row = 1; row < grid.Rows(); ++row) {
        const auto cell = [&](int col) { return grid.TextMatrix(row, col); };
        if (cell(colORNumber).isEmpty())
            continue;
        const LineBalance balance =
            LoadLineBalance(receipts, cell(colORNumber), cell(colRevenueID), cell(colItemID), cell(colChargeSlip));
        // A line whose balance is not found is marked "0".
        grid.SetTextMatrix(row, colStatus, balance.Found ? balance.Status : QStringLiteral("0"));
    }
    // Remembers each row's item after the load, so that AfterValidate can undo a typed-over item
    // ID.
    RememberRowItems();
    grdCreditMemo->Refresh();
    cmdCancel0->setEnabled(true);
    return true;
}

// Both process buttons follow the outcome. An error caught by Attempt counts as no patient, and
// focus stays in the box.
void frmCreditMemo::txtIDNum_Validate(bool &cancel)
{
    bool chosen = false;
    ui::Attempt([&] { chosen = SelectInpatient(); });
    cmdProcessInv->setEnabled(chosen);
    cmdCancel0->setEnabled(chosen);
    cancel = !chosen;
}

// The admission box is rewritten with the ID number of the patient who was picked.
bool frmCreditMemo::SelectInpatient()
{
    PickedPatient picked;
    if (!SelectPatient(txtIDNum->text(), PatientKind::Inpatient, picked))
        return false;
    txtIDNum->setText(picked.Data.IDNumber);
    txtPatientName->setText(picked.Name);
    return true;
}

// Acts only in the item column. The picker is told the receipt number in the box, and the chosen
// line is copied from it. An empty ItemID means that nothing was picked, and its balance is not
// read.
void frmCreditMemo::grdCreditMemo_Browse()
{
    if (grdCreditMemo->Col() != colItemID)
        return;
    frmPostedOR &picker = frmPostedOR::Default();
    picker.ORNum = txtORNumber->text();
    // Lines that cannot be read open no picker, and no line of an earlier pick is taken again. The picked line's
    // balance is read as the posting reads it again, so that the row never offers what the posting refuses.
    PostedORLine line;
    const bool picked = ui::Attempt(
        [&] {
            picker.Show();
            line = picker;
            if (line.ItemID.isEmpty())
                return;
            const LineBalance balance =
                LoadLineBalance(MemoUserConnection(), line.RefNum, line.RevenueID, line.ItemID, line.ChargeSlip);
            line.Status = balance.Found ? balance.Status : QStringLiteral("0");
        },
        windowTitle());
    if (!picked)
        return;
    // A duplicate is reported. Either way the rows' items are remembered again and the grid is
    // redrawn.
    if (ApplyPickedLine(*grdCreditMemo->Model(), line) == PickResult::Duplicate)
        ui::MsgBox(DuplicateItemMessage(), ui::vbExclamation);
    RememberRowItems();
    grdCreditMemo->Refresh();
}

// In the item column, an empty cell opens the picker. A typed ID that differs from the row's
// remembered item is put back, so a row's item changes only by picking; a row with nothing
// remembered keeps what was typed. The duplicate check uses the picker's last ItemID. In the
// returned-quantity column, CheckReturnedQuantity decides the message, and when it asks, the
// cursor goes back to the item column.
void frmCreditMemo::grdCreditMemo_AfterValidate()
{
    const int row = grdCreditMemo->Row();
    const int col = grdCreditMemo->Col();
    if (col == colItemID) {
        const QString typed = grdCreditMemo->GetText(qint16(row), colItemID);
        if (typed.isEmpty()) {
            grdCreditMemo_Browse();
            return;
        }
        const QString kept = m_rowItems.value(row);
        if (!kept.isEmpty() && typed != kept) {
            grdCreditMemo->SetText(qint16(row), colItemID, kept);
            grdCreditMemo->Refresh();
        }
        const QString picked = frmPostedOR::Default().ItemID;
        if (!picked.isEmpty() && ui::GridHasDuplicate(*grdCreditMemo->Model(), colItemID, picked, 1))
            ui::MsgBox(DuplicateItemMessage(), ui::vbExclamation);
        return;
    }
    if (col != colQtyRet)
        return;
    const QuantityCheck check = CheckReturnedQuantity(*grdCreditMemo->Model(), row);
    grdCreditMemo->Refresh();
    if (check.Message.isEmpty())
        return;
    ui::MsgBox(check.Message, ui::vbInformation, kMessage);
    if (check.BackToItem)
        grdCreditMemo->SetCol(colItemID);
}

// Checks in this order: cancelled receipts, then the recipient (the patient, or the cashier, the
// shift and the employee), then the user's rights, then the rows, then a confirmation. The first
// failure shows its message and returns false. The probe uses the same variant as Post, so the
// checks cover exactly the rows that Post will post.
bool frmCreditMemo::CheckBeforePosting(bool all)
{
    WorkstationState &state = WorkstationState::Instance();
    CreditMemoPosting probe;
    probe.Variant = Deposit() ? (all ? MemoVariant::DepositAll : MemoVariant::DepositItem)
                              : (all ? MemoVariant::MemoAll : MemoVariant::MemoItem);
    probe.Lines = grdCreditMemo->Model();
    const QList<int> rows = RowsToPost(probe);
    const QString number = text::Trim(txtORNumber->text());
    db::Connection &user = MemoUserConnection();

    // A cancelled receipt is never credited: the box's number and the receipt of every line to be posted.
    bool notCancelled = true;
    // A number beginning OR is checked as a receipt, and one beginning PH as an advise's receipt.
    // Any other prefix skips the box's check, but the lines' receipts are still checked.
    if (number.startsWith(QLatin1String("OR")))
        notCancelled = ReceiptNotCancelled(user, txtORNumber->text());
    else if (number.startsWith(QLatin1String("PH")))
        notCancelled = AdviseReceiptNotCancelled(user, txtORNumber->text());
    // The set checks each receipt once. Once one receipt fails, && skips the remaining lookups.
    QSet<QString> receipts;
    for (int row : rows)
        receipts.insert(grdCreditMemo->GetText(qint16(row), colORNumber));
    for (const QString &receipt : std::as_const(receipts))
        notCancelled = notCancelled && ReceiptNotCancelled(user, receipt);
    if (!notCancelled) {
        ui::MsgBox(QStringLiteral("Sorry you are not allowed to Credit Memo. ORNumber has been Cancelled."),
                   ui::vbCritical, QStringLiteral("Message Alert!"));
        return false;
    }

    if (Deposit()) {
        if (txtPatientName->text().isEmpty() || txtIDNum->text().isEmpty()) {
            ui::MsgBox(QStringLiteral("Please select the desired patient you wanted to apply the deposit."),
                       ui::vbInformation, kMessage);
            return false;
        }
    } else {
        // Either the name or the ID satisfies this check, but the employee check below reads only
        // the ID.
        const bool noName = text::Trim(txtCollectorName->text()).isEmpty();
        const bool noID = text::Trim(txtCollectorID->text()).isEmpty();
        if (noName && noID) {
            ui::MsgBox(QStringLiteral("Please select the cashier on-duty."), ui::vbInformation, kImportant);
            return false;
        }
        // Without a chosen shift the memo lines would carry no shift code, whichever box is filled.
        if (cmbShift->currentIndex() < 0 || text::Trim(cmbShift->currentText()).isEmpty()) {
            ui::MsgBox(QStringLiteral("Please indicate the cashier's shift."), ui::vbInformation, kImportant);
            return false;
        }
        if (!EmployeeExists(user, txtCollectorID->text())) {
            ui::MsgBox(QStringLiteral("The entered EmployeeID doesn't exists."), ui::vbInformation, kImportant);
            return false;
        }
    }

    // The rights of the user logged in now: a stand-by log-in replaces the user of the start-up.
    if (number.startsWith(QLatin1String("OR")) &&
        !(state.CurrentUser && state.CurrentUser->UserRights().contains(QLatin1Char('S')))) {
        ui::MsgBox(QStringLiteral("Sorry you are not authorized to process Credit Memo Advise!"), ui::vbInformation);
        return false;
    }

    // Only Process All is refused for want of rows. Post covers an individual posting with no
    // highlighted row.
    if (all && rows.isEmpty()) {
        ui::MsgBox(QStringLiteral("There are no items to process."), ui::vbInformation, kMessage);
        return false;
    }
    // Stops at the first row that cannot be posted and moves the cursor to that row's item.
    for (int row : rows) {
        const QString message = UnpostableRowMessage(*grdCreditMemo->Model(), row);
        if (!message.isEmpty()) {
            ui::MsgBox(message, ui::vbInformation, kMessage);
            grdCreditMemo->SetRow(qint16(row));
            grdCreditMemo->SetCol(colItemID);
            return false;
        }
    }

    // The second button, No, is the default, so a stray Enter does not post.
    return ui::MsgBox(QStringLiteral("Are you sure you want to process the Credit Memo Advise?"),
                      ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2) == ui::vbYes;
}

// Only index 0 is wired, from Process All.
void frmCreditMemo::cmdCancel_Click(int Index)
{
    if (!ui::CheckPasses([this] { return CheckBeforePosting(true); }))
        return;
    if (Index == 0)
        Post(Deposit() ? MemoVariant::DepositAll : MemoVariant::MemoAll);
}

void frmCreditMemo::cmdProcessInv_Click()
{
    if (!ui::CheckPasses([this] { return CheckBeforePosting(false); }))
        return;
    Post(Deposit() ? MemoVariant::DepositItem : MemoVariant::MemoItem);
}

// Collects everything that the posting reads from the window. The advise number is sent only in
// credit advise mode, and the shift code is found by the combo's index. Process All stays off
// while posting so that it cannot run twice. It is turned back on only when the posting fails,
// because success closes the window.
void frmCreditMemo::Post(MemoVariant variant)
{
    CreditMemoPosting posting;
    posting.Variant = variant;
    posting.Lines = grdCreditMemo->Model();
    posting.RefundVoucher = chkPrint->isChecked();
    posting.ReceivedFrom = txtReceivedFrom->text();
    if (!optOR->isChecked())
        posting.AdviseNumber = text::Trim(txtORNumber->text());
    posting.Caption = windowTitle();
    if (Deposit()) {
        posting.PatientName = txtPatientName->text();
        posting.PatientIDNum = txtIDNum->text();
    } else {
        posting.Collector = txtCollectorID->text();
        posting.ShiftCode = m_shiftNumbers.value(cmbShift->currentIndex());
    }
    // With no rows to post, for example an individual posting with no line highlighted, nothing is
    // posted.
    if (RowsToPost(posting).isEmpty()) {
        ui::MsgBox(QStringLiteral("Please Highlight the desired item to Process."), ui::vbInformation, kMessage);
        return;
    }

    const bool all = variant == MemoVariant::MemoAll || variant == MemoVariant::DepositAll;
    if (all)
        cmdCancel0->setEnabled(false);
    PostedMemo memo;
    // A refusal (a check made again under the lock, the memo number taken elsewhere) is shown as it is worded.
    if (!ui::Attempt([&] {
            ui::Hourglass hourglass;
            memo = all ? PostCreditMemoAdvise(posting) : PostCreditMemoItem(posting);
        })) {
        cmdCancel0->setEnabled(true);
        return;
    }
    // A receipt whose points moved says what went back by tender: each card's points, and the money, which the memo's
    // voucher pays (never the drawer) or which becomes the patient's deposit.
    const MemoReport report = CreditMemoReport(posting.RefundVoucher, optOR->isChecked(), memo.Number);
    ui::MsgBox(SayGivenBack(QStringLiteral("Credit Memo Advise has been processed."), memo.Given,
                            Deposit() ? QStringLiteral("Deposit")
                                      : report.Caption + QLatin1Char(' ') + memo.Number + QStringLiteral(" pays")),
               ui::vbInformation);

    // The hourglass covers only the opening of the report. A report error is caught and the window
    // still closes.
    ui::Attempt([&] {
        {
            ui::Hourglass hourglass;
            OpenReport(QStringLiteral("Billing"), report.Path, report.Values);
        }
        ShowReport(false, report.Caption, false, true);
    });
    accept();
}

void frmCreditMemo::cmdClear_Click()
{
    Clear_Grid();
}

// Leaves the header and one blank current line, and forgets the remembered items. The header boxes
// and the process buttons keep their state.
void frmCreditMemo::Clear_Grid()
{
    grdCreditMemo->SetRows(2);
    grdCreditMemo->SetRow(1);
    for (int col = 0; col < grdCreditMemo->Cols(); ++col)
        grdCreditMemo->SetText(1, qint16(col), QString());
    RememberRowItems();
}

// Holds one entry per grid row, including the header. Rows without a receipt get an empty entry.
// For example, the rows header, a line with item X and a blank line give "", "X" and "".
void frmCreditMemo::RememberRowItems()
{
    const ui::GridModel &grid = *grdCreditMemo->Model();
    m_rowItems.clear();
    for (int row = 0; row < grid.Rows(); ++row)
        m_rowItems << (grid.TextMatrix(row, colORNumber).isEmpty() || row == 0 ? QString()
                                                                               : grid.TextMatrix(row, colItemID));
}

void frmCreditMemo::cmdClose_Click()
{
    reject();
}

namespace {

// The window lives on the stack and is destroyed when the modal run ends. PrepareForOpening runs
// after the cancel mode and the caller are set, and before the window is shown.
template <typename Window>
void ShowMemoWindow(frmMainCashier &main, const QString &caption)
{
    Window window(&main);
    window.SetCancelMode(true);
    window.SetCaller(main.objectName());
    window.PrepareForOpening(caption);
    ui::ShowModal(&window);
}

} // namespace

// This caption replaces the title set by Build.
void ShowCreditMemo(frmMainCashier &main)
{
    ShowMemoWindow<frmCreditMemo>(main, QStringLiteral("Credit Memo"));
}

void ShowCreditMemoDeposit(frmMainCashier &main)
{
    ShowMemoWindow<frmCreditMemoDeposit>(main, QStringLiteral("Credit Memo (Apply as Deposit)"));
}
