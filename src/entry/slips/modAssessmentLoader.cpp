/*
 * Loads a cash assessment into a receipt-entry window, and answers the manual-charge-slip question
 * and the revenue-group check. LoadCashAssessment runs LoadAssessment under ui::CheckPasses.
 * LoadAssessment resets LoadedSlip, calls one of two assessment procedures on the shared
 * connection and copies the first row's header into LoadedSlip. It then removes the details held
 * under the line's former and new reference, and writes one grdPentry row per result row while
 * summing amounts into LoadedSlip. AssessmentRules, drawn from the window's kind, steers which
 * fields each step reads and writes, so one loader serves all four window kinds.
 */
#include "entry/slips/modAssessmentLoader.h"

#include "entry/slips/modChargeSlipLoader.h"
#include "entry/slips/modSlipLine.h"
#include "entry/window/EntryControls.h"
#include "entry/window/frmReceiptEntry.h"
#include "main/WorkstationState.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"

#include <QComboBox>
#include <QLineEdit>

namespace slips {

namespace {

namespace I = ReceiptLineItemCol;
using entry::SetEnabled;
using entry::TextOf;
using text::Currency;

// What each window's copy of the loader does, by the window's kind.
struct AssessmentRules
{
    bool orWindow;       // the standard and sequence-mode windows
    bool standard;       // the standard window alone
    bool loyaltyFields;  // the window keeps loyalty amounts (not the temporary-receipt window)
    bool loyalty;        // ... and the site runs the loyalty programme: flags, sums and package amounts
    bool pharmacyFields; // the manual-OR window: the discount fields of "PH" items only
    bool firstRowItemID; // the temporary-receipt window: LoadedSlip.ItemID from the first row
};

// Every flag comes from the window kind alone, except loyalty, which also needs the site's
// setting. For example, a temporary-receipt window gets loyaltyFields false, so loyalty stays
// false even on a loyalty site.
AssessmentRules RulesOf(const frmReceiptEntry &window, bool loyaltySite)
{
    const EntryWindowKind kind = window.Kind();
    AssessmentRules rules{};
    rules.orWindow = kind == EntryWindowKind::Standard || kind == EntryWindowKind::SequenceMode;
    rules.standard = kind == EntryWindowKind::Standard;
    rules.loyaltyFields = kind != EntryWindowKind::Temporary;
    rules.loyalty = loyaltySite && rules.loyaltyFields;
    rules.pharmacyFields = kind == EntryWindowKind::Manual;
    rules.firstRowItemID = kind == EntryWindowKind::Temporary;
    return rules;
}

// A number column of a result row: a Null, or a value that is no number, counts 0.
double AssessmentNumber(const db::Recordset &rs, const QString &name)
{
    const QVariant value = rs.Value(name);
    if (value.isNull())
        return 0;
    if (value.typeId() == QMetaType::QString)
        return text::ToDouble(value.toString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0;
}

Currency AssessmentAmount(const db::Recordset &rs, const QString &name)
{
    return Currency(AssessmentNumber(rs, name));
}

// True for the three client codes listed, or when the site allows the default process. In OR
// windows it picks the newer assessment procedure and changes how item discounts and the line's
// discount fields are taken.
bool FollowsDefaultProcess(const SiteSettingsRecord &site)
{
    const QString &client = site.ClientCode;
    return client == QLatin1String("GANP") || client == QLatin1String("WUNOL") || client == QLatin1String("TLW") ||
           site.DefaultProcessAllowed();
}

// Setting the list's text: the entry with exactly that text is selected (its selection handling runs); a text
// the list does not hold leaves it as it is.
void SetClassText(QComboBox *list, const QString &text)
{
    if (!list)
        return;
    // The match is exact and case-sensitive, so "Senior" does not select "SENIOR"; findText gives
    // -1 then, and the current entry stays.
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        list->setCurrentIndex(index);
}

// Clears the LoadedSlip fields that the load fills, by the window's rules. Every window empties
// the texts, sets CreditTrans back to "N" and zeroes Amount. Only OR windows clear the checker,
// assessor, card and manual sums, and only windows that keep loyalty amounts zero them.
void ResetLoadedSlip(clsReceiptEntry &entry, const AssessmentRules &rules)
{
    LoadedSlipRecord &slip = entry.LoadedSlip;
    for (QString *text : {&slip.Reference, &slip.PayorName, &slip.Description, &slip.AccountCode, &slip.FromCharge,
                          &slip.IDNum, &slip.DepartmentID, &slip.OriginalSlip, &slip.PackageCode})
        text->clear();
    slip.CreditTrans = QStringLiteral("N");
    slip.Amount = Currency();
    if (rules.loyaltyFields)
        slip.LoyaltyAmount = slip.LoyaltyAmountDr = Currency();
    if (rules.orWindow) {
        for (QString *text : {&slip.CheckerID, &slip.AssessUserID, &slip.CardNum})
            text->clear();
        slip.ManuGross = slip.ManuDiscount = Currency();
    }
    // The sequence-mode window sums no VAT deduction and keeps the one it has.
    if (rules.standard)
        slip.VatDeduction = 0;
}

// Reads the header from the current row, which is the first item's row, so the recordset must not
// have moved yet. OR windows take the hospital number and the checker, card, item and
// header-discount fields. The other windows take the description and zero the amount and loyalty
// sums again.
void ReadHeader(frmReceiptEntry &window, const db::Recordset &rs, const AssessmentRules &rules)
{
    clsReceiptEntry &entry = window.Engine();
    LoadedSlipRecord &slip = entry.LoadedSlip;
    slip.PayorName = rs.Text(QStringLiteral("Name"));
    // OR windows build the description from the item rows in JoinDescription instead.
    if (!rules.orWindow)
        slip.Description = rs.Text(QStringLiteral("Description"));
    slip.AccountCode = rs.Text(QStringLiteral("AccountCode"));
    if (rules.orWindow)
        entry.PatientHospnum = rs.Text(QStringLiteral("Hospnum"));
    slip.IDNum = rs.Text(QStringLiteral("IDNum"));
    slip.DepartmentID = rs.Text(QStringLiteral("DepartmentID"));
    slip.CreditTrans = rs.Text(QStringLiteral("CreditTrans")); // a Null gives "", not "N"
    slip.OriginalSlip = rs.Text(QStringLiteral("OriginalSlip"));
    slip.PackageCode = rs.Text(QStringLiteral("PackageCode"));
    if (rules.orWindow) {
        slip.CheckerID = rs.Text(QStringLiteral("CheckerID"));
        slip.AssessUserID = rs.Text(QStringLiteral("AssessUserID"));
        slip.CardNum = rs.Text(QStringLiteral("CardNum"));
        slip.CardTypeID = rs.Text(QStringLiteral("CardTypeID"));
        slip.ItemID = rs.Text(QStringLiteral("ItemID"));
        slip.HeaderDiscountName = rs.Text(QStringLiteral("DiscountName"));
        slip.HeaderDiscountType = rs.Text(QStringLiteral("DiscountType"));
    } else {
        slip.Amount = Currency();
        slip.FromCharge.clear();
        if (rules.loyaltyFields)
            slip.LoyaltyAmount = slip.LoyaltyAmountDr = Currency();
        if (rules.firstRowItemID)
            slip.ItemID = rs.Text(QStringLiteral("ItemID"));
    }
}

// The line's description from the items' own: a description equal to the whole text so far is not repeated.
void JoinDescription(QString &joined, const db::Recordset &rs)
{
    // A Null description empties the text gathered so far, so the next item with a description
    // starts it again.
    if (rs.IsNull(QStringLiteral("Description"))) {
        joined.clear();
        return;
    }
    const QString description = rs.Text(QStringLiteral("Description"));
    // Example: items "X-RAY", "X-RAY", "CBC" give "X-RAY CBC". The check is against the whole
    // joined text, not the last item, so "A", "B", "A" gives "A B A".
    if (description == joined || joined.isEmpty())
        joined = description;
    else
        joined = joined + QLatin1Char(' ') + description;
}

// The item's discount in column 7 (and, for a payor-name prefix, column 8) of the two OR windows.
void ORWindowItemDiscount(frmReceiptEntry &window, const db::Recordset &rs, int row, double amount, bool standard,
                          bool defaultProcess)
{
    ui::GridModel &items = window.Engine().grdPentry;
    // The item row's location flag, as it stands when its discount is worked out.
    const bool located = items.TextMatrix(row, I::HasLocation) == QLatin1String("1");
    if (!defaultProcess) {
        // The sequence-mode window gives nothing to an item above 2500 without a location.
        const bool discounted = standard || located || amount <= 2500;
        const Currency discount = discounted ? Currency(amount * 0.2) : Currency();
        items.SetTextMatrix(row, I::SlipDiscount, text::Format(discount, QStringLiteral("0.00")));
        return;
    }
    const QString prefix = TextOf(window.txtPatientName).left(2);
    // The standard window matches "PH" in any case, so "Ph" counts; the sequence-mode window needs
    // it in upper case.
    const bool pharmacy = standard ? prefix.toUpper() == QLatin1String("PH") : prefix == QLatin1String("PH");
    if (prefix == QLatin1String("OP") || pharmacy || prefix == QLatin1String("CS")) {
        // For the OP, PH and CS prefixes, the discount column is widened and both discount columns
        // get the assessment's manual discount, with three decimals in the standard window.
        items.SetColWidth(I::Discount, 900);
        const Currency manual = AssessmentAmount(rs, QStringLiteral("ManuDiscount"));
        const QString pattern = standard ? QStringLiteral("0.000") : QStringLiteral("0.00");
        items.SetTextMatrix(row, I::SlipDiscount, text::Format(manual, pattern));
        items.SetTextMatrix(row, I::Discount, text::Format(manual, pattern));
        return;
    }
    // Under the default process with any other prefix, only a located item gets a discount:
    // DiscountRate percent of the amount, rounded through its two-decimal text, so 12.5 on 1000
    // gives 125.00. An unlocated item's column is not written.
    if (located) {
        const double rate = AssessmentNumber(rs, QStringLiteral("DiscountRate")) / 100;
        const Currency discount = Currency::FromText(text::Format(rate * amount, QStringLiteral("0.00")));
        items.SetTextMatrix(row, I::SlipDiscount, text::Format(discount, QStringLiteral("0.00")));
    }
}

// One item row per result row from `row` on; the sums and the line's discount fields go into LoadedSlip.
void LoadItems(frmReceiptEntry &window, db::Recordset &rs, int row, const AssessmentRules &rules)
{
    // Works through the result rows from the current one to the end, and leaves the recordset at
    // its end. Each pass first sets the grid's row count to one past the row it writes.
    clsReceiptEntry &entry = window.Engine();
    const SiteSettingsRecord &site = entry.Workstation().SiteSettings;
    const bool defaultProcess = FollowsDefaultProcess(site);
    LoadedSlipRecord &slip = entry.LoadedSlip;
    ui::GridModel &items = entry.grdPentry;
    db::Connection &connection = SharedConnection();

    for (; !rs.EOF_(); rs.MoveNext(), ++row) {
        items.SetRows(row + 1);
        if (rules.orWindow)
            JoinDescription(slip.Description, rs);
        double quantity = AssessmentNumber(rs, QStringLiteral("Quantity"));
        // A quantity of 0, or a Null or non-number one, counts as 1.
        if (quantity == 0)
            quantity = 1;
        const double amount = AssessmentNumber(rs, QStringLiteral("Amount"));
        // WriteItemRow gets the shared connection and the slip's reference along with the quantity
        // and amount.
        WriteItemRow(items, row, rs, connection, slip.Reference, quantity, amount);
        items.SetTextMatrix(row, I::AssessID, rs.Text(QStringLiteral("AssessID")));
        items.SetTextMatrix(row, I::IDNum, rs.Text(QStringLiteral("IDNum")));
        items.SetTextMatrix(row, I::AssessUserID, rs.Text(QStringLiteral("AssessUserID")));
        if (rules.orWindow) {
            items.SetTextMatrix(row, I::CheckerID, rs.Text(QStringLiteral("CheckerID")));
            items.SetTextMatrix(row, I::CardNum, rs.Text(QStringLiteral("CardNum")));
            items.SetTextMatrix(row, I::CardTypeID, rs.Text(QStringLiteral("CardTypeID")));
            items.SetTextMatrix(row, I::CardDiscount, rs.Text(QStringLiteral("CardDiscount")));
            items.SetTextMatrix(row, I::CashPrice, rs.Text(QStringLiteral("CashPrice")));
        }

        // Loyalty flags.
        double loyaltyPart = 0;
        double doctorsPart = 0;
        if (rules.loyalty) {
            const QString points = rs.Text(QStringLiteral("WithLoyaltyPoints"));
            const QString doctorsPoints = rs.Text(QStringLiteral("WithLoyaltyPointsDr"));
            items.SetTextMatrix(row, I::WithLoyaltyPoints, points);
            items.SetTextMatrix(row, I::WithLoyaltyPointsDr, doctorsPoints);
            // A "Y" flag adds the item's whole amount to the patient's or the doctor's loyalty
            // part; any other text adds nothing.
            loyaltyPart = points == QLatin1String("Y") ? amount : 0;
            doctorsPart = doctorsPoints == QLatin1String("Y") ? amount : 0;
        }

        // VAT-exempt data and VAT deduction. The VAT-exempt medicines flag takes column 31 over the loyalty flag.
        if (rules.orWindow && site.ClientCode == QLatin1String("ZERKU"))
            items.SetTextMatrix(row, I::VatExempt,
                                rules.standard ? QStringLiteral("0") : rs.Text(QStringLiteral("VatExempt")));
        if (rules.standard && site.ActivateBIRVatExemptMeds == 1)
            items.SetTextMatrix(row, I::WithLoyaltyPoints, rs.Text(QStringLiteral("VatExemptMeds")));
        // Summed over the items onto the 0 that ResetLoadedSlip set for the standard window.
        if (rules.standard && site.ActivateCashierRegularVATDeduction == 1)
            slip.VatDeduction += AssessmentNumber(rs, QStringLiteral("VatDeduction"));

        // The item's discount.
        if (rules.orWindow) {
            ORWindowItemDiscount(window, rs, row, amount, rules.standard, defaultProcess);
        } else {
            // The manual-OR and temporary-receipt windows use the no-default-process rule of the
            // sequence-mode window. For example, an unlocated 2600 gives 0.00 and an unlocated
            // 2500 gives 500.00.
            const bool discounted = items.TextMatrix(row, I::HasLocation) == QLatin1String("1") || amount <= 2500;
            const Currency discount = discounted ? Currency(amount * 0.2) : Currency();
            items.SetTextMatrix(row, I::SlipDiscount, text::Format(discount, QStringLiteral("0.00")));
        }

        // Loyalty and package amounts: a package item sets both sums to its package amount.
        if (rules.loyalty) {
            // A package item replaces both sums with its PackageAmount and locks the class,
            // percent and total-discount boxes. Items after it that have no package code add onto
            // that amount.
            if (rs.Text(QStringLiteral("PackageCode")).isEmpty()) {
                slip.LoyaltyAmount += Currency(loyaltyPart);
                slip.LoyaltyAmountDr += Currency(doctorsPart);
            } else {
                slip.LoyaltyAmount = slip.LoyaltyAmountDr = AssessmentAmount(rs, QStringLiteral("PackageAmount"));
                SetEnabled(window.cboClass, false);
                SetEnabled(window.txtPercent, false);
                SetEnabled(window.txtTotalDiscount, false);
            }
        }

        // Running sums.
        slip.Amount += Currency(amount);
        if (rules.orWindow) {
            slip.ManuGross += AssessmentAmount(rs, QStringLiteral("ManuGross"));
            slip.ManuDiscount += AssessmentAmount(rs, QStringLiteral("ManuDiscount"));
        }

        // The line's discount fields: the last item's.
        if (rules.orWindow || rules.pharmacyFields) {
            // OR windows take the fields for PH or CS revenue, or for any revenue under the
            // default process; the manual-OR window takes them for PH alone. An item that does not
            // qualify clears fields that an earlier item set.
            const QString head = rs.Text(QStringLiteral("RevenueID")).left(2);
            const bool takes = rules.orWindow
                                   ? head == QLatin1String("PH") || head == QLatin1String("CS") || defaultProcess
                                   : head == QLatin1String("PH");
            if (takes) {
                slip.Discount = text::ToDouble(rs.Text(QStringLiteral("Discount")));
                slip.DiscountName = rs.Text(QStringLiteral("DiscountName"));
                slip.DiscountRate = text::ToDouble(rs.Text(QStringLiteral("DiscountRate")));
            } else {
                slip.Discount = 0;
                slip.DiscountName.clear();
                slip.DiscountRate = 0;
            }
        }

        // The assessment's discount type in cboClass.
        if (rules.orWindow) {
            // Looked up again on every item from the header's discount type; a name the list holds
            // is selected through SetClassText.
            const QString type = window.Slices().Totals->GetDiscountTypeName(window, slip.HeaderDiscountType);
            if (!type.isEmpty())
                SetClassText(window.cboClass, type);
            const bool empty = TextOf(window.cboClass).isEmpty();
            // A chosen discount type disables the class and percent boxes. With the list empty,
            // the standard window enables them, while the sequence-mode window leaves them as they
            // were.
            if (rules.standard || !empty) {
                SetEnabled(window.cboClass, empty);
                SetEnabled(window.txtPercent, empty);
            }
        }
    }
}

// False when the procedure returns no rows. LoadedSlip has already been reset by then, and the
// grids are untouched.
bool LoadAssessment(frmReceiptEntry &window, const QString &reference)
{
    clsReceiptEntry &entry = window.Engine();
    const SiteSettingsRecord &site = entry.Workstation().SiteSettings;
    const AssessmentRules rules = RulesOf(window, site.isLoyaltyCard);
    LoadedSlipRecord &slip = entry.LoadedSlip;

    ResetLoadedSlip(entry, rules);
    // Only OR windows under the default process use the _New procedure.
    const bool latest = rules.orWindow && FollowsDefaultProcess(site);
    const QString procedure = latest ? QStringLiteral("BILLING..spCash_LoadAssessment_New ")
                                     : QStringLiteral("BILLING..spCash_LoadAssessment ");
    db::Recordset rs =
        SharedConnection().OpenRecordset(procedure + db::SqlQuote(rules.orWindow ? text::Trim(reference) : reference));
    if (rs.RecordCount() < 1)
        return false;

    ui::GridModel &lines = entry.grdSlips;
    const int line = entry.CurrentLine;
    // Empty when CurrentLine lies outside the lines grid. In that case no former details are
    // removed unless the new reference is itself empty.
    const QString formerReference =
        line >= 1 && line < lines.Rows() ? lines.TextMatrix(line, ReceiptLineCol::Reference) : QString();
    slip.Reference = reference.toUpper();
    ReadHeader(window, rs, rules);

    // The former reference's details go only when the line moves to another reference. The new
    // reference's details are removed in every case, before its items are written again.
    if (formerReference != slip.Reference)
        RemoveSlipDetails(window, formerReference);
    RemoveSlipDetails(window, slip.Reference);

    // Taken after both removals, so the items start at the first row the removals left free.
    const int start = StartRow(entry.grdPentry);
    try {
        LoadItems(window, rs, start, rules);
    } catch (const db::DbError &) {
        // Nothing of an assessment that failed half-way stays behind: every row from the first item's on is the
        // load's own, the one it was writing included.
        ui::GridModel &items = entry.grdPentry;
        for (int row = start; row < items.Rows(); ++row)
            items.SetTextMatrix(row, I::SlipRef, slip.Reference);
        RemoveSlipDetails(window, slip.Reference);
        // The error reaches the caller after the cleanup; the header fields already copied into
        // LoadedSlip stay.
        throw;
    }
    return true;
}

} // namespace

bool LoadCashAssessment(frmReceiptEntry &window, const QString &reference)
{
    // The result is whatever ui::CheckPasses returns for the load.
    return ui::CheckPasses([&] { return LoadAssessment(window, reference); });
}

bool ConfirmManualChargeSlip(frmReceiptEntry &window)
{
    clsReceiptEntry &entry = window.Engine();
    const EntryWindowKind kind = window.Kind();
    const bool orWindow = entry.IsORWindow();
    // In OR windows the flag is cleared before the question, so a No answer leaves it false.
    if (orWindow)
        entry.IsManualChargeSlip = false;
    if (ui::MsgBox(QStringLiteral("Charge Slip not found on computer records. Is this a manual charge slip?"),
                   ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
        return false;

    // Only the standard window keeps its lines, and only for a number starting "MC". Any other OR
    // window resets its lines and totals on Yes.
    const bool keepsLines =
        kind == EntryWindowKind::Standard && TextOf(window.txtChargeSlip).left(2) == QLatin1String("MC");
    if (orWindow && !keepsLines)
        window.Slices().Payor->ResetLinesAndTotals(window);

    ui::GridModel &lines = entry.grdSlips;
    const int line = entry.CurrentLine;
    // With CurrentLine outside the grid, no line is written, but the two boxes are still enabled
    // and the flag is still set.
    if (line >= 1 && line < lines.Rows()) {
        lines.SetTextMatrix(line, ReceiptLineCol::Reference, TextOf(window.txtChargeSlip));
        for (int col :
             {ReceiptLineCol::SlipMark, ReceiptLineCol::CreditTrans, ReceiptLineCol::FromCharge, ReceiptLineCol::IDNum})
            lines.SetTextMatrix(line, col, QString());
    }
    SetEnabled(window.txtTransCode, true);
    SetEnabled(window.txtGrossAmount, true);
    if (orWindow)
        entry.IsManualChargeSlip = true;
    return true;
}

bool IsRevenueGroupD(frmReceiptEntry &window)
{
    // Windows that are not OR windows answer false without a query.
    if (!window.Engine().IsORWindow())
        return false;
    // True when the revenue code in txtTransCode has LGRP 'D'. The result passes through
    // ui::CheckPasses like the load.
    return ui::CheckPasses([&] {
        db::Recordset rs = SharedConnection().OpenRecordset(
            QStringLiteral("select 1 from BUILD_FILE..tbcorevenuecode where revenueid = ") +
            db::SqlQuote(TextOf(window.txtTransCode)) + QStringLiteral(" and LGRP = 'D'"));
        return rs.RecordCount() > 0;
    });
}

} // namespace slips
