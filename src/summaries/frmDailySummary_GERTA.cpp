/*
 * Runs the cashier report over a date range, with a collector choice and a shift choice. The
 * constructor builds the window, checks Per Encoder and All Shifts, and then calls Form_Load.
 * Form_Load sets both dates to the workstation's collection date, zeroes the four amounts, loads
 * the collector box and the shift list, and applies the client captions. The first report button
 * warns about a blank balance or deposit and then shows the report under an hourglass through
 * RunSummaryReport; the second button closes the window. The in-patient amount sent depends on
 * both dates and the collector chosen.
 */
#include "summaries/frmDailySummary_GERTA.h"

#include "main/WorkstationState.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "printing/ReportDialogParts.h"
#include "summaries/SummaryWindowParts.h"
#include "summaries/modSummaries.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

frmDailySummary_GERTA::frmDailySummary_GERTA(QWidget *parent)
    : QDialog(parent)
    , m_collector(ReportEncoderBox::Options{true, false})
{
    setObjectName(QStringLiteral("frmDailySummary_GERTA"));
    setWindowTitle(QStringLiteral("Daily Summary"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    dtReportDateStart = NewDatePicker(QStringLiteral("dtReportDateStart"));
    dtReportDateEnd = NewDatePicker(QStringLiteral("dtReportDateEnd"));
    const char *captions[5] = {"Beginning Balance", "For Deposit", "", "Uncollected C.C.", "Collected C.C."};
    for (int i = 0; i < 5; ++i)
        lblBalance[i] = ui::Caption(QString::fromLatin1(captions[i]), QStringLiteral("lblBalance(%1)").arg(i), this);
    // Index 2 has no box in this window, so its empty label is hidden while the other indices keep
    // their places.
    lblBalance[2]->hide();
    mskBalance = NewAmountBox(QStringLiteral("mskBalance"));
    mskDeposit = NewAmountBox(QStringLiteral("mskDeposit"));
    mskUncollectedCC = NewAmountBox(QStringLiteral("mskUncollectedCC"));
    mskCollectedCC = NewAmountBox(QStringLiteral("mskCollectedCC"));
    optReportOption[0] = NewOption(QStringLiteral("optReportOption(0)"), QStringLiteral("All Encoders"));
    optReportOption[1] = NewOption(QStringLiteral("optReportOption(1)"), QStringLiteral("Per Encoder"));
    optShift[0] = NewOption(QStringLiteral("optShift(0)"), QStringLiteral("All Shifts"));
    optShift[1] = NewOption(QStringLiteral("optShift(1)"), QStringLiteral("Specific Shift"));
    cmbShift = ui::Named(new QComboBox, QStringLiteral("cmbShift"));
    txtEncoder = ui::Named(new QLineEdit, QStringLiteral("txtEncoder"));
    NewReportButtons(cmdReport);

    auto *dates = ui::Named(new QGroupBox(QStringLiteral("Report Date")), QStringLiteral("fraReportDate"));
    auto *grid = new QGridLayout(dates);
    grid->addWidget(dtReportDateStart, 0, 0, 1, 2);
    grid->addWidget(dtReportDateEnd, 0, 2, 1, 2);
    ui::PlaceLabelled(grid, 1, 0, lblBalance[0], mskBalance);
    ui::PlaceLabelled(grid, 1, 2, lblBalance[1], mskDeposit);
    ui::PlaceLabelled(grid, 2, 0, lblBalance[3], mskUncollectedCC);
    ui::PlaceLabelled(grid, 2, 2, lblBalance[4], mskCollectedCC);

    // Each frame keeps its own pair of options exclusive.
    auto *options = ui::Named(new QGroupBox(QStringLiteral("Report Options")), QStringLiteral("fraReportOptions"));
    auto *optionGrid = new QGridLayout(options);
    optionGrid->addWidget(optReportOption[0], 0, 0);
    optionGrid->addWidget(optReportOption[1], 1, 0);
    optionGrid->addWidget(m_collector.txtCollectorID, 1, 1);
    optionGrid->addWidget(m_collector.txtCollectorName, 1, 2);
    auto *shift = ui::Named(new QGroupBox(QStringLiteral("Shift")), QStringLiteral("fraShift"));
    auto *shiftGrid = new QGridLayout(shift);
    shiftGrid->addWidget(optShift[0], 0, 0);
    shiftGrid->addWidget(optShift[1], 1, 0);
    shiftGrid->addWidget(cmbShift, 1, 1);
    LayOutSummaryWindow(this, cmdReport, {dates, options, shift}, txtEncoder);

    for (int i = 0; i < 2; ++i) {
        ui::OnClick(cmdReport[i], [this, i] { cmdReport_Click(i); });
        ui::OnClick(optReportOption[i], [this] { optReportOption_Click(); });
        ui::OnClick(optShift[i], [this] { optShift_Click(); });
    }
    for (QLineEdit *box : {mskBalance, mskDeposit})
        ui::OnGotFocus(box, [box] { box->setSelection(0, box->text().length()); });
    BeginningBalanceBox(mskBalance, windowTitle());
    AmountBox(mskDeposit, QStringLiteral("For Deposit"), windowTitle());
    AmountBox(mskUncollectedCC, QStringLiteral("Uncollected C.C."), windowTitle());
    AmountBox(mskCollectedCC, QStringLiteral("Collected C.C."), windowTitle());

    // The options are set before Form_Load, so the optShift_Click it calls sees All Shifts and
    // disables the shift list. optReportOption_Click enables the collector code box for Per
    // Encoder.
    optReportOption[1]->setChecked(true);
    optShift[0]->setChecked(true);
    optReportOption_Click();
    Form_Load();
}

void frmDailySummary_GERTA::Form_Load()
{
    const WorkstationState &ws = WorkstationState::Instance();
    dtReportDateStart->setDate(ws.ReceiptSeries.CollectionDate);
    dtReportDateEnd->setDate(ws.ReceiptSeries.CollectionDate);
    txtEncoder->setText(SignedOnEncoderName());
    for (QLineEdit *box : {mskBalance, mskDeposit, mskCollectedCC, mskUncollectedCC})
        box->setText(QStringLiteral("0.00"));
    // The code is put back unchanged after the name, so the name stays.
    m_collector.Load();
    // LoadShifts runs inside ui::Attempt, and Form_Load goes on after it even if the list ends up
    // empty.
    ui::Attempt([&] { LoadShifts(); }, windowTitle());
    // An entry is selected only when the list has one, so an empty list keeps no selection.
    if (cmbShift->count() > 0)
        cmbShift->setCurrentIndex(0);
    // Called after the list is filled, so the combo's enabled state follows the shift option.
    optShift_Click();
    ApplyClientCaptions(lblBalance[1], mskDeposit, lblBalance[3], lblBalance[4]);
}

void frmDailySummary_GERTA::LoadShifts()
{
    // The list is cleared first, so a repeated load does not duplicate entries; which entries
    // appear depends on the client code.
    cmbShift->clear();
    cmbShift->addItems(ShiftEntries(WorkstationState::Instance().SiteSettings.ClientCode));
}

void frmDailySummary_GERTA::optReportOption_Click()
{
    m_collector.txtCollectorID->setEnabled(optReportOption[1]->isChecked());
}

void frmDailySummary_GERTA::optShift_Click()
{
    cmbShift->setEnabled(optShift[1]->isChecked());
}

void frmDailySummary_GERTA::cmdReport_Click(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    // Neither warning stops the report; both can show, and the report runs after them.
    if (mskBalance->text().isEmpty())
        ui::MsgBox(QStringLiteral("Beginning balance has been left blank!"), ui::vbExclamation, windowTitle());
    if (mskDeposit->text().isEmpty())
        ui::MsgBox(QStringLiteral("Deposit has been left blank!"), ui::vbExclamation, windowTitle());
    RunSummaryReport(this, [this] {
        ui::Hourglass wait;
        ShowCashierReport();
    });
}

void frmDailySummary_GERTA::ShowCashierReport()
{
    DailySummaryInput input;
    input.StartDate = dtReportDateStart->date();
    input.EndDate = dtReportDateEnd->date();
    input.Balance = mskBalance->text();
    input.Deposit = mskDeposit->text();
    input.UncollectedCC = mskUncollectedCC->text();
    input.CollectedCC = mskCollectedCC->text();
    // "All Encoders" asks for every collector; one encoder's code goes as typed.
    const QString collector = optReportOption[1]->isChecked() ? m_collector.txtCollectorID->text() : QString();
    // The in-patient amount covers the whole start-to-end range for the chosen collector. This
    // differs from frmDailySummary, which reads the start date alone.
    input.Inpatient = InpatientAmountByCollector(input.StartDate, input.EndDate, collector);
    ::ShowCashierReport(QStringLiteral("CashierReport.rpt"), DailySummaryValuesGERTA(input),
                        CashierReportCaption(input.StartDate));
}
