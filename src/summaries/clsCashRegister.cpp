/*
 * Builds the stored-procedure calls for the daily cash register and moves its 25 boxes between
 * those calls and the window's texts. BoxTable drives both directions: LoadSaved reads each box
 * that has a load column, and SaveCommand places each box that has a save slot into the 26
 * positional arguments. After a load, the sums are rebuilt from the loaded texts by the same
 * helpers the window uses. ComputeSummary reads the day's totals separately, and ValidateRegister
 * checks a filled register before it is saved.
 */
#include "summaries/clsCashRegister.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"

namespace {

double Amount(const clsCashRegister::Boxes &boxes, int index)
{
    return text::ToDouble(boxes[index]);
}

QString Money(double value)
{
    return text::Format(value, QStringLiteral("#,##0.00"));
}

// The three key values are each quoted and joined by commas in the order date, collector, shift,
// the tail that both load and summary commands end with.
QString Key(const QString &reportDate, const QString &userID, const QString &shift)
{
    return db::SqlQuote(reportDate) + QLatin1Char(',') + db::SqlQuote(userID) + QLatin1Char(',') + db::SqlQuote(shift);
}

// A description and its amount go together: an amount above 0 needs a description, a description an amount.
bool PairIncomplete(const clsCashRegister::Boxes &boxes, int description, int amount)
{
    const bool blank = text::Trim(boxes[description]).isEmpty();
    const double value = Amount(boxes, amount);
    // A negative amount with a blank description passes, since only amounts above 0 need a
    // description.
    return (value > 0 && blank) || (!blank && value == 0);
}

} // namespace

const std::array<clsCashRegister::Box, clsCashRegister::BoxCount> &clsCashRegister::BoxTable()
{
    static const std::array<Box, BoxCount> table = {{
        {0, true, "PrintedAmt", "Printed", 4, false},
        {1, true, "ManualAmt", "Manual", 5, false},
        {2, true, "", "", 0, false},
        {3, true, "CashAmt", "CashAmount", 8, false},
        {4, true, "ChecksAmt", "CheckAmount", 9, false},
        {5, true, "CardAmt", "CardAmount", 10, false},
        {6, true, "", "", 0, false},
        {7, false, "BankAmt", "", 11, false},
        {8, false, "Dollar", "", 12, false},
        {9, false, "DollarRate", "", 13, false},
        {10, false, "BankOtherA", "", 14, true},
        {11, false, "BankOtherB", "", 16, true},
        {12, false, "BankOtherC", "", 18, true},
        {13, false, "BankOtherAmtA", "", 15, false},
        {14, false, "BankOtherAmtB", "", 17, false},
        {15, false, "BankOtherAmtC", "", 19, false},
        {16, true, "", "", 0, false},
        {17, true, "", "", 0, false},
        {18, false, "UndepositedAmt", "", 20, false},
        {19, false, "Remarks", "", 21, true},
        {20, false, "CashOnHand", "", 22, false},
        {21, false, "Replenishment", "", 23, false},
        {22, false, "Unreplenished", "", 24, false},
        {23, false, "Unliquidated", "", 25, false},
        {24, true, "", "", 0, false},
    }};
    return table;
}

QString clsCashRegister::LoadCommand(const QString &reportDate, const QString &userID, const QString &shift)
{
    return QStringLiteral("BILLING..spCash_LoadCashRegister ") + Key(reportDate, userID, shift);
}

QString clsCashRegister::SummaryCommand(const QString &reportDate, const QString &userID, const QString &shift)
{
    // The report date is passed twice: once on its own, then again as the first value of the key.
    return QStringLiteral("BILLING..spCash_ReportDailyRegisterSummary ") + db::SqlQuote(reportDate) + QLatin1Char(',') +
           Key(reportDate, userID, shift);
}

bool clsCashRegister::LoadSaved(db::Connection &connection, const QString &reportDate, const QString &userID,
                                const QString &shift, Loaded &loaded)
{
    const QDate date = QDate::fromString(reportDate, QStringLiteral("MM/dd/yyyy"));
    // A date that does not parse as MM/dd/yyyy is passed on as given.
    const QString when = date.isValid() ? text::Format(date, QStringLiteral("MM/dd/yyyy")) : reportDate;
    db::Recordset rows = connection.OpenRecordset(LoadCommand(when, userID, shift));
    // No row means no saved register for this key; loaded is then left exactly as it was.
    if (rows.EOF_())
        return false;
    for (const Box &box : BoxTable()) {
        // The sum boxes have an empty load column and are computed below instead.
        if (*box.LoadColumn == '\0')
            continue;
        const QString column = QString::fromLatin1(box.LoadColumn);
        loaded.Amounts[box.Index] = box.IsText ? rows.Text(column) : Money(rows.Value(column).toDouble());
    }
    // Box 16 is taken from the raw column values, not from the formatted texts of boxes 8 and 9,
    // and it must be set before box 17, whose total includes it.
    loaded.Amounts[16] =
        Money(rows.Value(QStringLiteral("DollarRate")).toDouble() * rows.Value(QStringLiteral("Dollar")).toDouble());
    const Boxes &b = loaded.Amounts;
    loaded.Amounts[2] = Money(Amount(b, 0) + Amount(b, 1));
    loaded.Amounts[6] = Money(Amount(b, 3) + Amount(b, 4) + Amount(b, 5));
    loaded.Amounts[17] = OthersTotal(b);
    loaded.Amounts[24] = FundTotal(b);
    loaded.PrintedRange = rows.Text(QStringLiteral("PrintedReceipt"));
    loaded.ManualRange = rows.Text(QStringLiteral("ManualReceipt"));
    return true;
}

bool clsCashRegister::ComputeSummary(db::Connection &connection, const QString &reportDate, const QString &userID,
                                     const QString &shift, Summary &summary)
{
    db::Recordset rows = connection.OpenRecordset(SummaryCommand(reportDate, userID, shift));
    if (rows.EOF_())
        return false;
    const auto day = [](double value) { return text::Format(value, QStringLiteral("#,###.00")); };
    const double printed = rows.Value(QStringLiteral("Printed")).toDouble();
    const double manual = rows.Value(QStringLiteral("Manual")).toDouble();
    const double cash = rows.Value(QStringLiteral("CashAmount")).toDouble();
    const double checks = rows.Value(QStringLiteral("CheckAmount")).toDouble();
    const double card = rows.Value(QStringLiteral("CardAmount")).toDouble();
    summary.Printed = day(printed);
    summary.Manual = day(manual);
    summary.Cash = day(cash);
    summary.Checks = day(checks);
    summary.Card = day(card);
    // The totals are taken over the boxes' texts, as the window sums them.
    summary.Total = day(text::ToDouble(summary.Printed) + text::ToDouble(summary.Manual));
    summary.TotalB = day(text::ToDouble(summary.Cash) + text::ToDouble(summary.Checks) + text::ToDouble(summary.Card));
    summary.PrintedRange = rows.Text(QStringLiteral("PrintedReceiptB")) + QStringLiteral(" - ") +
                           rows.Text(QStringLiteral("PrintedReceipt"));
    summary.ManualRange = rows.Text(QStringLiteral("ManualReceiptB")) + QStringLiteral(" - ") +
                          rows.Text(QStringLiteral("ManualReceipt"));
    return true;
}

QString clsCashRegister::OthersTotal(const Boxes &boxes)
{
    // Box 17 adds the bank amount (7), the peso value of the dollars (16) and the three other
    // amounts (13 to 15).
    return Money(Amount(boxes, 7) + Amount(boxes, 16) + Amount(boxes, 13) + Amount(boxes, 14) + Amount(boxes, 15));
}

QString clsCashRegister::DollarsValue(const Boxes &boxes)
{
    // The dollar count (8) times its rate (9), the same product LoadSaved takes from the columns.
    return Money(Amount(boxes, 8) * Amount(boxes, 9));
}

QString clsCashRegister::FundTotal(const Boxes &boxes)
{
    // The four fund figures in boxes 20 to 23, which load from CashOnHand, Replenishment,
    // Unreplenished and Unliquidated.
    return Money(Amount(boxes, 20) + Amount(boxes, 21) + Amount(boxes, 22) + Amount(boxes, 23));
}

int clsCashRegister::ValidateRegister(const Boxes &boxes)
{
    // The checks run in this order and the first failure wins, so an empty total is reported as 6
    // even when later checks would also fail.
    if (Amount(boxes, 2) == 0 || Amount(boxes, 6) == 0)
        return 6;
    // For example, undeposited 250.00 with blank remarks gives 1; the same amount with remarks
    // "night drop" moves on to the dollar check.
    if (Amount(boxes, 18) > 0 && text::Trim(boxes[19]).isEmpty())
        return 1;
    if (Amount(boxes, 8) > 0 && Amount(boxes, 9) == 0)
        return 2;
    // Each pair is description 10, 11 or 12 with amount 13, 14 or 15: "Bank X" with amount 0 gives
    // 3, as does a blank description with 50.00.
    if (PairIncomplete(boxes, 10, 13))
        return 3;
    if (PairIncomplete(boxes, 11, 14))
        return 4;
    if (PairIncomplete(boxes, 12, 15))
        return 5;
    return 0;
}

void clsCashRegister::Save(db::Connection &connection, const QString &command)
{
    connection.Execute(command);
}

QString clsCashRegister::SaveCommand(const QString &reportDate, const QString &userID, const QString &shift,
                                     const Boxes &boxes, const QString &printedRange, const QString &manualRange,
                                     const QString &employeeCode)
{
    // Slots 0 to 2 take the key, 5 and 6 the ranges and 25 the employee code; the table's save
    // values 4 to 25 fill slots 3 to 24, so every slot is set.
    QStringList values(26);
    values[0] = db::SqlQuote(reportDate);
    values[1] = db::SqlQuote(userID);
    values[2] = db::SqlQuote(shift);
    values[5] = db::SqlQuote(printedRange);
    values[6] = db::SqlQuote(manualRange);
    values[25] = db::SqlQuote(employeeCode);
    for (const Box &box : BoxTable()) {
        if (box.SaveValue == 0)
            continue;
        // SaveValue counts from 1: Printed, with save value 4, lands in slot 3.
        values[box.SaveValue - 1] =
            box.IsText ? db::SqlQuote(boxes[box.Index]) : text::CStr(text::ToDouble(boxes[box.Index]));
    }
    QString command = QStringLiteral("Billing..spCash_SaveDailyCashRegister ");
    for (int i = 0; i < values.size(); ++i) {
        // Arguments are joined by commas, with ", " used before slot 4 only.
        if (i == 4)
            command += QStringLiteral(", ");
        else if (i > 0)
            command += QLatin1Char(',');
        command += values[i];
    }
    return command;
}
