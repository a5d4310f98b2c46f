#pragma once

#include <QString>
#include <array>

namespace db {
class Connection;
}

// The daily cash register's figures and commands, without the window: the 25 amount boxes as texts (index as
// the window's txtAmount), the two receipt ranges, and the key (report date, collector, shift) they belong to.
// The commands run on the connection given (the current user's), outside any transaction.
class clsCashRegister
{
public:
    static constexpr int BoxCount = 25;
    using Boxes = std::array<QString, BoxCount>;

    // One row of the register's box table: typed or locked, the column that fills it from a saved register
    // and from the day's summary (empty: none), and its place among the saved values (0: not saved). Texts are
    // the descriptions (10 to 12) and the remarks (19); the sums (2, 6, 16, 17, 24) fill no column.
    struct Box
    {
        int Index;
        bool Locked;
        const char *LoadColumn;
        const char *SummaryColumn;
        int SaveValue;
        bool IsText;
    };
    static const std::array<Box, BoxCount> &BoxTable();

    static QString LoadCommand(const QString &reportDate, const QString &userID, const QString &shift);
    static QString SummaryCommand(const QString &reportDate, const QString &userID, const QString &shift);

    // Fills the boxes from the saved register (amounts "#,##0.00", texts as stored, the four totals and the peso
    // value of the dollars computed) and the ranges from PrintedReceipt and ManualReceipt. False when none is on
    // file.
    struct Loaded
    {
        Boxes Amounts;
        QString PrintedRange, ManualRange;
    };
    static bool LoadSaved(db::Connection &connection, const QString &reportDate, const QString &userID,
                          const QString &shift, Loaded &loaded);

    // The day's summary: boxes 0 to 6 formatted "#,###.00" (zero is ".00") and the ranges "first - last".
    // False when the summary has no row.
    struct Summary
    {
        QString Printed, Manual, Total, Cash, Checks, Card, TotalB;
        QString PrintedRange, ManualRange;
    };
    static bool ComputeSummary(db::Connection &connection, const QString &reportDate, const QString &userID,
                               const QString &shift, Summary &summary);

    // The sums Enter refreshes, formatted "#,##0.00".
    static QString OthersTotal(const Boxes &boxes);  // box 17
    static QString DollarsValue(const Boxes &boxes); // box 16
    static QString FundTotal(const Boxes &boxes);    // box 24

    // 0 when the entries are complete, else the first failed check (6 no totals, 1 remarks, 2 dollar rate, 3 to
    // 5 the three other amounts with their descriptions).
    static int ValidateRegister(const Boxes &boxes);

    // "Billing..spCash_SaveDailyCashRegister " with the 26 values: amounts as plain numbers, texts quoted.
    // Runs the save command on the connection.
    static void Save(db::Connection &connection, const QString &command);
    static QString SaveCommand(const QString &reportDate, const QString &userID, const QString &shift,
                               const Boxes &boxes, const QString &printedRange, const QString &manualRange,
                               const QString &employeeCode);
};
