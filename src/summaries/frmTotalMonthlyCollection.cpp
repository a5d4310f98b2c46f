/*
 * Builds the total monthly collection dialog and fills it from the server date and the head
 * cashier's name. Leaving the month picker turns the picked date into the first of its month and
 * asks the database for a proposed receipts text. View Report repeats that conversion, opens the
 * report with the month, head cashier and receipts, accepts the dialog and then shows the viewer.
 * Cancel and Esc both go through reject, which clears the chosen month.
 */
#include "summaries/frmTotalMonthlyCollection.h"

#include "main/HospitalLookups.h"
#include "main/WorkstationState.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "printing/ReportDialogParts.h"
#include "printing/modReportPeriods.h"
#include "printing/modReportRunner.h"
#include "summaries/modSummaries.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmTotalMonthlyCollection::frmTotalMonthlyCollection(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTotalMonthlyCollection"));
    setWindowTitle(QStringLiteral("Total Monthly Collection"));
    // Title and close button only, so the dialog offers no context-help button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    dtpReportDate = NewDatePicker(QStringLiteral("dtpReportDate"), QStringLiteral("MMMM yyyy"));
    txtCollectorName = ui::Named(new QLineEdit, QStringLiteral("txtCollectorName"));
    txtCollectorName->setReadOnly(true);
    txtReceipt = ui::Named(new QLineEdit, QStringLiteral("txtReceipt"));
    cmdView = ui::Named(new QPushButton(QStringLiteral("&View Report")), QStringLiteral("cmdView"));
    cmdCancel = ui::Named(new QPushButton(QStringLiteral("&Cancel")), QStringLiteral("cmdCancel"));
    // Neither button is auto-default, so Enter in the picker or the receipts box moves the focus
    // through EnterAsTab and does not press View Report.
    cmdView->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    auto *picture = ui::Named(new QLabel, QStringLiteral("Image1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);
    auto *grid = new QGridLayout;
    ui::PlaceLabelled(grid, 0, 0, ui::Caption(QStringLiteral("Report Date:"), QStringLiteral("Label1"), this),
                      dtpReportDate);
    ui::PlaceLabelled(grid, 1, 0, ui::Caption(QStringLiteral("Head Cashier:"), QStringLiteral("Label2"), this),
                      txtCollectorName);
    ui::PlaceLabelled(grid, 2, 0, ui::Caption(QStringLiteral("Receipts Used:"), QStringLiteral("Label3"), this),
                      txtReceipt);
    auto *body = new QVBoxLayout;
    body->addLayout(grid);
    body->addLayout(ui::ButtonRow({cmdView, cmdCancel}));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addLayout(body);

    ui::EnterAsTab(dtpReportDate);
    ui::EnterAsTab(txtReceipt);
    ui::OnValidate(dtpReportDate, [this](bool &cancel) { dtpReportDate_Validate(cancel); });
    // Cancel checks nothing, so leaving the dialog never runs the picker's validation or its
    // receipts query.
    ui::SetCausesValidation(cmdCancel, false);
    ui::OnClick(cmdView, [this] { cmdView_Click(); });
    ui::OnClick(cmdCancel, [this] { cmdCancel_Click(); });

    Form_Load();
}

void frmTotalMonthlyCollection::Form_Load()
{
    // The month starts from the server's calendar date, not the workstation's. No receipts are
    // proposed until the picker is left.
    dtpReportDate->setDate(ServerCalendarDate());
    ui::Attempt(
        [&] { txtCollectorName->setText(GetEmployeeName(WorkstationState::Instance().CashOptions.HeadCashierID)); },
        windowTitle());
}

void frmTotalMonthlyCollection::dtpReportDate_Validate(bool &)
{
    // Any day of a month becomes that month's first day, so picking the 15th or the 28th gives the
    // same selected date.
    m_selectedDate = MonthlySelectedDate(dtpReportDate->date());
    ui::Attempt(
        [&] {
            const QVariant receipts = ProposedMonthlyReceipts(m_selectedDate);
            // A null result, meaning no row came back, leaves whatever the cashier already typed.
            if (!receipts.isNull())
                txtReceipt->setText(receipts.toString());
        },
        windowTitle());
}

void frmTotalMonthlyCollection::cmdView_Click()
{
    // Computed again here, since the click may come without the picker ever having been left.
    m_selectedDate = MonthlySelectedDate(dtpReportDate->date());
    ui::Attempt(
        [&] {
            {
                // The hourglass lasts only while the report opens. If opening fails, accept is
                // never reached and the dialog stays open; otherwise it closes before the viewer
                // shows.
                ui::Hourglass wait;
                OpenRunnerReport(
                    TotalMonthlyCollectionReport(m_selectedDate, txtCollectorName->text(), txtReceipt->text()));
            }
            accept();
            ShowReport(false, QStringLiteral("Total Monthly Collection"), false, false);
        },
        windowTitle());
}

void frmTotalMonthlyCollection::cmdCancel_Click()
{
    reject();
}

void frmTotalMonthlyCollection::reject()
{
    m_selectedDate.clear();
    QDialog::reject();
}
