#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/Failures.h"

#include <QList>
#include <QString>
#include <QStringList>

// The database work of the bank window (frmUnionBank): the upload of the doctors' report of a period into the
// bank table under a DV number, the refund-voucher batches and the withholding-tax mark of a doctor's fee.
// Errors of the database (db::DbError) reach the caller unless a routine says otherwise.
namespace clsUnionBank {

// The batch key of a DV number: year, month and batch joined as typed, without separators or trimming (the
// key the upload procedure stores in tbDoctorsReportUB.Batch).
QString BatchKey(const QString &year, const QString &month, const QString &batch);

// Whether a DV number names one batch only: a year of four digits, a month of two digits from 01 to 12 and a
// batch of one to four digits. Without it, month 1 with batch 23 and month 12 with batch 3 would share a key.
bool DVNumberValid(const QString &year, const QString &month, const QString &batch);

// The values of the doctors' report of a period, as the report and the upload take them.
struct ReportValues
{
    QString StartDate; // "MM/dd/yyyy"
    QString EndDate;
    QString Encoder;   // empty for every encoder
    QString TaxLetter; // "W" with tax, "O" without
    QString Year;
    QString Month;
    QString Batch;
};

// "Billing..spCash_UpLoadDoctorsReport_UB '<start>', '<end>' , '<encoder>','<tax>', '<year>', '<month>',
// '<batch>'" with every value quoted.
QString BuildUploadCommand(const ReportValues &values);

// True when tbDoctorsReportUB holds rows under the key; read on the current user's connection.
bool BatchHasRows(const QString &key);

// What an upload wrote: the fee lines it paid and the deductions it made for what went back of paid lines, and
// the fee lines of the period it left out because another batch had paid them.
struct UploadResult
{
    int Paid = 0;
    int Deducted = 0;
    int AlreadyUploaded = 0;
    bool Overwritten = false; // the batch's earlier rows were deleted and replaced by these
    bool Wrote() const { return Paid + Deducted > 0; }
};

// An overwrite of a batch after which another batch was uploaded that deducted what went back of a fee the batch
// paid, or, when the batch itself deducted what went back of fees other batches paid, after which any batch was
// uploaded: deleting its rows would take a payment from under a deduction, or lose a deduction that the later
// uploads count as made. Shown as "Batch <later> was uploaded after batch <key>: batch <key> can no longer be
// overwritten." (no icon, title "MESSAGE").
struct BatchUploadedAfter : ui::Refusal
{
    BatchUploadedAfter(const QString &key, const QString &later);
    QString Later;
};

// The batch uploaded after the batch of the key that keeps it from being overwritten (BatchUploadedAfter), or
// empty when it may be.
QString LaterBatch(db::Connection &connection, const QString &key);

// Uploads the period's doctors' report under its DV number on the shared connection, first deleting the rows
// the batch holds when overwrite is set. The deletion and the upload run in one transaction, after the batch's
// rows are read under the update lock: the procedure pays each fee line once, less what went back of it, and
// deducts every give-back of a paid line made since the last upload (hospitaldb's spCash_UpLoadDoctorsReport_UB),
// and the bank table's key on the fee line and give-back refuses a second row of either whichever workstation
// uploads. An overwrite that a later batch forbids (LaterBatch, read again under the lock) throws
// BatchUploadedAfter with nothing deleted. An upload that writes nothing is rolled back, but for an overwrite:
// the batch is replaced by what is payable now, even nothing. A failure keeps the batch's earlier rows and throws
// db::DbError.
UploadResult UploadDoctorsReport(const ReportValues &values, bool overwrite);

// What the window says of an upload that wrote rows ("Data Successfully Uploaded!" and the lines left out), and
// of one that wrote none (and of an overwrite that left its batch empty, that nothing was payable).
QString UploadedMessage(const UploadResult &result);
QString NothingUploadedMessage(const ReportValues &values, const UploadResult &result);

// The columns of the refund-voucher list (column 0 is the margin).
enum VoucherColumn {
    VoucherNumCol = 1,
    DoctorCol,
    IDNumCol,
    AccountCol,
    RefundCol,
    WTaxCol,
    WRateCol,
    VatRateCol,
    DoctorIDCol,
    DateIssueCol,
    VoucherColumnCount
};

// True when tbRefundVoucher already holds the voucher number (read on the shared connection).
bool VoucherProcessed(const QString &voucherNum);

// The insert of one listed voucher (the list's texts by VoucherColumn) under the refund DV number. Texts are
// quoted, leading blanks dropped as the list is read; the amounts and rates go in bare as the plain text of
// their value.
QString BuildRefundVoucherInsert(const QStringList &row, const QString &dvNumber);

// A listed voucher that is already in a batch (tbRefundVoucher) when the batch is saved. Shown as "The entered
// Voucher has already been processed!" (no icon, title "MESSAGE").
struct VoucherAlreadyProcessed : ui::Refusal
{
    explicit VoucherAlreadyProcessed(const QString &voucherNum);
    QString VoucherNum;
};

// A listed voucher that is no longer a numbered refund voucher when the batch is saved: recalled since it was
// listed, its transaction may be numbered again and batched under its new number. Shown as "The entered Voucher
// <number> is no longer on file!" (no icon, title "MESSAGE").
struct VoucherNoLongerOnFile : ui::Refusal
{
    explicit VoucherNoLongerOnFile(const QString &voucherNum);
    QString VoucherNum;
};

// True for the database's refusal of a second row of one voucher number (the key of tbRefundVoucher).
bool IsDuplicateVoucher(const db::DbError &error);

// Inserts the listed vouchers (rows without a voucher number are skipped) in one transaction on the current
// user's connection: all or none. Each voucher is read again first under the update lock, and one already in a
// batch (saved elsewhere since it was added, or refused by the key) throws VoucherAlreadyProcessed, one no longer
// numbered (recalled since) VoucherNoLongerOnFile, with nothing saved. Any other failure throws db::DbError.
void SaveRefundVoucherBatch(const QList<QStringList> &rows, const QString &dvNumber);

// The update of a doctor's fee line's withholding-tax mark ("1" excludes the tax): in tbBillDailyBill when the
// ID number reads as a number, else in tbBillOPDailyOut.
QString BuildWTaxUpdate(bool exclude, const QString &idNum, const QString &orNum, const QString &doctorID);
// Runs it on the current user's connection.
void UpdateWTaxStatus(bool exclude, const QString &idNum, const QString &orNum, const QString &doctorID);

} // namespace clsUnionBank
