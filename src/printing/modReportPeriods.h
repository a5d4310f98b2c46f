#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include "platform/db/Connection.h"

// What the report period dialogs share without a window: the shift list, the encoder (collector) check and the
// period texts. The dialogs fill their controls from these values and hand the texts back to their openers.

// One entry of a shift list: the text shown and the shift code handed back when it is chosen.
struct ShiftEntry
{
    QString Name;
    QString Code;
};

// How a dialog lists the shifts of billing..tbCashShift (in the order of ShiftNum).
struct ShiftListOptions
{
    // For client KPV a shift whose BeginHour is not below its EndHour (one that runs past midnight) is listed
    // twice: its ShiftSched followed by " (PM)" with the code "P", then followed by " (AM)" with the code "A".
    // Every other shift, and every shift of another client, is listed once with its ShiftNum.
    bool SplitOvernightForKPV = true;
    // The hours compared as whole numbers (rounded) rather than as stored.
    bool WholeHours = false;
};

// Reads the shift table on the given connection (the dialogs pass the current user's). An empty table gives an
// empty list.
QList<ShiftEntry> LoadShifts(db::Connection &connection, const QString &clientCode, const ShiftListOptions &options);

// The entry of the log-in's shift in a list of count entries: CurrentShift - 1 when CurrentShift is numeric and
// that entry exists, else -1 (no selection).
int CurrentShiftIndex(const QString &currentShift, int count);

// The encoder check: runs "BILLING..spCash_CollectorValidate" with the code on the shared connection and gives
// true when it returns a row. The code enters the command through the quoting routine, as typed.
bool CollectorOnFile(const QString &employeeCode);

// The calendar date of the workstation's ServerDate (a text of date and time); today when it does not read as
// a date.
QDate ServerCalendarDate();

// The log-in's CollectionDate; today before the receipt-series dialog has set it.
QDate CollectionDateOrToday();

// The end-time text of the report date dialog: "23:59:59.99" for midnight, "12:00:00" for noon, otherwise the
// time on the 24-hour clock "HH:mm".
QString EndTimeText(const QTime &time);

// The quarter (1 to 4) of a date, and the first and last day of quarter (1 to 4) of a year (its text) as "MM/dd/yyyy".
int QuarterOf(const QDate &date);
QString QuarterStartDate(int quarter, const QString &year);
QString QuarterEndDate(int quarter, const QString &year);

// The month of a date as the month dialogs hand it back: its first day, "MM/01/yyyy".
QString MonthSelectedDate(const QDate &date);

// The first and the last day of the month of a date.
QDate FirstOfMonth(const QDate &date);
QDate LastOfMonth(const QDate &date);
