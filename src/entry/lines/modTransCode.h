#pragma once

#include <QString>

class frmReceiptEntry;

// The transaction code of a manual line in the two OR windows: the txtTransCode check as the focus leaves it.
namespace lines {

// Company payments (and lump sums entered line by line) take the special codes HB/CP, FP, MD, and on a lump
// sum WT, CD, VE (the standard window only) and the empty code; every other receipt takes a revenue code of
// the revenue listing. Cancel keeps the focus in the box.
void txtTransCode_Validate(frmReceiptEntry &window, bool &cancel);

// The revenue found by the listing, as written into a line.
struct RevenueLine
{
    QString RevenueID;
    QString Revenue;     // its name
    QString AccountCode; // its debit/credit letter, possibly empty
    QString GroupCode;
};

// Writes the revenue into line CurrentLine of grdSlips (code, source, name, debit/credit side, group), narrows
// it to a sub-code of the line's account code where that has them, puts the master's spelling into
// txtTransCode and the particulars into txtParticulars. Shared by every window's revenue-code entry.
void WriteRevenueLine(frmReceiptEntry &window, const RevenueLine &revenue);

// The fee search of a company payment's doctors' fees, every value quoted.
QString ProfessionalFeeSearch(const QString &reference, const QString &idNumber);

// Runs the fee search of the window's reference and ID number and hands the fees to the fee entry; true when
// the entry took them. With no fees the cashier is told and the code box is emptied; when the entry declines
// them the box is opened again.
bool SearchAndEnterProfessionalFees(frmReceiptEntry &window);

} // namespace lines
