#pragma once

#include "main/WorkstationState.h"
#include "platform/db/Connection.h"
#include "platform/text/Currency.h"

#include <QList>
#include <QString>

namespace ui {
class GridModel;
}

// The professional fees a receipt takes: the patient's fee charges that receipt entry has queried, loaded for
// the professional fees dialog, and the fee lines the dialog's grid gives back.
//
// The dialog's grid columns: 1 DeptCode, 2 ItemCode, 3 Description, 4 Amount, 5 Tax W/Held?, 6 Tax Rate,
// 7 WithHeld Tax; row 0 is the header.
namespace pf {

enum Column : qint16 {
    colDeptCode = 1,
    colItemCode = 2,
    colDescription = 3,
    colAmount = 4,
    colTaxWithheld = 5,
    colTaxRate = 6,
    colWithheldTax = 7,
    ColumnCount = 8,
};

// One fee as the dialog loads it into a grid row: the texts of columns 1 to 7.
struct PFItem
{
    QString DeptCode;
    QString ItemCode;
    QString Description;
    QString Amount;      // GrossAmount in the regional number format ("1,000.00"); empty when null
    QString TaxWithheld; // "Y"
    QString TaxRate;     // the doctor's default withholding rate; empty when he has none
    QString WithheldTax; // empty
};

// Runs the caller's query (rows with DeptCode, ItemCode, Description and GrossAmount) on the connection and
// gives its rows in the order returned, each with its doctor's default rate (GetDoctorDefaultWithheld). An
// empty query gives no rows. A database error reaches the caller as db::DbError.
QList<PFItem> LoadPFItems(const db::ConnectionPtr &connection, const QString &query);

// The sum of the Amount column (its numeric value, 0 when not a number) over the rows that have a DeptCode.
text::Currency ComputePFTotal(const ui::GridModel &grid);

// The fee lines of the rows that have a DeptCode and an Amount above 0, in the grid's order.
QList<PFLine> BuildPFLines(const ui::GridModel &grid);

// Why Accept refuses the fee lines it would take: their total above the actual PF (the total as loaded), or a
// taken line's withholding rate above 100.
enum class AcceptRefusal { None, AboveActualPF, RateAbove100 };
AcceptRefusal CheckAccept(const QList<PFLine> &lines, text::Currency actualPF);

} // namespace pf
