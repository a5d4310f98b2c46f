/*
 * Fills and drives the discount-type list cboClass and turns a chosen type into the current line's
 * discount code, percent and discount. LoadDiscountTypes refills the list with its signals blocked
 * and stores the shown index in a dynamic property. cboClass_Click compares against that property,
 * so it acts only when the list had a shown entry before and has one now. A real choice goes to
 * ORWindowSelection in the OR windows, which proposes per-item rates through ProposeRates, or to
 * ClassificationSelection elsewhere. Both end in ApplyTotalDiscountEntry, which stores the typed
 * discount and recomputes the totals. Every look-up runs inside ui::Attempt, so a failed query
 * leaves its default value.
 */
#include "entry/totals/modDiscountType.h"

#include "entry/totals/TotalsContext.h"
#include "entry/totals/modDiscountEntry.h"
#include "entry/totals/modLineDiscount.h"
#include "entry/totals/modTotals.h"
#include "main/WorkstationState.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Conversions.h"
#include "platform/text/Format.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/MsgBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace totals {

namespace {

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;

// The entry the list showed when its Click last ran: a change away from "no entry" is the list being filled
// (Qt chooses the first entry as the first one is added), which raises no Click.
const char kShownIndex[] = "norvaneTotalsShownIndex";

// Gives -1 while the property was never set, so a Click on a list that LoadDiscountTypes never
// filled is ignored once.
int ShownIndex(const QComboBox *list)
{
    const QVariant shown = list->property(kShownIndex);
    return shown.isValid() ? shown.toInt() : -1;
}

// The rate look-up of one item row; the sequence-mode window reads item-level rates only.
QString RateQuery(const frmReceiptEntry &window, const QString &code, const QString &revenue, const QString &item)
{
    // The first branch joins the rates to the exam listing by revenue and narrows them to one
    // discount type, revenue and item. The sequence-mode window stops here.
    QString sql = QStringLiteral("Select Rate,SpecialRate,y.IsSpecial as IsSpecial,isnull(OPRate,0) as OPRate from "
                                 "Build_File..tbcoDiscountRates z") +
                  QStringLiteral(" left join Billing..tbBillExamlisting y") +
                  QStringLiteral(" on z.RevenueID = y.revenueid where z.DiscountType = ") + db::SqlQuote(code) +
                  QStringLiteral(" and  z.revenueid = ") + db::SqlQuote(revenue) + QStringLiteral(" and y.ItemID = ") +
                  db::SqlQuote(item);
    if (window.Kind() == EntryWindowKind::SequenceMode)
        return sql;
    // The quoted revenue is compared as a literal, so the joined branch yields nothing for revenue
    // CS. The UNION ALL branch reads CS and PH rates without the join and with IsSpecial 0.
    sql += QStringLiteral(" and ") + db::SqlQuote(revenue) + QStringLiteral(" not in ('CS')") +
           QStringLiteral(" UNION ALL ") +
           QStringLiteral("Select Rate,SpecialRate,0 as IsSpecial,isnull(OPRate,0) as OPRate from "
                          "Build_File..tbcoDiscountRates z") +
           QStringLiteral(" where z.DiscountType = ") + db::SqlQuote(code) + QStringLiteral(" and  z.revenueid = ") +
           db::SqlQuote(revenue) + QStringLiteral(" and z.revenueID in ('CS','PH')");
    return sql;
}

// Step 3 of the OR windows' selection: the rate of every item row, the last found proposed in txtPercent; the
// standard window keeps each item's rate in its WithLoyaltyPointsDr cell.
void ProposeRates(frmReceiptEntry &window, const QString &code)
{
    ui::GridModel &items = window.Engine().grdPentry;
    const bool standard = IsStandard(window);
    // Walks from row 1, as the other grid walks here do.
    for (int r = 1; r < items.Rows(); ++r) {
        const QString revenue = items.TextMatrix(r, I::RevenueID);
        // The laid-out grid's blank row holds no item: a receipt without items looks nothing up.
        if (revenue.isEmpty() && items.TextMatrix(r, I::ItemID).isEmpty())
            continue;
        // A special item's rate is its special rate; an item without a rate row has none (0).
        double itemRate = 0;
        // A failed or empty look-up leaves itemRate at 0 and txtPercent untouched for this row.
        ui::Attempt([&] {
            db::Recordset rs =
                SharedConnection().OpenRecordset(RateQuery(window, code, revenue, items.TextMatrix(r, I::ItemID)));
            if (!rs.EOF_()) {
                const double rate = rs.Value(QStringLiteral("Rate")).toDouble();
                const double opRate = rs.Value(QStringLiteral("OPRate")).toDouble();
                if (rs.Value(QStringLiteral("IsSpecial")).toDouble() == 1) {
                    itemRate = rs.Value(QStringLiteral("SpecialRate")).toDouble();
                    // txtPercent is overwritten on every row whose rate is found, so the last such
                    // row's rate is the one proposed.
                    entry::SetTextOf(window.txtPercent, text::CStr(itemRate));
                } else {
                    const QString idNum = GetAssessmentIDNum(window, entry::TrimmedText(window.txtChargeSlip));
                    // Rate when the charge slip's assessment IDNum is numeric or OPRate is 0,
                    // otherwise OPRate. Example: Rate 20, OPRate 5, IDNum "A12" gives 5.
                    itemRate = text::IsNumeric(idNum) || opRate == 0 ? rate : opRate;
                    entry::SetTextOf(window.txtPercent, text::CStr(itemRate));
                }
            }
        });
        // Written even when 0, so a row without a rate row counts 0 in StandardGeneral's itemized
        // path.
        if (standard)
            items.SetTextMatrix(r, I::WithLoyaltyPointsDr, text::CStr(itemRate));
    }
}

void ORWindowSelection(frmReceiptEntry &window)
{
    const SiteSettingsRecord &site = Site(window);
    const QString type = entry::TextOf(window.cboClass);
    const QString code = type.left(2);
    // Index 0 is the empty first entry, so it counts as no choice.
    const bool chosen = window.cboClass->currentIndex() > 0;
    const bool registered = RegisteredCashPayer(window);
    entry::SetEnabled(window.txtTotalDiscount, chosen);
    // Rates are proposed first, so the TLW/SD override of 20 below replaces them.
    ProposeRates(window, code);
    if (site.ClientCode == QLatin1String("TLW") && code == QLatin1String("SD"))
        entry::SetTextOf(window.txtPercent, QStringLiteral("20"));

    const Line line = CurrentLineOf(window);
    // A registered cash payer's line keeps its code; that payer's discount lives in the item rows
    // instead.
    if (!registered)
        line.Set(L::DiscCode, code);
    // Recomputes when a type is chosen or the percent box holds a number, so choosing the empty
    // entry with an empty box leaves the discount alone.
    const bool recomputed = chosen || text::IsNumeric(entry::TextOf(window.txtPercent));
    if (registered) {
        // The entry's discount is its item's: the type's percent of the entry's gross.
        if (recomputed && ApplyRegisteredEntryDiscount(window, text::ToDouble(entry::TextOf(window.txtPercent))))
            ComputeTotals(window, window.Engine().CurrentLine);
    } else if (line.Exists() && recomputed) {
        // ComputeLineDiscount reads the DiscCode set just above, so this order matters.
        line.Set(L::DiscAmount,
                 text::FormatNumber(ComputeLineDiscount(window, line.Get(L::DiscCode), qint16(line.Row()))));
        entry::SetTextOf(window.txtTotalDiscount, line.Get(L::DiscAmount));
    }
    if (!registered)
        line.Set(L::MSS, type);
    if (IsStandard(window)) {
        const bool exempt = entry::TextOf(window.txtChargeSlip).startsWith(QLatin1String("PH")) &&
                            (code == QLatin1String("CF") || code == QLatin1String("PW")) &&
                            site.ActivateBIRVatExemptMeds == 1;
        Line(window, 1).Set(L::VatExempt, exempt ? QStringLiteral("0") : QStringLiteral("0.00"));
    }
    // The result is ignored; the call stores the shown discount and recomputes the totals.
    ApplyTotalDiscountEntry(window);
}

void ClassificationSelection(frmReceiptEntry &window)
{
    const QString type = entry::TextOf(window.cboClass);
    const QString code = type.left(2);
    const bool chosen = window.cboClass->currentIndex() > 0;
    if (IsTemporary(window)) {
        entry::SetEnabled(window.txtTotalDiscount, chosen);
        if (code == QLatin1String("CF"))
            entry::SetTextOf(window.txtPercent, QStringLiteral("20"));
    }
    const Line line = CurrentLineOf(window);
    line.Set(L::DiscCode, code);
    if (line.Exists()) {
        // With the empty entry chosen, the discount follows the percent box only when it holds a
        // number.
        if (!chosen) {
            if (text::IsNumeric(entry::TextOf(window.txtPercent))) {
                line.Set(L::DiscAmount,
                         text::FormatNumber(ComputeLineDiscount(window, line.Get(L::DiscCode), qint16(line.Row()))));
                entry::SetTextOf(window.txtTotalDiscount, line.Get(L::DiscAmount));
            }
        } else {
            // A chosen type passes its whole text, which ApplyClassificationDiscount classifies.
            line.Set(L::DiscAmount, text::FormatNumber(ApplyClassificationDiscount(window, type, qint16(line.Row()))));
            entry::SetTextOf(window.txtTotalDiscount, line.Get(L::DiscAmount));
        }
    }
    line.Set(L::MSS, type);
    ApplyTotalDiscountEntry(window);
}

} // namespace

void LoadDiscountTypes(frmReceiptEntry &window)
{
    QComboBox *list = window.cboClass;
    QStringList entries;
    // A failed load still leaves one empty entry, so the list is never left empty.
    if (!ui::Attempt([&] { entries = window.Engine().DiscountTypeItems(); }))
        entries = QStringList{QString()};
    {
        // Blocks the list's signals only for clear and addItems, so filling raises no Click.
        const QSignalBlocker noClick(list);
        list->clear();
        list->addItems(entries);
    }
    // Stores the index the fill left shown (-1 for an empty list), so the next Click compares
    // against it.
    list->setProperty(kShownIndex, list->currentIndex());
    list->setEnabled(true);
}

void SelectClassByCode(frmReceiptEntry &window, const QString &text)
{
    QComboBox *list = window.cboClass;
    const bool byCode = window.Engine().IsORWindow();
    for (int i = 0; i < list->count(); ++i) {
        const QString entryText = list->itemText(i);
        // The OR windows compare only the two-letter code, so "SD" matches any entry starting
        // "SD"; the first match wins.
        if (byCode ? entryText.left(2) == text.left(2) : entryText == text) {
            // Changing the index from code raises Click, as the cashier's own choice would.
            list->setCurrentIndex(i);
            return;
        }
    }
}

QString GetDiscountTypeName(frmReceiptEntry &window, const QString &revenueCode)
{
    QString &name = window.Engine().DiscountTypeName;
    // Cleared first, so a missing row or a failed query returns empty and leaves the engine field
    // empty as well.
    name.clear();
    ui::Attempt([&] {
        db::Recordset rs =
            SharedConnection().OpenRecordset(QStringLiteral("Select RevenueID + '-' + ItemName as DiscountType") +
                                             QStringLiteral(" from BUILD_FILE..tbcorevenuecode") +
                                             QStringLiteral(" where RevenueID = ") + db::SqlQuote(revenueCode));
        if (!rs.EOF_())
            name = rs.Text(QStringLiteral("DiscountType"));
    });
    return name;
}

QString GetAssessmentIDNum(frmReceiptEntry &, const QString &reference)
{
    QString idNum;
    ui::Attempt([&] {
        db::Recordset rs = SharedConnection().OpenRecordset(
            QStringLiteral("Select *") + QStringLiteral(" from Billing..tbCashAssessment") +
            QStringLiteral(" where RefNum = ") + db::SqlQuote(reference));
        // Only the first matching row's IDNum is read.
        if (!rs.EOF_())
            idNum = rs.Text(QStringLiteral("IDNum"));
    });
    return idNum;
}

void cboClass_Click(frmReceiptEntry &window)
{
    QComboBox *list = window.cboClass;
    const int shown = ShownIndex(list);
    // Records the new index before any return, so each Click compares against the previous one.
    list->setProperty(kShownIndex, list->currentIndex());
    // Skips a list without a choice and a first change away from "no entry".
    if (list->currentIndex() < 0 || shown < 0)
        return;
    if (window.Engine().IsORWindow())
        ORWindowSelection(window);
    else
        ClassificationSelection(window);
}

void cboClass_KeyPress(frmReceiptEntry &window, int &keyAscii)
{
    if (keyAscii != ui::vbKeyReturn)
        return;
    cboClass_Click(window);
    const bool chosen = window.cboClass->currentIndex() > 0;
    entry::SetEnabled(window.txtPercent, chosen);
    // The temporary-receipt window enables txtTotalDiscount in ClassificationSelection and takes
    // no further Enter handling.
    if (IsTemporary(window))
        return;
    entry::SetEnabled(window.txtTotalDiscount, chosen);
    if (!window.Engine().IsORWindow() || !chosen)
        return;
    // A CF type proposes 20, overriding the rate the selection just proposed, before the focus
    // moves to the percent box.
    if (entry::TextOf(window.cboClass).left(2) == QLatin1String("CF"))
        entry::SetTextOf(window.txtPercent, QStringLiteral("20"));
    entry::SetFocusTo(window.txtPercent);
}

} // namespace totals
