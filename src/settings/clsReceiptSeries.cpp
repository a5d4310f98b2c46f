/*
 * Reads and writes the cashier's receipt series. Load gathers the terminal row for an employee
 * code, its principal-OR row and, in sequence mode, the sequence suffix into one OnFile. Shifts
 * and ServerNow supply the shift table and the server's clock. Save writes the terminal and
 * principal-OR rows in one transaction, after checking that the principal OR is not another
 * cashier's. ReceiptNumberFree tests one receipt number, and HasPrincipalRow decides in both Load
 * and Save whether a principal-OR row is read or written at all.
 */
#include "settings/clsReceiptSeries.h"

#include "platform/db/RowQueries.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/Transaction.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"
#include "platform/ui/MsgBox.h"

namespace {

// Turns a database value into a date. Date-and-time and date values keep their date part, so a
// value at day D 14:30 gives D; anything else goes through text::CDate on its text.
QDate DateOf(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    return text::CDate(value.toString()).date();
}

} // namespace

// The base refusal gets the built message, the exclamation icon and the "Input Error!" title; the
// number and the cashier are also kept as fields.
clsReceiptSeries::PrincipalORTaken::PrincipalORTaken(const QString &principalOR, const QString &userID)
    : ui::Refusal(Message(principalOR, userID), ui::vbExclamation, QStringLiteral("Input Error!"))
    , PrincipalOR(principalOR)
    , UserID(userID)
{}

QString clsReceiptSeries::PrincipalORTaken::Message(const QString &principalOR, const QString &cashier)
{
    return QStringLiteral("Principal OR ") + principalOR + QStringLiteral(" is on file under cashier ") + cashier +
           QStringLiteral(". Please use your own principal OR.");
}

bool clsReceiptSeries::ReceiptNumberFree(const db::ConnectionPtr &connection, const QString &receiptNumber)
{
    db::Recordset rows =
        db::RequireConnection(connection)
            .OpenRecordset(QStringLiteral("billing..sp_Cash_LoadReceipt ") + db::SqlQuote(receiptNumber));
    // Any row the procedure returns for the number marks it taken; only an empty result counts as
    // free.
    const bool free = rows.RecordCount() == 0;
    rows.Close();
    return free;
}

bool clsReceiptSeries::HasPrincipalRow(const QString &principalOR)
{
    // The server ignores trailing blanks: a blank principal OR is the empty one.
    return !principalOR.trimmed().isEmpty();
}

clsReceiptSeries::OnFile clsReceiptSeries::Load(const db::ConnectionPtr &shared, const db::ConnectionPtr &user,
                                                const LoadOptions &options)
{
    OnFile file;

    db::Recordset terminal = db::RequireConnection(shared).OpenRecordset(
        QStringLiteral("select * from billing..tbCashReceiptTerminal where TerminalID = ") +
        db::SqlQuote(options.EmployeeCode));
    // Only the first terminal row for the employee code is read.
    if (!terminal.EOF_()) {
        file.TerminalFound = true;
        const auto field = [&terminal](const char *name) { return terminal.Text(QString::fromLatin1(name)); };
        // Drops the leading prefix, then keeps at most 15 characters: "OR0000012345" becomes
        // "0000012345", and a 20-character remainder keeps its first 15.
        const auto number = [](const QString &text, const char *prefix) {
            return text::DropPrefix(text, QString::fromLatin1(prefix)).left(15);
        };
        file.ORNumber = number(field("ORNumber"), "OR");
        file.ORNumberV = number(field("ORNumberV"), "OR");
        file.PRNumber = number(field("PRNumber"), "PR");
        file.DiagnosticNumber = number(field("DiagnosticNumber"), "OR");
        file.SuffixV = field("SuffixV");
        if (options.isVarminaOR)
            file.ORNumberVrm = field("ORNumberVrm"); // suffixVrm is read with it and not used: the suffix is "J"
        file.Suffix = field("Suffix");
        file.ManualSuffix = field("ManualSuffix");
        file.PrinORNumber = field("PrinORNumber");
        file.Batch = field("Batch");
        file.Shift = field("Shift");
        file.ReceiptType = field("ReceiptType");
        file.ManualORNumber = number(field("ManualORNumber"), "OR");
    } else {
        // Without a terminal row, ReceiptType becomes "A" and the other texts keep their struct
        // defaults, so ORNumberV and SuffixV stay "A".
        file.ReceiptType = QStringLiteral("A");
    }
    terminal.Close();

    // This is the default proposal, ServerDay plus one. It stands when there is no principal OR or
    // no row for it.
    file.RemittanceDate = options.ServerDay.addDays(1);
    // A blank PrinORNumber, including one never set because no terminal row was found, skips the
    // lookup and leaves PrincipalFound false.
    if (HasPrincipalRow(file.PrinORNumber)) {
        db::Recordset principal = db::RequireConnection(shared).OpenRecordset(
            QStringLiteral("select * from BILLING..tbCashPrincipalOR where PrincipalOR = ") +
            db::SqlQuote(file.PrinORNumber));
        if (!principal.EOF_()) {
            file.PrincipalFound = true;
            // The base day is the row's ReportDate, or ServerDay when that is null. With
            // ReportDate D and a null RemitDate, the proposal is D+1; a non-null RemitDate is
            // taken as it stands.
            const QDate base = principal.IsNull(QStringLiteral("ReportDate"))
                                   ? options.ServerDay
                                   : DateOf(principal.Value(QStringLiteral("ReportDate")));
            file.RemittanceDate = principal.IsNull(QStringLiteral("RemitDate"))
                                      ? base.addDays(1)
                                      : DateOf(principal.Value(QStringLiteral("RemitDate")));
            file.PrincipalShift = principal.Text(QStringLiteral("Shift"));
        }
        principal.Close();
    }

    // Only the first row of the sequence table is read, on the user's connection rather than the
    // shared one.
    if (options.SequenceMode) {
        db::Recordset sequence = db::RequireConnection(user).OpenRecordset(
            QStringLiteral("SELECT isnull(Suffix,'AA') as Suffix FROM billing..tbCashrefNumSequence"));
        if (!sequence.EOF_()) {
            file.SequenceRowFound = true;
            file.SequenceSuffix = sequence.Text(QStringLiteral("Suffix"));
        }
        sequence.Close();
    }
    return file;
}

QList<clsReceiptSeries::Shift> clsReceiptSeries::Shifts(const db::ConnectionPtr &connection)
{
    QList<Shift> shifts;
    db::Recordset rows = db::RequireConnection(connection)
                             .OpenRecordset(QStringLiteral("select * from billing..tbCashShift Order by ShiftNum"));
    // The rows come already sorted by ShiftNum from the query. BeginHour is the text run through
    // text::Val and cast to int.
    for (; !rows.EOF_(); rows.MoveNext())
        shifts.append({rows.Text(QStringLiteral("ShiftNum")), int(text::Val(rows.Text(QStringLiteral("BeginHour")))),
                       rows.Text(QStringLiteral("ShiftSched"))});
    rows.Close();
    return shifts;
}

std::optional<clsReceiptSeries::ServerClock> clsReceiptSeries::ServerNow(const db::ConnectionPtr &connection)
{
    db::Recordset now =
        db::RequireConnection(connection)
            .OpenRecordset(QStringLiteral("select getdate() ServerDate, datepart(hour, getdate()) ServerHour"));
    // No row gives nothing. Otherwise the date and the hour both come from the same getdate call
    // on the server, not from the workstation's clock.
    if (now.EOF_())
        return std::nullopt;
    ServerClock clock{DateOf(now.Value(QStringLiteral("ServerDate"))),
                      int(text::Val(now.Text(QStringLiteral("ServerHour"))))};
    now.Close();
    return clock;
}

void clsReceiptSeries::Save(const db::ConnectionPtr &connection, const std::optional<UpdateReceiptValues> &terminal,
                            const PrincipalOR &principal)
{
    db::Connection &db = db::RequireConnection(connection);
    // Commit is reached only when every step has succeeded. Any throw before it, including
    // PrincipalORTaken, leaves both writes uncommitted.
    db::Transaction transaction(db);
    // The principal-OR row, read once and under the update lock, and written through that read after the
    // terminal row. One on file under another cashier (saved there before or meanwhile at another workstation)
    // is never taken over, since that cashier's remittance would then be written under this one: nothing is
    // written.
    const bool hasPrincipal = HasPrincipalRow(principal.PrincipalORNumber);
    // The recordset stays open past the terminal write so that the principal-OR row is written
    // through the same locked read.
    db::Recordset row;
    if (hasPrincipal) {
        row = LockedRead(db, QStringLiteral("*"), QStringLiteral("BILLING..tbCashPrincipalOR"),
                         QStringLiteral("PrincipalOR = ") + db::SqlQuote(principal.PrincipalORNumber));
        // No row, or a row with an empty or blank UserID, may be taken. The comparison trims both
        // sides and ignores case, so "ab12 " matches "AB12".
        const QString userID = row.EOF_() ? QString() : text::Trim(row.Text(QStringLiteral("UserID")));
        if (!userID.isEmpty() && userID.compare(text::Trim(principal.UserID), Qt::CaseInsensitive) != 0) {
            row.Close();
            throw PrincipalORTaken(principal.PrincipalORNumber, userID);
        }
    }
    // The terminal write comes after the ownership check, so a refusal writes nothing. In sequence
    // mode terminal is empty and only the principal-OR row is written.
    if (terminal)
        db.Execute(BuildUpdateReceiptCommand(*terminal));
    if (hasPrincipal) {
        // With no row on file, AddNew starts one on the same recordset, so the same SetValue calls
        // serve both insert and update.
        if (row.EOF_())
            row.AddNew();
        row.SetValue(QStringLiteral("PrincipalOR"), principal.PrincipalORNumber);
        row.SetValue(QStringLiteral("ReportDate"), principal.ReportDate);
        row.SetValue(QStringLiteral("UserID"), principal.UserID);
        row.SetValue(QStringLiteral("RemitDate"), principal.RemitDate);
        row.SetValue(QStringLiteral("Shift"), principal.Shift);
        row.Update();
        row.Close();
    }
    transaction.Commit();
}
