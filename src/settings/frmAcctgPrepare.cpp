/*
 * Builds the accounting-preparation dialog by hand, wires the picker's validation and the two
 * buttons, then sets the date and centres the window. The picker's validation and Process both go
 * through CheckBatchOpen. That check asks clsAcctgPrepare, on the shared connection, whether the
 * chosen day's batch is still open, and it shows the refusal itself. Process runs the work and
 * closes the dialog with accept only after both the work and its confirmation message succeed.
 * ui::Attempt reports any error and leaves the dialog open.
 */
#include "settings/frmAcctgPrepare.h"

#include "main/WorkstationState.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/WindowKit.h"
#include "settings/clsAcctgPrepare.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString BatchInBooksMessage =
    QStringLiteral("Cannot proceed because this report has already been entered in the books.");

} // namespace

frmAcctgPrepare::frmAcctgPrepare(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAcctgPrepare"));
    setWindowTitle(QStringLiteral("Prepare Data for Accounting"));

    // Controls.
    fraReportDate =
        ui::Named(new QGroupBox(QStringLiteral("Select Report Date"), this), QStringLiteral("fraReportDate"));
    dtpReportDate = ui::Named(new QDateEdit(fraReportDate), QStringLiteral("dtpReportDate"));
    dtpReportDate->setCalendarPopup(true);
    dtpReportDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    fraOptions = ui::Named(new QGroupBox(QStringLiteral("Options"), this), QStringLiteral("fraOptions"));
    cmdProcess = ui::Named(new QPushButton(QStringLiteral("&Process"), fraOptions), QStringLiteral("cmdProcess"));
    cmdExit = ui::Named(new QPushButton(QStringLiteral("E&xit"), fraOptions), QStringLiteral("cmdExit"));
    // Neither button is a default, so Enter in the picker never presses Process; EnterAsTab moves
    // the focus on instead.
    cmdProcess->setAutoDefault(false);
    cmdExit->setAutoDefault(false);
    fraNotes = ui::Named(new QGroupBox(QStringLiteral("Notes"), this), QStringLiteral("fraNotes"));
    lblNotes =
        ui::Named(new QLabel(QStringLiteral("Select the report date to be processed by Accounting Cash Receipts Book."),
                             fraNotes),
                  QStringLiteral("lblNotes"));
    lblNotes->setWordWrap(true);

    // Layout.
    // clang-format off
    auto *dateRow = new QHBoxLayout(fraReportDate);
    dateRow->addWidget(dtpReportDate);
    dateRow->addStretch();
    auto *buttons = new QHBoxLayout(fraOptions);
    buttons->addWidget(cmdProcess);
    buttons->addWidget(cmdExit);
    auto *notes = new QVBoxLayout(fraNotes);
    notes->addWidget(lblNotes);
    auto *top = new QHBoxLayout;
    top->addWidget(fraReportDate, 1);
    top->addWidget(fraOptions);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraNotes);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // clang-format on

    // Events.
    ui::EnterAsTab(dtpReportDate);
    ui::OnValidate(dtpReportDate, [this](bool &cancel) { dtpReportDate_Validate(cancel); });
    // Exit skips the date check, so the window can be left even while the chosen day is refused.
    ui::SetCausesValidation(cmdExit, false);
    connect(cmdProcess, &QPushButton::clicked, this, [this] { cmdProcess_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    Form_Load();

    ui::CenterOnScreen(this);
}

void frmAcctgPrepare::Form_Load()
{
    // The dialog opens one day before the series' collection date.
    dtpReportDate->setDate(WorkstationState::Instance().ReceiptSeries.CollectionDate.addDays(-1));
}

bool frmAcctgPrepare::IsBatchOpen()
{
    return clsAcctgPrepare::IsBatchOpen(SharedConnection(), dtpReportDate->date());
}

bool frmAcctgPrepare::CheckBatchOpen()
{
    bool open = false;
    // When Attempt reports an error, open stays false and no refusal message is added. The false
    // return still tells the caller to keep the focus on the date.
    if (!ui::Attempt([&] { open = IsBatchOpen(); }))
        return false;
    if (!open)
        ui::MsgBox(BatchInBooksMessage, ui::vbOKOnly);
    return open;
}

void frmAcctgPrepare::dtpReportDate_Validate(bool &cancel)
{
    // Setting cancel keeps the focus in the picker until an open day is chosen or Exit is pressed.
    if (!CheckBatchOpen())
        cancel = true;
}

void frmAcctgPrepare::cmdProcess_Click()
{
    // Checked again here: the check on leaving the picker may not have run for the date now shown.
    if (!CheckBatchOpen()) {
        dtpReportDate->setFocus();
        return;
    }
    if (!ui::Attempt([&] {
            ui::Hourglass hourglass;
            clsAcctgPrepare::Process(SharedConnection(), dtpReportDate->date());
        }))
        return;
    ui::MsgBox(QStringLiteral("Report date has been processed."), ui::vbInformation);
    // The dialog closes with accept only after the processing and its message, so a caller can
    // tell a completed run from Exit's reject.
    accept();
}

void frmAcctgPrepare::cmdExit_Click()
{
    reject();
}
