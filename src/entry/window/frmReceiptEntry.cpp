/*
 * Builds the one receipt-entry window shared by the four variants and ties it to its
 * clsReceiptEntry engine, whose grid models the window's grids display. Construction creates only
 * the controls the variant has, lays them out and wires the few events handled here; the derived
 * constructor's Initialize then runs the hook installers, Form_Load and Form_Activate. Form_Load
 * resets the engine and reads the opening lists through one chain of attempts, and keeps the
 * payment-code Click in its minimal mode until the grids are laid out. Most commands forward to
 * the entry modules or the folders' slices and pass the window itself. Form_Unload runs once, from
 * a close or from destruction, and releases the engine's connection and the OR window's
 * registration.
 */
#include "entry/window/frmReceiptEntry.h"

#include "controls/XPButton.h"
#include "entry/window/EntryControls.h"
#include "entry/window/modClearing.h"
#include "entry/window/modEntryKeys.h"
#include "entry/window/modLineCommands.h"
#include "entry/window/modReceiptNumber.h"
#include "entry/window/modSaveCommand.h"
#include "entry/window/modTender.h"
#include "main/Module1.h"
#include "main/WorkstationState.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/Grid.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UnloadEvents.h"
#include "platform/ui/ValueEvents.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace {

QLineEdit *Box(const QString &name)
{
    return ui::Named(new QLineEdit, name);
}

QLabel *Caption(const QString &text, const QString &name = QString())
{
    auto *label = new QLabel(text);
    // The name is optional: a caption made without one keeps an empty object name, as the Manual
    // window's account-number label and the withholding-tax label outside the standard window do.
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QPushButton *Button(const QString &caption, const QString &name)
{
    return ui::Named(new QPushButton(caption), name);
}

QRadioButton *Option(const QString &caption, const QString &name)
{
    return ui::Named(new QRadioButton(caption), name);
}

// A caption above its control, as the window's boxes are drawn.
QWidget *Captioned(QLabel *caption, QWidget *control, QWidget *beside = nullptr, QWidget *third = nullptr)
{
    // Stacks the caption over the control; when beside (and third) are given, they sit to the
    // control's right in one row where only the control stretches. The trailing stretch keeps the
    // content at the top of a taller cell, and the buddy lets a caption's Alt letter, such as
    // "&Percent", move focus to the control.
    auto *cell = new QWidget;
    auto *layout = new QVBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(caption);
    if (!beside) {
        layout->addWidget(control);
    } else {
        auto *row = new QHBoxLayout;
        row->setSpacing(2);
        row->addWidget(control, 1);
        row->addWidget(beside);
        if (third)
            row->addWidget(third);
        layout->addLayout(row);
    }
    layout->addStretch(1);
    caption->setBuddy(control);
    return cell;
}

QWidget *Captioned(const QString &caption, QWidget *control, QWidget *beside = nullptr, QWidget *third = nullptr)
{
    return Captioned(Caption(caption), control, beside, third);
}

template <typename Control>
void Place(QGridLayout *grid, Control *control, int row, int col, int colSpan = 1)
{
    // A control this variant never created is null and is skipped, so the layout code can place
    // controls of every variant without checking the kind.
    if (control)
        grid->addWidget(control, row, col, 1, colSpan);
}

void Show(QWidget *control, bool visible)
{
    // Skips null controls, so the design-time hide list can name controls that only some variants
    // have.
    if (control)
        control->setVisible(visible);
}

} // namespace

frmReceiptEntry::frmReceiptEntry(EntryWindowKind kind, const QString &name, const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_engine(std::make_unique<clsReceiptEntry>(kind, WorkstationState::Instance()))
{
    // The engine is made before any control, on the process-wide workstation, because the grids
    // are built over its models. CreateControls must come before LayOut and ConnectEvents, which
    // both read the created pointers; the installers, Load and Activate wait for Initialize in the
    // derived constructor.
    setObjectName(name);
    setWindowTitle(caption);
    CreateControls();
    LayOut();
    ConnectEvents();
}

frmReceiptEntry::~frmReceiptEntry()
{
    // Does nothing when closeEvent has already unloaded the window; otherwise it releases the
    // connection and the registration before any control is deleted.
    Form_Unload();
    // The grids show the engine's models: they go first.
    delete grdSlips;
    delete grdPentry;
    delete grdTR;
}

void frmReceiptEntry::Initialize()
{
    EntryHooks::Instance().RunInstallers(*this);
    Form_Load();
    Form_Activate();
    // Marked active last, so the first SubWindowActivated(true) after construction does not run
    // Form_Activate a second time.
    m_active = true;
}

void frmReceiptEntry::SubWindowActivated(bool active)
{
    // Form_Activate runs only on a change from inactive to active and never after Form_Unload; a
    // deactivation just records the state. Example: after Initialize, a call with false and then
    // one with true runs it once.
    if (active && !m_active && !m_unloaded)
        Form_Activate();
    m_active = active;
}

XPButton *frmReceiptEntry::KeyCap(const QString &caption, const QString &name)
{
    // NoFocus keeps a click on a key cap from taking the caret out of the box being typed in; the
    // size is given in twips through ui::Twips.
    auto *button = ui::Named(new XPButton, name);
    button->SetCaption(caption);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(ui::Twips(1100), ui::Twips(330));
    return button;
}

void frmReceiptEntry::CreateControls()
{
    const EntryWindowKind kind = Kind();
    const bool orWindow = m_engine->IsORWindow();
    const bool standard = kind == EntryWindowKind::Standard;
    const bool sequence = kind == EntryWindowKind::SequenceMode;
    const bool temporary = kind == EntryWindowKind::Temporary;

    // Each variant gets only its own controls. txtQty, fraNV, cboBank and the key caps exist only
    // in the OR windows; txtVatEntry, chkIncludePF and lblvattrain only in the standard window;
    // frmNewOR only in sequence mode; and txtWTax and the TR frame in every window but the
    // Temporary one. Later code checks the pointer or the kind before it uses one of them.
    Frame2 = ui::Named(new QGroupBox, QStringLiteral("Frame2"));
    txtRefNum = Box(QStringLiteral("txtRefNum"));
    cboPaymentCode = ui::Named(new QComboBox, QStringLiteral("cboPaymentCode"));
    txtPatientName = Box(QStringLiteral("txtPatientName"));
    lblAdmission = Caption(QStringLiteral("Admission No."), QStringLiteral("lblAdmission"));
    txtIDNum = Box(QStringLiteral("txtIDNum"));
    lblAccountNum = Caption(QStringLiteral("Acct  No."),
                            kind == EntryWindowKind::Manual ? QString() : QStringLiteral("lblAccountNum"));
    txtAccountNum = Box(QStringLiteral("txtAccountNum"));
    txtAccountName = Box(QStringLiteral("txtAccountName"));
    txtCreditLimit = Box(QStringLiteral("txtCreditLimit"));
    txtTotalHospbill = Box(QStringLiteral("txtTotalHospbill"));
    txtCollector = Box(QStringLiteral("txtCollector"));
    txtCollectionDate = Box(QStringLiteral("txtCollectionDate"));
    txtShift = Box(QStringLiteral("txtShift"));
    lblBatch = Caption(QStringLiteral("Batch"));
    optBatch1 = Option(QStringLiteral("1"), QStringLiteral("optBatch1"));
    optBatch2 = Option(QStringLiteral("2"), QStringLiteral("optBatch2"));
    lblChargeSlip = Caption(QStringLiteral("Charge Slip"), QStringLiteral("lblChargeSlip"));
    txtChargeSlip = Box(QStringLiteral("txtChargeSlip"));
    cmdChargeSlip = Button(QStringLiteral("..."), QStringLiteral("cmdChargeSlip"));
    txtTransCode = Box(QStringLiteral("txtTransCode"));
    cmdTransactionCode = Button(QStringLiteral("..."), QStringLiteral("cmdTransactionCode"));
    lblAccountCode = Caption(QStringLiteral("Account Code"), QStringLiteral("lblAccountCode"));
    txtAccountCode = Box(QStringLiteral("txtAccountCode"));
    cmdAccountCode = Button(QStringLiteral("..."), QStringLiteral("cmdAccountCode"));
    txtParticulars = Box(QStringLiteral("txtParticulars"));
    txtItemCode = Box(QStringLiteral("txtItemCode"));
    cmdItemCode = Button(QStringLiteral("..."), QStringLiteral("cmdItemCode"));
    if (orWindow)
        txtQty = Box(QStringLiteral("txtQty"));
    txtGrossAmount = Box(QStringLiteral("txtGrossAmount"));
    txtTotalDiscount = Box(QStringLiteral("txtTotalDiscount"));
    txtNetAmount = Box(QStringLiteral("txtNetAmount"));
    lblWTVAT = Caption(QStringLiteral("Withholding Tax"), standard ? QStringLiteral("lblWTVAT") : QString());
    if (!temporary)
        txtWTax = Box(QStringLiteral("txtWTax"));
    if (standard)
        txtVatEntry = Box(QStringLiteral("txtVatEntry"));

    fraDiscounts = ui::Named(new QGroupBox(QStringLiteral("Discounts Type")), QStringLiteral("fraDiscounts"));
    cboClass = ui::Named(new QComboBox, QStringLiteral("cboClass"));
    txtPercent = Box(QStringLiteral("txtPercent"));
    optNone = Option(QStringLiteral("None"), QStringLiteral("optNone"));
    optGeneral = Option(QStringLiteral("General"), QStringLiteral("optGeneral"));
    optSenior = Option(QStringLiteral("Senior"), QStringLiteral("optSenior"));
    optQFS = Option(QStringLiteral("QFS"), QStringLiteral("optQFS"));
    if (standard)
        chkIncludePF = ui::Named(new QCheckBox(QStringLiteral("Include Readers Fee")), QStringLiteral("chkIncludePF"));
    if (orWindow) {
        fraNV = ui::Named(new QGroupBox, QStringLiteral("fraNV"));
        optVat = Option(QStringLiteral("Vat"), QStringLiteral("optVat"));
        optNonVat = Option(QStringLiteral("Non-Vat"), QStringLiteral("optNonVat"));
        // The plain series is chosen as the window is built, before any Click is wired.
        optNonVat->setChecked(true);
        optVarmina = Option(QStringLiteral("Varmina"), QStringLiteral("optVarmina"));
    }
    if (standard)
        lblvattrain = Caption(QStringLiteral("[NEW]"), QStringLiteral("lblvattrain"));
    if (sequence)
        frmNewOR = ui::Named(new QGroupBox, QStringLiteral("frmNewOR"));

    SSTab1 = ui::Named(new QTabWidget, QStringLiteral("SSTab1"));
    grdSlips = ui::Named(new ui::Grid(&m_engine->grdSlips), QStringLiteral("grdSlips"));
    txtTotalAmount = Box(QStringLiteral("txtTotalAmount"));
    const bool plainButtons = kind == EntryWindowKind::Manual;
    // The ampersand marks the Alt letter: the Manual window uses Alt+E and Alt+R for its line
    // buttons, the others Alt+D and Alt+L.
    cmdEdit =
        Button(plainButtons ? QStringLiteral("&Edit Line") : QStringLiteral("E&dit Line"), QStringLiteral("cmdEdit"));
    cmdRemove = Button(plainButtons ? QStringLiteral("&Remove Line") : QStringLiteral("Remove &Line"),
                       QStringLiteral("cmdRemove"));
    grdPentry = ui::Named(new ui::Grid(&m_engine->grdPentry), QStringLiteral("grdPentry"));
    cmdRemoveDetail = Button(plainButtons ? QStringLiteral("&Remove Line") : QStringLiteral("Remove &Line"),
                             QStringLiteral("cmdRemoveDetail"));
    if (orWindow) {
        frmPerItemDiscount =
            ui::Named(new QGroupBox(QStringLiteral("Per Item Discount Entry")), QStringLiteral("frmPerItemDiscount"));
        txtPerItemDiscount = Box(QStringLiteral("txtPerItemDiscount"));
    }

    Frame1 = ui::Named(new QGroupBox(QStringLiteral("Mode Of Payment")), QStringLiteral("Frame1"));
    fraCash = ui::Named(new QGroupBox(QStringLiteral("Cash")), QStringLiteral("fraCash"));
    txtCashAmount = Box(QStringLiteral("txtCashAmount"));
    txtCashTendered = Box(QStringLiteral("txtCashTendered"));
    txtChange = Box(QStringLiteral("txtChange"));
    if (orWindow) {
        lblBank = Caption(QStringLiteral("Deposit to"), QStringLiteral("lblBank"));
        cboBank = ui::Named(new QComboBox, QStringLiteral("cboBank"));
    }
    FraCheck = ui::Named(new QGroupBox(QStringLiteral("Check")), QStringLiteral("FraCheck"));
    txtCheckAmount = Box(QStringLiteral("txtCheckAmount"));
    txtCheckNum = Box(QStringLiteral("txtCheckNum"));
    dtpCheckDate = ui::Named(new QDateEdit, QStringLiteral("dtpCheckDate"));
    txtDraweeBank = Box(QStringLiteral("txtDraweeBank"));
    // The standard window's card frame reads "Credit Card & Others"; the other three read "Credit Card".
    FraCreditCard =
        ui::Named(new QGroupBox(standard ? QStringLiteral("Credit Card && Others") : QStringLiteral("Credit Card")),
                  QStringLiteral("FraCreditCard"));
    cboCard = ui::Named(new QComboBox, QStringLiteral("cboCard"));
    txtCardAmount = Box(QStringLiteral("txtCardAmount"));
    dtpCardDate = ui::Named(new QDateEdit, QStringLiteral("dtpCardDate"));
    txtApproval = Box(QStringLiteral("txtApproval"));
    // Both pickers show the month first and open a calendar; Form_Activate later sets them to the
    // server's date.
    for (QDateEdit *picker : {dtpCheckDate, dtpCardDate}) {
        picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        picker->setCalendarPopup(true);
    }

    if (!temporary) {
        Frame3 = ui::Named(new QGroupBox(QStringLiteral("TR #")), QStringLiteral("Frame3"));
        txtSearch = Box(QStringLiteral("txtSearch"));
        cmdSearch = Button(QStringLiteral("Add"), QStringLiteral("cmdSearch"));
        grdTR = ui::Named(new ui::Grid(&m_engine->grdTR), QStringLiteral("grdTR"));
        txtTRAmount = Box(QStringLiteral("txtTRAmount"));
    }

    if (orWindow) {
        Frame4 = ui::Named(new QGroupBox, QStringLiteral("Frame4"));
        XPButton1 = KeyCap(QStringLiteral("F2"), QStringLiteral("XPButton1"));
        XPButton2 = KeyCap(QStringLiteral("F3"), QStringLiteral("XPButton2"));
        XPButton3 = KeyCap(QStringLiteral("F12"), QStringLiteral("XPButton3"));
        XPButton4 = KeyCap(QStringLiteral("F9"), QStringLiteral("XPButton4"));
        // Three caps in the order F5, F4, F6; LayOut pairs them, in that order, with the company
        // view, price inquiry and debit-card inquiry labels.
        XPButton5 = {KeyCap(QStringLiteral("F5"), QStringLiteral("XPButton5(0)")),
                     KeyCap(QStringLiteral("F4"), QStringLiteral("XPButton5(1)")),
                     KeyCap(QStringLiteral("F6"), QStringLiteral("XPButton5(2)"))};
        XPButton6 = KeyCap(QStringLiteral("F1"), QStringLiteral("XPButton6"));
        Label22 = Caption(QStringLiteral("Switch OR Sequence"), QStringLiteral("Label22"));
    }

    txtTotalPayment = Box(QStringLiteral("txtTotalPayment"));
    lblPrincipalOR = Caption(QStringLiteral("Principal OR"));
    txtPrincipalOR = Box(QStringLiteral("txtPrincipalOR"));
    lblRemitDate = Caption(QStringLiteral("Remittance Date"));
    txtRemitDate = Box(QStringLiteral("txtRemitDate"));
    cmdNext = Button(QStringLiteral("&Next >>"), QStringLiteral("cmdNext"));
    cmdSave = Button(QStringLiteral("&Save"), QStringLiteral("cmdSave"));
    cmdReset = Button(QStringLiteral("&Reset"), QStringLiteral("cmdReset"));
    sbarMessage = ui::Named(new QStatusBar, QStringLiteral("sbarMessage"));
    sbarMessage->setSizeGripEnabled(false);
    // Two panels, the first three times as wide as the second; StatusPanel and SetStatusPanel
    // number them from 1.
    for (int panel = 0; panel < 2; ++panel) {
        auto *label = new QLabel;
        m_statusPanels << label;
        sbarMessage->addWidget(label, panel == 0 ? 3 : 1);
    }

    // The log-in's collector, collection date and shift are shown, never typed.
    for (QLineEdit *shown : {txtCollector, txtCollectionDate, txtShift})
        shown->setReadOnly(true);

    // Visibility and enable state at design.
    for (QWidget *hidden : std::initializer_list<QWidget *>{
             lblAccountCode, txtAccountCode, cmdAccountCode, lblPrincipalOR, txtPrincipalOR, lblRemitDate, txtRemitDate,
             lblBatch, optBatch1, optBatch2, optNone, optGeneral, optSenior, optQFS, fraNV, optVarmina, chkIncludePF,
             frmPerItemDiscount})
        Show(hidden, false);
    txtTotalPayment->setEnabled(false);
    // These calls run only where the kind guarantees the control exists: txtQty and txtVatEntry in
    // the standard window, frmNewOR and txtQty in sequence mode.
    if (standard) {
        Frame4->setEnabled(false);
        txtQty->setEnabled(false);
        txtVatEntry->setEnabled(false);
    }
    if (sequence) {
        txtQty->setEnabled(false);
        txtTotalAmount->setEnabled(false);
        frmNewOR->hide();
    }
    if (temporary)
        txtTotalAmount->setEnabled(false);
    if (kind == EntryWindowKind::Manual)
        txtAccountNum->setEnabled(false);
}

void frmReceiptEntry::LayOut()
{
    const EntryWindowKind kind = Kind();
    // The Manual and Temporary windows put Next beside Edit and Remove on the lines tab; the OR
    // windows put it with Save and Reset.
    const bool lineButtonsOnTab = kind == EntryWindowKind::Manual || kind == EntryWindowKind::Temporary;

    // Header and line entry.
    auto *header = new QGridLayout(Frame2);
    header->setHorizontalSpacing(6);
    header->setVerticalSpacing(3);
    // The number cell holds the number box, followed by the standard window's [NEW] label or the
    // sequence-mode frame, whichever this variant made.
    auto *refNum = new QWidget;
    {
        auto *row = new QHBoxLayout(refNum);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(txtRefNum);
        if (lblvattrain)
            row->addWidget(lblvattrain);
        if (frmNewOR) {
            auto *newOR = new QHBoxLayout(frmNewOR);
            newOR->setContentsMargins(4, 0, 4, 0);
            newOR->addWidget(new QLabel(QStringLiteral("[NEW]")));
            row->addWidget(frmNewOR);
        }
    }
    auto *batch = new QWidget;
    {
        auto *row = new QHBoxLayout(batch);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(lblBatch);
        row->addWidget(optBatch1);
        row->addWidget(optBatch2);
    }
    // Each window names the series its number box holds.
    const QString numberLabel = kind == EntryWindowKind::Manual      ? QStringLiteral("Manual OR #")
                                : kind == EntryWindowKind::Temporary ? QStringLiteral("PR Number")
                                                                     : QStringLiteral("OR Number");
    // Header grid: row 0 holds the number, the payment code, the log-in values and the batch; row
    // 1 the payor; row 2 the slip, the code, the account code and the payor's totals; row 3 the
    // particulars and the item; row 4 the totals, the withholding tax and the VAT options, with
    // the discounts frame over rows 3 and 4 at columns 4 and 5.
    Place(header, Captioned(numberLabel, refNum), 0, 0);
    Place(header, Captioned(QStringLiteral("Payment Code"), cboPaymentCode), 0, 1);
    Place(header, Captioned(QStringLiteral("User"), txtCollector), 0, 2);
    Place(header, Captioned(QStringLiteral("Collection Date"), txtCollectionDate), 0, 3);
    Place(header, Captioned(QStringLiteral("Shift"), txtShift), 0, 4);
    Place(header, batch, 0, 5);
    Place(header, Captioned(QStringLiteral("PAYOR"), txtPatientName), 1, 0, 2);
    Place(header, Captioned(lblAdmission, txtIDNum), 1, 2);
    Place(header, Captioned(lblAccountNum, txtAccountNum), 1, 3);
    Place(header, Captioned(QStringLiteral("Comp."), txtAccountName), 1, 4, 2);
    Place(header, Captioned(QStringLiteral("Credit Limit"), txtCreditLimit), 2, 4);
    Place(header, Captioned(QStringLiteral("Total Hospital Bills"), txtTotalHospbill), 2, 5);
    Place(header, Captioned(lblChargeSlip, txtChargeSlip, cmdChargeSlip), 2, 0);
    Place(header, Captioned(QStringLiteral("Trans. Code"), txtTransCode, cmdTransactionCode), 2, 1);
    Place(header, Captioned(lblAccountCode, txtAccountCode, cmdAccountCode), 2, 2);
    Place(header, Captioned(QStringLiteral("Particulars"), txtParticulars), 3, 0, 2);
    txtItemCode->setFixedWidth(ui::Twips(1215));
    // Only the OR windows have the quantity box beside the item code.
    Place(header,
          Captioned(txtQty ? QStringLiteral("Item Code/Qty") : QStringLiteral("Item Code"), txtItemCode, cmdItemCode,
                    txtQty),
          3, 2);
    Place(header, Captioned(QStringLiteral("Item Amount"), txtGrossAmount), 3, 3);
    Place(header, Captioned(QStringLiteral("Total Discount"), txtTotalDiscount), 4, 0);
    Place(header, Captioned(QStringLiteral("Sub Total"), txtNetAmount), 4, 1);
    // txtVatEntry is null outside the standard window, so the other windows get the tax box alone
    // under its caption.
    if (txtWTax)
        Place(header, Captioned(lblWTVAT, txtWTax, txtVatEntry), 4, 2);

    auto *discounts = new QGridLayout(fraDiscounts);
    discounts->addWidget(Captioned(QStringLiteral("Type"), cboClass), 0, 0);
    discounts->addWidget(Captioned(QStringLiteral("&Percent"), txtPercent), 0, 1);
    discounts->addWidget(optNone, 1, 0);
    discounts->addWidget(optGeneral, 1, 1);
    discounts->addWidget(optSenior, 2, 0);
    discounts->addWidget(optQFS, 2, 1);
    if (chkIncludePF)
        discounts->addWidget(chkIncludePF, 3, 0, 1, 2);
    header->addWidget(fraDiscounts, 3, 4, 2, 2);
    if (fraNV) {
        auto *vat = new QHBoxLayout(fraNV);
        vat->addWidget(optVat);
        vat->addWidget(optNonVat);
        vat->addWidget(optVarmina);
        Place(header, fraNV, 4, 3);
    }

    // Tabbed grids.
    auto *slipsTab = new QWidget;
    {
        auto *tab = new QVBoxLayout(slipsTab);
        tab->addWidget(grdSlips, 1);
        auto *row = new QHBoxLayout;
        row->addWidget(cmdEdit);
        row->addWidget(cmdRemove);
        if (lineButtonsOnTab)
            row->addWidget(cmdNext);
        row->addStretch(1);
        row->addWidget(new QLabel(QStringLiteral("Total Amount Of Charges")));
        row->addWidget(txtTotalAmount);
        tab->addLayout(row);
    }
    auto *detailTab = new QWidget;
    {
        auto *tab = new QVBoxLayout(detailTab);
        tab->addWidget(grdPentry, 1);
        auto *row = new QHBoxLayout;
        row->addWidget(cmdRemoveDetail);
        if (frmPerItemDiscount) {
            auto *perItem = new QHBoxLayout(frmPerItemDiscount);
            perItem->addWidget(Captioned(QStringLiteral("Discount %"), txtPerItemDiscount));
            row->addWidget(frmPerItemDiscount);
        }
        row->addStretch(1);
        if (m_engine->IsORWindow()) {
            row->addWidget(new QLabel(QStringLiteral("Legend:")));
            row->addWidget(new QLabel(QStringLiteral("MDRP Price")));
        }
        tab->addLayout(row);
    }
    // Tab 0 is the line grid and tab 1 the detail grid; InitSlipsGrid chooses between them by
    // window kind.
    SSTab1->addTab(slipsTab, QStringLiteral("Charge Slips"));
    SSTab1->addTab(detailTab, QStringLiteral("Detail"));

    // Mode of payment.
    auto *cash = new QGridLayout(fraCash);
    cash->addWidget(Captioned(QStringLiteral("Cash Amount"), txtCashAmount), 0, 0);
    cash->addWidget(Captioned(QStringLiteral("Cash Tendered"), txtCashTendered), 0, 1);
    cash->addWidget(Captioned(QStringLiteral("Change"), txtChange), 1, 0);
    if (cboBank)
        cash->addWidget(Captioned(lblBank, cboBank), 1, 1);
    auto *check = new QGridLayout(FraCheck);
    check->addWidget(Captioned(QStringLiteral("Check Amount"), txtCheckAmount), 0, 0);
    check->addWidget(Captioned(QStringLiteral("Check No."), txtCheckNum), 0, 1);
    check->addWidget(Captioned(QStringLiteral("Check Date"), dtpCheckDate), 1, 0);
    check->addWidget(Captioned(QStringLiteral("Drawee Bank"), txtDraweeBank), 1, 1);
    auto *card = new QGridLayout(FraCreditCard);
    card->addWidget(Captioned(QStringLiteral(" Card"), cboCard), 0, 0);
    card->addWidget(Captioned(QStringLiteral(" Card Amount"), txtCardAmount), 0, 1);
    card->addWidget(Captioned(QStringLiteral(" Date"), dtpCardDate), 1, 0);
    card->addWidget(Captioned(QStringLiteral(" Approval #"), txtApproval), 1, 1);
    auto *payment = new QVBoxLayout(Frame1);
    payment->addWidget(fraCash);
    payment->addWidget(FraCheck);
    payment->addWidget(FraCreditCard);

    auto *middle = new QHBoxLayout;
    middle->addWidget(SSTab1, 1);
    middle->addWidget(Frame1);

    // Shortcut keys: a legend.
    QWidget *legend = nullptr;
    if (Frame4) {
        auto *keys = new QGridLayout(Frame4);
        keys->setVerticalSpacing(2);
        const struct
        {
            XPButton *button;
            QLabel *label;
        } caps[] = {
            {XPButton1, new QLabel(QStringLiteral("SAVE"))},
            {XPButton2, new QLabel(QStringLiteral("CALCULATOR"))},
            {XPButton3, new QLabel(QStringLiteral("EXIT"))},
            {XPButton4, Label22},
            {XPButton5[0], new QLabel(QStringLiteral("VIEW COMPANY"))},
            {XPButton5[1], new QLabel(QStringLiteral("PRICE INQUIRY"))},
            {XPButton5[2], new QLabel(QStringLiteral("DEBIT CARD INQUIRY"))},
            {XPButton6, new QLabel(QStringLiteral("List of Assesment"))},
        };
        int index = 0;
        for (const auto &cap : caps) {
            // The eight caps fill a four-row grid column by column: cap i goes to row i % 4 and
            // column (i / 4) * 2, with its label just to the right. XPButton5[1], i = 5, lands in
            // row 1 at column 2 with its label at column 3, and column 4 then holds the general
            // key hint.
            const int row = index % 4;
            const int col = (index / 4) * 2;
            keys->addWidget(cap.button, row, col);
            keys->addWidget(cap.label, row, col + 1);
            ++index;
        }
        keys->addWidget(new QLabel(QStringLiteral("Other Keys:")), 0, 4);
        keys->addWidget(new QLabel(QStringLiteral("   Press ALT + [the underlined letter]")), 1, 4);
        legend = Frame4;
    }

    auto *bottom = new QHBoxLayout;
    // With the key legend present, the legend takes the spare width and the TR frame keeps its own
    // size; the Manual window has no legend, so its TR frame stretches; the Temporary window has
    // neither and gets an empty stretch.
    if (legend)
        bottom->addWidget(legend, 1);
    if (Frame3) {
        auto *tr = new QGridLayout(Frame3);
        tr->setVerticalSpacing(2);
        tr->addWidget(txtSearch, 0, 0);
        tr->addWidget(cmdSearch, 0, 1);
        grdTR->setFixedHeight(ui::Twips(1000));
        tr->addWidget(grdTR, 0, 2, 2, 1);
        tr->addWidget(new QLabel(QStringLiteral("Total")), 1, 0, Qt::AlignRight);
        tr->addWidget(txtTRAmount, 1, 1);
        bottom->addWidget(Frame3, legend ? 0 : 1);
    }
    if (!legend && !Frame3)
        bottom->addStretch(1);
    auto *totals = new QGridLayout;
    totals->addWidget(Captioned(QStringLiteral("Total Payment"), txtTotalPayment), 0, 0);
    totals->addWidget(Captioned(lblPrincipalOR, txtPrincipalOR), 0, 1);
    totals->addWidget(Captioned(lblRemitDate, txtRemitDate), 0, 2);
    auto *commands = new QHBoxLayout;
    if (!lineButtonsOnTab)
        commands->addWidget(cmdNext);
    commands->addWidget(cmdSave);
    commands->addWidget(cmdReset);
    totals->addLayout(commands, 1, 0, 1, 3);
    bottom->addLayout(totals);

    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(6, 6, 6, 0);
    window->addWidget(Frame2);
    window->addLayout(middle, 1);
    window->addLayout(bottom);
    window->addWidget(sbarMessage);

    // The payment boxes are filled in this order, ending on the save button.
    if (m_engine->IsORWindow()) {
        // Other windows keep Qt's default focus chain.
        setTabOrder(txtCashAmount, txtCashTendered);
        setTabOrder(txtCashTendered, txtChange);
        setTabOrder(txtChange, cmdSave);
    }
}

void frmReceiptEntry::ConnectEvents()
{
    // Only the batch options, the transaction code and Save are wired here. The entry modules
    // install the number, tender, line-command and key handlers on the window, and a close from
    // the control menu goes through Form_QueryUnload.
    ui::OnClick(optBatch1, [this] { optBatch1_Click(); });
    ui::OnClick(optBatch2, [this] { optBatch2_Click(); });
    ui::OnChange(txtTransCode, [this] { txtTransCode_Change(); });
    ui::OnClick(cmdSave, [this] { cmdSave_Click(); });
    entry::InstallReceiptNumberHandlers(*this);
    entry::InstallTenderHandlers(*this);
    entry::InstallLineCommandHandlers(*this);
    entry::InstallKeyHandlers(*this);
    ui::OnQueryUnload(this, [this](bool &cancel, int unloadMode) { Form_QueryUnload(cancel, unloadMode); });
}

// ---- Events -----------------------------------------------------------------------------------------------

void frmReceiptEntry::Form_Load()
{
    WorkstationState &workstation = m_engine->Workstation();
    const SiteSettingsRecord &site = workstation.SiteSettings;
    const ReceiptSeriesRecord &series = workstation.ReceiptSeries;
    const EntryWindowKind kind = Kind();
    const bool orWindow = m_engine->IsORWindow();
    const bool standard = kind == EntryWindowKind::Standard;
    const bool sequence = kind == EntryWindowKind::SequenceMode;

    // m_unloaded gates SubWindowActivated and Form_Unload, so it is cleared before the engine's
    // state is put back as a fresh window has it.
    m_unloaded = false;
    m_engine->ResetState();
    // The opening queries stop at the first that fails: its failure is shown once, the window opens with the lists
    // read so far (a list not read keeps its empty entry), and a locked table is not waited for again by each.
    bool read = ui::Attempt([this] { m_engine->OpenEntryConnection(); });
    // Read runs a query only while every earlier one has succeeded: once read is false, later
    // calls return false without running. Example: if LoadCards fails, the bank list, the VAT
    // revenue IDs, the discount types and the proposed number are not read at all.
    const auto Read = [&read](const std::function<void()> &query) {
        read = read && ui::Attempt(query);
        return read;
    };
    // The guard keeps SkipPaymentCodeClick raised until skipped.reset() after InitTable, so the
    // Clicks raised while the lists are filled and the batch is set take the minimal path; the
    // optional lets it end before the function does.
    std::optional<PaymentCodeClickSkipped> skipped(std::in_place, *m_engine);
    // A failed or skipped card read still leaves the card list with its one empty entry.
    if (!Read([this] { Slices().LineLookups->LoadCards(*this); }))
        EmptyCardList();
    if (orWindow) {
        txtPercent->setEnabled(false);
        txtNetAmount->setEnabled(false);
    }
    // The sequence-mode window shows frmNewOR by setting; the other windows show their edit and
    // remove buttons only when the edit-line setting is 1.
    if (sequence) {
        frmNewOR->setVisible(site.ActivateCashierSeqORNumber == 1);
    } else {
        const bool editLine = site.ActivateCashierEditLine == 1;
        for (QWidget *button : {static_cast<QWidget *>(cmdRemove), static_cast<QWidget *>(cmdEdit),
                                static_cast<QWidget *>(cmdRemoveDetail)})
            button->setVisible(editLine);
    }
    if (orWindow) {
        // Only one client code gets the deposit-to bank list, read through the chain; everywhere
        // else the label and the list are hidden.
        if (site.ClientCode != QLatin1String("NERB")) {
            lblBank->hide();
            cboBank->hide();
        } else {
            Read([this] { Slices().LineLookups->LoadBanks(*this); });
        }
        if (site.isSepORVAT)
            fraNV->show();
        // Runs whether or not the site keeps separate VAT receipts, because LoadVatRevenueIDs
        // itself leaves the list empty when it does not.
        Read([this] { m_engine->LoadVatRevenueIDs(); });
    }

    // The lists. Qt selects the first item as it is added: the flag is already up for the Click it raises.
    QStringList discountTypes{QString()};
    // Keeps its one empty item when the chain has already failed.
    Read([this, &discountTypes] { discountTypes = m_engine->DiscountTypeItems(); });
    cboClass->clear();
    cboClass->addItems(discountTypes);
    cboClass->setEnabled(true);
    cboPaymentCode->clear();
    // The payment codes need no database, so they are filled even after a failed read.
    cboPaymentCode->addItems(m_engine->PaymentCodeItems());
    cboPaymentCode->setCurrentIndex(0);

    txtCollector->setText(series.CollectorName);
    txtPrincipalOR->setText(series.PrincipalORNumber);
    // The collection and remittance dates are shown month first.
    txtCollectionDate->setText(text::Format(series.CollectionDate, QStringLiteral("MM/dd/yyyy")));
    txtShift->setText(series.CurrentShiftName);
    txtRemitDate->setText(text::Format(series.RemittanceDate, QStringLiteral("MM/dd/yyyy")));
    if (series.CurrentBatch == QLatin1String("1")) {
        optBatch1->setChecked(true);
        optBatch1_Click(); // an option already chosen raises no Click of its own
    } else {
        optBatch2->setChecked(true);
        optBatch2_Click();
    }

    InitTable();
    // From here on a payment-code Click runs in full.
    skipped.reset();

    if (orWindow) {
        const bool zerku = site.ClientCode == QLatin1String("ZERKU");
        // Only one client code sees and types in the quantity box; every OR window still gets the
        // text 1 below.
        txtQty->setVisible(zerku);
        if (zerku) {
            txtQty->setEnabled(true);
            txtQty->setFocusPolicy(Qt::StrongFocus);
        }
        if (sequence)
            frmNewOR->setVisible(site.ActivateCashierSeqORNumber == 1);
    }
    // The sequence-mode window shows the number its save will take from the hospital-wide sequence.
    if (txtRefNum->text().trimmed().isEmpty())
        Read([this] { txtRefNum->setText(GetNextFreeORNumber()); });
    if (orWindow) {
        txtQty->setText(QStringLiteral("1"));
        SetStatusPanel(1, QStringLiteral("[Alt + C] Calculator | "));
        m_engine->RegisteredCashPayer = false;
    }
    if (standard) {
        if (site.ActivateCashierPFDiscount == 1) {
            chkIncludePF->show();
            chkIncludePF->setChecked(true);
        }
        // With the sequence-number setting on, the standard window hides its number box and shows
        // the [NEW] label instead.
        txtRefNum->setVisible(site.ActivateCashierSeqORNumber != 1);
        lblvattrain->setVisible(site.ActivateCashierSeqORNumber == 1);
    }

    if (orWindow) {
        // Registers this window as the current one of its OR kind; Form_Unload clears the
        // registration only while it still points here.
        RegisterReceiptEntryWindow(standard ? ReceiptEntryWindowKind::Standard : ReceiptEntryWindowKind::SequenceMode,
                                   this);
    }
}

void frmReceiptEntry::Form_Activate()
{
    const WorkstationState &workstation = m_engine->Workstation();
    const SiteSettingsRecord &site = workstation.SiteSettings;
    const EntryWindowKind kind = Kind();

    // Other workstations move the hospital-wide sequence on: the sequence-mode window shows its next number
    // afresh each time it comes to the front.
    if (kind == EntryWindowKind::SequenceMode || txtRefNum->text().trimmed().isEmpty())
        ProposeNextFreeORNumber();

    // The server's date of start-up, month first.
    if (text::IsDate(workstation.ServerDate)) {
        // Both date pickers take the server's date only when it parses; otherwise they keep what
        // they hold.
        const QDate serverDate = text::CDate(workstation.ServerDate).date();
        dtpCheckDate->setDate(serverDate);
        dtpCardDate->setDate(serverDate);
    }

    // The rest concerns only the OR windows' key legend and Varmina option.
    if (!m_engine->IsORWindow())
        return;
    // Without separate VAT receipts, one client code relabels the F9 cap as F11 for a pharmacy
    // discount, and the others show the switch-sequence cap and its label.
    if (!site.isSepORVAT) {
        if (site.ClientCode == QLatin1String("KPV")) {
            XPButton4->SetCaption(QStringLiteral("F11"));
            Label22->setText(QStringLiteral("Pharmacy Discount"));
        } else {
            XPButton4->show();
            Label22->show();
        }
    }
    // The Varmina option, hidden at design, appears only where the site uses Varmina receipts.
    if (site.isVarminaOR)
        optVarmina->show();
}

void frmReceiptEntry::Form_Unload()
{
    // Runs once: closeEvent and the destructor both call it, and the flag makes the second call
    // return at once.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_engine->Unload();
    if (m_engine->IsORWindow()) {
        const auto kind = Kind() == EntryWindowKind::Standard ? ReceiptEntryWindowKind::Standard
                                                              : ReceiptEntryWindowKind::SequenceMode;
        // Another window of the same kind may have registered since, so only this window's own
        // registration is cleared.
        if (ReceiptEntryWindow(kind) == this)
            RegisterReceiptEntryWindow(kind, nullptr);
    }
}

void frmReceiptEntry::Form_QueryUnload(bool &cancel, int unloadMode)
{
    // Only a close from the window's control menu asks; other unload modes, and a window already
    // unloaded, close without a question.
    if (unloadMode != ui::vbFormControlMenu || m_unloaded)
        return;
    cancel = !ConfirmClose();
}

bool frmReceiptEntry::ConfirmClose()
{
    // A line being typed is in the line boxes before it reaches the grid.
    bool typed = m_engine->HoldsTypedLines();
    for (QLineEdit *box : {txtChargeSlip, txtTransCode, txtGrossAmount}) {
        if (box && !entry::TrimmedText(box).isEmpty())
            typed = true;
    }
    // When nothing has been typed or loaded, the window closes at once; otherwise the question
    // defaults to No, so Enter keeps the window open.
    if (!typed)
        return true;
    return ui::MsgBox(QStringLiteral("The receipt on the screen is not yet saved. Do you want to close this window?"),
                      ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2) == ui::vbYes;
}

void frmReceiptEntry::closeEvent(QCloseEvent *event)
{
    // The base handler accepts the event, so unloading follows unless the event was refused, and a
    // refused close keeps the engine's connection.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Form_Unload();
}

// ---- Public members ---------------------------------------------------------------------------------------

void frmReceiptEntry::InitSlipsGrid()
{
    // When the grid is laid out afresh, the OR windows show the detail tab and the others the
    // lines tab.
    m_engine->InitSlipsGrid();
    SSTab1->setCurrentIndex(m_engine->IsORWindow() ? 1 : 0);
}

void frmReceiptEntry::InitTable()
{
    // The engine's InitTable runs its own InitSlipsGrid again and sets CurrentLine to 1 for every
    // kind.
    InitSlipsGrid();
    m_engine->InitTable();
}

void frmReceiptEntry::ComputeNetAmount()
{
    Slices().LineLookups->ComputeNetAmount(*this);
}

void frmReceiptEntry::ClearLineEntry()
{
    // The clearing, line-command and save work lives in the entry modules, which take the window
    // itself.
    entry::ClearLineEntry(*this);
}

void frmReceiptEntry::ClearLineFields()
{
    entry::ClearLineFields(*this);
}

void frmReceiptEntry::ClearScreen()
{
    entry::ClearScreen(*this);
}

void frmReceiptEntry::cmdNext_Click()
{
    entry::cmdNext_Click(*this);
}

void frmReceiptEntry::cmdEdit_Click()
{
    entry::cmdEdit_Click(*this);
}

void frmReceiptEntry::cmdSave_Click()
{
    entry::cmdSave_Click(*this);
}

void frmReceiptEntry::txtCashTendered_Validate(bool &cancel)
{
    entry::txtCashTendered_Validate(*this, cancel);
}

void frmReceiptEntry::LoadCards()
{
    // A failed card read clears whatever it left in the list and leaves only the empty entry.
    if (!ui::Attempt([this] { Slices().LineLookups->LoadCards(*this); }))
        EmptyCardList();
}

void frmReceiptEntry::EmptyCardList()
{
    if (!cboCard)
        return;
    // Leaves one empty item selected, the same list a card read that could not run produces.
    cboCard->clear();
    cboCard->addItem(QString());
    cboCard->setCurrentIndex(0);
}

void frmReceiptEntry::LoadBanks()
{
    // Not wrapped in ui::Attempt, so a failure reaches the caller.
    Slices().LineLookups->LoadBanks(*this);
}

QString frmReceiptEntry::GetNextFreeORNumber()
{
    // The number depends on both the window kind and the receipt-type option chosen.
    return Slices().Save->GetNextFreeORNumber(Kind(), entry::ChosenType(*this));
}

bool frmReceiptEntry::ProposeNextFreeORNumber()
{
    // On failure the box keeps its text and the caller gets false; Form_Activate ignores the
    // result.
    QString number;
    if (!ui::Attempt([this, &number] { number = GetNextFreeORNumber(); }))
        return false;
    entry::SetTextOf(txtRefNum, number);
    return true;
}

void frmReceiptEntry::txtTransCode_Change()
{
    Slices().Lines->txtTransCode_Change(*this);
}

QColor frmReceiptEntry::FocusColor(qint16 flag)
{
    const QString color = Slices().LineLookups->GetFocusColor(*this, flag);
    // No colour from the slice, or a text that is not a decimal integer, gives an invalid QColor.
    if (color.isEmpty())
        return QColor();
    bool ok = false;
    const qint32 value = color.toInt(&ok);
    if (!ok)
        return QColor();
    // A colour as the system writes it: &H00BBGGRR, or &H800000nn for system colour nn, of which the entry
    // fields use the window background (5); any other system colour leaves the field as it is.
    const quint32 bgr = quint32(value);
    // Example: "-2147483643" reads as 0x80000005, system colour 5, which gives the palette's Base
    // colour.
    if (bgr & 0x80000000u)
        return (bgr & 0xFFFFFFu) == 5 ? QApplication::palette().color(QPalette::Active, QPalette::Base) : QColor();
    // Example: "33023" is 0x000080FF, which gives red 255, green 128 and blue 0.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QString frmReceiptEntry::StatusPanel(int panel) const
{
    // Panels are numbered from 1, with panel 1 the wide left one; 0 or 3 gives an empty text.
    return panel >= 1 && panel <= m_statusPanels.size() ? m_statusPanels[panel - 1]->text() : QString();
}

void frmReceiptEntry::SetStatusPanel(int panel, const QString &text)
{
    // An out-of-range panel number is ignored.
    if (panel >= 1 && panel <= m_statusPanels.size())
        m_statusPanels[panel - 1]->setText(text);
}

QString frmReceiptEntry::PaymentCode() const
{
    return cboPaymentCode->currentText();
}

const ui::GridModel &frmReceiptEntry::LineGrid() const
{
    // The engine's model rather than the widget, so callers read the lines without going through
    // the grid.
    return m_engine->grdSlips;
}

// ---- Batch options ----------------------------------------------------------------------------------------

void frmReceiptEntry::optBatch1_Click()
{
    // Writes the batch into the workstation's receipt series, which every window shares; Form_Load
    // calls this by hand after it sets the option.
    if (optBatch1->isChecked())
        m_engine->Workstation().ReceiptSeries.CurrentBatch = QStringLiteral("1");
}

void frmReceiptEntry::optBatch2_Click()
{
    // Only a checked option writes the batch.
    if (optBatch2->isChecked())
        m_engine->Workstation().ReceiptSeries.CurrentBatch = QStringLiteral("2");
}
