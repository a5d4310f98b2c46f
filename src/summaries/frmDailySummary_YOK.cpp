/*
 * Fills the YOK daily summary when it is built: the receipt series' collection date, the signed-on
 * encoder's name, and "0.00" for both the balance and the deposit. CheckAmounts rejects an empty
 * balance or deposit with a message. ShowCashierReport sends the date, balance and deposit by name
 * to the report template, with a caption that carries the date.
 */
#include "summaries/frmDailySummary_YOK.h"

#include "main/WorkstationState.h"
#include "platform/ui/MsgBox.h"
#include "summaries/SummaryWindowParts.h"
#include "summaries/modSummaries.h"

#include <QDateEdit>
#include <QLineEdit>

frmDailySummary_YOK::frmDailySummary_YOK(QWidget *parent)
    : frmDailySummary(YOKLayout{}, parent)
{
    Form_Load();
}

void frmDailySummary_YOK::Form_Load()
{
    const WorkstationState &ws = WorkstationState::Instance();
    // Starts on the receipt series' collection date, not on today's date.
    dtReportDate->setDate(ws.ReceiptSeries.CollectionDate);
    txtEncoder->setText(SignedOnEncoderName());
    mskBalance->setText(QStringLiteral("0.00"));
    mskDeposit->setText(QStringLiteral("0.00"));
}

// The balance is checked first, so when both boxes are empty only the balance message appears and
// the deposit is never checked.
bool frmDailySummary_YOK::CheckAmounts()
{
    if (mskBalance->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Beginning balance has been left blank!"), ui::vbExclamation, windowTitle());
        return false;
    }
    if (mskDeposit->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Deposit has been left blank!"), ui::vbExclamation, windowTitle());
        return false;
    }
    return true;
}

void frmDailySummary_YOK::ShowCashierReport()
{
    const QDate date = dtReportDate->date();
    ::ShowCashierReport(QStringLiteral("DailyReportSummary.rpt"),
                        DailySummaryValuesYOK(date, mskBalance->text(), mskDeposit->text()),
                        CashierReportCaption(date));
}
