/*
 * Builds one of two layouts of the daily summary window and runs the cashier report from it. The
 * public constructor builds the full layout (start and end date, balance, deposit and both card
 * amounts) and loads defaults. The protected YOKLayout constructor builds the reduced layout and
 * loads nothing. Form_Load, ShowCashierReport and CheckAmounts are virtual, so a subclass can
 * replace them. The first report button checks the amounts and then shows the report under an
 * hourglass through RunSummaryReport; the second button closes the window.
 */
#include "summaries/frmDailySummary.h"

#include "main/WorkstationState.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "printing/ReportDialogParts.h"
#include "summaries/SummaryWindowParts.h"
#include "summaries/modSummaries.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmDailySummary::frmDailySummary(QWidget *parent)
    : QDialog(parent)
{
    Build(false);
    Form_Load();
}

// Only Build(true) runs here, with no Form_Load. From a constructor, a virtual call would reach
// only this class's version anyway.
frmDailySummary::frmDailySummary(YOKLayout, QWidget *parent)
    : QDialog(parent)
{
    Build(true);
}

void frmDailySummary::Build(bool yok)
{
    setObjectName(yok ? QStringLiteral("frmDailySummary_YOK") : QStringLiteral("frmDailySummary"));
    setWindowTitle(QStringLiteral("Daily Summary"));
    // Only the YOK layout gets a close button in its title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   (yok ? Qt::WindowCloseButtonHint : Qt::WindowType(0)));

    // Captions are indexed to match lblBalance: 0 balance, 1 deposit, 2 start date, 3 and 4 the
    // card amounts, 5 end date. The full layout below places labels by these indices.
    const char *captions[6] = {"Beginning Balance", "For Deposit",    "Start Date",
                               "Uncollected C.C.",  "Collected C.C.", "End Date"};
    if (yok) {
        captions[0] = "Beginning Balance:";
        captions[1] = "Deposit:";
    }
    for (int i = 0; i < 6; ++i)
        lblBalance[i] = ui::Caption(QString::fromLatin1(captions[i]), QStringLiteral("lblBalance(%1)").arg(i), this);

    dtReportDate = NewDatePicker(QStringLiteral("dtReportDate"));
    mskBalance = NewAmountBox(QStringLiteral("mskBalance"));
    mskDeposit = NewAmountBox(QStringLiteral("mskDeposit"));
    // In the YOK layout the end date and card boxes are never created and stay null.
    if (!yok) {
        dtReportEndDate = NewDatePicker(QStringLiteral("dtReportEndDate"));
        mskUncollectedCC = NewAmountBox(QStringLiteral("mskUncollectedCC"));
        mskCollectedCC = NewAmountBox(QStringLiteral("mskCollectedCC"));
    }
    txtEncoder = ui::Named(new QLineEdit, QStringLiteral("txtEncoder"));
    NewReportButtons(cmdReport);

    auto *dates = ui::Named(new QGroupBox(QStringLiteral("Report Date")), QStringLiteral("fraReportDate"));
    auto *grid = new QGridLayout(dates);
    if (yok) {
        grid->addWidget(dtReportDate, 0, 0, 1, 2);
        ui::PlaceLabelled(grid, 1, 0, lblBalance[0], mskBalance);
        ui::PlaceLabelled(grid, 2, 0, lblBalance[1], mskDeposit);
        // The YOK layout has no boxes for captions 2 to 5, so their labels are hidden.
        for (int i = 2; i < 6; ++i)
            lblBalance[i]->hide();
    } else {
        ui::PlaceLabelled(grid, 0, 0, lblBalance[2], dtReportDate);
        ui::PlaceLabelled(grid, 0, 2, lblBalance[5], dtReportEndDate);
        ui::PlaceLabelled(grid, 1, 0, lblBalance[0], mskBalance);
        ui::PlaceLabelled(grid, 1, 2, lblBalance[1], mskDeposit);
        ui::PlaceLabelled(grid, 2, 0, lblBalance[3], mskUncollectedCC);
        ui::PlaceLabelled(grid, 2, 2, lblBalance[4], mskCollectedCC);
    }
    LayOutSummaryWindow(this, cmdReport, {dates}, txtEncoder);

    for (int i = 0; i < 2; ++i)
        ui::OnClick(cmdReport[i], [this, i] { cmdReport_Click(i); });
    ui::OnGotFocus(mskBalance, [this] { SelectAll(mskBalance); });
    BeginningBalanceBox(mskBalance, windowTitle());
    // The YOK captions set above reach AmountBox here, since the caption is taken from the array.
    AmountBox(mskDeposit, QString::fromLatin1(captions[1]), windowTitle());
    AmountBox(mskUncollectedCC, QString::fromLatin1(captions[3]), windowTitle());
    AmountBox(mskCollectedCC, QString::fromLatin1(captions[4]), windowTitle());
    ui::OnGotFocus(mskDeposit, [this] { SelectAll(mskDeposit); });
}

void frmDailySummary::SelectAll(QLineEdit *box)
{
    box->setSelection(0, box->text().length());
}

void frmDailySummary::Form_Load()
{
    const WorkstationState &ws = WorkstationState::Instance();
    dtReportDate->setDate(ws.ReceiptSeries.CollectionDate);
    // Both dates start at the workstation's collection date, a one-day range.
    dtReportEndDate->setDate(ws.ReceiptSeries.CollectionDate);
    txtEncoder->setText(SignedOnEncoderName());
    for (QLineEdit *box : {mskBalance, mskDeposit, mskCollectedCC, mskUncollectedCC})
        box->setText(QStringLiteral("0.00"));
    ApplyClientCaptions(lblBalance[1], mskDeposit, lblBalance[3], lblBalance[4]);
}

// This version only warns and always returns true, so the report runs even with a blank box.
// cmdReport_Click still asks it, so an override can stop the report by returning false.
bool frmDailySummary::CheckAmounts()
{
    if (mskBalance->text().isEmpty())
        ui::MsgBox(QStringLiteral("Beginning balance has been left blank!"), ui::vbExclamation, windowTitle());
    if (mskDeposit->text().isEmpty())
        ui::MsgBox(QStringLiteral("Deposit has been left blank!"), ui::vbExclamation, windowTitle());
    return true;
}

void frmDailySummary::cmdReport_Click(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    if (!CheckAmounts())
        return;
    RunSummaryReport(this, [this] {
        ui::Hourglass wait;
        ShowCashierReport();
    });
}

void frmDailySummary::ShowCashierReport()
{
    DailySummaryInput input;
    input.StartDate = dtReportDate->date();
    input.EndDate = dtReportEndDate->date();
    input.Balance = mskBalance->text();
    input.Deposit = mskDeposit->text();
    input.UncollectedCC = mskUncollectedCC->text();
    input.CollectedCC = mskCollectedCC->text();
    // The in-patient amount is read for the start date only, whatever the end date is.
    input.Inpatient = DailyInpatientAmount(input.StartDate);
    ::ShowCashierReport(QStringLiteral("CashierReport.rpt"), DailySummaryValues(input),
                        CashierReportCaption(input.StartDate));
}
