/*
 * Runs the cash advance entry window, of which at most one is open at a time. ShowWindow reuses it
 * while it lives, and because it deletes itself on close, the QPointer then reads null and the
 * next call builds a new one. The two-character type code, "01" for a doctor or "02" for others,
 * drives the frame's captions and how the recipient code is checked. Saving asks for confirmation,
 * checks the recipient and amount, writes through ::SaveCashAdvance on the user's connection and
 * prints the report for the number it returns. SaveCashAdvance's result tells the Save buttons
 * whether the entry is finished.
 */
#include "memos/frmCashAdvance.h"

#include "lookups/clsRevenue.h"
#include "lookups/frmSearchCompany.h"
#include "main/WorkstationState.h"
#include "maintenance/modEntryBoxColour.h"
#include "memos/modCashAdvance.h"
#include "memos/modMemoAmounts.h"
#include "memos/modMemoKeys.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/Failures.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "printing/modReportRunner.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// The first two characters of each item are the type code that cboCAType_Click and
// txtItemCode_Validate read with left(2).
const QString kProfFee = QStringLiteral("01 - PROF. FEE");
const QString kOthers = QStringLiteral("02 - OTHERS");

// A locked box is read-only and gets no focus, so Tab skips it.
QLineEdit *Box(const QString &name, bool locked = false)
{
    auto *box = ui::Named(new QLineEdit, name);
    box->setReadOnly(locked);
    if (locked)
        box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QPointer<frmCashAdvance> &OpenWindow()
{
    // Tracks the one open window; QPointer becomes null once the window is deleted.
    static QPointer<frmCashAdvance> window;
    return window;
}

} // namespace

frmCashAdvance *frmCashAdvance::ShowWindow(QWidget *owner)
{
    QPointer<frmCashAdvance> &open = OpenWindow();
    // owner is used only when a new window is made. Later calls raise the existing window whatever
    // owner they pass.
    if (!open)
        open = new frmCashAdvance(owner);
    open->show();
    open->raise();
    open->activateWindow();
    return open.data();
}

frmCashAdvance::frmCashAdvance(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmCashAdvance"));
    setWindowTitle(QStringLiteral("Cash Advance Entry"));
    // Deletion on close is what empties OpenWindow's pointer, so closing and reopening builds a
    // fresh window that Form_Load fills again.
    setAttribute(Qt::WA_DeleteOnClose);

    // Controls.
    txtCollector = Box(QStringLiteral("txtCollector"), true);
    txtShift = Box(QStringLiteral("txtShift"), true);
    txtCollectionDate = Box(QStringLiteral("txtCollectionDate"), true);
    cboCAType = ui::Named(new QComboBox, QStringLiteral("cboCAType"));
    // Because the combo is editable, the cashier can type any text: an empty code disables the
    // frame, and any code other than "01" or "02" leaves the frame as it was.
    cboCAType->setEditable(true);
    Frame1 = ui::Named(new QGroupBox(QStringLiteral("PROF. FEE")), QStringLiteral("Frame1"));
    Label3 = ui::Caption(QStringLiteral("Doctor"), QStringLiteral("Label3"), this);
    txtItemCode = Box(QStringLiteral("txtItemCode(0)"));
    cmdItemCode = ui::Named(new QPushButton(QStringLiteral("...")), QStringLiteral("cmdItemCode(0)"));
    cmdItemCode->setFocusPolicy(Qt::NoFocus);
    cmdItemCode->setFixedWidth(28);
    txtItemName = Box(QStringLiteral("txtItemName(0)"));
    txtItemName->setMaxLength(200);
    txtPFAmount = Box(QStringLiteral("txtPFAmount(0)"));
    cmdSaveExit = ui::Named(new QPushButton(QStringLiteral("&Save/Exit")), QStringLiteral("cmdSaveExit"));
    cmdSaveNext = ui::Named(new QPushButton(QStringLiteral("Save/&Next")), QStringLiteral("cmdSaveNext"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("&Cancel")), QStringLiteral("cmdCancel"));
    cmdExit = ui::Named(new QPushButton(QStringLiteral("&Exit")), QStringLiteral("cmdExit"));

    // Layout.
    auto *top = new QGridLayout;
    ui::PlaceLabelled(top, 0, 0, ui::Caption(QStringLiteral("Encoder"), QStringLiteral("lblCollector"), this),
                      txtCollector, 3);
    ui::PlaceLabelled(top, 1, 0, ui::Caption(QStringLiteral("Shift"), QStringLiteral("lblShift"), this), txtShift);
    ui::PlaceLabelled(top, 1, 2,
                      ui::Caption(QStringLiteral("Collection Date"), QStringLiteral("lblCollectionDate"), this),
                      txtCollectionDate);
    ui::PlaceLabelled(top, 2, 0, ui::Caption(QStringLiteral("Cash Advance Type"), QStringLiteral("Label1"), this),
                      cboCAType, 3);
    auto *recipient = new QGridLayout(Frame1);
    recipient->addWidget(Label3, 0, 0);
    recipient->addWidget(txtItemCode, 0, 1);
    recipient->addWidget(cmdItemCode, 0, 2);
    recipient->addWidget(txtItemName, 0, 3);
    recipient->setColumnStretch(3, 1);
    recipient->addWidget(ui::Caption(QStringLiteral("Amount"), QStringLiteral("Label4"), this), 1, 0);
    recipient->addWidget(txtPFAmount, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame1);
    layout->addWidget(ui::Separator(this));
    layout->addLayout(ui::ButtonRow({cmdSaveExit, cmdSaveNext, cmdCancel, cmdExit}));
    resize(620, sizeHint().height());

    // Events.
    InstallRefundKeyPreview(this);
    FollowFocusColour(txtItemCode);
    FollowFocusColour(txtPFAmount);
    ui::OnClick(cboCAType, [this] { cboCAType_Click(); });
    ui::OnValidate(txtItemCode, [this](bool &cancel) { txtItemCode_Validate(cancel); });
    // Marks txtPFAmount as a money box with this message; txtPFAmount_Validate decides whether the
    // amount passes.
    ui::MarkMoneyBox(txtPFAmount, QStringLiteral("Amount entered is not a valid number."));
    ui::OnValidate(txtPFAmount, [this](bool &cancel) { txtPFAmount_Validate(cancel); });
    // The tab order runs from the type through the recipient code, name and amount to Save/Exit.
    setTabOrder(cboCAType, txtItemCode);
    setTabOrder(txtItemCode, txtItemName);
    setTabOrder(txtItemName, txtPFAmount);
    setTabOrder(txtPFAmount, cmdSaveExit);
    connect(cmdSaveExit, &QPushButton::clicked, this, [this] { cmdSaveExit_Click(); });
    connect(cmdSaveNext, &QPushButton::clicked, this, [this] { cmdSaveNext_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { ResetCashAdvanceType(); });
    // Closing deletes the window because of WA_DeleteOnClose.
    connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });

    Form_Load();
    // A window of its own over the main window: it opens in the middle of the screen, not at its corner, and
    // stays in front of the main window.
    ui::MoveToScreenCenter(this);
    ui::StayInFrontOfOwner(this);
}

void frmCashAdvance::Form_Load()
{
    // The encoder, collection date and shift come from the workstation's receipt series and stay
    // read-only.
    const ReceiptSeriesRecord &series = WorkstationState::Instance().ReceiptSeries;
    txtCollector->setText(series.CollectorName);
    txtCollectionDate->setText(text::Format(series.CollectionDate, QStringLiteral("MM/dd/yyyy")));
    txtShift->setText(series.CurrentShiftName);
    cboCAType->clear();
    cboCAType->addItems({kProfFee, kOthers});
    cboCAType->setCurrentText(kProfFee);
}

void frmCashAdvance::cboCAType_Click()
{
    const QString type = cboCAType->currentText().left(2);
    if (type.isEmpty()) {
        Frame1->setEnabled(false);
    } else if (type == QLatin1String("01")) {
        Frame1->setEnabled(true);
        Frame1->setTitle(QStringLiteral("PROF. FEE"));
        Label3->setText(QStringLiteral("Doctor"));
    } else if (type == QLatin1String("02")) {
        Frame1->setEnabled(true);
        Frame1->setTitle(QStringLiteral("OTHERS"));
        Label3->setText(QStringLiteral("Employee / Others(Leave Blank)"));
        // Choosing others pre-fills the name with "OTHERS", the recipient used when the code is
        // left blank.
        txtItemName->setText(QStringLiteral("OTHERS"));
    }
}

void frmCashAdvance::txtItemCode_Validate(bool &cancel)
{
    const QString type = cboCAType->currentText().left(2);
    ui::Attempt([&] {
        // For a doctor, a valid code is replaced by the code and name ValidateDoctor found. A
        // non-empty invalid code cancels validation and keeps focus, while an empty code passes.
        if (type == QLatin1String("01")) {
            clsRevenue revenue;
            if (revenue.ValidateDoctor(txtItemCode->text())) {
                txtItemCode->setText(revenue.Code());
                txtItemName->setText(revenue.Exam());
            } else if (!txtItemCode->text().isEmpty()) {
                ui::MsgBox(QStringLiteral("Invalid Code"));
                cancel = true;
            }
        } else if (type == QLatin1String("02")) {
            // For others, the employee search opens with a query built from the typed code. A hit
            // with a company account fills code and name; a hit without an account clears the code
            // and falls back to "OTHERS".
            frmSearchCompany &search = frmSearchCompany::Instance();
            search.SearchCaption = QStringLiteral("Employees");
            search.Criteria = QString();
            search.Query = EmployeeSearchQuery(txtItemCode->text());
            search.Show();
            if (search.Valid()) {
                if (const auto account = LoadCompanyAccount(SharedConnection(), search.ResultCode())) {
                    txtItemCode->setText(account->AccountNum);
                    txtItemName->setText(account->Company);
                } else {
                    txtItemCode->clear();
                    txtItemName->setText(QStringLiteral("OTHERS"));
                }
            }
        }
    });
}

void frmCashAdvance::txtPFAmount_Validate(bool &cancel)
{
    // A refused amount cancels validation, so focus stays in the amount box.
    if (!MemoAmountAccepted(txtPFAmount->text(), true))
        cancel = true;
}

bool frmCashAdvance::SaveCashAdvance()
{
    // The result is true whenever the entry is finished, and that includes the answer No and the
    // two refusals below. Save/Exit then closes the window and Save/Next clears the entry.
    if (ui::MsgBox(QStringLiteral("Do you wish to continue with the Cash Advance?"), ui::vbYesNo,
                   QStringLiteral("Warning!")) != ui::vbYes)
        return true;
    if (text::Trim(txtItemName->text()).isEmpty()) {
        ui::MsgBox(QStringLiteral("Please enter Recepient of Cash Advance."));
        return true;
    }
    // An amount that converts to 0 is refused here, after the confirmation question.
    if (text::ToDouble(txtPFAmount->text()) == 0) {
        ui::MsgBox(QStringLiteral("Cash Advance was not processed! Invalid amount."));
        return true;
    }
    WorkstationState &state = WorkstationState::Instance();
    CashAdvanceEntry entry{cboCAType->currentText(), txtItemCode->text(),       txtItemName->text(),
                           txtPFAmount->text(),      txtCollectionDate->text(), txtCollector->text()};
    QString number;
    try {
        // Collection date comes from the receipt series, not from the text box, which shows it
        // only formatted.
        number = ::SaveCashAdvance(db::RequireConnection(CurrentUserConnection()), entry,
                                   state.ReceiptSeries.CollectionDate);
    } catch (const CashAdvanceNotSetUp &refused) {
        ui::ShowFailure(refused);
        return true;
    } catch (const std::exception &error) {
        // Nothing was written: the window keeps the entry for another try.
        ui::ShowFailure(error);
        return false;
    }
    ui::MsgBox(QStringLiteral("Cash Advance Processed!"));
    // The report gets the hospital's name and address and the number the save returned. A report
    // failure is reported inside Attempt but still returns true, since the advance is already
    // saved.
    ui::Attempt([&] {
        {
            ui::Hourglass busy;
            OpenReport(QStringLiteral("Billing"), state.ReportFolder + QStringLiteral("\\CashAdvance.rpt"),
                       {state.SiteSettings.HospitalName, state.SiteSettings.HospitalAddress, number});
        }
        ShowReport(false, QStringLiteral("Cash Advance"), false, true);
    });
    return true;
}

void frmCashAdvance::cmdSaveExit_Click()
{
    // Closes only when SaveCashAdvance reports the entry finished.
    if (SaveCashAdvance())
        close();
}

void frmCashAdvance::cmdSaveNext_Click()
{
    // Clears for the next entry only when SaveCashAdvance reports the entry finished.
    if (SaveCashAdvance())
        ResetCashAdvanceType();
}

void frmCashAdvance::ResetCashAdvanceType()
{
    // Sets the title and caption itself instead of going through cboCAType_Click, then empties the
    // code, name and amount.
    cboCAType->setCurrentText(kProfFee);
    Frame1->setTitle(QStringLiteral("PROF. FEE"));
    Label3->setText(QStringLiteral("Doctor"));
    txtItemCode->clear();
    txtItemName->clear();
    txtPFAmount->clear();
}
