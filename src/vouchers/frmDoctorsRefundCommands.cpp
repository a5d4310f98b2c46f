// The commands of the doctors' refund window: tagging and numbering, the range dialog (release, recall,
// re-dating), printing and the bank copy.

#include "vouchers/frmDoctorsRefund.h"

#include "main/WorkstationState.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ShowModal.h"
#include "printing/frmReportDateRefund.h"
#include "printing/frmReportRefundByVoucherNo.h"
#include "printing/frmSelectDate.h"
#include "printing/frmSelectDateRange.h"
#include "vouchers/RefundColumns.h"
#include "vouchers/RefundGrid.h"
#include "vouchers/clsRefundVouchers.h"
#include "vouchers/frmRecallVoucherNo.h"
#include "vouchers/frmUpdateNextVoucherNo.h"
#include "vouchers/modRefundPrinting.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// The tag picture: oktag.ico in the program's folder; where it is missing, a tick drawn in its place, so that a
// tagged row never looks untagged.
const QPixmap &TagPicture()
{
    // Built once, on the first call, as a function-local static. The file is read at most once per
    // run, and every tagged cell shares this one picture.
    static const QPixmap picture = [] {
        QPixmap icon(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("oktag.ico")));
        if (!icon.isNull())
            return icon;
        // Fallback: a transparent 32 by 32 picture with a green tick drawn through three points.
        QPixmap tick(32, 32);
        tick.fill(Qt::transparent);
        QPainter painter(&tick);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 128, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygon({QPoint(6, 17), QPoint(13, 25), QPoint(27, 8)}));
        return tick;
    }();
    return picture;
}

} // namespace

// ---- Tagging and numbering -------------------------------------------------------------------------------

void frmDoctorsRefund::SetTagMark(int row, int col, int tagged)
{
    // The cell is made current before its picture is set. A nonzero tagged value shows the tag;
    // zero sets an empty picture, which removes it.
    flexDocRefundTrans->Model()->SetCurrentCell(row, col);
    flexDocRefundTrans->SetCellPicture(row, col, tagged != 0 ? TagPicture() : QPixmap());
}

void frmDoctorsRefund::TagAllRows(const QString &mark)
{
    // Row 0 is the header, so rows start at 1. The icon is shown only when mark is "*". Any other
    // mark, empty included, writes that text and removes the icon.
    for (int row = 1; row < flexDocRefundTrans->Rows(); ++row) {
        flexDocRefundTrans->SetTextMatrix(row, TagMark, mark);
        SetTagMark(row, TagIcon, mark == QLatin1String("*") ? 1 : 0);
    }
}

bool frmDoctorsRefund::ColumnHasValue(int col) const
{
    // Returns true at the first non-empty cell below the header. A grid with only its header row
    // gives false.
    for (int row = 1; row < flexDocRefundTrans->Rows(); ++row) {
        if (!flexDocRefundTrans->TextMatrix(row, col).isEmpty())
            return true;
    }
    return false;
}

void frmDoctorsRefund::EnableSave()
{
    // Save is enabled when any row has any text in TagMark, not only "*".
    cmdSave->setEnabled(ColumnHasValue(TagMark));
}

void frmDoctorsRefund::TagSelectionEnd(bool tag)
{
    // Acts on the single row in RowSel. With no row selected (0 or less), nothing is written but
    // Save is still re-checked.
    const int row = flexDocRefundTrans->RowSel();
    if (row > 0) {
        // Untagging here leaves AssignedRefundNo as it is; only a double-click clears it.
        flexDocRefundTrans->SetTextMatrix(row, TagMark, tag ? QStringLiteral("*") : QString());
        SetTagMark(row, TagIcon, tag ? 1 : 0);
    }
    EnableSave();
}

void frmDoctorsRefund::cmdTag_Click()
{
    TagSelectionEnd(true);
    flexDocRefundTrans->setFocus();
}

void frmDoctorsRefund::cmdUntag_Click()
{
    TagSelectionEnd(false);
}

void frmDoctorsRefund::flexDocRefundTrans_DblClick()
{
    const int row = flexDocRefundTrans->RowSel();
    // Nothing toggles unless row 1's TransDate holds more than one character. A list whose first
    // row has no date therefore ignores double-clicks.
    if (flexDocRefundTrans->TextMatrix(1, TransDate).size() > 1 && row > 0) {
        if (flexDocRefundTrans->TextMatrix(row, TagMark) != QLatin1String("*")) {
            flexDocRefundTrans->SetTextMatrix(row, TagMark, QStringLiteral("*"));
            SetTagMark(row, TagIcon, 1);
        } else {
            // Untagging by double-click also clears the assigned refund number, so the row is no
            // longer numbered.
            flexDocRefundTrans->SetTextMatrix(row, TagMark, QString());
            flexDocRefundTrans->SetTextMatrix(row, AssignedRefundNo, QString());
            SetTagMark(row, TagIcon, 0);
        }
    }
    EnableSave();
}

void frmDoctorsRefund::cmdSave_Click()
{
    // Both filter dates must pass before the process date is asked for.
    if (!ValidateStartDate() || !ValidateEndDate())
        return;
    frmSelectDate &dialog = frmSelectDate::Default();
    dialog.Load();
    dialog.Label1->setText(QStringLiteral("Select Process Date"));
    dialog.ViewButton()->setText(QStringLiteral("Proceed"));
    dialog.Show();
    // An empty selected date means the dialog gave no date, and Save ends with nothing changed.
    if (dialog.SelectedDate().isEmpty())
        return;
    // Kept in m_processDate for ProcessDate(), even if the save below fails or is refused.
    m_processDate = text::Format(text::CDate(dialog.SelectedDate()), QStringLiteral("mm/dd/yyyy"));

    clsRefundVouchers::SaveResult result;
    // Rolled back (a failure, or a refusal before anything was numbered): nothing is recorded, and the list keeps
    // its tags and the numbers it was given.
    if (!ui::Attempt([&] {
            // The save reads the tags straight from the grid's model. When Attempt returns false,
            // the failure has already been reported and nothing else runs.
            result = clsRefundVouchers::SaveRefundVoucherNumbers(SharedConnection(), *flexDocRefundTrans->Model(),
                                                                 m_processDate);
        }))
        return;
    // Every case other than Saved shows its warning and returns without reloading, so the list
    // keeps its tags.
    switch (result.Result) {
    case clsRefundVouchers::SaveResult::InvalidLastNumber:
        ui::MsgBox(QStringLiteral("The last voucher number on file is not valid: ") + result.LastNumberOnFile,
                   ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Warning"));
        return;
    case clsRefundVouchers::SaveResult::NumbersUsedUp:
        ui::MsgBox(QStringLiteral("Refund voucher numbers end at RF99999999: the last number on file is ") +
                       result.LastNumberOnFile + QStringLiteral(" and ") + QString::number(result.Tagged) +
                       QStringLiteral(" transactions are tagged. No number was given."),
                   ui::vbOKOnly + ui::vbExclamation, QStringLiteral("Warning"));
        return;
    case clsRefundVouchers::SaveResult::NothingTagged:
        ui::MsgBox(QStringLiteral("Transactions must be tagged first and then assigned Refund Nos. before you can "
                                  "process and save them."),
                   ui::vbOKOnly, QStringLiteral("Warning"));
        return;
    case clsRefundVouchers::SaveResult::Saved: break;
    }
    // Only a completed save reaches the message and the reload of the preparation list.
    ui::MsgBox(QStringLiteral("Refund transactions have been processed and updated. Click OK to exit the program."),
               ui::vbOKOnly, QStringLiteral("Process Completed"));
    LoadRefundTransactions();
}

void frmDoctorsRefund::menuUpadateNextVoucherNumber_Click()
{
    // A local modal dialog. Nothing in this window is refreshed after it closes.
    frmUpdateNextVoucherNo dialog(this);
    ui::ShowModal(&dialog);
}

// ---- Release, recall and re-dating ------------------------------------------------------------------------

QString frmDoctorsRefund::SelectedVoucherNo() const
{
    // Empty when no data row is selected (RowSel is 0 or less).
    const int row = flexProcessedTrans->RowSel();
    return row > 0 ? flexProcessedTrans->TextMatrix(row, VoucherNo) : QString();
}

void frmDoctorsRefund::OpenRangeDialog(const QString &caption, const QString &okCaption)
{
    // The selected voucher, or an empty text when none is selected, becomes the first and last
    // number the dialog proposes.
    m_startNumber = SelectedVoucherNo();
    frmRecallVoucherNo dialog(m_startNumber, this);
    dialog.SetMode(caption, okCaption);
    ui::ShowModal(&dialog);
}

void frmDoctorsRefund::menuRecallVoucherNumber_Click()
{
    // Recall proposes the next voucher number from the database instead of the selection. If that
    // read fails, no dialog opens.
    if (!ui::Attempt([&] { m_startNumber = clsRefundVouchers::GetNextVoucherNumber(SharedConnection()); }))
        return;
    frmRecallVoucherNo dialog(m_startNumber, this);
    dialog.SetMode(QStringLiteral("Recall Voucher Number"), QStringLiteral("Recall"));
    ui::ShowModal(&dialog);
}

// ---- Printing and the bank copy ---------------------------------------------------------------------------

void frmDoctorsRefund::PrintRefundVouchers(bool all)
{
    const int row = flexProcessedTrans->RowSel();
    QString first;
    QString last;
    QString caseType;
    QString doctor;
    bool direct = false;
    qint16 copies = 0;
    if (all) {
        // Both members are set to the selected voucher before the shared dialog shows, so it can
        // propose that number.
        m_startNumber = m_endNumber = SelectedVoucherNo();
        frmReportRefundByVoucherNo &dialog = frmReportRefundByVoucherNo::Default();
        dialog.Show();
        first = dialog.StartNumber();
        last = dialog.EndNumber();
        caseType = dialog.CaseType();
        direct = dialog.PrintDirect();
        copies = dialog.NoOfCopies();
        doctor = TxtDoctorID2->text();
    } else {
        // A single voucher prints only the selected row. Its case type is the first character of
        // CaseType, and its doctor comes from VoucherItemID.
        first = last = SelectedVoucherNo();
        caseType = row > 0 ? flexProcessedTrans->TextMatrix(row, CaseType).left(1) : QString();
        doctor = row > 0 ? flexProcessedTrans->TextMatrix(row, VoucherItemID) : QString();
    }
    // No selection, or a dialog that returned no number, ends here with nothing printed.
    if (first.isEmpty() || last.isEmpty())
        return;
    ui::Attempt([&] {
        // Only the range path with direct printing sends copies to the printer. Every other case
        // shows the report, then the viewer for that case type.
        if (all && direct) {
            PrintRefundVoucherCopies(first, last, doctor, caseType, copies);
        } else {
            ShowRefundVoucherReport(first, last, doctor, caseType);
            ShowRefundVoucherViewer(caseType);
        }
    });
}

void frmDoctorsRefund::PrintRefundVoucherRange()
{
    if (!ui::Attempt([&] {
            // Here the proposed number carries the "RF" prefix, unlike the recall proposal.
            m_startNumber = m_endNumber =
                QStringLiteral("RF") + clsRefundVouchers::GetNextVoucherNumber(SharedConnection());
        }))
        return;
    frmReportRefundByVoucherNo &dialog = frmReportRefundByVoucherNo::Default();
    dialog.Show();
    const QString first = dialog.StartNumber();
    const QString last = dialog.EndNumber();
    if (first.isEmpty() || last.isEmpty())
        return;
    ui::Attempt([&] {
        // The dialog's choices are read after Show, inside the attempt, so a print failure is
        // reported like a database one.
        if (dialog.PrintDirect()) {
            PrintRefundVoucherCopies(first, last, QString(), dialog.CaseType(), dialog.NoOfCopies());
        } else {
            ShowRefundVoucherReport(first, last, QString(), dialog.CaseType());
            ShowRefundVoucherViewer(dialog.CaseType());
        }
    });
}

void frmDoctorsRefund::PrintRefundSummary(const QString &templateName, const QString &kind)
{
    frmReportDateRefundSummary &dialog = frmReportDateRefundSummary::Default();
    dialog.Show();
    // A missing start or end date means the dialog was left without a period, and nothing is
    // printed.
    if (dialog.StartDate().isEmpty() || dialog.EndDate().isEmpty())
        return;
    ui::Attempt(
        [&] { ShowRefundSummary(templateName, kind, dialog.StartDate(), dialog.EndDate(), dialog.CaseType()); });
}

void frmDoctorsRefund::cmBankCopy_Click()
{
    // The period opens on today; the log-in's collection date is left as it is.
    frmSelectDateRange &dialog = frmSelectDateRange::Default();
    dialog.Load();
    // Both ends of the period are set to today before the dialog shows.
    dialog.dtpStartDate->setDate(QDate::currentDate());
    dialog.dtpEndDate->setDate(QDate::currentDate());
    dialog.Show();
    if (dialog.StartDate().isEmpty() || dialog.EndDate().isEmpty())
        return;
    const QString today = text::Format(QDate::currentDate(), QStringLiteral("mm/dd/yyyy"));
    if (!ui::Attempt([&] {
            // The bank copy is recorded with today as its date and the amounts held in m_amounts.
            // The report runs only if this save succeeded.
            clsRefundVouchers::SaveBankCopy(SharedConnection(), dialog.StartDate(), dialog.EndDate(), today, m_amounts);
        }))
        return;
    // The report is found by the same date string the save used.
    ui::Attempt([&] { ShowBankCopyReport(today); });
}
