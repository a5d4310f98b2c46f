#include "vouchers/clsUnionBank.h"

#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowQueries.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/MsgBox.h"

#include <QRegularExpression>

namespace clsUnionBank {

namespace {

// An amount or rate of the list, bare in the insert: the plain text of its value, so that the command carries a
// number whatever the cell holds (an empty cell is 0).
QString Bare(const QString &cell)
{
    return text::CStr(text::ToDouble(cell));
}

db::Connection &UserConnection()
{
    db::ConnectionPtr connection = CurrentUserConnection();
    if (!connection)
        throw db::DbError(db::DbError::ObjectClosed, QStringLiteral("Norvane"),
                          QStringLiteral("Operation is not allowed when the object is closed."));
    return *connection;
}

QString DeleteBatchCommand(const QString &key)
{
    return QStringLiteral("Delete tbDoctorsReportUB where Batch = ") + db::SqlQuote(key);
}

// Whether the table holds a row of the voucher number in the column, read under the update lock: inside a save's
// transaction it is held to the end, so that a second workstation saving (or recalling) the same voucher waits and
// then sees what the first wrote; outside a transaction it holds nothing past the read.
bool LockedVoucherRow(db::Connection &connection, const QString &table, const QString &column,
                      const QString &voucherNum)
{
    db::Recordset row =
        LockedRead(connection, column, table, column + QStringLiteral(" = ") + db::SqlQuote(voucherNum));
    const bool onFile = !row.EOF_();
    row.Close();
    return onFile;
}

// Whether tbRefundVoucher holds the voucher number: it is in a batch.
bool VoucherOnFile(db::Connection &connection, const QString &voucherNum)
{
    return LockedVoucherRow(connection, QStringLiteral("Billing..tbRefundVoucher"), QStringLiteral("VoucherNum"),
                            voucherNum);
}

// Whether a refund transaction still carries the voucher number (the recall reads it under the same lock, so
// that a voucher is either recalled or batched, never both).
bool VoucherNumbered(db::Connection &connection, const QString &voucherNum)
{
    return LockedVoucherRow(connection, QStringLiteral("Billing..tbCashDoctorRefund"), QStringLiteral("VoucherNo"),
                            voucherNum);
}

} // namespace

QString BatchKey(const QString &year, const QString &month, const QString &batch)
{
    return year + month + batch;
}

bool DVNumberValid(const QString &year, const QString &month, const QString &batch)
{
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    static const QRegularExpression twoDigits(QStringLiteral("^[0-9]{2}$"));
    static const QRegularExpression batchDigits(QStringLiteral("^[0-9]{1,4}$"));
    if (!fourDigits.match(year).hasMatch() || !twoDigits.match(month).hasMatch() ||
        !batchDigits.match(batch).hasMatch())
        return false;
    const int monthNumber = month.toInt();
    return monthNumber >= 1 && monthNumber <= 12;
}

QString BuildUploadCommand(const ReportValues &values)
{
    using db::SqlQuote;
    return QStringLiteral("Billing..spCash_UpLoadDoctorsReport_UB ") + SqlQuote(values.StartDate) +
           QStringLiteral(", ") + SqlQuote(values.EndDate) + QStringLiteral(" , ") + SqlQuote(values.Encoder) +
           QStringLiteral(",") + SqlQuote(values.TaxLetter) + QStringLiteral(", ") + SqlQuote(values.Year) +
           QStringLiteral(", ") + SqlQuote(values.Month) + QStringLiteral(", ") + SqlQuote(values.Batch);
}

bool BatchHasRows(const QString &key)
{
    return db::HasRow(UserConnection(),
                      QStringLiteral("select * from tbDoctorsReportUB where Batch = ") + db::SqlQuote(key));
}

UploadResult UploadDoctorsReport(const ReportValues &values, bool overwrite)
{
    db::Connection &connection = SharedConnection();
    db::Transaction transaction(connection);
    const QString key = BatchKey(values.Year, values.Month, values.Batch);
    // The batch's rows read under the update lock: a second workstation uploading waits here, then finds the fee
    // lines the first paid.
    LockedRead(connection, QStringLiteral("Batch"), QStringLiteral("BILLING..tbDoctorsReportUB"),
               QStringLiteral("Batch = ") + db::SqlQuote(key))
        .Close();
    UploadResult result;
    if (overwrite) {
        const QString later = LaterBatch(connection, key);
        if (!later.isEmpty())
            throw BatchUploadedAfter(key, later);
        connection.Execute(DeleteBatchCommand(key));
        result.Overwritten = true;
    }
    db::Recordset counts = connection.OpenRecordset(BuildUploadCommand(values));
    if (!counts.EOF_()) {
        result.Paid = counts.Value(QStringLiteral("Paid")).toInt();
        result.Deducted = counts.Value(QStringLiteral("Deducted")).toInt();
        result.AlreadyUploaded = counts.Value(QStringLiteral("AlreadyUploaded")).toInt();
    }
    counts.Close();
    // An overwrite the cashier agreed to stands even when nothing is payable now: the batch is emptied.
    if (result.Wrote() || result.Overwritten)
        transaction.Commit();
    return result;
}

BatchUploadedAfter::BatchUploadedAfter(const QString &key, const QString &later)
    : ui::Refusal(QStringLiteral("Batch ") + later + QStringLiteral(" was uploaded after batch ") + key +
                      QStringLiteral(": batch ") + key + QStringLiteral(" can no longer be overwritten."),
                  ui::vbOKOnly, QStringLiteral("MESSAGE"))
    , Later(later)
{}

QString LaterBatch(db::Connection &connection, const QString &key)
{
    const QString quoted = db::SqlQuote(key);
    // A later batch that deducted what went back of a fee this batch paid.
    db::Recordset deducting = connection.OpenRecordset(
        QStringLiteral("select top 1 A.Batch from (select k.Batch, k.UploadDate from BILLING..tbDoctorsReportUB p join "
                       "BILLING..tbDoctorsReportUB k on k.TransID = p.TransID and k.GivenBackBy <> '' and k.Batch <> "
                       "p.Batch where p.Batch = ") +
        quoted +
        QStringLiteral(" and p.GivenBackBy = '' union all select k.Batch, k.UploadDate from BILLING..tbDoctorsReportUB "
                       "p join BILLING..tbDoctorsReportUB k on k.PaymentID = p.PaymentID and k.GivenBackBy <> '' and "
                       "k.Batch <> p.Batch where p.Batch = ") +
        quoted + QStringLiteral(" and p.GivenBackBy = '') A order by A.UploadDate"));
    QString later = deducting.EOF_() ? QString() : deducting.Text(0);
    deducting.Close();
    if (!later.isEmpty())
        return later;
    // A batch uploaded after this one, which deducted what went back of fees other batches paid: the later uploads
    // read the give-backs from after this one's, and would not find those deductions again.
    db::Recordset after = connection.OpenRecordset(
        QStringLiteral("select top 1 u.Batch from BILLING..tbDoctorsReportUBUpload u where u.Batch <> ") + quoted +
        QStringLiteral(" and u.UploadID > isnull((select max(m.UploadID) from BILLING..tbDoctorsReportUBUpload m "
                       "where m.Batch = ") +
        quoted +
        QStringLiteral("), 0) and exists (select 1 from BILLING..tbDoctorsReportUB d join BILLING..tbDoctorsReportUB p "
                       "on (p.TransID = d.TransID or p.PaymentID = d.PaymentID) and p.GivenBackBy = '' and p.Batch "
                       "<> d.Batch where d.Batch = ") +
        quoted + QStringLiteral(" and d.GivenBackBy <> '') order by u.UploadID"));
    later = after.EOF_() ? QString() : after.Text(0);
    after.Close();
    return later;
}

namespace {

QString LeftOutLine(const UploadResult &result)
{
    return QString::number(result.AlreadyUploaded) +
           QStringLiteral(" doctors' fee line(s) of the period were left out: another batch uploaded them before.");
}

} // namespace

QString UploadedMessage(const UploadResult &result)
{
    QString message = QStringLiteral("Data Successfully Uploaded!");
    if (result.AlreadyUploaded > 0)
        message += QStringLiteral("\r\n") + LeftOutLine(result);
    return message;
}

QString NothingUploadedMessage(const ReportValues &values, const UploadResult &result)
{
    QString message =
        (result.Overwritten
             ? QStringLiteral("Nothing was payable: batch ") + BatchKey(values.Year, values.Month, values.Batch) +
                   QStringLiteral(" holds nothing now, for no doctors' fee from ")
             : QStringLiteral("Nothing was uploaded: no doctors' fee from ")) +
        values.StartDate + QStringLiteral(" to ") + values.EndDate + QStringLiteral(" is left to pay or to deduct.");
    if (result.AlreadyUploaded > 0)
        message += QStringLiteral("\r\n") + LeftOutLine(result);
    return message;
}

bool VoucherProcessed(const QString &voucherNum)
{
    return VoucherOnFile(SharedConnection(), voucherNum);
}

QString BuildRefundVoucherInsert(const QStringList &row, const QString &dvNumber)
{
    using db::SqlQuote;
    const auto cell = [&row](int col) { return col < row.size() ? row[col] : QString(); };
    return QStringLiteral("Insert into Billing..tbRefundVoucher ") +
           QStringLiteral(" ( VoucherNum, DoctorID, IDNum, ") + QStringLiteral(" RefundAmount, AccountNum, ") +
           QStringLiteral(" WTaxAmount, WTaxRate, VATRate, DateIssue, BatchNo )") + QStringLiteral("  values(") +
           SqlQuote(text::LTrim(cell(VoucherNumCol))) + QStringLiteral(", ") + QStringLiteral(" ") +
           SqlQuote(text::LTrim(cell(DoctorIDCol))) + QStringLiteral(", ") + QStringLiteral(" ") +
           SqlQuote(text::LTrim(cell(IDNumCol))) + QStringLiteral(", ") + QStringLiteral(" ") + Bare(cell(RefundCol)) +
           QStringLiteral(", ") + QStringLiteral(" ") + SqlQuote(text::LTrim(cell(AccountCol))) + QStringLiteral(", ") +
           QStringLiteral(" ") + Bare(cell(WTaxCol)) + QStringLiteral(", ") + QStringLiteral(" ") +
           Bare(cell(WRateCol)) + QStringLiteral(", ") + QStringLiteral(" ") + Bare(cell(VatRateCol)) +
           QStringLiteral(", ") + QStringLiteral(" ") + SqlQuote(cell(DateIssueCol)) + QStringLiteral(", ") +
           QStringLiteral(" ") + SqlQuote(dvNumber) + QStringLiteral(")");
}

bool IsDuplicateVoucher(const db::DbError &error)
{
    return error.Number == db::DbError::DuplicateKey || error.Number == db::DbError::DuplicateIndexKey;
}

VoucherAlreadyProcessed::VoucherAlreadyProcessed(const QString &voucherNum)
    : ui::Refusal(QStringLiteral("The entered Voucher has already been processed!"), ui::vbOKOnly,
                  QStringLiteral("MESSAGE"))
    , VoucherNum(voucherNum)
{}

VoucherNoLongerOnFile::VoucherNoLongerOnFile(const QString &voucherNum)
    : ui::Refusal(QStringLiteral("The entered Voucher ") + voucherNum + QStringLiteral(" is no longer on file!"),
                  ui::vbOKOnly, QStringLiteral("MESSAGE"))
    , VoucherNum(voucherNum)
{}

void SaveRefundVoucherBatch(const QList<QStringList> &rows, const QString &dvNumber)
{
    db::Connection &connection = UserConnection();
    db::Transaction transaction(connection);
    for (const QStringList &row : rows) {
        if (row.size() <= VoucherNumCol || text::Trim(row[VoucherNumCol]).isEmpty())
            continue;
        // Read again under the update lock: a voucher saved into another batch since it was added to the list,
        // here or at another workstation, is refused and the whole batch is left unsaved. The key on the voucher
        // number stands behind this read.
        const QString voucherNum = text::LTrim(row[VoucherNumCol]);
        if (VoucherOnFile(connection, voucherNum))
            throw VoucherAlreadyProcessed(voucherNum);
        if (!VoucherNumbered(connection, voucherNum))
            throw VoucherNoLongerOnFile(voucherNum);
        try {
            connection.Execute(BuildRefundVoucherInsert(row, dvNumber));
        } catch (const db::DbError &error) {
            if (IsDuplicateVoucher(error))
                throw VoucherAlreadyProcessed(voucherNum);
            throw;
        }
    }
    transaction.Commit();
}

QString BuildWTaxUpdate(bool exclude, const QString &idNum, const QString &orNum, const QString &doctorID)
{
    const QString table = text::IsNumeric(idNum) ? QStringLiteral("Update Billing..tbBillDailyBill set WTaxYN = ")
                                                 : QStringLiteral("Update Billing..tbBillOpDailyOut set WTaxYN = ");
    return table + (exclude ? QStringLiteral("'1'") : QStringLiteral("'0'")) + QStringLiteral(" where IDNum = ") +
           db::SqlQuote(idNum) + QStringLiteral(" and Refnum = ") + db::SqlQuote(orNum) +
           QStringLiteral(" and ItemID = ") + db::SqlQuote(doctorID);
}

void UpdateWTaxStatus(bool exclude, const QString &idNum, const QString &orNum, const QString &doctorID)
{
    UserConnection().Execute(BuildWTaxUpdate(exclude, idNum, orNum, doctorID));
}

} // namespace clsUnionBank
