/*
 * Builds the SQL texts that save a receipt: the OR master row, the terminal row that holds the
 * workstation's receipt counters, each charge-slip line and the card master row. Each builder
 * fills a QStringList in the procedure's parameter order from a values struct, adding the log-in's
 * series and site settings from WorkstationState, and joins it after the procedure name. Free text
 * that the command names passes through Graved before it is quoted. Amounts go in either quoted as
 * plain number text or bare in a fixed pattern. TerminalRowValues copies the series counters into
 * an UpdateReceiptValues that BuildUpdateReceiptCommand can write back.
 */
#include "main/ReceiptCommands.h"

#include "main/CommandValues.h"
#include "main/WorkstationState.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"

#include <QStringList>

// The list index maps straight to the layout letter: index 1 gives "B", while -1 or 2 give an
// empty text.
QString ReceiptTypeCode(qint16 listIndex)
{
    switch (listIndex) {
    case 0: return QStringLiteral("A");
    case 1: return QStringLiteral("B");
    default: return {};
    }
}

namespace {

// The grave accent in place of each apostrophe: the stored procedures expect it in the values they name.
QString Graved(const QString &value)
{
    QString result = value;
    // replace works on the local copy, so the caller's text is left as it was; "O'Brien" becomes
    // "O`Brien".
    return result.replace(QLatin1Char('\''), QLatin1Char('`'));
}

QString QuotedNumber(double value)
{
    // The number is first turned into its plain text and then quoted like a string, so 1500 is
    // sent as quoted 1500 rather than bare.
    return db::SqlQuote(text::CStr(value));
}

} // namespace

QString BuildSaveORMasterCommand(const ORMasterValues &v)
{
    // Read once: the shift, principal OR number and batch come from the series loaded at log-in,
    // not from v.
    const WorkstationState &ws = WorkstationState::Instance();
    // These 29 values are sent for every client. Of them, only the payor's name (13) and
    // particulars (16) are graved.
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
    // Exact match on the client code. NERB adds one trailing value, 29 + 1 = 30. Other clients add
    // the receipt kind and three discount-holder values, giving 33, and three more only when
    // ActivateCashierAddtnlInfo is exactly 1, giving 36.
    if (ws.SiteSettings.ClientCode == QLatin1String("NERB")) {
        values << db::SqlQuote(v.BankCode);
    } else {
        // ReceiptKind is a number but is sent quoted, like the texts around it.
        values << db::SqlQuote(QString::number(v.ReceiptKind)) << db::SqlQuote(v.DiscountHolderTIN)
               << db::SqlQuote(v.DiscountHolderBusiness) << db::SqlQuote(v.DiscountHolderID);
        if (ws.SiteSettings.ActivateCashierAddtnlInfo == 1)
            values << db::SqlQuote(v.ContactInfo) << db::SqlQuote(v.Terms) << db::SqlQuote(v.DueDate);
    }
    // The same positions {15, 17, 18} are passed whichever branch ran; all of them fall within the
    // 29 common values.
    return QStringLiteral("billing..spCash_SaveOR_Master") + JoinValues(values, {15, 17, 18});
}

QString SeriesEmployeeCode()
{
    const QString &login = WorkstationState::Instance().LoginEmployeeCode;
    // An empty LoginEmployeeCode means start-up has not set it yet, so the current user's code
    // keys the row instead.
    return login.isEmpty() ? CurrentUserEmployeeCode() : login;
}

QString BuildUpdateReceiptCommand(const UpdateReceiptValues &v)
{
    // The principal OR, batch, cashier's name and layout come from the log-in series; only the
    // counters, suffixes, PR and diagnostic numbers and shift come from v.
    const ReceiptSeriesRecord &series = WorkstationState::Instance().ReceiptSeries;
    // 16 values. The double counters are written with the "0" pattern and then quoted.
    const QStringList values = {
        db::SqlQuote(SeriesEmployeeCode()),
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

// Gross, discount and net amounts are written bare through "0.00". The discount percent is a bare
// whole number, and the three card-discount amounts at the end are bare plain number text.
QString BuildSaveChargeSlipsCommand(const ChargeSlipValues &v)
{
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
    // A single blank follows the 22nd value.
    return QStringLiteral("BILLING..spCash_SaveChargeSlips4 ") + JoinValues(values) + QLatin1Char(' ');
}

QString BuildCardMasterCommand(const CardMasterValues &v)
{
    // 11 values: the receipt number comes first and again as the eleventh. The card amount is the
    // only bare value.
    const QStringList values = {
        db::SqlQuote(v.ORNumber),
        db::SqlQuote(v.Card),
        db::SqlQuote(text::Format(v.CollectionDate, QStringLiteral("MM/dd/yyyy"))),
        text::Format(v.CardAmount, QStringLiteral("0.00")),
        db::SqlQuote(v.EmployeeCode),
        db::SqlQuote(v.IDNumber),
        db::SqlQuote(v.Reserved),
        db::SqlQuote(Graved(v.PayorName)),
        db::SqlQuote(Graved(v.Particulars)),
        db::SqlQuote(v.EmployeeCode2),
        db::SqlQuote(v.ORNumber),
    };
    // Joined directly with ", ", so every gap uses the same separator, unlike the JoinValues
    // builders.
    return QStringLiteral("BILLING..spCash_SaveCardMaster ") + values.join(QStringLiteral(", "));
}

// Shift is never set and stays empty. The PR and diagnostic numbers are the only fields converted
// here, through text::Str.
UpdateReceiptValues TerminalRowValues(const ReceiptSeriesRecord &series)
{
    UpdateReceiptValues values;
    values.ORFrom = series.ORRangeFrom;
    values.ORTo = series.ORRangeTo;
    values.ORNumber = series.NextORNumber;
    values.Suffix = series.ORSuffix;
    values.PRNumber = text::Str(series.NextPRNumber);
    values.DiagnosticNumber = text::Str(series.NextDiagnosticNumber);
    values.ManualORNumber = series.NextManualORNumber;
    values.ManualSuffix = series.ManualORSuffix;
    values.ORNumberV = series.NextVatORNumber;
    values.SuffixV = series.VatORSuffix;
    return values;
}
