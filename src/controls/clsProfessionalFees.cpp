/*
 * Loads fee rows from a caller's query as PFItem grid texts, then reads the dialog's grid back.
 * ComputePFTotal sums the amounts, BuildPFLines picks the lines to take, and CheckAccept tests
 * those lines against the loaded total and a rate cap of 100. Grid loops start at row 1 because
 * row 0 is the header, and an amount that does not parse counts as the default Currency.
 */
#include "controls/clsProfessionalFees.h"

#include "main/Module2.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/GridModel.h"

namespace pf {

namespace {

text::Currency AmountOf(const QString &cell)
{
    bool ok = false;
    const text::Currency amount = text::Currency::FromText(cell, &ok);
    // A failed parse gives the default Currency, the same value BuildPFLines compares against, so
    // bad text adds nothing and is never taken.
    return ok ? amount : text::Currency();
}

QString TextOf(const db::Recordset &rows, const QString &field)
{
    return rows.IsNull(field) ? QString() : rows.Text(field);
}

} // namespace

QList<PFItem> LoadPFItems(const db::ConnectionPtr &connection, const QString &query)
{
    QList<PFItem> items;
    if (query.isEmpty())
        return items;
    db::Recordset rows = connection->OpenRecordset(query);
    for (; !rows.EOF_(); rows.MoveNext()) {
        PFItem item;
        item.DeptCode = TextOf(rows, QStringLiteral("DeptCode"));
        item.ItemCode = TextOf(rows, QStringLiteral("ItemCode"));
        item.Description = TextOf(rows, QStringLiteral("Description"));
        const QString gross = TextOf(rows, QStringLiteral("GrossAmount"));
        // Only numeric text is reformatted through FormatNumber; other text, including the empty
        // text of a null, is kept as read.
        item.Amount = text::IsNumeric(gross) ? text::FormatNumber(text::Currency::FromText(gross)) : gross;
        // Every loaded fee starts marked as withholding tax.
        item.TaxWithheld = QStringLiteral("Y");
        items.append(item);
    }
    rows.Close();
    // The rates are looked up once the list is read, each on the shared connection.
    for (PFItem &item : items)
        item.TaxRate = GetDoctorDefaultWithheld(item.ItemCode);
    return items;
}

text::Currency ComputePFTotal(const ui::GridModel &grid)
{
    text::Currency total;
    for (int row = 1; row < grid.Rows(); ++row) {
        // Rows with no DeptCode, such as blank trailing rows, add nothing even when their Amount
        // has text.
        if (!grid.TextMatrix(row, colDeptCode).isEmpty())
            total += AmountOf(grid.TextMatrix(row, colAmount));
    }
    return total;
}

QList<PFLine> BuildPFLines(const ui::GridModel &grid)
{
    QList<PFLine> lines;
    for (int row = 1; row < grid.Rows(); ++row) {
        const text::Currency amount = AmountOf(grid.TextMatrix(row, colAmount));
        // A line needs a DeptCode and a positive amount, so zero, negative and unparsable amounts
        // are all dropped.
        if (grid.TextMatrix(row, colDeptCode).isEmpty() || amount <= text::Currency())
            continue;
        PFLine line;
        line.DeptCode = grid.TextMatrix(row, colDeptCode);
        line.ItemCode = grid.TextMatrix(row, colItemCode);
        line.Description = grid.TextMatrix(row, colDescription);
        line.Amount = amount;
        line.TaxWithheld = grid.TextMatrix(row, colTaxWithheld);
        line.TaxRate = grid.TextMatrix(row, colTaxRate);
        line.WithheldTax = AmountOf(grid.TextMatrix(row, colWithheldTax));
        lines.append(line);
    }
    return lines;
}

AcceptRefusal CheckAccept(const QList<PFLine> &lines, text::Currency actualPF)
{
    // The ceiling holds for what goes on the receipt: a fee made negative does not make room for another.
    text::Currency taken;
    for (const PFLine &line : lines)
        taken += line.Amount;
    // The total is tested before any rate, so it is the reason given when both fail; for example,
    // lines of 600 and 500 against an actual PF of 1000 give 1100 and are refused.
    if (taken > actualPF)
        return AcceptRefusal::AboveActualPF;
    for (const PFLine &line : lines) {
        bool ok = false;
        const double rate = text::ToNumber(text::Trim(line.TaxRate), &ok);
        // A rate that is empty or not a number passes; exactly 100 passes, and only a number above
        // 100 refuses.
        if (ok && rate > 100)
            return AcceptRefusal::RateAbove100;
    }
    return AcceptRefusal::None;
}

} // namespace pf
