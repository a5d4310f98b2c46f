#pragma once

#include <QString>

class frmReceiptEntry;

namespace slips {

// The check of a reference given for the current line: as a cash assessment (BILLING..spCash_AssessStatus) it
// is refused when revoked, expired or paid, else loaded; otherwise it is tried as a charge slip. A loaded
// reference is completed as the line (AddSlipLine). A reference on file as neither is, from the payor-name box
// (origin not empty), a plain name (True, PayorNameReference emptied); from the charge-slip box a discount
// reference that passes ("DISC", "MCHB", "MCPF" where the site allows them) or a manual charge slip when the
// cashier takes it as one. False when refused or declined. A slip the cashier turns down at the payee question
// (Cancel) is False with no line written: its items leave grdPentry and its number the box it was typed in (the
// charge-slip box, or the payor-name box when origin is set), whose check then keeps the focus there; the question
// comes again only when a slip is given again. In the two OR windows a charge patient's slip is
// refused where the site does not take them: the window is cleared and `reference` emptied. A blank reference is
// no slip: False at once, nothing looked up or asked.
bool LoadSlipOrAssessment(frmReceiptEntry &window, QString &reference, const QString &origin);

// False only for a pharmacy assessment ("PH...") whose rows carry a discount under a blank discount type.
// Throws db::DbError when the query fails.
bool CheckAssessmentDiscount(frmReceiptEntry &window, const QString &reference);

} // namespace slips
