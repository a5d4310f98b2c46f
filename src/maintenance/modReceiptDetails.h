#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace ui {
class GridModel;
}

// What the receipt-maintenance windows share about an issued receipt: its header, its lines as
// billing..spCash_ORDetail lists them, and the values a line's reversal is sent with. Every value enters SQL
// through db::SqlQuote; a database error reaches the caller as db::DbError.

// The result columns of spCash_ORDetail, bound to a grid so that result column n is grid column n. The postings
// read these columns by position.
namespace ORDetailCol {
inline constexpr int Key = 1; // non-empty on every line a posting handles
inline constexpr int RevenueID = 2;
inline constexpr int Column3 = 3; // the discount type; text 6 of the stock card
inline constexpr int Amount = 4;
inline constexpr int IDNum = 5;   // the patient's ID number: first key of the exam-result check
inline constexpr int Hospnum = 6; // the last posted line's is printed
inline constexpr int Column7 = 7;
inline constexpr int Column8 = 8;
inline constexpr int Column9 = 9; // also text 8 of the stock card
inline constexpr int RoomID = 10; // the last posted line's is printed
inline constexpr int Column11 = 11;
inline constexpr int LineDate = 12;
inline constexpr int ItemID = 13;
inline constexpr int Quantity = 14;
inline constexpr int Column15 = 15;
inline constexpr int Column17 = 17;
inline constexpr int ChargeSlip = 18;
inline constexpr int Column21 = 21; // passed on bare by the cancellation
inline constexpr int StockAmount = 25;
} // namespace ORDetailCol

// A receipt number as the number checks take it: "OR" in front of one that begins neither with "PR" nor with "OR".
QString ReceiptNumberOf(const QString &typed);

// The header row of "billing..sp_Cash_LoadORNumber '<number>'"; a column the procedure does not give reads as
// empty. Nothing when the number is not on file.
struct ReceiptHeader
{
    QString Status; // "C" cancelled, "P" posted, anything else open
    QDate CutOffDate;
    QString CutOffDateText; // the report date in its default text form
    QString PaymentFrom;
    QString IDNum;
};
std::optional<ReceiptHeader> LoadReceiptHeader(db::Connection &connection, const QString &number);

// "I" when the receipt's ID number is numeric (an in-patient), else "O".
QString PatientKindOf(const QString &idNum);

// "billing..spCash_ORDetail '<number>', '<patient kind>'" bound to the grid: result column n in grid column n.
void LoadReceiptLines(db::Connection &connection, const QString &number, const QString &patientKind,
                      ui::GridModel &grid);
// The grid before a receipt is loaded: 13 columns, the fixed one 500 twips wide, columns 6 to 12 zero-wide.
void PrepareReceiptLinesGrid(ui::GridModel &grid);

// A line's date in the general date form: the cell when it reads as a date, else the server date.
QString LineDateText(const QString &cell);

// The first sixteen values of a line's reversal or posting, each quoted: the revenue code, the number given,
// columns 5 and 6, the amount text given, columns 3 and 7 to 11, the line date, columns 15, 13, 17 and 18.
QStringList LineCommandValues(const ui::GridModel &lines, int row, const QString &number, const QString &amount);
