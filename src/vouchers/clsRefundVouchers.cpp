/*
 * Runs the billing database side of the doctors' refund vouchers. It lists the refund transactions
 * still to be numbered, lists the numbered vouchers with their amounts worked out by the caller's
 * clsDoctorRefund, numbers the tagged rows of a grid model, recalls, releases or re-dates a range
 * of vouchers, and saves the bank copy. Each command text is built by Call, so every value passes
 * through db::SqlQuote. The last number in billing..tbCashNextVoucher is the state that the save,
 * GetNextVoucherNumber and LoadNextVoucherNo share. The save and the recall do all their checks
 * and locked reads before their first write, and commit only at the end.
 */
#include "vouchers/clsRefundVouchers.h"

#include "main/modLockedReads.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MsgBox.h"
#include "vouchers/RefundColumns.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace clsRefundVouchers {

namespace {

// A procedure call: the name, then each value through the quoting routine, separated as the procedure's
// callers always wrote them.
QString Call(const QString &procedure, const QStringList &values, const QString &separator,
             const QString &trailer = QString())
{
    // Example: Call("p", {"a", "b"}, ", ", " ") gives "p " then quoted a, ", ", quoted b, and a
    // closing blank; with an empty trailer nothing follows the last value.
    QStringList quoted;
    for (const QString &value : values)
        quoted << db::SqlQuote(value);
    return procedure + QLatin1Char(' ') + quoted.join(separator) + trailer;
}

// A datetime value and a text that parses as a date both come out as MM/dd/yyyy. Any other text is
// only left-trimmed, and a null gives an empty text.
QString DateText(const db::Recordset &rs, const char *field)
{
    const QVariant value = rs.Value(QString::fromLatin1(field));
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::QDateTime)
        return text::Format(value.toDateTime(), QStringLiteral("MM/dd/yyyy"));
    const QString stored = value.toString();
    return text::IsDate(stored) ? text::Format(text::CDate(stored), QStringLiteral("MM/dd/yyyy")) : text::LTrim(stored);
}

// An amount as a list shows it; a null counts 0.
QString NumberText(const db::Recordset &rs, const char *field)
{
    const QVariant value = rs.Value(QString::fromLatin1(field));
    double number = 0;
    if (!value.isNull())
        number = text::IsNumberVariant(value) ? value.toDouble() : text::ToDouble(value.toString());
    return text::FormatNumber(number);
}

// The last number the eight digits of a voucher number hold.
constexpr qint64 LastVoucherNumber = 99999999;

// Example: counter 123 gives "RF00000123". A counter above 99999999 would give more than eight
// digits, which is why the save checks LastVoucherNumber first.
QString VoucherNumber(qint32 counter)
{
    return QStringLiteral("RF") + text::Format(double(counter), QStringLiteral("00000000"));
}

// Reads a tagged row's transaction again under the update lock, as the list read it at load: still on file and
// without a number. One numbered since (here or at another workstation) or gone is refused before anything of the
// Save is written, with a message that names it.
void RelockUnnumberedRefund(db::Connection &connection, const ui::GridModel &list, int row)
{
    // The condition spans the whole calendar day of transDate (from that date up to the next day),
    // so a stored time of day still matches.
    const QString transDate = list.TextMatrix(row, TransDate);
    const QString idNum = list.TextMatrix(row, IDNum);
    const QString doctor = list.TextMatrix(row, ItemID);
    // The transactions the numbering procedure writes for the row: the doctor's and patient's of that day.
    db::Recordset rs = LockedRead(connection, QStringLiteral("isnull(VoucherNo, '') as VoucherNo"),
                                  QStringLiteral("Billing..tbCashDoctorRefund"),
                                  QStringLiteral("TransDate >= ") + db::SqlQuote(transDate) +
                                      QStringLiteral(" and TransDate < dateadd(day, 1, ") + db::SqlQuote(transDate) +
                                      QStringLiteral(") and IDNum = ") + db::SqlQuote(idNum) +
                                      QStringLiteral(" and ItemID = ") + db::SqlQuote(doctor));
    QString numbered;
    bool unnumbered = false;
    // The loop stops at the first row without a number. If every row has a number, numbered keeps
    // the last row's number. If no row matched, numbered stays empty, and the message then says
    // the transaction is gone. Example: rows "RF00000005" and "" return quietly, while
    // "RF00000005" alone is refused and named.
    for (; !rs.EOF_() && !unnumbered; rs.MoveNext()) {
        const QString voucherNo = rs.Text(QStringLiteral("VoucherNo"));
        unnumbered = voucherNo.isEmpty();
        numbered = voucherNo;
    }
    rs.Close();
    if (unnumbered)
        return;
    const QString transaction = QStringLiteral("Refund transaction of patient ") + idNum + QStringLiteral(", doctor ") +
                                doctor + QStringLiteral(" dated ") + transDate;
    // Throwing here, inside the caller's transaction, leaves that transaction uncommitted, and no
    // number has been written by then.
    throw PostingRefused{transaction +
                             (numbered.isEmpty() ? QStringLiteral(" is no longer on file.")
                                                 : QStringLiteral(" has already been assigned Refund No. ") + numbered +
                                                       QLatin1Char('.')) +
                             QStringLiteral(" Refresh the list before you process and save it."),
                         ui::vbExclamation, QStringLiteral("Warning")};
}

// A voucher number as the database compares it: case and trailing blanks ignored.
QString ComparedNumber(const QString &number)
{
    // Example: "rf00000012  " gives "RF00000012". Leading blanks stay, so callers trim before they
    // call this.
    QString key = number;
    while (!key.isEmpty() && key.back().isSpace())
        key.chop(1);
    return key.toUpper();
}

} // namespace

QString BuildRefundTransactionsCommand(const QString &startDate, const QString &endDate, const QString &doctor,
                                       const QString &patient)
{
    // The values are separated by a bare comma and no trailer is added.
    return Call(QStringLiteral("billing..sp_Bill_xDoctorsReport"), {startDate, endDate, doctor, patient},
                QStringLiteral(","));
}

QString BuildVouchersByOrderCommand(const QString &startDate, const QString &endDate, const QString &doctor,
                                    const QString &kind)
{
    // An empty fourth value stands in the patient position, so the list is never narrowed by
    // patient.
    return Call(QStringLiteral("billing..sp_Bill_DoctorsRefundByOrder"), {startDate, endDate, doctor, QString(), kind},
                QStringLiteral(","));
}

QString BuildUpdateVoucherNoCommand(const QString &voucherNo, const QString &transDate, const QString &idNum,
                                    const QString &doctor, const QString &processDate)
{
    // transDate is passed twice, as both of the procedure's first two date values.
    return Call(QStringLiteral("Billing..spCash_UpdateVoucherNo"),
                {voucherNo, transDate, transDate, idNum, doctor, processDate}, QStringLiteral(", "),
                QStringLiteral(" "));
}

QString BuildUpdateNextVoucherCommand(const QString &lastNumber)
{
    return Call(QStringLiteral("Billing..spCash_UpdatNextVoucher"), {lastNumber}, QStringLiteral(", "),
                QStringLiteral(" "));
}

QString BuildVoucherRangeCommand(const QString &mode, const QString &startNumber, const QString &endNumber,
                                 const QString &date)
{
    // The mode is compared exactly and case-sensitively: "recall" matches no branch.
    if (mode == QLatin1String("Recall"))
        return Call(QStringLiteral("Billing..spCash_RecallVoucherNo"), {startNumber, endNumber}, QStringLiteral(", "),
                    QStringLiteral(" "));
    if (mode == QLatin1String("Release"))
        return Call(QStringLiteral("Billing..spCash_ReleaseVoucherNo"), {startNumber, endNumber, date},
                    QStringLiteral(", "), QStringLiteral(" "));
    if (mode == QLatin1String("Change"))
        return Call(QStringLiteral("Billing..spCash_ChangeVoucherDate"), {startNumber, endNumber, date},
                    QStringLiteral(", "), QStringLiteral(" "));
    // RunVoucherRangeCommand reads this empty text as no command and runs nothing.
    return QString();
}

QList<QStringList> LoadRefundTransactions(db::Connection &connection, const QString &startDate, const QString &endDate,
                                          const QString &doctor, const QString &patient)
{
    db::Recordset rs = connection.OpenRecordset(BuildRefundTransactionsCommand(startDate, endDate, doctor, patient));
    QList<QStringList> rows;
    for (; !rs.EOF_(); rs.MoveNext()) {
        // Columns not filled below, such as the tag and the assigned number, stay as empty texts.
        QStringList row(RefundColumnCount);
        row[TransDate] = DateText(rs, "TransDate");
        row[IDNum] = text::LTrim(rs.Text(QStringLiteral("IDNum")));
        row[PxName] = rs.Text(QStringLiteral("PxName"));
        row[Amount] = NumberText(rs, "Amount");
        row[WithHoldingTax] = NumberText(rs, "WithHoldingTax");
        row[NetAmount] = NumberText(rs, "NetAmount");
        row[PatientClass] = rs.Text(QStringLiteral("PatientClass"));
        row[DoctorName] = rs.Text(QStringLiteral("DoctorName"));
        row[ItemID] = rs.Text(QStringLiteral("ItemID"));
        rows << row;
    }
    rs.Close();
    return rows;
}

QList<QStringList> LoadProcessedVouchers(db::Connection &connection, const QString &startDate, const QString &endDate,
                                         const QString &doctor, bool includeReleased, clsDoctorRefund &amounts)
{
    db::Recordset rs =
        connection.OpenRecordset(BuildVouchersByOrderCommand(startDate, endDate, doctor, QStringLiteral("V")));
    QList<QStringList> rows;
    for (; !rs.EOF_(); rs.MoveNext()) {
        // A voucher counts as released when its voucherdater text is not empty. A skipped released
        // voucher never reaches ComputeDoctorRefund, so it adds nothing to the running total.
        const bool released = !rs.Text(QStringLiteral("voucherdater")).isEmpty();
        if (released && !includeReleased)
            continue;
        // The case text is worked out once, so the amounts and the CaseType column cannot
        // disagree.
        const QString caseText = clsDoctorRefund::CaseTextOf(rs);
        amounts.ComputeDoctorRefund(rs, caseText);
        QStringList row(VoucherColumnCount);
        row[ReleasedMark] = released ? QStringLiteral("*") : QString();
        row[VoucherDate] = DateText(rs, "VoucherDate");
        row[VoucherNo] = text::LTrim(rs.Text(QStringLiteral("VoucherNo")));
        row[VoucherDoctorName] = rs.Text(QStringLiteral("DoctorName"));
        row[VoucherPxName] = text::LTrim(rs.Text(QStringLiteral("PxName")));
        // The object's fields stay unrounded, and only these texts are rounded.
        row[GrossRefund] = text::FormatNumber(amounts.GrossRefund);
        row[RefundNetAmount] = text::FormatNumber(amounts.RefundNetAmount);
        row[CaseType] = caseText;
        row[VoucherItemID] = rs.Text(QStringLiteral("ItemID"));
        row[ProfFee] = text::FormatNumber(amounts.ProfFee);
        // PHICPF is shown as read from the record, not as worked out by the object.
        row[PHICPF] = NumberText(rs, "PHICPF");
        row[HospShare] = text::FormatNumber(amounts.HospShare);
        row[VatAmount] = text::FormatNumber(amounts.VatAmount);
        row[NetOfVat] = text::FormatNumber(amounts.NetOfVat);
        row[WtaxAmount] = text::FormatNumber(amounts.WtaxAmount);
        row[NetOfTax] = text::FormatNumber(amounts.NetOfTax);
        row[CapitalStockAmount] = text::FormatNumber(amounts.CapitalStockAmount);
        rows << row;
    }
    rs.Close();
    return rows;
}

QString GetNextVoucherNumber(db::Connection &connection)
{
    db::Recordset rs = connection.OpenRecordset(QStringLiteral("SELECT NextVoucherNo FROM billing..tbCashNextVoucher"));
    // Only the first row is read. Example: "RF00000123" gives "00000123", and a stored text
    // shorter than eight characters comes back whole.
    const QString number = rs.EOF_() ? QStringLiteral("1") : rs.Text(QStringLiteral("NextVoucherNo")).right(8);
    rs.Close();
    return number;
}

std::optional<qint32> LastVoucherCounter(const QString &stored)
{
    qsizetype first = stored.size();
    // The scan walks back over ASCII digits only, because other scripts' digits fail the unicode <
    // 128 test. Example: in "RF00000123", first stops at 2 and the value is 123. "RF" leaves first
    // at the text's size, so nothing is returned.
    while (first > 0 && stored[first - 1].isDigit() && stored[first - 1].unicode() < 128)
        --first;
    if (first == stored.size())
        return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = first; i < stored.size(); ++i) {
        value = value * 10 + (stored[i].unicode() - '0');
        // The value is checked after each digit while it is held in 64 bits, so it never
        // overflows. Example: "2147483648" passes the 32-bit maximum on its last digit and gives
        // nothing. Leading zeros keep the value at 0 and do no harm.
        if (value > std::numeric_limits<qint32>::max())
            return std::nullopt;
    }
    return qint32(value);
}

int AssignRefundNumbers(ui::GridModel &list, qint32 &counter)
{
    int numbered = 0;
    // Row 0 is never read. The counter is raised before use, so a last number of 5 gives the first
    // tagged row RF00000006.
    for (int row = 1; row < list.Rows(); ++row) {
        if (list.TextMatrix(row, TagMark) != QLatin1String("*"))
            continue;
        ++counter;
        list.SetTextMatrix(row, AssignedRefundNo, VoucherNumber(counter));
        ++numbered;
    }
    return numbered;
}

SaveResult SaveRefundVoucherNumbers(db::Connection &connection, ui::GridModel &list, const QString &processDate)
{
    SaveResult result;
    db::Transaction transaction(connection);
    db::Recordset rs = db::ExclusiveTableRead(connection, QStringLiteral("NextVoucherNo"),
                                              QStringLiteral("billing..tbCashNextVoucher"));
    const bool onFile = !rs.EOF_();
    const QString stored = onFile ? rs.Text(QStringLiteral("NextVoucherNo")) : QString();
    rs.Close();
    // No row yet: the numbering starts above 1, as it always has.
    const std::optional<qint32> last = onFile ? LastVoucherCounter(stored) : std::optional<qint32>(1);
    // This early return, like the two that follow, comes before any write or list change. The
    // transaction then ends without a commit.
    if (!last) {
        result.Result = SaveResult::InvalidLastNumber;
        result.LastNumberOnFile = stored;
        return result;
    }
    int tagged = 0;
    for (int row = 1; row < list.Rows(); ++row)
        tagged += list.TextMatrix(row, TagMark) == QLatin1String("*") ? 1 : 0;
    if (tagged == 0) {
        result.Result = SaveResult::NothingTagged;
        return result;
    }
    // The sum is taken in 64 bits. Example: a last number of 99999998 with 2 rows tagged gives
    // 100000000, which is refused.
    if (qint64(*last) + tagged > LastVoucherNumber) {
        result.Result = SaveResult::NumbersUsedUp;
        result.LastNumberOnFile = stored;
        result.Tagged = tagged;
        return result;
    }
    // Every tagged transaction is read again before the first is numbered: the procedure writes one transaction
    // once, and a number given to nothing would still advance the last number on file.
    for (int row = 1; row < list.Rows(); ++row) {
        if (list.TextMatrix(row, TagMark) == QLatin1String("*"))
            RelockUnnumberedRefund(connection, list, row);
    }
    qint32 counter = *last;
    // The numbers go into the list's AssignedRefundNo column, and the update loop below reads them
    // back from there.
    AssignRefundNumbers(list, counter);
    for (int row = 1; row < list.Rows(); ++row) {
        if (list.TextMatrix(row, TagMark) != QLatin1String("*"))
            continue;
        connection.Execute(BuildUpdateVoucherNoCommand(list.TextMatrix(row, AssignedRefundNo),
                                                       list.TextMatrix(row, TransDate), list.TextMatrix(row, IDNum),
                                                       list.TextMatrix(row, ItemID), processDate));
        // Numbers rise in row order, so after the loop this holds the highest number issued. That
        // is the value the next command stores as the new last number.
        result.LastNumber = list.TextMatrix(row, AssignedRefundNo);
    }
    // The new last number is written once, after every row, and in the same transaction, so it
    // commits or rolls back along with the rows.
    connection.Execute(BuildUpdateNextVoucherCommand(result.LastNumber));
    transaction.Commit();
    return result;
}

std::optional<QString> LoadNextVoucherNo(db::Connection &connection)
{
    // Unlike GetNextVoucherNumber, this returns the whole stored text, and nothing when the table
    // has no row.
    db::Recordset rs = connection.OpenRecordset(QStringLiteral("SELECT NextVoucherNo FROM billing..tbCashNextVoucher"));
    std::optional<QString> number;
    if (!rs.EOF_())
        number = rs.Text(QStringLiteral("NextVoucherNo"));
    rs.Close();
    return number;
}

void UpdateNextVoucherNo(db::Connection &connection, const QString &lastNumber)
{
    // Here the command runs under no transaction of its own.
    connection.Execute(BuildUpdateNextVoucherCommand(lastNumber));
}

QString VoucherRangeBound(const QString &typed)
{
    // Only the first character is tested. Example: "123" pads to "00000000123", keeps its right
    // eight characters and gives "RF00000123", while "123456789" keeps "23456789". Empty text and
    // "rf5" come back as typed.
    if (!typed.isEmpty() && typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('9'))
        return QStringLiteral("RF") + QString(QStringLiteral("00000000") + typed).right(8);
    return typed;
}

QString BatchedVouchersMessage(const QList<BatchedVoucher> &vouchers)
{
    QStringList lines;
    for (const BatchedVoucher &voucher : vouchers)
        lines << QStringLiteral("Refund voucher ") + voucher.VoucherNo + QStringLiteral(" is in bank batch ") +
                     voucher.BatchNo + QStringLiteral(" and cannot be recalled.");
    // Each voucher gets one line, joined with CRLF, and an empty list gives an empty text.
    return lines.join(QStringLiteral("\r\n"));
}

QList<BatchedVoucher> RecallVouchers(db::Connection &connection, const QString &startNumber, const QString &endNumber)
{
    // The reads use the same bounds the recall procedure takes from the typed text, so they see
    // the vouchers it will act on.
    const QString first = VoucherRangeBound(startNumber);
    const QString last = VoucherRangeBound(endNumber);
    const QString range = QStringLiteral(" >= ") + db::SqlQuote(first) + QStringLiteral(" and ");
    db::Transaction transaction(connection);
    // The batched vouchers first: a batch save of one of them waits for this recall, and this one for it.
    QHash<QString, QString> batchOf;
    db::Recordset batched =
        LockedRead(connection, QStringLiteral("VoucherNum, BatchNo"), QStringLiteral("Billing..tbRefundVoucher"),
                   QStringLiteral("VoucherNum") + range + QStringLiteral("VoucherNum <= ") + db::SqlQuote(last));
    // When a voucher number appears in more than one row, QHash::insert keeps the batch of the
    // last row read.
    for (; !batched.EOF_(); batched.MoveNext())
        batchOf.insert(ComparedNumber(batched.Text(QStringLiteral("VoucherNum"))),
                       text::Trim(batched.Text(QStringLiteral("BatchNo"))));
    batched.Close();
    QList<BatchedVoucher> notRecalled;
    QSet<QString> seen;
    int recallable = 0;
    db::Recordset numbered =
        LockedRead(connection, QStringLiteral("VoucherNo"), QStringLiteral("Billing..tbCashDoctorRefund"),
                   QStringLiteral("VoucherNo") + range + QStringLiteral("VoucherNo <= ") + db::SqlQuote(last) +
                       QStringLiteral(" and isnull(VoucherNo, '') <> ''"));
    // One voucher number can be carried by several transactions, so each compared number is
    // counted once. Example: "RF00000007" and "rf00000007 " count as one voucher.
    for (; !numbered.EOF_(); numbered.MoveNext()) {
        const QString number = text::Trim(numbered.Text(QStringLiteral("VoucherNo")));
        const QString key = ComparedNumber(number);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        const auto batch = batchOf.constFind(key);
        if (batch == batchOf.cend())
            ++recallable;
        else
            notRecalled << BatchedVoucher{number, *batch};
    }
    numbered.Close();
    // The batched vouchers are sorted by the plain text order of their numbers, so the message
    // lists them in a stable order.
    std::sort(notRecalled.begin(), notRecalled.end(),
              [](const BatchedVoucher &a, const BatchedVoucher &b) { return a.VoucherNo < b.VoucherNo; });
    // The refusal comes before the recall command, so nothing of the range changes. When nothing
    // is recallable because every voucher is batched, the message names those vouchers.
    if (recallable == 0)
        throw PostingRefused{notRecalled.isEmpty()
                                 ? QStringLiteral("There is no refund voucher from ") + startNumber +
                                       QStringLiteral(" to ") + endNumber + QStringLiteral(" to recall.")
                                 : BatchedVouchersMessage(notRecalled),
                             ui::vbExclamation, QStringLiteral("Recall Voucher Number")};
    // The command receives the bounds as typed, not the forms built above.
    connection.Execute(BuildVoucherRangeCommand(QStringLiteral("Recall"), startNumber, endNumber, QString()));
    transaction.Commit();
    return notRecalled;
}

bool RunVoucherRangeCommand(db::Connection &connection, const QString &mode, const QString &startNumber,
                            const QString &endNumber, const QString &date, QList<BatchedVoucher> *notRecalled)
{
    // A recall goes through RecallVouchers to get its batch check and transaction. The other modes
    // run their command directly, with no transaction here.
    if (mode == QLatin1String("Recall")) {
        const QList<BatchedVoucher> left = RecallVouchers(connection, startNumber, endNumber);
        if (notRecalled)
            *notRecalled = left;
        return true;
    }
    const QString command = BuildVoucherRangeCommand(mode, startNumber, endNumber, date);
    if (command.isEmpty())
        return false;
    connection.Execute(command);
    return true;
}

QList<BankCopyLine> SaveBankCopy(db::Connection &connection, const QString &startDate, const QString &endDate,
                                 const QString &today, clsDoctorRefund &amounts)
{
    QList<BankCopyLine> lines;
    db::Transaction transaction(connection);
    db::Recordset rs =
        connection.OpenRecordset(BuildVouchersByOrderCommand(startDate, endDate, QString(), QStringLiteral("D")));
    while (!rs.EOF_()) {
        // The total is reset for each doctor so that it sums only that doctor's run. Example: net
        // amounts of 900 and 450.5 give a Total of 1350.5.
        amounts.RefundNetTotal = 0;
        BankCopyLine line;
        line.DoctorID = rs.Text(QStringLiteral("ItemID"));
        line.DoctorName = rs.Text(QStringLiteral("DoctorName"));
        line.LastName = rs.Text(QStringLiteral("LastName"));
        line.FirstName = rs.Text(QStringLiteral("FirstName"));
        line.BankAccount = rs.Text(QStringLiteral("BankAccount"));
        // A run lasts while ItemID matches exactly, so each doctor's vouchers must come back next
        // to each other. A doctor whose rows are split gets two lines and two save calls.
        while (!rs.EOF_() && rs.Text(QStringLiteral("ItemID")) == line.DoctorID) {
            amounts.ComputeDoctorRefund(rs, clsDoctorRefund::CaseTextOf(rs));
            rs.MoveNext();
        }
        line.Total = amounts.RefundNetTotal;
        // The total goes through text::CStr unrounded.
        connection.Execute(Call(QStringLiteral("Billing..spCash_SaveDocRefundtoBank"),
                                {today, line.DoctorID, line.DoctorName, line.LastName, line.FirstName, line.BankAccount,
                                 text::CStr(line.Total), startDate, endDate},
                                QStringLiteral(", ")));
        lines << line;
    }
    rs.Close();
    // This runs once, after every line has been saved. It runs and commits even when the period
    // had no voucher and the returned list is empty.
    connection.Execute(Call(QStringLiteral("Billing.. sp_Report_BankDoctorRefunds_Disk"), {today}, QString()));
    transaction.Commit();
    return lines;
}

} // namespace clsRefundVouchers
