/*
 * Reads an issued receipt's header and its lines through billing stored procedures, shapes and
 * fills the lines grid, and turns one grid row into the quoted values that a line's reversal or
 * posting command begins with. The lines read takes the number from ReceiptNumberOf and the
 * patient kind from PatientKindOf. LineCommandValues reads the grid by the ORDetailCol positions,
 * which match the columns only after LoadReceiptLines has bound the result.
 */
#include "maintenance/modReceiptDetails.h"

#include "lookups/modSearchList.h"
#include "main/WorkstationState.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Dates.h"
#include "platform/ui/GridModel.h"

using db::SqlQuote;

QString ReceiptNumberOf(const QString &typed)
{
    // The test is case-sensitive: "12345" becomes "OR12345" and "PR0000002A" stays as typed, but
    // "or12" becomes "ORor12".
    if (typed.startsWith(QLatin1String("PR")) || typed.startsWith(QLatin1String("OR")))
        return typed;
    return QStringLiteral("OR") + typed;
}

std::optional<ReceiptHeader> LoadReceiptHeader(db::Connection &connection, const QString &number)
{
    db::Recordset row = connection.OpenRecordset(QStringLiteral("billing..sp_Cash_LoadORNumber ") + SqlQuote(number));
    if (row.EOF_()) {
        row.Close();
        return std::nullopt;
    }
    // A column the procedure does not give reads as an empty text, not as an error.
    const auto field = [&row](const QString &name) { return row.HasField(name) ? row.Text(name) : QString(); };
    ReceiptHeader header;
    header.Status = field(QStringLiteral("Status"));
    // Without the column, CutOffDate stays a null QDate and its text form below reads empty.
    if (row.HasField(QStringLiteral("CutOffDate")))
        header.CutOffDate = row.Value(QStringLiteral("CutOffDate")).toDateTime().date();
    header.CutOffDateText = field(QStringLiteral("CutOffDate"));
    header.PaymentFrom = field(QStringLiteral("PaymentFrom"));
    header.IDNum = field(QStringLiteral("IDNum"));
    row.Close();
    return header;
}

QString PatientKindOf(const QString &idNum)
{
    return text::IsNumeric(idNum) ? QStringLiteral("I") : QStringLiteral("O");
}

void LoadReceiptLines(db::Connection &connection, const QString &number, const QString &patientKind,
                      ui::GridModel &grid)
{
    db::Recordset rows = connection.OpenRecordset(QStringLiteral("billing..spCash_ORDetail ") + SqlQuote(number) +
                                                  QStringLiteral(", ") + SqlQuote(patientKind));
    BindRecordset(grid, rows);
    rows.Close();
}

void PrepareReceiptLinesGrid(ui::GridModel &grid)
{
    grid.SetCols(13);
    grid.SetColWidth(0, 500);
    for (int col = 6; col <= 12; ++col)
        grid.SetColWidth(col, 0);
}

QString LineDateText(const QString &cell)
{
    // A cell that does not read as a date, an empty one for example, takes the workstation's
    // server date. Either way the value goes through CDate and back to text, so the command always
    // gets the same date form.
    const QString date = text::IsDate(cell) ? cell : WorkstationState::Instance().ServerDate;
    return text::CStr(text::CDate(date));
}

QStringList LineCommandValues(const ui::GridModel &lines, int row, const QString &number, const QString &amount)
{
    namespace C = ORDetailCol;
    const auto quoted = [&](int col) { return SqlQuote(lines.TextMatrix(row, col)); };
    // The order is the order of the command's parameters. The amount comes from the caller, not
    // from column 4, and ItemID (13) follows column 15.
    return {quoted(C::RevenueID), SqlQuote(number),    quoted(C::IDNum),
            quoted(C::Hospnum),   SqlQuote(amount),    quoted(C::Column3),
            quoted(C::Column7),   quoted(C::Column8),  quoted(C::Column9),
            quoted(C::RoomID),    quoted(C::Column11), SqlQuote(LineDateText(lines.TextMatrix(row, C::LineDate))),
            quoted(C::Column15),  quoted(C::ItemID),   quoted(C::Column17),
            quoted(C::ChargeSlip)};
}
