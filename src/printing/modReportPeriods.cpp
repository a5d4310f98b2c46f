/*
 * Builds the values the report period dialogs show and hand back. Shift lists come from the shift
 * table on a given connection, and the encoder check runs on the shared one. The date helpers read
 * the workstation state and fall back to today when its date is not valid. The quarter and month
 * helpers return texts.
 */
#include "printing/modReportPeriods.h"

#include "main/WorkstationState.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"
#include "platform/text/Format.h"

#include <cmath>

QList<ShiftEntry> LoadShifts(db::Connection &connection, const QString &clientCode, const ShiftListOptions &options)
{
    QList<ShiftEntry> shifts;
    db::Recordset rs = connection.OpenRecordset(QStringLiteral("select * from billing..tbCashShift Order by ShiftNum"));
    // The client test is made once, not per row; it only matters to rows whose hours do not rise.
    const bool kpv = options.SplitOvernightForKPV && clientCode == QLatin1String("KPV");
    while (!rs.EOF_()) {
        const QString sched = rs.Text(QStringLiteral("ShiftSched"));
        double begin = text::Val(rs.Text(QStringLiteral("BeginHour")));
        double end = text::Val(rs.Text(QStringLiteral("EndHour")));
        // Under the default rounding mode halves go to the even number, so 6.5 gives 6 and 7.5
        // gives 8.
        if (options.WholeHours) {
            begin = std::nearbyint(begin);
            end = std::nearbyint(end);
        }
        // Equal hours split too, as well as a shift that runs past midnight (begin 22, end 6).
        if (kpv && !(begin < end)) {
            shifts.append({sched + QStringLiteral(" (PM)"), QStringLiteral("P")});
            shifts.append({sched + QStringLiteral(" (AM)"), QStringLiteral("A")});
        } else {
            shifts.append({sched, rs.Text(QStringLiteral("ShiftNum"))});
        }
        rs.MoveNext();
    }
    return shifts;
}

int CurrentShiftIndex(const QString &currentShift, int count)
{
    if (!text::IsNumeric(currentShift))
        return -1;
    const double index = text::ToNumber(currentShift) - 1;
    // The floor test rejects fractions: "2.5" gives 1.5 and so -1, while "3" with count 3 gives 2.
    if (index < 0 || index >= count || index != std::floor(index))
        return -1;
    return int(index);
}

bool CollectorOnFile(const QString &employeeCode)
{
    db::Recordset rs = WorkstationState::Instance().DBConnection->OpenRecordset(
        QStringLiteral("BILLING..spCash_CollectorValidate ") + db::SqlQuote(employeeCode));
    return !rs.EOF_();
}

QDate ServerCalendarDate()
{
    const QDateTime server = text::CDate(WorkstationState::Instance().ServerDate);
    return server.isValid() ? server.date() : QDate::currentDate();
}

QDate CollectionDateOrToday()
{
    const QDate date = WorkstationState::Instance().ReceiptSeries.CollectionDate;
    return date.isValid() ? date : QDate::currentDate();
}

QString EndTimeText(const QTime &time)
{
    const QString twelveHour = text::Format(QDateTime(text::ZeroDate(), time), QStringLiteral("HH:mm:ss ampm"));
    // Only exact midnight and noon, seconds included, match these texts; 00:00:30 falls through to
    // the "HH:mm" form.
    if (twelveHour == QLatin1String("12:00:00 AM"))
        return QStringLiteral("23:59:59.99");
    if (twelveHour == QLatin1String("12:00:00 PM"))
        return QStringLiteral("12:00:00");
    return text::Format(QDateTime(text::ZeroDate(), time), QStringLiteral("HH:mm"));
}

int QuarterOf(const QDate &date)
{
    // Integer division groups the months by three: month 5 gives 4 / 3 + 1 = 2.
    return (date.month() - 1) / 3 + 1;
}

namespace {

const char *const QuarterStarts[] = {"01/01/", "04/01/", "07/01/", "10/01/"};
const char *const QuarterEnds[] = {"03/31/", "06/30/", "09/30/", "12/31/"};

} // namespace

QString QuarterStartDate(int quarter, const QString &year)
{
    // qBound clamps the quarter, so 0 reads as quarter 1 and 7 as quarter 4.
    return QString::fromLatin1(QuarterStarts[qBound(1, quarter, 4) - 1]) + year;
}

QString QuarterEndDate(int quarter, const QString &year)
{
    return QString::fromLatin1(QuarterEnds[qBound(1, quarter, 4) - 1]) + year;
}

QDate FirstOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), 1);
}

QDate LastOfMonth(const QDate &date)
{
    // Stepping back one day from the next month's first day gives each month's own length, 29 for
    // a leap February.
    return FirstOfMonth(date).addMonths(1).addDays(-1);
}

QString MonthSelectedDate(const QDate &date)
{
    return text::Format(date, QStringLiteral("MM")) + QStringLiteral("/01/") +
           text::Format(date, QStringLiteral("yyyy"));
}
