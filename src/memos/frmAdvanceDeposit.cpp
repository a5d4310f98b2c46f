/*
 * Holds the event code of the advance deposit window. Build creates the controls and wires their
 * events, and Form_Load sets the three date pickers to the server's day and gives the grid seven
 * columns. A patient search fills the ID and name for a new request, which cmdSave_Click checks,
 * saves on the user's connection and prints as a deposit form. Searching the list fills
 * grdDetails, and a click on a row loads that request and enables the OR update. That click also
 * records in m_loadedPaid which listing the request came from, and the OR update and revoke both
 * act on the hidden request number it sets.
 */
#include "memos/frmAdvanceDeposit.h"

#include "hospital/clsCurrentUser.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "maintenance/modEntryBoxColour.h"
#include "memos/modAdvanceDeposit.h"
#include "memos/modMemoPatients.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/Grid.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/WindowKit.h"
#include "printing/modReportRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shown when the amount or the admission number is empty, or when DepositAmountValid refuses the
// amount.
const QString kNoDataToSave = QStringLiteral("There are no data to save. Please check your entry before saving!");
// Shared by the save and the OR update, so both refuse a taken number with the same words.
const QString kORNumberTaken = QStringLiteral("ORNumber is already exists.\r\nPlease use different ORNumber");

// Uses the current user's connection when CurrentUserConnection yields one, and otherwise falls
// back to the shared connection, so the reads and writes always have a connection to run on.
db::Connection &UserConnection()
{
    db::ConnectionPtr connection = CurrentUserConnection();
    return connection ? *connection : SharedConnection();
}

// Gives the workstation's server date cut to a day, so the pickers start from the server's date
// and not from the PC's clock.
QDate ServerDay()
{
    return text::CDate(WorkstationState::Instance().ServerDate).date();
}

// Makes a date picker with a calendar popup that shows the month first, then the day, then a
// four-digit year.
QDateEdit *DatePicker(const QString &name)
{
    auto *picker = ui::Named(new QDateEdit, name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    return picker;
}

} // namespace

// Build must create every control before Form_Load sets the dates and grid columns, and centring
// comes last so it uses the final size.
frmAdvanceDeposit::frmAdvanceDeposit(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    Build();
    Form_Load();
    ui::CenterOnScreen(this);
}

void frmAdvanceDeposit::Build()
{
    setObjectName(QStringLiteral("frmAdvanceDeposit"));
    setWindowTitle(QStringLiteral("Advance Deposit Entry"));
    auto *layout = new QVBoxLayout(this);

    // Controls and layout.
    // clang-format off
    cboPatientType = ui::Named(new QComboBox, QStringLiteral("cboPatientType"));
    cboPatientType->addItems({QStringLiteral("In-Patient"), QStringLiteral("Out-Patient")});
    // With no type chosen, cmdSearch_Click finds no leading 'I' or 'O' and searches nothing until
    // the cashier picks a patient type.
    cboPatientType->setCurrentIndex(-1);
    txtSearch = ui::Named(new QLineEdit, QStringLiteral("txtSearch"));
    cmdSearch = ui::Named(new QPushButton(QStringLiteral("Search &Patient")), QStringLiteral("cmdSearch"));
    auto *picker = new QGridLayout;
    ui::PlaceLabelled(picker, 0, 0, ui::Caption(QStringLiteral("Patient Type"), QStringLiteral("lblPatientType"), this),
                      cboPatientType);
    ui::PlaceLabelled(picker, 1, 0, ui::Caption(QStringLiteral("Search Patient"), QStringLiteral("lblSearch"), this),
                      txtSearch);
    picker->addWidget(cmdSearch, 1, 2);
    layout->addLayout(picker);

    Frame2 = ui::Named(new QGroupBox(QStringLiteral("Patient List"), this), QStringLiteral("Frame2"));
    txtSearchPatientList = ui::Named(new QLineEdit, QStringLiteral("txtSearchPatientList"));
    chkStatus = ui::Named(new QCheckBox(QStringLiteral("Status")), QStringLiteral("chkStatus"));
    cmdSearchPatientList = ui::Named(new QPushButton(QStringLiteral("Search &Patient")), QStringLiteral("cmdSearchPatientList"));
    grdDetails = ui::Named(new ui::Grid(Frame2), QStringLiteral("grdDetails"));
    grdDetails->setMinimumSize(640, 160);
    grdDetails->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *list = new QGridLayout(Frame2);
    ui::PlaceLabelled(list, 0, 0, ui::Caption(QStringLiteral("Search Patient"), QStringLiteral("lblSearchList"), Frame2),
                      txtSearchPatientList);
    list->addWidget(chkStatus, 0, 2);
    list->addWidget(cmdSearchPatientList, 0, 3);
    list->addWidget(grdDetails, 1, 0, 1, 4);
    layout->addWidget(Frame2);

    Frame1 = ui::Named(new QGroupBox(QStringLiteral("Patient Info"), this), QStringLiteral("Frame1"));
    txtIDNum = ui::Named(new QLineEdit, QStringLiteral("txtIDNum"));
    // The admission number and name are filled only by a patient search or a grid click, never
    // typed.
    txtIDNum->setEnabled(false);
    txtPatientName = ui::Named(new QLineEdit, QStringLiteral("txtPatientName"));
    txtPatientName->setEnabled(false);
    txtPaymentType = ui::Named(new QLineEdit, QStringLiteral("txtPaymentType"));
    txtAmount = ui::Named(new QLineEdit, QStringLiteral("txtAmount"));
    txtORNumber = ui::Named(new QLineEdit, QStringLiteral("txtORNumber"));
    // The OR number stays disabled until a listed request is loaded. A new request is saved with
    // whatever the box holds, which is empty when the window opens.
    txtORNumber->setEnabled(false);
    dtpReportDate = DatePicker(QStringLiteral("dtpReportDate"));
    txtRequestNum = ui::Named(new QLineEdit(Frame1), QStringLiteral("txtRequestNum"));
    // The hidden request number stays empty until a grid click fills it; while it is empty, revoke
    // refuses and the OR update has no request to target.
    txtRequestNum->setVisible(false);
    auto *info = new QGridLayout(Frame1);
    ui::PlaceLabelled(info, 0, 0, ui::Caption(QStringLiteral("Admission No."), QStringLiteral("lblAdmission"), Frame1), txtIDNum);
    ui::PlaceLabelled(info, 1, 0, ui::Caption(QStringLiteral("Patient Name"), QStringLiteral("Label1"), Frame1), txtPatientName);
    ui::PlaceLabelled(info, 2, 0, ui::Caption(QStringLiteral("Payment Type"), QStringLiteral("Label6"), Frame1), txtPaymentType);
    ui::PlaceLabelled(info, 3, 0, ui::Caption(QStringLiteral("Amount"), QStringLiteral("Label2"), Frame1), txtAmount);
    ui::PlaceLabelled(info, 4, 0, ui::Caption(QStringLiteral("ORNumber"), QStringLiteral("Label5"), Frame1), txtORNumber);
    ui::PlaceLabelled(info, 5, 0, ui::Caption(QStringLiteral("Date"), QStringLiteral("Label7"), Frame1), dtpReportDate);
    layout->addWidget(Frame1);

    cmdSave = ui::Named(new QPushButton(QStringLiteral("&Save")), QStringLiteral("cmdSave"));
    cmdUpdateOR = ui::Named(new QPushButton(QStringLiteral("&Update OR Number")), QStringLiteral("cmdUpdateOR"));
    // Enabled only by a grid click; cmdSearch_Click disables it again.
    cmdUpdateOR->setEnabled(false);
    cmdRevoke = ui::Named(new QPushButton(QStringLiteral("&Revoke")), QStringLiteral("cmdRevoke"));
    layout->addLayout(ui::ButtonRow({cmdSave, cmdUpdateOR, cmdRevoke}));

    Frame3 = ui::Named(new QGroupBox(QStringLiteral("Report Date"), this), QStringLiteral("Frame3"));
    txtStartDate = DatePicker(QStringLiteral("txtStartDate"));
    txtEndDate = DatePicker(QStringLiteral("txtEndDate"));
    cmdReport = ui::Named(new QPushButton(QStringLiteral("&Print Report")), QStringLiteral("cmdReport"));
    auto *range = new QHBoxLayout(Frame3);
    range->addWidget(txtStartDate);
    range->addWidget(txtEndDate);
    range->addWidget(cmdReport);
    layout->addWidget(Frame3);

    cmdClose = ui::Named(new QPushButton(QStringLiteral("&Close")), QStringLiteral("cmdClose"));
    layout->addLayout(ui::ButtonRow({cmdClose}));
    // Closing checks no box: a refused amount still typed does not keep the cashier in the window.
    ui::SetCausesValidation(cmdClose, false);
    // With auto-default off, Enter in a text box clicks no button; the key handlers below decide
    // what Enter does in each box.
    for (QPushButton *button : {cmdSearch, cmdSearchPatientList, cmdSave, cmdUpdateOR, cmdRevoke, cmdReport, cmdClose})
        button->setAutoDefault(false);
    // clang-format on

    // Events.
    ui::OnKeyPress(txtSearch, [this](int &keyAscii) {
        // In the search box, Return runs the search and is swallowed, and a single quote is
        // dropped. Every other key is upper-cased.
        if (keyAscii == ui::vbKeyReturn) {
            keyAscii = 0;
            cmdSearch_Click();
        } else if (keyAscii == '\'') {
            keyAscii = 0;
        } else {
            keyAscii = ui::UpperCaseKeyAscii(keyAscii);
        }
    });
    ui::OnKeyPress(txtSearchPatientList, [this](int &keyAscii) {
        // The key is upper-cased before the Return check. Return has no case, so it still reaches
        // the search.
        keyAscii = ui::UpperCaseKeyAscii(keyAscii);
        if (keyAscii == ui::vbKeyReturn) {
            keyAscii = 0;
            cmdSearchPatientList_Click();
        }
    });
    ui::UseUpperCase(txtORNumber);
    ui::EnterAsTab(txtORNumber);
    FollowFocusColour(txtORNumber);
    ui::EnterAsTab(txtPaymentType);
    // MoneyBox checks the amount, and the key filter below limits what can be typed into it.
    ui::MoneyBox(txtAmount, QStringLiteral("Invalid entry for Amount."));
    ui::OnKeyPress(txtAmount, [this](int &keyAscii) {
        if (keyAscii < ui::vbKeySpace)
            return; // Backspace and the other editing keys
        const QChar typed(keyAscii);
        // Only digits, a point and plus pass, and a second point is dropped. For example, typing
        // '.' into "12.5" is swallowed, while '3' gives "12.53".
        if (!QStringLiteral("1234567890.+").contains(typed) ||
            (typed == QLatin1Char('.') && txtAmount->text().contains(QLatin1Char('.'))))
            keyAscii = 0;
    });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(cmdSearchPatientList, &QPushButton::clicked, this, [this] { cmdSearchPatientList_Click(); });
    connect(grdDetails, &QAbstractItemView::clicked, this, [this] { grdDetails_Click(); });
    // Entering a cell selects its whole row.
    connect(grdDetails->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &cell) {
        if (cell.isValid())
            grdDetails->selectRow(cell.row());
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdUpdateOR, &QPushButton::clicked, this, [this] { cmdUpdateOR_Click(); });
    connect(cmdRevoke, &QPushButton::clicked, this, [this] { cmdRevoke_Click(); });
    connect(cmdReport, &QPushButton::clicked, this, [this] { cmdReport_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void frmAdvanceDeposit::Form_Load()
{
    dtpReportDate->setDate(ServerDay());
    txtStartDate->setDate(ServerDay());
    txtEndDate->setDate(ServerDay());
    // Gives the grid seven columns (0 to 6). Column 4 gets width 0, so only six show.
    grdDetails->SetCols(7);
    const int widths[] = {500, 800, 1900, 1500, 0, 1900, 1900};
    for (int col = 0; col < 7; ++col)
        grdDetails->SetColWidth(col, widths[col]);
}

// Runs Form_Activate after the base class has shown the dialog, so the OR number's cursor is
// placed each time the window appears.
void frmAdvanceDeposit::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmAdvanceDeposit::Form_Activate()
{
    // Clears any selection and puts the cursor after the last character, so typing appends to a
    // loaded OR number instead of replacing it.
    txtORNumber->deselect();
    txtORNumber->setCursorPosition(int(txtORNumber->text().size()));
}

void frmAdvanceDeposit::cmdSearch_Click()
{
    // Chooses the patient kind by the first letter of the type's text. Errors are reported inside
    // Attempt, and the lines after it run either way.
    ui::Attempt([&] {
        if (cboPatientType->currentText().startsWith(QLatin1Char('I')))
            SelectInpatient();
        else if (cboPatientType->currentText().startsWith(QLatin1Char('O')))
            SelectOutpatient();
    });
    // The boxes may now hold a patient other than the loaded request's, so the OR update is
    // disabled until another grid click.
    cmdUpdateOR->setEnabled(false);
    txtPaymentType->setFocus();
}

// Returns false and leaves the boxes unchanged when SelectPatient picks no patient; otherwise
// fills the admission number and the short name.
bool frmAdvanceDeposit::SelectInpatient()
{
    PickedPatient picked;
    if (!SelectPatient(txtSearch->text(), PatientKind::Inpatient, picked))
        return false;
    txtIDNum->setText(picked.Data.IDNumber);
    txtPatientName->setText(PatientShortName(picked.Data));
    return true;
}

bool frmAdvanceDeposit::SelectOutpatient()
{
    PickedPatient picked;
    if (!SelectPatient(txtSearch->text(), PatientKind::Outpatient, picked))
        return false;
    txtIDNum->setText(picked.Data.IDNumber);
    txtPatientName->setText(PatientShortName(picked.Data));
    return true;
}

void frmAdvanceDeposit::cmdSave_Click()
{
    // An amount that is no number above 0 would be stored as nothing or refused by the table.
    if (text::Trim(txtAmount->text()).isEmpty() || text::Trim(txtIDNum->text()).isEmpty() ||
        !DepositAmountValid(txtAmount->text())) {
        ui::MsgBox(kNoDataToSave, ui::vbCritical, QStringLiteral("Information!"));
        return;
    }
    // The request is built once, so the saved values and the deposit form's values are the same
    // text.
    NewDepositRequest request{txtIDNum->text(), txtPatientName->text(), txtAmount->text(), txtORNumber->text(),
                              txtPaymentType->text()};
    bool saved = false;
    ui::Attempt([&] {
        // The OR number check runs only when a number was typed, and it reads the shared
        // connection while the save writes on the user's connection.
        if (!text::Trim(txtORNumber->text()).isEmpty() &&
            DepositORNumberTaken(SharedConnection(), txtORNumber->text())) {
            ui::MsgBox(kORNumberTaken, ui::vbCritical, QStringLiteral("Important!"));
            return;
        }
        SaveAdvanceDeposit(UserConnection(), request, CurrentUserEmployeeCode());
        saved = true;
    });
    // saved stays false when the number is taken or Attempt caught an error, so the window stays
    // open with the entry kept.
    if (!saved)
        return;
    ui::MsgBox(QStringLiteral("Data Successfully Saved!"), ui::vbInformation);
    // The deposit form is printed from the request's amount, name and payment type, and only after
    // the success message.
    ShowDepositReport(DepositFormReport(request.Amount, request.PatientName, request.PaymentType));
    accept();
}

void frmAdvanceDeposit::ShowDepositReport(const DepositReport &report)
{
    ui::Attempt([&] {
        {
            // The hourglass scope ends before ShowReport, so the busy cursor covers opening the
            // report with its values but not showing it.
            ui::Hourglass hourglass;
            OpenReport(QStringLiteral("BILLING"), report.Path, report.Values);
        }
        ShowReport(false, report.Caption, false, true);
    });
}

void frmAdvanceDeposit::cmdSearchPatientList_Click()
{
    int found = 0;
    // chkStatus chooses whether pending or paid requests are listed. If the search throws, the
    // method stops here without the "No Patient Found" message.
    if (!ui::Attempt([&] {
            found = SearchDepositRequests(UserConnection(), txtSearchPatientList->text(), chkStatus->isChecked(),
                                          *grdDetails->Model());
        }))
        return;
    if (found > 0)
        return;
    ui::MsgBox(QStringLiteral("No Patient Found."), ui::vbInformation, QStringLiteral("Message"));
    txtSearchPatientList->clear();
    // Focus is given only while the box is visible.
    if (txtSearchPatientList->isVisible())
        txtSearchPatientList->setFocus();
}

void frmAdvanceDeposit::grdDetails_Click()
{
    const int row = grdDetails->Row();
    std::optional<DepositRequest> request;
    if (!ui::Attempt([&] {
            // Reads the key values from columns 1 and 7 of the clicked row, and passes the current
            // listing status with them.
            request = LoadDepositRequest(UserConnection(), grdDetails->TextMatrix(row, 1),
                                         grdDetails->TextMatrix(row, 7), chkStatus->isChecked());
        }))
        return;
    if (!request) {
        ui::MsgBox(QStringLiteral("No data found."), ui::vbOKOnly, QStringLiteral("Message"));
        return;
    }
    txtIDNum->setText(request->IDNum);
    txtPatientName->setText(request->PatientName);
    txtAmount->setText(request->Amount);
    txtORNumber->setText(request->ORNumber);
    if (text::IsDate(request->TransDate))
        dtpReportDate->setDate(text::CDate(request->TransDate).date());
    txtPaymentType->setText(request->PaymentType);
    txtRequestNum->setText(request->RequestNum);
    // Records the listing the request came from, so ticking chkStatus afterwards does not change
    // which request the OR update targets.
    m_loadedPaid = chkStatus->isChecked();
    txtORNumber->setEnabled(true);
    txtORNumber->setFocus();
    cmdUpdateOR->setEnabled(true);
}

void frmAdvanceDeposit::cmdUpdateOR_Click()
{
    if (text::Trim(txtORNumber->text()).isEmpty()) {
        ui::MsgBox(QStringLiteral("There is no OR Number to be saved. Please check your entry before proceeding!"),
                   ui::vbCritical, QStringLiteral("Important!"));
        return;
    }
    // The same number on two requests would make both look paid by one receipt: the update checks it.
    DepositUpdate update = DepositUpdate::NoLongerListed;
    // update starts as NoLongerListed, but an exception returns early, so that default never
    // produces the "No data found" message.
    if (!ui::Attempt([&] {
            update = UpdateDepositORNumber(UserConnection(), txtORNumber->text(), txtIDNum->text(),
                                           txtRequestNum->text(), m_loadedPaid);
        }))
        return;
    if (update == DepositUpdate::NoLongerListed) {
        ui::MsgBox(QStringLiteral("No data found."), ui::vbOKOnly, QStringLiteral("Message"));
        return;
    }
    if (update == DepositUpdate::ORNumberTaken) {
        ui::MsgBox(kORNumberTaken, ui::vbCritical, QStringLiteral("Important!"));
        return;
    }
    ui::MsgBox(QStringLiteral("OR Number Successfully Updated!"), ui::vbInformation);
    accept();
}

void frmAdvanceDeposit::cmdRevoke_Click()
{
    const QString cannotRevoke = QStringLiteral("You cannot revoke Deposit with OR Number!");
    // Revoking needs a loaded request and an empty OR number box; a request with an OR number
    // cannot be revoked.
    if (text::Trim(txtRequestNum->text()).isEmpty()) {
        ui::MsgBox(QStringLiteral("There are no data to revoke. Please check your entry before saving!"),
                   ui::vbCritical, QStringLiteral("Information!"));
        return;
    }
    if (!text::Trim(txtORNumber->text()).isEmpty()) {
        ui::MsgBox(cannotRevoke, ui::vbCritical, QStringLiteral("Important!"));
        return;
    }
    bool revoked = false;
    if (!ui::Attempt(
            [&] { revoked = RevokeDepositRequest(UserConnection(), txtIDNum->text(), txtRequestNum->text()); }))
        return;
    // A false result from RevokeDepositRequest gets the same words as a typed OR number.
    if (!revoked) {
        ui::MsgBox(cannotRevoke, ui::vbCritical, QStringLiteral("Important!"));
        return;
    }
    ui::MsgBox(QStringLiteral("Deposit Successfully Revoked!"), ui::vbInformation);
    accept();
}

void frmAdvanceDeposit::cmdReport_Click()
{
    // Lists the requests from the start date to the end date, shown through the same helper as the
    // deposit form.
    ShowDepositReport(DepositListReport(txtStartDate->date(), txtEndDate->date()));
}

void frmAdvanceDeposit::cmdClose_Click()
{
    reject();
}

// The window is a local here, so it is destroyed when ui::ShowModal returns.
void ShowAdvanceDeposit(frmMainCashier &main)
{
    frmAdvanceDeposit window(&main);
    ui::ShowModal(&window);
}
