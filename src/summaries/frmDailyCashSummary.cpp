/*
 * Collects a report date, an encoder choice and three typed amounts, and runs the daily collection
 * report from them. The constructor builds the window and calls Form_Load. Form_Load starts from
 * the workstation's collection date, zero amounts, an empty collector and Per Encoder checked. The
 * first report button reads the window into a DailyCollectionInput, opens it through the report
 * runner under an hourglass, shows the report and accepts; the second button rejects. The window
 * is deleted when it closes, so a caller must not keep its pointer.
 */
#include "summaries/frmDailyCashSummary.h"

#include "main/WorkstationState.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/FormRow.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/WindowKit.h"
#include "printing/ReportDialogParts.h"
#include "printing/modReportRunner.h"
#include "summaries/SummaryWindowParts.h"
#include "summaries/modSummaries.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

frmDailyCashSummary::frmDailyCashSummary(QWidget *parent)
    : QDialog(parent)
    , m_collector(ReportEncoderBox::Options{true, false})
{
    setObjectName(QStringLiteral("frmDailyCashSummary"));
    setWindowTitle(QStringLiteral("Daily Summary"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);

    dtReportDate = NewDatePicker(QStringLiteral("dtReportDate"));
    optReportOption[0] = NewOption(QStringLiteral("optReportOption(0)"), QStringLiteral("All Encoders"));
    optReportOption[1] = NewOption(QStringLiteral("optReportOption(1)"), QStringLiteral("Per Encoder"));
    const char *captions[3] = {"Beginning Balance", "A/R Collections", "Expenses/Refund"};
    const char *names[3] = {"mskBalance", "mskAR", "mskExpenses"};
    // Pointers to the member pointers let one loop create the three boxes and still set
    // mskBalance, mskAR and mskExpenses.
    QLineEdit **boxes[3] = {&mskBalance, &mskAR, &mskExpenses};
    for (int i = 0; i < 3; ++i) {
        lblBalance[i] = ui::Caption(QString::fromLatin1(captions[i]), QStringLiteral("lblBalance(%1)").arg(i), this);
        *boxes[i] = ui::Named(new QLineEdit, QString::fromLatin1(names[i]));
        (*boxes[i])->setAlignment(Qt::AlignRight);
    }
    // Only the collector code is typed here; the name box is read-only.
    m_collector.txtCollectorName->setReadOnly(true);
    txtEncoder = ui::Named(new QLineEdit, QStringLiteral("txtEncoder"));
    NewReportButtons(cmdReport);

    auto *frame = ui::Named(new QGroupBox(QStringLiteral("Report Date")), QStringLiteral("fraReportDate"));
    auto *grid = new QGridLayout(frame);
    grid->addWidget(dtReportDate, 0, 0, 1, 3);
    grid->addWidget(optReportOption[0], 1, 0);
    grid->addWidget(optReportOption[1], 2, 0);
    grid->addWidget(m_collector.txtCollectorID, 2, 1);
    grid->addWidget(m_collector.txtCollectorName, 2, 2);
    for (int i = 0; i < 3; ++i)
        ui::PlaceLabelled(grid, 3 + i, 0, lblBalance[i], *boxes[i], 2);
    LayOutSummaryWindow(this, cmdReport, {frame}, txtEncoder);

    for (int i = 0; i < 2; ++i) {
        ui::OnClick(cmdReport[i], [this, i] { cmdReport_Click(i); });
        ui::OnClick(optReportOption[i], [this] { optReportOption_Click(); });
    }
    for (QLineEdit *box : {mskBalance, mskAR, mskExpenses})
        ui::OnGotFocus(box, [box] { box->setSelection(0, box->text().length()); });
    BeginningBalanceBox(mskBalance, windowTitle());
    AmountBox(mskAR, QStringLiteral("A/R Collections"), windowTitle());
    AmountBox(mskExpenses, QStringLiteral("Expenses/Refund"), windowTitle());

    Form_Load();
}

void frmDailyCashSummary::Form_Load()
{
    const WorkstationState &ws = WorkstationState::Instance();
    dtReportDate->setDate(ws.ReceiptSeries.CollectionDate);
    txtEncoder->setText(SignedOnEncoderName());
    for (QLineEdit *box : {mskBalance, mskAR, mskExpenses})
        box->setText(QStringLiteral("0.00"));
    m_collector.txtCollectorID->clear();
    m_collector.txtCollectorName->clear();
    optReportOption[1]->setChecked(true);
    // Called directly so that the collector code box's enabled state matches the option just
    // checked.
    optReportOption_Click();
}

void frmDailyCashSummary::optReportOption_Click()
{
    m_collector.txtCollectorID->setEnabled(optReportOption[1]->isChecked());
}

void frmDailyCashSummary::cmdReport_Click(int index)
{
    // Index 1 is the second report button, and it only closes the window.
    if (index == 1) {
        reject();
        return;
    }
    // The blank-balance warning does not stop anything; the report runs right after it.
    if (mskBalance->text().isEmpty())
        ui::MsgBox(QStringLiteral("Beginning balance has been left blank!"), ui::vbExclamation, windowTitle());
    RunSummaryReport(this, [this] { ShowDailyCollectionReport(); });
}

void frmDailyCashSummary::ShowDailyCollectionReport()
{
    const WorkstationState &ws = WorkstationState::Instance();
    DailyCollectionInput input;
    input.ReportDate = dtReportDate->date();
    // All Encoders sends an empty collector; Per Encoder sends whatever the collector box gives.
    input.Collector = optReportOption[1]->isChecked() ? m_collector.Collector() : QString();
    input.Balance = mskBalance->text();
    input.AR = mskAR->text();
    input.Expenses = mskExpenses->text();
    input.ClientCode = ws.SiteSettings.ClientCode;
    {
        // The hourglass scope ends before ShowReport, so the wait cursor lasts only while the
        // runner opens the report.
        ui::Hourglass wait;
        OpenRunnerReport(DailyCollectionReport(input));
    }
    ShowReport(false, QStringLiteral("Daily Collection Report"), false, false);
    accept();
}
