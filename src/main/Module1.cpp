/*
 * Implements the workstation's shared routines: employee and revenue look-ups, ID-number and key
 * tests, grid-cell helpers, the server-date read, and the builders that turn receipt values into
 * stored-procedure calls. Every typed value goes through db::SqlQuote. The look-ups give an empty
 * text or false when no row comes back. The three builders mix the values passed in with the
 * receipt series, site settings and current user taken from WorkstationState, so the text they
 * build reflects whatever the start-up loaded there. The order of each values list is the
 * procedure's parameter order.
 */
#include "main/Module1.h"

#include "main/CommandValues.h"
#include "main/FileSystemObject.h"
#include "main/TextGrid.h"
#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QPalette>

namespace {

// First letter of each word upper case, the rest lower case; words are separated by white space.
QString ProperCase(const QString &text)
{
    // Lower-cases everything, then upper-cases the first character and each one after white space:
    // "mARIA dEL carmen" gives "Maria Del Carmen". A hyphen starts no word, so "ANNE-MARIE" gives
    // "Anne-marie".
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar &ch : result) {
        if (wordStart)
            ch = ch.toUpper();
        wordStart = ch.isSpace() || ch.isNull();
    }
    return result;
}

// Takes the top row only, so when several rows match a code, the first row the server returns is
// used.
db::Recordset EmployeeRow(const QString &employeeCode)
{
    return SharedConnection().OpenRecordset(
        QStringLiteral("select top 1 * from PASSWORD..tbPasswordMain where EmployeeID = ")
        + db::SqlQuote(employeeCode));
}

} // namespace

double ToDouble(const QString &text)
{
    return text::IsNumeric(text) ? text::ToNumber(text) : 0;
}

double TrimToDouble(const QString &text)
{
    return ToDouble(text::Trim(text));
}

QString GetEmployeeName(const QString &employeeCode)
{
    db::Recordset rs = EmployeeRow(employeeCode);
    if (rs.EOF_())
        return {};
    // For example, first JUAN, middle santos and last DELA CRUZ give "Juan S. Dela Cruz". The
    // space after the first name separates it from either the initial or the last name.
    QString name = ProperCase(rs.Text(QStringLiteral("FirstName"))) + QLatin1Char(' ');
    const QString middle = rs.Text(QStringLiteral("MiddleName"));
    if (!middle.isEmpty())
        name += middle.left(1).toUpper() + QStringLiteral(". ");
    return name + ProperCase(rs.Text(QStringLiteral("LastName")));
}

QString GetEmployeeInitials(const QString &employeeCode)
{
    db::Recordset rs = EmployeeRow(employeeCode);
    if (rs.EOF_())
        return {};
    // The stored case is kept, and an empty name adds nothing: Juan, no middle name and Cruz give
    // "JC".
    return rs.Text(QStringLiteral("FirstName")).left(1) + rs.Text(QStringLiteral("MiddleName")).left(1)
           + rs.Text(QStringLiteral("LastName")).left(1);
}

bool IsOutpatientIDNum(const QString &idNumber)
{
    if (idNumber.isEmpty())
        return false;
    // Two shapes pass: "12345B", with a digit first and B last, or "T0042", a T followed by
    // numeric text. A lower-case "t" or "b" fails.
    if (idNumber.endsWith(QLatin1Char('B')) && text::IsNumeric(idNumber.left(1)))
        return true;
    return idNumber.startsWith(QLatin1Char('T')) && text::IsNumeric(idNumber.mid(1));
}

QString ReceiptTypeCode(qint16 listIndex)
{
    switch (listIndex) {
    case 0:
        return QStringLiteral("A");
    case 1:
        return QStringLiteral("B");
    default:
        return {};
    }
}

QString GetRevenueLocationID(const QString &revenueCode)
{
    // The SQL's isnull turns a null LocationID into empty text, so to the caller a null looks the
    // same as a missing row.
    db::Recordset rs = SharedConnection().OpenRecordset(
        QStringLiteral("select isnull(LocationID, '') LocationID from BUILD_FILE..tbCoRevenueCode where RevenueID = ")
        + db::SqlQuote(revenueCode));
    return rs.EOF_() ? QString() : rs.Text(QStringLiteral("LocationID"));
}

bool ConfirmCompanyAccount(const QString &patientReference, const QString &companyAccount)
{
    db::Recordset rs =
        SharedConnection().OpenRecordset(QStringLiteral("Billing..spCash_GetOtherInfo ") + db::SqlQuote(patientReference));
    bool confirmed = false;
    // With no row there is no prompt and the result is false. A matching AccountNum confirms
    // silently. Otherwise the cashier decides, and No is the default button.
    if (rs.RecordCount() > 0 && !rs.EOF_()) {
        if (rs.Text(QStringLiteral("AccountNum")) == companyAccount) {
            confirmed = true;
        } else {
            const QString prompt =
                QStringLiteral("Patient account is different from company payment. Do you wish to continue?\r\n (")
                + rs.Text(QStringLiteral("Company")) + QLatin1Char(')');
            confirmed = ui::MsgBox(prompt, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                                   QStringLiteral("Message"))
                        == ui::vbYes;
        }
    }
    return confirmed;
}

bool HasDischargeNotice(const QString &idNumber)
{
    db::Recordset rs = db::RequireConnection(CurrentUserConnection()).OpenRecordset(
        QStringLiteral("select * from station..tbnursedischargenotice where IDNum = ") + db::SqlQuote(idNumber)
        + QStringLiteral(" and len(NoticeDate) > 0 "));
    return !rs.EOF_();
}

bool HasLoyaltyCard(const QString &hospitalNumber)
{
    // The hospital number is not consulted.
    Q_UNUSED(hospitalNumber);
    return true;
}

bool FileExists(const QString &path)
{
    return FileSystemObject().FileExists(path);
}

void SetGridColors(ui::GridModel &grid, bool highlight)
{
    if (grid.Rows() <= 0)
        return;
    const QPalette palette = QApplication::palette();
    // Only the current cell changes. The palette's tooltip background marks the cell when it is
    // highlighted, and the base colour restores it otherwise.
    grid.SetCellBackColor(grid.Row(), grid.Col(), palette.color(highlight ? QPalette::ToolTipBase : QPalette::Base));
    grid.SetCellForeColor(grid.Row(), grid.Col(), palette.color(QPalette::Text));
}

bool GridHasDuplicate(const TextGrid &grid, qint16 col, const QString &value, qint16 firstRow)
{
    // Both sides are trimmed, so " 12" matches "12". The current row is skipped so a value never
    // matches itself, and rows before firstRow are not searched.
    const QString wanted = text::Trim(value);
    const qint16 current = grid.Row();
    for (int row = firstRow; row < grid.Rows(); ++row) {
        if (row != current && text::Trim(grid.GetText(qint16(row), col)) == wanted)
            return true;
    }
    return false;
}

qint16 UpperCaseKey(qint16 keyAscii)
{
    // Only ASCII letters change: 'a' (97) becomes 'A' (65). An apostrophe becomes a grave accent,
    // the same substitution Graved makes.
    if (keyAscii >= 'a' && keyAscii <= 'z')
        return qint16(keyAscii - 'a' + 'A');
    if (keyAscii == '\'')
        return '`';
    return keyAscii;
}

QString ProgramFolder()
{
    // toNativeSeparators gives backslashes on Windows, matching the "\\Reports_" that
    // SetReportFolder appends.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

void LoadServerDate()
{
    db::Recordset rs = db::RequireConnection(CurrentUserConnection()).OpenRecordset(
        QStringLiteral("Select GetDate() As CurDate from patient_Data..tbHospitalInfo"));
    // A date-time's text is the workstation's general date ("12/13/2026 9:05:00 AM").
    WorkstationState::Instance().ServerDate =
        rs.EOF_() ? text::CStr(QDate::currentDate()) : rs.Text(QStringLiteral("CurDate"));
}

// The receipt commands. Each text value goes in through the quoting routine; a value the system names for it
// (the payor's name, particulars, the cashier's name) first has its apostrophes turned into grave accents, as
// the stored procedures expect. Numbers are written by the system itself.
namespace {

// "O'Neil" becomes "O`Neil" before SqlQuote sees it.
QString Graved(const QString &value)
{
    QString result = value;
    return result.replace(QLatin1Char('\''), QLatin1Char('`'));
}

QString QuotedNumber(double value)
{
    return db::SqlQuote(text::CStr(value));
}


} // namespace

QString BuildSaveORMasterCommand(const ORMasterValues &v)
{
    const WorkstationState &ws = WorkstationState::Instance();
    // The 29 fixed values come first. Shift, principal OR number and batch come from the loaded
    // receipt series, and the entering user is the current user's employee code, not
    // v.EmployeeCode.
    QStringList values = {
        db::SqlQuote(v.ORNumber),
        db::SqlQuote(v.CollectionDate),
        QuotedNumber(v.Amount),
        QuotedNumber(v.CashAmount),
        db::SqlQuote(v.CheckNumber),
        db::SqlQuote(v.DraweeBank),
        QuotedNumber(v.CheckAmount),
        db::SqlQuote(v.MoneyOrderNumber),
        QuotedNumber(v.MoneyOrderAmount),
        db::SqlQuote(v.EmployeeCode),
        db::SqlQuote(v.IDNumber),
        db::SqlQuote(v.Reserved),
        db::SqlQuote(Graved(v.PayorName)),
        db::SqlQuote(v.PatientType),
        db::SqlQuote(v.PaymentType),
        db::SqlQuote(Graved(v.Particulars)),
        db::SqlQuote(ws.ReceiptSeries.CurrentShift),
        db::SqlQuote(ws.ReceiptSeries.PrincipalORNumber),
        db::SqlQuote(ws.ReceiptSeries.CurrentBatch),
        db::SqlQuote(CurrentUserEmployeeCode()),
        db::SqlQuote(v.Remarks),
        db::SqlQuote(v.TransCode),
        db::SqlQuote(v.CheckDate),
        db::SqlQuote(v.CardName),
        db::SqlQuote(v.CardApprovalNumber),
        db::SqlQuote(v.CardDate),
        QuotedNumber(v.CardAmount),
        QuotedNumber(v.CashTendered),
        QuotedNumber(v.Change),
    };
    // The tail depends on the client code. For this code it is one bank code, 30 values in all.
    // For any other it is the receipt kind, quoted, and three discount-holder values, 33 in all,
    // plus contact, terms and due date when ActivateCashierAddtnlInfo is 1, giving 36.
    if (ws.SiteSettings.ClientCode == QLatin1String("NERB")) {
        values << db::SqlQuote(v.BankCode);
    } else {
        values << db::SqlQuote(QString::number(v.ReceiptKind)) << db::SqlQuote(v.DiscountHolderTIN)
               << db::SqlQuote(v.DiscountHolderBusiness) << db::SqlQuote(v.DiscountHolderID);
        if (ws.SiteSettings.ActivateCashierAddtnlInfo == 1)
            values << db::SqlQuote(v.ContactInfo) << db::SqlQuote(v.Terms) << db::SqlQuote(v.DueDate);
    }
    return QStringLiteral("billing..spCash_SaveOR_Master") + JoinValues(values, {15, 17, 18});
}

QString BuildUpdateReceiptCommand(const UpdateReceiptValues &v)
{
    const ReceiptSeriesRecord &series = WorkstationState::Instance().ReceiptSeries;
    // Sixteen values. The OR numbers and range pass through text::Format with "0" before quoting,
    // and the series' collector name has its apostrophes replaced.
    const QStringList values = {
        db::SqlQuote(CurrentUserEmployeeCode()),
        db::SqlQuote(text::Format(v.ORFrom, QStringLiteral("0"))),
        db::SqlQuote(text::Format(v.ORTo, QStringLiteral("0"))),
        db::SqlQuote(text::Format(v.ORNumber, QStringLiteral("0"))),
        db::SqlQuote(v.Suffix),
        db::SqlQuote(series.PrincipalORNumber),
        db::SqlQuote(series.CurrentBatch),
        db::SqlQuote(Graved(series.CollectorName)),
        db::SqlQuote(series.SessionReceiptType),
        db::SqlQuote(v.PRNumber),
        db::SqlQuote(v.DiagnosticNumber),
        db::SqlQuote(text::Format(v.ManualORNumber, QStringLiteral("0"))),
        db::SqlQuote(v.ManualSuffix),
        db::SqlQuote(text::Format(v.ORNumberV, QStringLiteral("0"))),
        db::SqlQuote(v.SuffixV),
        db::SqlQuote(v.Shift),
    };
    return QStringLiteral("billing..spCash_UpdateReceipt3 ") + JoinValues(values, {1, 2, 3, 4, 5, 6, 7, 8, 14});
}

QString BuildSaveChargeSlipsCommand(const ChargeSlipValues &v)
{
    // The amounts go in unquoted, through the "0.00" pattern. The percent and the card discount
    // values go in as plain unquoted numbers, and every text value is quoted. The 22 values are
    // followed by a trailing space.
    const QString amount = QStringLiteral("0.00");
    const QStringList values = {
        db::SqlQuote(v.ORNumber),
        db::SqlQuote(v.Reference),
        db::SqlQuote(v.TransCode),
        db::SqlQuote(v.ItemID),
        text::Format(v.GrossAmount, amount),
        db::SqlQuote(v.DiscCode),
        QString::number(v.DiscPercent),
        text::Format(v.DiscAmount, amount),
        text::Format(v.NetAmount, amount),
        db::SqlQuote(v.AccountCode),
        db::SqlQuote(v.PrincipalORNumber),
        db::SqlQuote(v.EmployeeCode),
        db::SqlQuote(Graved(v.Particulars)),
        db::SqlQuote(v.MSS),
        db::SqlQuote(v.DrCr),
        db::SqlQuote(v.GroupCode),
        db::SqlQuote(v.FromCharge),
        db::SqlQuote(v.IDNum),
        db::SqlQuote(v.SourceID),
        text::CStr(v.CardDiscountAmount),
        text::CStr(v.CardDiscountBase),
        text::CStr(v.CardDiscount),
    };
    return QStringLiteral("BILLING..spCash_SaveChargeSlips4 ") + JoinValues(values) + QLatin1Char(' ');
}
