/*
 * Records one petty cash voucher. The cashier picks a payee type, looks up or types the payee,
 * enters revenue lines with debit and credit amounts in a grid, and saves. Leaving cmbPaymentType
 * resets the whole form and sets m_payeeType, which then decides the payee labels, the help tips
 * and which search Enter in txtIDNum runs. Finding a payee enables Frame1, the details grid. A
 * single floating editor, txtEntry, is placed over the current cell by PlaceCellEditor and written
 * back by StoreCellEditor; the two share m_editorRow and m_editorCol. Every amount change flows
 * through ComputePettyCashTotals into the gross and then ComputeNet into the net, and Save builds
 * a PettyCashVoucher from the grid and hands it to clsPettyCash::Save.
 */
#include "cards/frmPettyCashEntry.h"

#include "cards/clsPettyCash.h"
#include "hospital/clsPondrel.h"
#include "hospital/clsSivarro.h"
#include "lookups/clsRevenue.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/Grid.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The columns of the details grid.
enum PettyCashColumn : int {
    // Column 0 is the grid's fixed column, given width zero in InitPettyCashGrid, so it takes no
    // room on screen.
    colFixed = 0,
    colRevenueID = 1,
    colItemID = 2,
    colDescription = 3,
    colDebit = 4,
    colCredit = 5,
    colTotal = 6,
    // Filled from the revenue lookup but given width zero, so the cashier never sees it.
    colAccountCode = 7,
    // Sizes the grid and the width table in InitPettyCashGrid; a new column must come before it
    // and get a width there.
    PettyCashColumnCount = 8,
};

// Fill for the box or cell editor that has the focus; Text_Color puts it on and takes it off.
const QColor FocusColor(0xFF, 0xFF, 0xC0); // &H00C0FFFF

QString Amount00(double value)
{
    // Every amount shown goes through this pattern, so a value such as 12.5 appears as 12.50.
    return text::Format(value, QStringLiteral("0.00"));
}

// The check of a typed amount (the commission and withholding-tax boxes, a line's debit and credit) on Enter: a
// number that is no plain amount of money (text::IsMoneyAmount) is refused with the message given (a box's names
// its caption; a line's says the amount is not valid), its text kept for correction; a text that is no number at all
// still counts as 0.00.
bool TypedAmountPasses(const QString &typed, const QString &message)
{
    // Callers stop on false, so a refused text is neither reformatted nor moved past.
    if (!text::IsRefusedAmount(typed))
        return true;
    ui::MsgBox(message, ui::vbExclamation);
    return false;
}

QLineEdit *Box(const QString &name, QWidget *parent)
{
    // The parent owns the box; the object name is what the ui helpers and the save-time money
    // check find it by.
    return ui::Named(new QLineEdit(parent), name);
}

QLabel *Label(QLabel **labels, int index, const QString &caption, QWidget *parent)
{
    // The caller's array must have room for the index; the form's lblPCode is used from 0 to 13,
    // and ClearEntry walks 1 to 13.
    labels[index] = ui::Caption(caption, QStringLiteral("lblPCode(%1)").arg(index), parent);
    return labels[index];
}

} // namespace

frmPettyCashEntry::frmPettyCashEntry(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmPettyCashEntry"));
    setWindowTitle(QStringLiteral("Petty Cash Entry"));
    // Closing the window deletes the form, so cmdExit_Click's close() ends its life.
    setAttribute(Qt::WA_DeleteOnClose);

    // Controls.
    cmbPaymentType = ui::Named(new QComboBox(this), QStringLiteral("cmbPaymentType"));
    // The cashier may type a type instead of picking it; NoInsert keeps typed text out of the
    // list, and cmbPaymentType_LostFocus matches it case-blind, so typing "doctors" works like
    // picking Doctors.
    cmbPaymentType->setEditable(true);
    cmbPaymentType->setInsertPolicy(QComboBox::NoInsert);
    cmbPaymentType->addItems({QStringLiteral("In-patients"), QStringLiteral("Out-patients"),
                              QStringLiteral("Employees"), QStringLiteral("Doctors"), QStringLiteral("Others")});
    // Starts on Others.
    cmbPaymentType->setCurrentIndex(4);
    txtIDNum = Box(QStringLiteral("txtIDNum"), this);
    txtHospNum = Box(QStringLiteral("txtHospNum"), this);
    txtPatientName = Box(QStringLiteral("txtPatientName"), this);
    txtPatientName->setMaxLength(50);
    txtConfinement = Box(QStringLiteral("txtConfinement"), this);
    txtORNumber = Box(QStringLiteral("txtORNumber"), this);
    txtCheckNumber = Box(QStringLiteral("txtCheckNumber"), this);
    txtCreditCard = Box(QStringLiteral("txtCreditCard"), this);
    txtBank = Box(QStringLiteral("txtBank"), this);
    txtPaymentFor = Box(QStringLiteral("txtPaymentFor"), this);
    // Payment For, the gross and the net are filled by code, never typed.
    txtPaymentFor->setEnabled(false);
    txtAmountEntered = Box(QStringLiteral("txtAmountEntered"), this);
    txtAmountEntered->setEnabled(false);
    txtCommission = Box(QStringLiteral("txtCommission"), this);
    txtWTax = Box(QStringLiteral("txtWTax"), this);
    txtNetAmount = Box(QStringLiteral("txtNetAmount"), this);
    txtNetAmount->setEnabled(false);
    for (QLineEdit *amount : {txtAmountEntered, txtCommission, txtWTax, txtNetAmount})
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The indices are not in screen order: SetPayeeLabels relies on 1, 2, 4 and 5 being the
    // captions of txtIDNum, txtHospNum, txtPatientName and txtConfinement.
    Label(lblPCode, 0, QStringLiteral("Payment Type"), this);
    Label(lblPCode, 1, QStringLiteral("Admission Number"), this);
    Label(lblPCode, 2, QStringLiteral("Hospital Number"), this);
    Label(lblPCode, 3, QStringLiteral("Commission    :"), this);
    Label(lblPCode, 4, QStringLiteral("Patient Name  :"), this);
    Label(lblPCode, 5, QStringLiteral("Confinement   :"), this);
    Label(lblPCode, 6, QStringLiteral("Petty Cash No."), this);
    Label(lblPCode, 7, QStringLiteral("Check Number"), this);
    Label(lblPCode, 8, QStringLiteral("Bank / Branch"), this);
    Label(lblPCode, 9, QStringLiteral("Payment For    :"), this);
    Label(lblPCode, 10, QStringLiteral("Gross Amount :"), this);
    Label(lblPCode, 11, QStringLiteral("W/holding Tax :"), this);
    Label(lblPCode, 12, QStringLiteral("Net Amount     :"), this);
    Label(lblPCode, 13, QStringLiteral("Credit Card"), this);

    Frame1 = ui::Named(new QGroupBox(QStringLiteral("Details"), this), QStringLiteral("Frame1"));
    grdEntry = ui::Named(new ui::Grid(Frame1), QStringLiteral("grdEntry"));
    // The cell editor is a child of Frame1, not of the grid, so PlaceCellEditor maps cell
    // rectangles into Frame1's coordinates.
    txtEntry = ui::Named(new QLineEdit(Frame1), QStringLiteral("txtEntry"));
    txtEntry->setFrame(false);
    QPalette editorPalette = txtEntry->palette();
    editorPalette.setColor(QPalette::Base, FocusColor);
    // Unlike the header boxes, the cell editor keeps the focus colour all the time; it is only
    // visible while editing.
    txtEntry->setPalette(editorPalette);
    txtEntry->hide();
    // Lines cannot be entered until a payee is found or, for Others, a description is typed.
    Frame1->setEnabled(false);

    cmdSavePrint = ui::Named(new QPushButton(QStringLiteral("&Print/Save"), this), QStringLiteral("cmdSavePrint"));
    // Its handler only shows a message and then runs the ordinary save.
    cmdSavePrint->setEnabled(false);
    cmdSave = ui::Named(new QPushButton(QStringLiteral("&Save"), this), QStringLiteral("cmdSave"));
    cmdIgnore = ui::Named(new QPushButton(QStringLiteral("&Ignore"), this), QStringLiteral("cmdIgnore"));
    cmdExit = ui::Named(new QPushButton(QStringLiteral("E&xit"), this), QStringLiteral("cmdExit"));
    for (QPushButton *button : {cmdSavePrint, cmdSave, cmdIgnore, cmdExit})
        button->setAutoDefault(false);
    // Ignoring and leaving check no box: a refused amount still typed does not keep the cashier in the window.
    for (QPushButton *button : {cmdIgnore, cmdExit})
        ui::SetCausesValidation(button, false);

    lblHelpTip = ui::Caption(QStringLiteral("Help Tip"), QStringLiteral("lblHelpTip"), this);
    auto *imgHelpTip = ui::Named(new QLabel(this), QStringLiteral("imgHelpTip"));
    imgHelpTip->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));

    // Layout.
    // clang-format off
    auto *header = new QGridLayout;
    header->addWidget(lblPCode[0], 0, 0);  header->addWidget(cmbPaymentType, 0, 1);
    header->addWidget(lblPCode[6], 0, 2);  header->addWidget(txtORNumber, 0, 3);
    header->addWidget(lblPCode[1], 1, 0);  header->addWidget(txtIDNum, 1, 1);
    header->addWidget(lblPCode[7], 1, 2);  header->addWidget(txtCheckNumber, 1, 3);
    header->addWidget(lblPCode[2], 2, 0);  header->addWidget(txtHospNum, 2, 1);
    header->addWidget(lblPCode[13], 2, 2); header->addWidget(txtCreditCard, 2, 3);
    header->addWidget(lblPCode[4], 3, 0);  header->addWidget(txtPatientName, 3, 1);
    header->addWidget(lblPCode[8], 3, 2);  header->addWidget(txtBank, 3, 3);
    header->addWidget(lblPCode[5], 4, 0);  header->addWidget(txtConfinement, 4, 1);
    header->addWidget(lblPCode[9], 4, 2);  header->addWidget(txtPaymentFor, 4, 3);
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);

    auto *details = new QVBoxLayout(Frame1);
    details->addWidget(grdEntry);

    auto *amounts = new QGridLayout;
    amounts->addWidget(lblPCode[10], 0, 0); amounts->addWidget(txtAmountEntered, 0, 1);
    amounts->addWidget(lblPCode[3], 1, 0);  amounts->addWidget(txtCommission, 1, 1);
    amounts->addWidget(lblPCode[11], 2, 0); amounts->addWidget(txtWTax, 2, 1);
    amounts->addWidget(lblPCode[12], 3, 0); amounts->addWidget(txtNetAmount, 3, 1);

    auto *helpTip = new QHBoxLayout;
    helpTip->addWidget(imgHelpTip);
    helpTip->addWidget(lblHelpTip, 1);

    auto *foot = new QHBoxLayout;
    foot->addLayout(helpTip, 1);
    foot->addLayout(amounts);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(Frame1, 1);
    layout->addLayout(foot);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdSavePrint, cmdSave, cmdIgnore, cmdExit}));
    // clang-format on

    const QList<QWidget *> tabOrder = {cmbPaymentType,   txtIDNum,       txtHospNum,    txtPatientName, txtConfinement,
                                       txtORNumber,      txtCheckNumber, txtCreditCard, txtBank,        txtPaymentFor,
                                       txtAmountEntered, txtCommission,  txtWTax,       txtNetAmount,   cmdSavePrint,
                                       cmdSave,          cmdIgnore,      cmdExit,       grdEntry};
    for (int i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    resize(ui::Twips(11000), ui::Twips(8000));

    // Events.
    ui::OnGotFocus(cmbPaymentType, [this] { SetHelpTip(QStringLiteral("Choose the type of refund")); });
    // Enter is swallowed and turned into a Tab, so leaving the combo (and its LostFocus reset)
    // happens on Enter as well.
    ui::OnKeyDown(cmbPaymentType, [](int &KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn) {
            KeyCode = 0;
            ui::SendTab();
        }
    });
    ui::OnLostFocus(cmbPaymentType, [this] { cmbPaymentType_LostFocus(); });

    // Each of these boxes takes the focus colour on entry and drops it on leaving. txtIDNum
    // colours itself in its own GotFocus, and txtPatientName restores its colour in its own
    // LostFocus, so each is left out of the matching half here.
    for (QLineEdit *box : {txtIDNum, txtHospNum, txtPatientName, txtConfinement, txtORNumber, txtCheckNumber,
                           txtCreditCard, txtBank, txtCommission, txtWTax}) {
        if (box != txtIDNum)
            ui::OnGotFocus(box, [this, box] { Text_Color(box, true); });
        if (box != txtPatientName)
            ui::OnLostFocus(box, [this, box] { Text_Color(box, false); });
    }
    ui::OnGotFocus(txtIDNum, [this] { txtIDNum_GotFocus(); });
    ui::UseUpperCaseWithGrave(txtIDNum);
    ui::OnKeyDown(txtIDNum, [this](int &KeyCode, int) { txtIDNum_KeyDown(KeyCode); });
    for (QLineEdit *box : {txtHospNum, txtPatientName}) {
        ui::OnKeyDown(box, [](int &KeyCode, int) {
            if (KeyCode == ui::vbKeyReturn) {
                KeyCode = 0;
                ui::SendTab();
            }
        });
    }
    ui::OnLostFocus(txtPatientName, [this] { txtPatientName_LostFocus(); });
    ui::OnKeyPress(txtORNumber, [this](int &KeyAscii) { txtORNumber_KeyPress(KeyAscii); });
    for (QLineEdit *box : {txtCheckNumber, txtCreditCard, txtBank}) {
        ui::UseUpperCaseWithGrave(box);
        ui::EnterAsTab(box);
    }
    // The commission and the withholding tax are money boxes, checked on Enter and on leaving alike.
    ui::MoneyBox(txtCommission, QStringLiteral("Invalid entry for Commission."));
    ui::MoneyBox(txtWTax, QStringLiteral("Invalid entry for W/holding Tax."));
    // A line's debit and credit are checked on Enter in their cell, and again at Save wherever the work stands.
    for (int col : {colDebit, colCredit})
        ui::MoneyColumn(grdEntry, col, QStringLiteral("Amount entered is not a valid number."));
    // Enter in these boxes validates and reformats the amount before moving on.
    for (QLineEdit *box : {txtCommission, txtWTax})
        ui::OnKeyPress(box, [this, box](int &KeyAscii) { AmountBox_KeyPress(box, KeyAscii); });
    // Any change to the gross or a deduction recomputes the net.
    for (QLineEdit *box : {txtAmountEntered, txtCommission, txtWTax})
        ui::OnChange(box, [this] { ComputeNet(); });

    // A click and arriving by Tab both open the editor on the grid's current cell.
    connect(grdEntry, &QAbstractItemView::clicked, this, [this] { grdEntry_Click(); });
    ui::OnGotFocus(grdEntry, [this] { grdEntry_Click(); });
    ui::OnGotFocus(txtEntry, [this] { txtEntry_GotFocus(); });
    // Leaving the editor writes its text into the cell first, so a value typed and then clicked
    // away from is not lost.
    ui::OnLostFocus(txtEntry, [this] {
        StoreCellEditor();
        txtEntry->hide();
    });
    ui::OnKeyPress(txtEntry, [this](int &KeyAscii) { txtEntry_KeyPress(KeyAscii); });
    ui::OnKeyDown(txtEntry, [this](int &KeyCode, int) { txtEntry_KeyDown(KeyCode); });

    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdSavePrint, &QPushButton::clicked, this, [this] { cmdSavePrint_Click(); });
    connect(cmdIgnore, &QPushButton::clicked, this, [this] { cmdIgnore_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    // Form_Load: only the grid.
    InitPettyCashGrid();
    for (QLineEdit *amount : {txtAmountEntered, txtCommission, txtWTax, txtNetAmount})
        amount->setText(QStringLiteral("0.00"));
    cmbPaymentType->setFocus();
    // A window of its own over the main window: it opens in the middle of the screen, not at its corner, and
    // stays in front of the main window.
    ui::MoveToScreenCenter(this);
    ui::StayInFrontOfOwner(this);
}

frmPettyCashEntry::~frmPettyCashEntry() = default;

void frmPettyCashEntry::SetHelpTip(const QString &tip)
{
    lblHelpTip->setText(tip);
}

void frmPettyCashEntry::Text_Color(QLineEdit *TextBox, bool blnActive)
{
    // Turning the highlight off restores the application's default base colour for that kind of
    // widget, not any colour set on the box before.
    QPalette palette = TextBox->palette();
    palette.setColor(QPalette::Base, blnActive ? FocusColor : QApplication::palette(TextBox).color(QPalette::Base));
    TextBox->setPalette(palette);
}

// ---- The payee ----

void frmPettyCashEntry::cmbPaymentType_LostFocus()
{
    // Runs on every exit from the combo, even with the type unchanged, so the payee, amounts and
    // lines typed so far are all cleared.
    ClearEntry();
    // The in-patient layout is the default; out-patients share it, so only E, D and T need a
    // second call.
    SetPayeeLabels(QStringLiteral("I"));
    struct PayeeItem
    {
        const char *item;
        const char *type;
        const char *paymentFor;
    };
    static const PayeeItem items[] = {
        {"IN-PATIENTS", "I", "In-Patient's Refund"},
        {"OUT-PATIENTS", "O", "Out-Patient's Refund"},
        {"EMPLOYEES", "E", "For Employees Refund"},
        {"DOCTORS", "D", "Doctor's Prof. Fee"},
        {"OTHERS", "T", "Others"},
    };
    // Text that matches no entry leaves m_payeeType as it was and Payment For empty, since
    // ClearEntry has just cleared it. For example, "Doctors" upper-cased to "DOCTORS" sets type D,
    // Payment For "Doctor's Prof. Fee", and the doctor captions.
    const QString typed = cmbPaymentType->currentText().toUpper();
    for (const PayeeItem &item : items) {
        if (typed != QLatin1String(item.item))
            continue;
        m_payeeType = QString::fromLatin1(item.type);
        txtPaymentFor->setText(QString::fromLatin1(item.paymentFor));
        if (m_payeeType == QLatin1String("E") || m_payeeType == QLatin1String("D") || m_payeeType == QLatin1String("T"))
            SetPayeeLabels(m_payeeType);
        return;
    }
}

void frmPettyCashEntry::SetPayeeLabels(const QString &code)
{
    struct Layout
    {
        const char *code;
        const char *label1; // null: hidden
        const char *label2;
        const char *label4;
        const char *label5;
    };
    static const Layout layouts[] = {
        {"I", "Admission Number", "Hospital Number", "Patient Name", "Confinement"},
        {"O", "Admission Number", "Hospital Number", "Patient Name", "Confinement"},
        {"E", "Employee Number", nullptr, "Employee Name", nullptr},
        {"D", "Doctors Code", nullptr, "Doctor Name", nullptr},
        {"T", nullptr, nullptr, "Description", nullptr},
    };
    for (const Layout &layout : layouts) {
        if (code != QLatin1String(layout.code))
            continue;
        // A null caption hides both the caption and its box; a caption given also makes both
        // visible again.
        const auto apply = [](QLabel *label, QWidget *box, const char *caption) {
            if (caption)
                label->setText(QString::fromLatin1(caption));
            label->setVisible(caption != nullptr);
            box->setVisible(caption != nullptr);
        };
        apply(lblPCode[1], txtIDNum, layout.label1);
        apply(lblPCode[2], txtHospNum, layout.label2);
        apply(lblPCode[4], txtPatientName, layout.label4);
        apply(lblPCode[5], txtConfinement, layout.label5);
        // Others has no search: the name box, now titled Description, is enabled and focused for
        // typing, and txtPatientName_LostFocus carries it on from there.
        if (code == QLatin1String("T")) {
            txtPatientName->setEnabled(true);
            txtPatientName->setFocus();
        }
        return;
    }
}

// Resets the form for a new voucher; m_payeeType is kept, so the last type chosen still applies.
void frmPettyCashEntry::ClearEntry()
{
    for (QLineEdit *box : {txtIDNum, txtHospNum, txtPatientName, txtConfinement, txtORNumber, txtCheckNumber,
                           txtCreditCard, txtBank, txtPaymentFor})
        box->clear();
    for (QLineEdit *amount : {txtAmountEntered, txtCommission, txtWTax, txtNetAmount})
        amount->setText(QStringLiteral("0.00"));
    // Undoes part of Disable_TextBoxes: only the combo and the number box are re-enabled here.
    cmbPaymentType->setEnabled(true);
    txtIDNum->setEnabled(true);
    Frame1->setEnabled(false);
    for (QLineEdit *box : {txtIDNum, txtHospNum, txtPatientName, txtConfinement})
        box->setVisible(true);
    // Caption 0, the payment-type caption, is never hidden, so only 1 to 13 need showing again.
    for (int i = 1; i <= 13; ++i)
        lblPCode[i]->setVisible(true);
    // Also resets the cell editor's row, so no stale cell is written back.
    InitPettyCashGrid();
}

void frmPettyCashEntry::Disable_TextBoxes()
{
    // Locks the found payee so it cannot be edited on the voucher; the amounts and voucher number
    // boxes stay open.
    for (QWidget *control : std::initializer_list<QWidget *>{cmbPaymentType, txtIDNum, txtHospNum, txtPatientName,
                                                             txtConfinement, txtPaymentFor})
        control->setEnabled(false);
}

void frmPettyCashEntry::txtIDNum_GotFocus()
{
    Text_Color(txtIDNum, true);
    // Only I, O, E and D have a search, so others leave the tip as it was.
    if (m_payeeType == QLatin1String("I") || m_payeeType == QLatin1String("O"))
        SetHelpTip(QStringLiteral("Type Admission Number or Last Name to search then press ENTER Key."));
    else if (m_payeeType == QLatin1String("E"))
        SetHelpTip(QStringLiteral("Type Employee Number or Last Name to search then press ENTER Key."));
    else if (m_payeeType == QLatin1String("D"))
        SetHelpTip(QStringLiteral("Type Doctor's Last Name to Search then press ENTER Key"));
}

void frmPettyCashEntry::txtIDNum_KeyDown(int &KeyCode)
{
    if (KeyCode != ui::vbKeyReturn)
        return;
    KeyCode = 0;
    // The search calls below may change widgets, so the type is read once up front.
    const QString type = m_payeeType;
    if (type == QLatin1String("I") || type == QLatin1String("O") || type == QLatin1String("E")) {
        bool found = false;
        // The listing could not be read: say why instead of "not found".
        if (!ui::Attempt([&] {
                found = type == QLatin1String("I")   ? Search_Inpatient()
                        : type == QLatin1String("O") ? Search_Outpatient()
                                                     : Search_Employee();
            }))
            return;
        if (found) {
            Frame1->setEnabled(true);
            return;
        }
        // The first character decides the wording: "12345" for an in-patient gives "Admission
        // Number Not Found!", while "SMITH" for an employee gives "Employee Name Not Found!".
        const bool byNumber = !txtIDNum->text().isEmpty() && txtIDNum->text().at(0).isDigit();
        const bool employee = type == QLatin1String("E");
        const QString message = byNumber ? (employee ? QStringLiteral("Employee Number Not Found!")
                                                     : QStringLiteral("Admission Number Not Found!"))
                                         : (employee ? QStringLiteral("Employee Name Not Found!")
                                                     : QStringLiteral("Patient Name Not Found!"));
        ui::MsgBox(message, ui::vbCritical + ui::vbOKOnly, QStringLiteral("Search Error"));
    } else if (type == QLatin1String("D")) {
        const auto lookup = WorkstationState::Instance().CodeLookup;
        if (!lookup)
            return;
        // The doctor path uses the code lookup's search mode; the in-patient search turns it off
        // again.
        lookup->SearchMode = true;
        bool found = false;
        if (!ui::Attempt([&] { found = lookup->SearchListing(1, txtIDNum->text()); }))
            return;
        if (!found)
            return;
        const clsPondrel::DoctorData &doctor = lookup->DoctorRecord();
        // The doctor's code goes into both number boxes, and the name is shown as "Last, First".
        txtHospNum->setText(doctor.ResultCode);
        txtIDNum->setText(doctor.ResultCode);
        txtPatientName->setText(doctor.LastName + QStringLiteral(", ") + doctor.FirstName);
        Frame1->setEnabled(true);
        // Two Tabs move the focus past the next boxes. Unlike the patient and employee searches,
        // the doctor's boxes are not locked here.
        ui::SendTab();
        ui::SendTab();
    }
}

template <typename Record>
void frmPettyCashEntry::ShowPayee(const Record &record, bool inpatient)
{
    txtIDNum->setText(record.IDNumber);
    txtHospNum->setText(record.HospitalNumber);
    txtPatientName->setText(record.LastName + QStringLiteral(", ") + record.FirstName);
    QString confinement;
    if (inpatient) {
        // An in-patient shows "admission date (time) - ", with the discharge date and time
        // appended only when there is one, so a patient still admitted keeps the trailing " - ".
        confinement = record.AdmDate + QStringLiteral(" (") + record.AdmTime + QStringLiteral(") - ");
        if (!record.DcrDate.isEmpty())
            confinement += record.DcrDate + QStringLiteral(" (") + record.DcrTime + QStringLiteral(")");
    } else {
        confinement = record.AdmDate + QStringLiteral(" - ") + record.DcrDate;
    }
    txtConfinement->setText(confinement);
}

bool frmPettyCashEntry::Search_Inpatient()
{
    const auto listing = WorkstationState::Instance().PatientLookup;
    // False when there is no patient lookup or the listing finds nothing for the typed text, which
    // txtIDNum_KeyDown turns into a not-found message.
    if (!listing || !listing->PatientListing(104, txtIDNum->text()))
        return false;
    ShowPayee(listing->Inpatient(), true);
    Disable_TextBoxes();
    if (const auto lookup = WorkstationState::Instance().CodeLookup)
        lookup->SearchMode = false;
    return true;
}

bool frmPettyCashEntry::Search_Outpatient()
{
    const auto listing = WorkstationState::Instance().PatientLookup;
    if (!listing || !listing->PatientListing(105, txtIDNum->text()))
        return false;
    ShowPayee(listing->Outpatient(), false);
    Disable_TextBoxes();
    return true;
}

bool frmPettyCashEntry::Search_Employee()
{
    // The one search with a handler of its own: an error before the employee is taken gives False (and the
    // "Search Error" message after it), one after gives True.
    const auto listing = WorkstationState::Instance().PatientLookup;
    if (!listing ||
        !ui::CheckPasses([&] { return listing->PatientListing(106, txtIDNum->text()); }, QStringLiteral("Message")))
        return false;
    ShowPayee(listing->Employee(), false);
    Disable_TextBoxes();
    return true;
}

void frmPettyCashEntry::txtPatientName_LostFocus()
{
    Text_Color(txtPatientName, false);
    // Only Others uses this box for free text: leaving it copies the description into Payment For
    // and opens the grid, again on each exit.
    if (m_payeeType != QLatin1String("T"))
        return;
    txtPaymentFor->setText(txtPatientName->text());
    Frame1->setEnabled(true);
}

void frmPettyCashEntry::txtORNumber_KeyPress(int &KeyAscii)
{
    // Each key is upper-cased as typed.
    KeyAscii = ui::UpperCaseKey(qint16(KeyAscii));
    if (KeyAscii != ui::vbKeyReturn)
        return;
    KeyAscii = 0;
    bool inUse = false;
    // If the check itself fails, the caret stays in the box with the number kept.
    if (!ui::Attempt([&] { inUse = clsPettyCash::NumberInUse(SharedConnection(), txtORNumber->text()); }))
        return;
    // A free number only moves on; nothing holds it, so SavePettyCash can still get NumberInUse.
    if (!inUse) {
        ui::SendTab();
        return;
    }
    ui::MsgBox(QStringLiteral("Petty Cash Number is already in use.\r\nPlease Enter another number."),
               ui::vbCritical + ui::vbOKOnly, QStringLiteral("Warning!"));
    txtORNumber->clear();
    txtORNumber->setFocus();
}

void frmPettyCashEntry::AmountBox_KeyPress(QLineEdit *box, int &KeyAscii)
{
    // Other keys pass unchanged; only Enter validates, so text typed without pressing Enter is
    // checked at save by ui::MoneyBoxesPass.
    if (KeyAscii != ui::vbKeyReturn)
        return;
    KeyAscii = 0;
    if (!TypedAmountPasses(box->text(), ui::MoneyBoxMessage(box)))
        return;
    // A text that is no number would never enter the net amount: it becomes 0.00 like an empty box.
    box->setText(Amount00(text::ToDouble(box->text())));
    ui::SendTab();
}

// ---- The details grid ----

void frmPettyCashEntry::InitPettyCashGrid()
{
    // The lines go: the editor keeps nothing of them to store.
    m_editorRow = 0;
    grdEntry->Clear();
    // Two rows means the header row plus one empty line to type in.
    grdEntry->SetRows(2);
    grdEntry->SetCols(PettyCashColumnCount);
    grdEntry->SetFixedRows(1);
    grdEntry->SetFixedCols(1);
    // Seven headings for the eight columns: the account code column has none.
    grdEntry->SetFormatString(QStringLiteral("  |^RevenueID|^ItemID|^Description|^Debit|^Credit|^Total"));
    const int widths[PettyCashColumnCount] = {0, 1100, 800, 4000, 1200, 1200, 1500, 0};
    for (int col = 0; col < PettyCashColumnCount; ++col)
        grdEntry->SetColWidth(col, widths[col]);
    grdEntry->SetColAlignment(colDescription, ui::flexAlignLeftCenter);
    for (int col : {colDebit, colCredit, colTotal})
        grdEntry->SetColAlignment(col, ui::flexAlignRightCenter);
    // Makes the first click or Tab into the grid edit the first line's revenue code.
    grdEntry->Model()->SetCurrentCell(1, colRevenueID);
}

void frmPettyCashEntry::PlaceCellEditor(int col, int row)
{
    const QString cell = grdEntry->TextMatrix(row, col);
    // Setting the same text again would reset the caret and selection; txtEntry_KeyDown re-places
    // the editor after every key, so this keeps typing in place.
    if (txtEntry->text() != cell)
        txtEntry->setText(cell);
    // The cell is remembered here so StoreCellEditor writes to the cell that was opened, even
    // after the grid's current cell has moved.
    m_editorRow = row;
    m_editorCol = col;
    txtEntry->show();
    txtEntry->raise();
    txtEntry->setFocus();
    // The rectangle is in viewport coordinates; the editor lives in Frame1, so the corner is
    // mapped before placing it.
    const QRect rect = grdEntry->visualRect(grdEntry->Model()->index(row, col));
    const QPoint topLeft = grdEntry->viewport()->mapTo(Frame1, rect.topLeft());
    txtEntry->setGeometry(topLeft.x(), topLeft.y(), rect.width(), rect.height());
}

void frmPettyCashEntry::StoreCellEditor()
{
    // Row 0 means no cell is open, and a row past the end is skipped because the grid may have
    // been cleared since.
    if (m_editorRow <= 0 || m_editorRow >= grdEntry->Rows())
        return;
    grdEntry->SetTextMatrix(m_editorRow, m_editorCol, txtEntry->text());
    // Only debit and credit affect the amounts, so only they recompute the totals.
    if (m_editorCol == colDebit || m_editorCol == colCredit)
        ComputePettyCashTotals();
}

void frmPettyCashEntry::grdEntry_Click()
{
    const int col = grdEntry->Col();
    // Description and Total are filled by lookups and sums, so no editor opens on them.
    if (col == colDescription || col == colTotal)
        return;
    PlaceCellEditor(col, grdEntry->Row());
}

void frmPettyCashEntry::txtEntry_GotFocus()
{
    // Indexed by column; entry 0 is never read because of the range check below, and column 7
    // falls outside it.
    static const char *const tips[] = {
        nullptr,
        "Type REVENUE CODE or Press ENTER KEY to see list of revenue codes.",
        "Type ITEM CODE or Press ENTER KEY to see list of ITEMS.",
        "Revenue Code Description",
        "Enter DEBIT amount.",
        "Enter CREDIT amount.",
        "DEBIT and CREDIT total",
    };
    const int col = grdEntry->Col();
    if (col >= colRevenueID && col <= colTotal)
        SetHelpTip(QString::fromLatin1(tips[col]));
    // Selecting all lets a new value replace the cell's text at once.
    txtEntry->selectAll();
}

void frmPettyCashEntry::txtEntry_KeyPress(int &KeyAscii)
{
    const int col = grdEntry->Col();
    if (col != colDebit && col != colCredit)
        return;
    // Control keys, below 32, pass, so Enter and Backspace still work; a letter such as 'a' is
    // swallowed.
    if (KeyAscii >= 32 && !QStringLiteral("1234567890.+-").contains(QChar(KeyAscii)))
        KeyAscii = 0;
}

void frmPettyCashEntry::txtEntry_KeyDown(int &KeyCode)
{
    // The cell takes the text as it stood before this key.
    StoreCellEditor();
    const int rows = grdEntry->Rows();
    switch (KeyCode) {
    case ui::vbKeyReturn:
        KeyCode = 0;
        EnterInCell();
        break;
    case ui::vbKeyDown:
        KeyCode = 0;
        grdEntry->SetRow(grdEntry->Row() >= rows - 1 ? 1 : grdEntry->Row() + 1);
        break;
    case ui::vbKeyUp:
        KeyCode = 0;
        grdEntry->SetRow(grdEntry->Row() <= 1 ? rows - 1 : grdEntry->Row() - 1);
        break;
    default: break;
    }
    // Runs for every key, not only the handled ones; PlaceCellEditor leaves the text alone when it
    // has not changed.
    PlaceCellEditor(grdEntry->Col(), grdEntry->Row());
}

void frmPettyCashEntry::EnterInCell()
{
    const int row = grdEntry->Row();
    switch (grdEntry->Col()) {
    case colRevenueID: {
        const auto listing = WorkstationState::Instance().PatientLookup;
        // Returns quietly when the search finds nothing or fails; the typed text stays in the
        // cell.
        if (!listing || !ui::CheckPasses([&] { return listing->SearchListing(101, txtEntry->text()); }))
            return;
        const clsSivarro::RevenueData &revenue = listing->Revenue();
        grdEntry->SetTextMatrix(row, colRevenueID, revenue.RevenueID);
        grdEntry->SetTextMatrix(row, colDescription, revenue.Revenue);
        // The account code is filled but never shown, and the work moves on to the item code.
        grdEntry->SetTextMatrix(row, colAccountCode, revenue.AccountCode);
        grdEntry->SetCol(colItemID);
        return;
    }
    case colItemID: {
        // The revenue helper is made on first use and reused for later lines.
        if (!m_revenue)
            m_revenue = std::make_unique<clsRevenue>();
        QString criteria = txtEntry->text();
        if (m_revenue->ValidateExams(grdEntry->TextMatrix(row, colRevenueID), criteria, QStringLiteral("A"))) {
            grdEntry->SetTextMatrix(row, colItemID, m_revenue->Code());
            // A valid item overwrites the revenue's description with the exam's and puts its rate
            // into the Credit cell.
            grdEntry->SetTextMatrix(row, colDescription, m_revenue->Exam());
            grdEntry->SetTextMatrix(row, colCredit, text::CStr(m_revenue->Rate()));
            ComputePettyCashTotals();
            grdEntry->SetCol(colDebit);
            return;
        }
        ui::MsgBox(QStringLiteral("Invalid Code"), ui::vbCritical + ui::vbOKOnly, QStringLiteral("Warning"));
        // The work stays on the item: the code that did not validate is not kept.
        grdEntry->SetTextMatrix(row, colItemID, QString());
        txtEntry->clear();
        return;
    }
    case colDebit:
        // The cell already holds the typed text, stored by txtEntry_KeyDown before this runs.
        if (!TypedAmountPasses(grdEntry->TextMatrix(row, colDebit), ui::MoneyColumnMessage(grdEntry, colDebit)))
            return;
        grdEntry->SetTextMatrix(row, colDebit, Amount00(text::ToDouble(grdEntry->TextMatrix(row, colDebit))));
        ComputePettyCashTotals();
        grdEntry->SetCol(colCredit);
        return;
    case colCredit: {
        if (!TypedAmountPasses(grdEntry->TextMatrix(row, colCredit), ui::MoneyColumnMessage(grdEntry, colCredit)))
            return;
        grdEntry->SetTextMatrix(row, colCredit, Amount00(text::ToDouble(grdEntry->TextMatrix(row, colCredit))));
        ComputePettyCashTotals();
        const int last = grdEntry->Rows() - 1;
        if (!grdEntry->TextMatrix(last, colRevenueID).isEmpty())
            grdEntry->AddItem(QString());
        // The last line without a revenue code has no line after it: the work stays on it.
        if (row < grdEntry->Rows() - 1)
            grdEntry->SetRow(row + 1);
        grdEntry->SetCol(colRevenueID);
        return;
    }
    default: return;
    }
}

// ---- Amounts, checks and save ----

// Every line's Total follows its Debit and Credit as they stand, whether or not Enter was pressed in its Credit
// cell, so that the gross shown, the Totals shown and what the save writes are one and the same.
void frmPettyCashEntry::ComputePettyCashTotals()
{
    double gross = 0;
    for (int row = 1; row < grdEntry->Rows(); ++row) {
        const QString debit = grdEntry->TextMatrix(row, colDebit);
        const QString credit = grdEntry->TextMatrix(row, colCredit);
        if (debit.isEmpty() && credit.isEmpty()) {
            // A line whose amounts were cleared has no Total either, in the window and in what the save writes.
            grdEntry->SetTextMatrix(row, colTotal, QString());
            continue;
        }
        // A Total is debit minus credit, so debit 100.00 and credit 25.50 give 74.50.
        const double total = text::ToDouble(debit) - text::ToDouble(credit);
        grdEntry->SetTextMatrix(row, colTotal, Amount00(total));
        // A line with no revenue code still shows a Total but adds nothing to the gross.
        if (!grdEntry->TextMatrix(row, colRevenueID).isEmpty())
            gross += text::ToDouble(grdEntry->TextMatrix(row, colTotal));
    }
    txtAmountEntered->setText(Amount00(gross));
    // The net always follows a new gross.
    ComputeNet();
}

void frmPettyCashEntry::ComputeNet()
{
    // A deduction its box refuses takes no part in the net.
    const double net =
        text::ToDouble(txtAmountEntered->text()) -
        (text::ToDouble(ui::CopiedAmount(txtCommission->text())) + text::ToDouble(ui::CopiedAmount(txtWTax->text())));
    txtNetAmount->setText(Amount00(net));
}

bool frmPettyCashEntry::EntryValid()
{
    // Every check runs and shows its own message instead of stopping at the first, so with both
    // the name and the number missing the focus ends on the number box.
    bool valid = true;
    if (txtPatientName->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Please select patient first."), ui::vbOKOnly, QStringLiteral("Information"));
        // After a search the box is disabled and cannot take the focus.
        if (txtPatientName->isEnabled() && txtPatientName->isVisible())
            txtPatientName->setFocus();
        valid = false;
    }
    if (txtORNumber->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Please enter Petty Cash Number first before saving."), ui::vbOKOnly,
                   QStringLiteral("Information"));
        txtORNumber->setFocus();
        valid = false;
    }
    // Only the gross is checked for zero; a net of zero or below still passes.
    if (text::ToDouble(txtAmountEntered->text()) == 0) {
        ui::MsgBox(QStringLiteral("No amount entered."), ui::vbOKOnly, QStringLiteral("Information"));
        valid = false;
    }
    return valid;
}

bool frmPettyCashEntry::SavePettyCash()
{
    const WorkstationState &ws = WorkstationState::Instance();
    PettyCashVoucher voucher;
    voucher.IDNum = txtIDNum->text();
    voucher.HospNum = txtHospNum->text();
    voucher.PettyCashNo = txtORNumber->text();
    voucher.PayeeType = m_payeeType;
    voucher.PayeeName = txtPatientName->text();
    voucher.EmployeeCode = CurrentUserEmployeeCode();
    voucher.Shift = ws.ReceiptSeries.CurrentShift;
    voucher.CollectionDate = ws.ReceiptSeries.CollectionDate;
    // Only lines with a revenue code are saved, and each one is taken as the text shown in its
    // cells.
    for (int row = 1; row < grdEntry->Rows(); ++row) {
        if (grdEntry->TextMatrix(row, colRevenueID).isEmpty())
            continue;
        voucher.Lines << PettyCashLine{grdEntry->TextMatrix(row, colRevenueID), grdEntry->TextMatrix(row, colItemID),
                                       grdEntry->TextMatrix(row, colDebit), grdEntry->TextMatrix(row, colCredit),
                                       grdEntry->TextMatrix(row, colTotal)};
    }

    clsPettyCash::SaveOutcome outcome;
    if (!ui::Attempt(
            [&] {
                db::Connection &shared = SharedConnection();
                const db::ConnectionPtr user = CurrentUserConnection();
                // The user's own connection is used when there is one, otherwise the shared one
                // serves both roles.
                outcome = clsPettyCash::Save(shared, user ? *user : shared, voucher);
            },
            QStringLiteral("Warning!")))
        return false;
    // The number was free at entry but may be taken by save time; the cashier gets the same
    // message and an empty box to try again. Any other outcome counts as saved.
    if (outcome == clsPettyCash::SaveOutcome::NumberInUse) {
        ui::MsgBox(QStringLiteral("Petty Cash Number is already in use.\r\nPlease Enter another number."),
                   ui::vbCritical + ui::vbOKOnly, QStringLiteral("Warning!"));
        txtORNumber->clear();
        txtORNumber->setFocus();
        return false;
    }
    return true;
}

void frmPettyCashEntry::cmdSave_Click()
{
    // Refused commission or tax texts stop the save before the entry checks show their messages.
    if (!ui::MoneyBoxesPass(this))
        return;
    if (!EntryValid())
        return;
    if (!SavePettyCash())
        return;
    ui::MsgBox(QStringLiteral("Data successfully saved."), ui::vbOKOnly, QStringLiteral("Message"));
    // ClearEntry already re-enables the combo; the focus goes back to it for the next voucher.
    ClearEntry();
    cmbPaymentType->setEnabled(true);
    cmbPaymentType->setFocus();
}

void frmPettyCashEntry::cmdSavePrint_Click()
{
    ui::MsgBox(QStringLiteral("No report format available."), ui::vbInformation + ui::vbOKOnly,
               QStringLiteral("Message"));
    // There is no report, so the message is shown and the voucher is saved like a plain Save.
    cmdSave_Click();
}

void frmPettyCashEntry::cmdIgnore_Click()
{
    // Anything but Yes keeps the voucher as it is.
    if (ui::MsgBox(QStringLiteral("Are you sure?"), ui::vbYesNo + ui::vbCritical, QStringLiteral("Warning!")) !=
        ui::vbYes)
        return;
    // Nothing is saved; the payee and all lines are dropped.
    ClearEntry();
    cmbPaymentType->setEnabled(true);
    cmbPaymentType->setFocus();
}

void frmPettyCashEntry::cmdExit_Click()
{
    if (ui::MsgBox(QStringLiteral("Are you sure you want to exit?"), ui::vbYesNo + ui::vbCritical,
                   QStringLiteral("Warning!")) != ui::vbYes)
        return;
    // The form deletes itself once closed, because of WA_DeleteOnClose.
    close();
}
