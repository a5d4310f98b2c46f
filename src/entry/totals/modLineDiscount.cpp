/*
 * Computes the current line's discount. ComputeLineDiscount builds a Context from the site
 * settings, the window's boxes and the loaded slip. A manual line takes its percent of its gross.
 * A slip line walks its own item rows in grdPentry, where the window kind and the discount code
 * choose StandardGeneral, SequenceGeneral, Eligibility, ManualItem or TemporaryItem. Each item's
 * result is written to its Discount cell, and to its SlipDiscount cell for the eligibility codes,
 * then summed. The senior-exclusion, MDRP and VAT-revenue checks are single-row look-ups through
 * SharedLookUp.
 */
#include "entry/totals/modLineDiscount.h"

#include "entry/totals/TotalsContext.h"
#include "main/WorkstationState.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/LastResort.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <optional>
#include <stdexcept>

namespace totals {

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

using text::Currency;

// The first row of a look-up; nothing when it returns none or fails (the failure is shown).
std::optional<db::Recordset> LookUp(db::Connection &connection, const QString &sql)
{
    std::optional<db::Recordset> found;
    ui::Attempt([&] {
        db::Recordset rs = connection.OpenRecordset(sql);
        // Only the first row is kept, moved into the result.
        if (!rs.EOF_())
            found = std::move(rs);
    });
    return found;
}

std::optional<db::Recordset> SharedLookUp(const QString &sql)
{
    std::optional<db::Recordset> found;
    // The outer Attempt also covers obtaining the shared connection.
    ui::Attempt([&] { found = LookUp(SharedConnection(), sql); });
    return found;
}

bool FieldOn(const db::Recordset &rs, const QString &name)
{
    // A null field converts to 0 and so reads as off.
    return rs.Value(name).toDouble() != 0;
}

// The percent of a line: a number in the OR windows, a 16-bit whole number (halves to even) in the others; 0
// when the text is not numeric or out of range.
double LinePercent(frmReceiptEntry &window, const QString &text)
{
    if (!text::IsNumeric(text))
        return 0;
    const double value = text::ToDouble(text);
    if (window.Engine().IsORWindow())
        return value;
    try {
        // Example in a non-OR window: "12.5" gives 12 and "13.5" gives 14.
        return text::CInt(value);
    } catch (const std::overflow_error &) {
        return 0;
    }
}

struct Item
{
    // A view of one grdPentry row; it holds a reference to the grid, so it must not outlive it.
    ui::GridModel &grid;
    int row;
    QString Get(int col) const { return grid.TextMatrix(row, col); }
    void Set(int col, const Currency &value) const
    {
        grid.SetTextMatrix(row, col, text::Format(value, QStringLiteral("0.00")));
    }
    QString Revenue() const { return Get(I::RevenueID); }
    bool IsFee() const { return Revenue() == QLatin1String("MD"); }
    double Gross() const { return text::ToDouble(Get(I::GrossAmount)); }
    double SlipDiscount() const { return text::ToDouble(Get(I::SlipDiscount)); }
    Currency SlipDiscountRounded() const { return Currency(SlipDiscount()).rounded(2); }
    // Val makes a non-numeric quantity count 0, so the cost is then 0.
    double Cost() const { return text::ToDouble(Get(I::UnitCost)) * text::Val(Get(I::Quantity)); }
};

// What every item computation reads of the window.
struct Context
{
    frmReceiptEntry &window;
    const SiteSettingsRecord &site;
    double rate = 0;         // R: the percent times 0.01
    bool readersFee = false; // the readers'-fee rule
    bool vatClass = false;   // the VAT-deduction class of cboClass
    double assessmentVat = 0;
    QString boxPrefix;
    QString slipPrefix;
    bool defaultProcess = false;

    // The assessment VAT is deducted only for the VAT-deduction class, and is 0 outside the
    // standard window.
    double V() const { return vatClass ? assessmentVat : 0; }
    bool Client(const char *code) const { return site.ClientCode == QLatin1String(code); }
};

// The tests run in order and the first that holds decides the item's discount.
Currency StandardGeneral(const Context &c, const Item &item)
{
    if (item.IsFee())
        return c.readersFee ? ThroughFixed(c.rate * item.Gross()) : Currency();
    if (c.boxPrefix == QLatin1String("PH") ||
        (c.boxPrefix == QLatin1String("CS") && c.site.ActivateCashierRegularVATDeduction == 1))
        return ThroughFixed(Currency(c.rate * (item.Gross() - c.V())).rounded(2).toDouble());
    if ((c.slipPrefix == QLatin1String("PH") && (c.Client("GANP") || c.defaultProcess)) ||
        c.slipPrefix == QLatin1String("CS") || (c.Client("GANP") && c.defaultProcess))
        return item.SlipDiscountRounded();
    if (c.site.ActivateCashierItemizedDisc == 1) {
        // The item's own rate, written by the type selection; a cell without a number counts 0.
        const double itemRate = text::Val(item.Get(I::WithLoyaltyPointsDr));
        return ThroughFixed(itemRate * 0.01 * (item.Gross() - c.V()));
    }
    return ThroughFixed(c.rate * (item.Gross() - c.V()));
}

Currency SequenceGeneral(const Context &c, const Item &item)
{
    if (item.IsFee())
        return c.Client("FOTB") ? ThroughFixed(c.rate * item.Gross()) : Currency();
    if (c.boxPrefix == QLatin1String("PH"))
        return ThroughFixed(c.rate * item.Gross());
    if ((c.slipPrefix == QLatin1String("CS") && c.Client("GANP") && c.defaultProcess) ||
        (c.slipPrefix == QLatin1String("PH") && (c.Client("GANP") || c.defaultProcess)))
        return item.SlipDiscountRounded();
    return ThroughFixed(c.rate * item.Gross());
}

Currency Eligibility(const Context &c, const Item &item)
{
    const bool standard = c.window.Kind() == EntryWindowKind::Standard;
    // The test on professional fees: the readers'-fee rule, in the sequence-mode window client FOTB.
    const bool feeAllowed = standard ? c.readersFee : c.Client("FOTB");
    // d is the slip's own discount, or 0 for a fee the fee test refuses.
    Currency d = (!item.IsFee() || feeAllowed) ? item.SlipDiscountRounded() : Currency();
    // A CS slip outside the default process keeps its slip discount unchanged.
    if (c.slipPrefix == QLatin1String("CS") && !c.defaultProcess)
        return d;
    if (IsExcludedFromSeniorDiscount(c.window, item.Revenue(), item.Get(I::ItemID))) {
        // An excluded item gets its cost at the rate only in the standard window under the
        // readers'-fee rule, rounded to cents; otherwise 0.
        if (standard && c.readersFee)
            return Currency(item.Cost() * c.rate).rounded(2);
        return Currency();
    }
    // A nonzero slip discount is kept as it stands, which includes one this function wrote on an
    // earlier run.
    if (item.SlipDiscount() != 0)
        return d;
    if (!standard) {
        if (item.IsFee() && !feeAllowed)
            return Currency();
        return Currency(c.rate * item.Cost());
    }
    if (!item.IsFee()) {
        // Example: rate 0.2, cost 560 and a WithLoyaltyPoints cell of 60 in the VAT class give
        // 100.
        const double w = c.vatClass ? text::Val(item.Get(I::WithLoyaltyPoints)) : 0;
        return Currency(c.rate * (item.Cost() - w));
    }
    return c.readersFee ? Currency(c.rate * (item.Cost() - c.V())) : Currency();
}

// The manual-OR window's discount of a pharmacy item: its discount in the cash assessment of txtChargeSlip.
Currency AssessedDiscount(frmReceiptEntry &window, const Item &item)
{
    const QString sql = QStringLiteral("Select Discount from billing..tbcashassessment where refnum = ") +
                        db::SqlQuote(entry::TextOf(window.txtChargeSlip)) + QStringLiteral(" and ItemID = ") +
                        db::SqlQuote(item.Get(I::ItemID));
    // Reads through the current user's connection, not the shared one; a missing row or a failure
    // leaves 0.
    db::ConnectionPtr connection = CurrentUserConnection();
    Currency discount;
    ui::Attempt([&] {
        if (const auto rs = LookUp(db::RequireConnection(connection), sql))
            discount = Currency(rs->Value(QStringLiteral("Discount")).toDouble());
    });
    return discount;
}

Currency ManualItem(frmReceiptEntry &window, const Context &c, const QString &discCode, const Item &item)
{
    // A CF line keeps its slip discounts except on fees, which get 0.
    if (discCode == QLatin1String("CF"))
        return item.IsFee() ? Currency() : item.SlipDiscountRounded();
    if (item.IsFee())
        return Currency();
    if (c.boxPrefix == QLatin1String("PH"))
        return AssessedDiscount(window, item);
    return ThroughFixed(c.rate * item.Gross());
}

Currency TemporaryItem(const Context &c, const QString &discCode, const Item &item)
{
    // A "CF" line's items keep their slip's discount.
    if (discCode == QLatin1String("CF"))
        return item.SlipDiscountRounded();
    if (item.IsFee())
        return c.Client("FOTB") ? Currency(c.rate * item.Gross()).rounded(2) : Currency();
    return Currency(c.rate * item.Gross()).rounded(2);
}

} // namespace

Currency ComputeLineDiscount(frmReceiptEntry &window, const QString &discCode, qint16 row)
{
    clsReceiptEntry &engine = window.Engine();
    const SiteSettingsRecord &site = Site(window);
    const EntryWindowKind kind = window.Kind();
    const Line line(window, row);

    // Everything starts neutral; the steps below fill in each field from the window and the site.
    Context c{window, site, 0, false, false, 0, QString(), QString(), false};
    c.rate = LinePercent(window, line.Get(L::DiscPercent)) * 0.01;
    // The rule needs payment code CA, the site flag and a checked chkIncludePF; a missing checkbox
    // leaves it off.
    c.readersFee = PaymentCodeIs(window, "CA") && site.ActivateCashierPFDiscount == 1 && window.chkIncludePF &&
                   window.chkIncludePF->isChecked();
    const QString type = entry::TextOf(window.cboClass);
    c.vatClass = site.ActivateCashierRegularVATDeduction == 1 &&
                 (type.startsWith(QLatin1String("PW")) || type.startsWith(QLatin1String("CF")));
    c.assessmentVat = kind == EntryWindowKind::Standard ? engine.LoadedSlip.VatDeduction : 0;
    c.boxPrefix = entry::TextOf(window.txtChargeSlip).left(2);
    c.slipPrefix = engine.LoadedSlip.Reference.left(2);
    c.defaultProcess = site.DefaultProcessAllowed();

    Currency sum;
    // A line without the slip mark is manual. Example: 10 percent of a gross of 1500 gives 150; a
    // non-numeric gross gives 0.
    if (line.Exists() && line.Get(L::SlipMark) != QLatin1String("*")) {
        const Currency amount =
            text::IsNumeric(line.Get(L::GrossAmount)) ? Amount(line.Get(L::GrossAmount)) : Currency();
        sum = Currency(c.rate * amount.toDouble());
    } else if (line.Exists()) {
        const QString reference = line.Reference();
        // Only SD, CF and PW in the standard window, and SD and CF in the sequence-mode window,
        // take the eligibility rules; the manual-OR and temporary windows never do.
        bool eligibility = false;
        if (kind == EntryWindowKind::Standard)
            eligibility =
                discCode == QLatin1String("SD") || discCode == QLatin1String("CF") || discCode == QLatin1String("PW");
        else if (kind == EntryWindowKind::SequenceMode)
            eligibility = discCode == QLatin1String("SD") || discCode == QLatin1String("CF");
        ui::GridModel &items = engine.grdPentry;
        for (int r = 1; r < items.Rows(); ++r) {
            const Item item{items, r};
            // Item rows of other lines belong to their own lines' discounts.
            if (item.Get(I::SlipRef) != reference)
                continue;
            Currency d;
            switch (kind) {
            case EntryWindowKind::Standard: d = eligibility ? Eligibility(c, item) : StandardGeneral(c, item); break;
            case EntryWindowKind::SequenceMode:
                d = eligibility ? Eligibility(c, item) : SequenceGeneral(c, item);
                break;
            case EntryWindowKind::Manual: d = ManualItem(window, c, discCode, item); break;
            case EntryWindowKind::Temporary: d = TemporaryItem(c, discCode, item); break;
            }
            item.Set(I::Discount, d);
            // Only eligibility codes overwrite SlipDiscount, so their next computation finds it at
            // the slip-discount check in Eligibility.
            if (eligibility)
                item.Set(I::SlipDiscount, d);
            sum += d;
        }
    }

    // In the OR windows, clients TLW, WUNOL and GANP, or the default process, keep the unrounded
    // sum.
    const bool unrounded =
        window.Engine().IsORWindow() && (c.Client("TLW") || c.Client("WUNOL") || c.Client("GANP") || c.defaultProcess);
    // The standard window also refreshes the VAT box and locks txtTotalDiscount on every
    // computation.
    if (kind == EntryWindowKind::Standard) {
        entry::SetTextOf(window.txtVatEntry,
                         text::Format(Currency(engine.LoadedSlip.VatDeduction).rounded(2), QStringLiteral("0.00")));
        entry::SetEnabled(window.txtTotalDiscount, false);
    }
    return unrounded ? sum : sum.rounded(2);
}

bool IsExcludedFromSeniorDiscount(frmReceiptEntry &window, const QString &revenueID, const QString &itemID)
{
    const bool inventory = revenueID == QLatin1String("CS") || revenueID == QLatin1String("PH");
    // Outside CS and PH, an item is excluded when its exam-listing row has Senior 0; no row or a
    // failed query means not excluded.
    if (!inventory) {
        const auto rs = SharedLookUp(
            QStringLiteral("select isnull(Senior,0)Senior from Billing..tbbillexamlisting where revenueid = ") +
            db::SqlQuote(revenueID) + QStringLiteral(" and itemid = ") + db::SqlQuote(itemID));
        return rs && !FieldOn(*rs, QStringLiteral("Senior"));
    }
    const auto rs = SharedLookUp(QStringLiteral("Select isnull(isSeniorDiscounted,0) Senior,isnull(isMDRP,0) "
                                                "isMDRP,isnull(fixedprice,0)fixedprice from Inventory..tbInvmaster "
                                                "where itemid = ") +
                                 db::SqlQuote(itemID));
    // An inventory item without a master row is not excluded.
    if (!rs)
        return false;
    const bool senior = FieldOn(*rs, QStringLiteral("Senior"));
    const bool mdrp = FieldOn(*rs, QStringLiteral("isMDRP"));
    const SiteSettingsRecord &site = Site(window);
    // CS items, or a site without the MDRP flag, are excluded only when not senior-discounted.
    if (revenueID == QLatin1String("CS") || !site.isAllowMDRPSeniorNoDiscount)
        return !senior;
    if (site.ClientCode != QLatin1String("QAV"))
        return !senior || mdrp;
    // Client QAV also excludes fixed-price items.
    return !senior || FieldOn(*rs, QStringLiteral("fixedprice")) || mdrp;
}

bool IsMDRPItem(frmReceiptEntry &, const QString &revenueID, const QString &itemID)
{
    if (revenueID != QLatin1String("PH"))
        return false;
    const auto rs =
        SharedLookUp(QStringLiteral("Select isnull(isMDRP,0) isMDRP from Inventory..tbInvmaster where itemid = ") +
                     db::SqlQuote(itemID));
    return rs && FieldOn(*rs, QStringLiteral("isMDRP"));
}

bool IsVatRevenue(frmReceiptEntry &, const QString &revenueID)
{
    // Any matching row with isVAT 1 makes the revenue a VAT revenue.
    return SharedLookUp(QStringLiteral("Select * from Build_file..tbcoRevenueCode where RevenueID = ") +
                        db::SqlQuote(revenueID) + QStringLiteral(" and isVAT = 1"))
        .has_value();
}

void PaintMDRPItems(frmReceiptEntry &window)
{
    ui::GridModel &items = window.Engine().grdPentry;
    // One look-up per row. Only the RevenueID cell of an MDRP item is styled, and other rows are
    // not reset.
    for (int r = 1; r < items.Rows(); ++r) {
        if (!IsMDRPItem(window, items.TextMatrix(r, I::RevenueID), items.TextMatrix(r, I::ItemID)))
            continue;
        items.SetCellBackColor(r, I::RevenueID, QColor(0xFF, 0xFF, 0xFF));
        items.SetCellForeColor(r, I::RevenueID, QColor(0xFF, 0x00, 0xFF));
        items.SetCellFontBold(r, I::RevenueID, true);
    }
}

} // namespace totals
