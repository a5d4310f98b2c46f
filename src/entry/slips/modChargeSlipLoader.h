#pragma once

#include <QString>

class frmReceiptEntry;
namespace db {
class Connection;
class Recordset;
} // namespace db
namespace ui {
class GridModel;
}

namespace slips {

// What became of a reference given to the charge-slip loader.
enum class SlipLoad {
    Loaded,    // the slip's items are in grdPentry and LoadedSlip describes it
    Refused,   // revoked, expired or paid (its message shown), or a database error (shown)
    NotOnFile, // no charge slip with items under the reference
};

// Loads the department's charge slip with that reference into the window: checks its status
// (BILLING..spCash_ChargeStatus), reads its items (BILLING..spCash_LoadChargeSlip, their names from
// BILLING..spCash_ItemName) into grdPentry after the last filled item row, each tied to the line by SlipRef, and
// fills LoadedSlip with the slip's header and sums. The loader first resets the LoadedSlip fields of a charge
// slip, and the assessment-only discount, card, checker and item fields with them, so a slip never carries an
// earlier assessment's or save's values. It writes nothing into grdSlips; the item rows of the line's former
// reference and of the slip itself are removed first.
//
// The reference goes to the database as typed; LoadedSlip.Reference and the items' SlipRef hold it in upper
// case. The sequence-mode, manual-OR and temporary-receipt windows give the 20 percent slip discount only to an
// item with a location or of at most 2500; the temporary-receipt window keeps no loyalty amounts.
SlipLoad LoadChargeSlip(frmReceiptEntry &window, const QString &reference);

// The first item row of a load into grdPentry: the row after the last filled one (column 1 not empty), appended
// when the grid has none; filled rows are never overwritten or dropped.
int StartRow(ui::GridModel &items);

// The columns an item row of a loaded slip or assessment takes alike from its result row: the load mark, revenue
// and item codes, the description (the item master's name where it has one), the quantity, unit cost and gross
// (quantity and amount as the loader read them), the revenue's flags, department, requesting doctor, location,
// communication flag, hospital number, the slip's reference, the account code and the QFS procedure.
void WriteItemRow(ui::GridModel &items, int row, const db::Recordset &rs, db::Connection &connection,
                  const QString &reference, double quantity, double amount);

} // namespace slips
