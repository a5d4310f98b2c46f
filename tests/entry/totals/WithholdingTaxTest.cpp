#include "TotalsTest.h"

#include "entry/totals/modWithholdingTax.h"
#include "platform/ui/MessageScript.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace L = ReceiptLineCol;

namespace {

// The expected prompts are written as "text|icon|title" to match Shown: one message uses icon 48,
// the two bound checks use 16.
const char *const kInvalidTax = "Invalid entry for withholding tax.|48|Norvane";
const char *const kTaxOver100 = "Withholding tax must not be greater than 100!|16|Norvane";
const char *const kOverGross = "Withholding tax must not be greater than Gross Amount!|16|Norvane";

// `gross` and `discount` are the texts typed into the total boxes, `typed` is the tax entered, and
// `recomputed` says whether the total box no longer reads "old" after validation.
struct WTaxCase
{
    const char *note;
    EntryWindowKind kind;
    const char *paymentCode;
    const char *client;
    const char *transCode;
    const char *reference;
    const char *gross;
    const char *discount;
    const char *typed;
    const char *message; // null: accepted
    bool recomputed;
    qint16 wtDeductions = 0; // ActivateCashierWTDeductions
};

// A reference starting "MD", even with a leading space, is held to 100, while an LB line passes
// 150. Every line is held to its gross less its discount: with gross 1000 and discount 900 the
// bound is 100, so 150 is refused and 100 passes. A doctor's line of 80.00 refuses 100. Blank
// input is accepted and recomputes only where the total counts the tax.
const WTaxCase kCases[] = {
    // A cleared tax that the total deducted: the total follows.
    {"blanks pass", EntryWindowKind::Standard, "CO", "", "", "LB1", "1000", "", "   ", nullptr, true},
    {"blanks pass, no tax counted", EntryWindowKind::Standard, "IN", "", "", "LB1", "1000", "", "   ", nullptr, false},
    {"not a number", EntryWindowKind::Standard, "CO", "", "", "LB1", "1000", "", "12a", kInvalidTax, false},
    {"a doctor's line over 100", EntryWindowKind::Standard, "CO", "", "", " MD0001", "1000", "", "150", kTaxOver100,
     false},
    {"another line over 100", EntryWindowKind::Standard, "CO", "", "", "LB1", "1,000.00", "", "150", nullptr, true},
    {"a doctor's line over its gross", EntryWindowKind::Standard, "CO", "", "", "MD0001", "80.00", "", "100",
     kOverGross, false},
    {"the gross less the discount", EntryWindowKind::Standard, "CO", "", "", "LB1", "1000", "900", "150", kOverGross,
     false},
    {"equal to the bound", EntryWindowKind::Standard, "CO", "", "", "LB1", "1000", "900", "100", nullptr, true},
    {"standard, in-patient: no recompute", EntryWindowKind::Standard, "IN", "", "", "LB1", "1000", "", "10", nullptr,
     false},
    {"standard, cash", EntryWindowKind::Standard, "CA", "", "", "LB1", "1000", "", "10", nullptr, true},
    // Where the switch makes the total deduct the tax, the total follows it under every payment code but those of
    // one amount.
    {"standard, in-patient under the switch", EntryWindowKind::Standard, "IN", "", "", "LB1", "1000", "", "10", nullptr,
     true, 1},
    {"standard, a lump sum of one amount under the switch", EntryWindowKind::Standard, "LUMP SUM", "", "", "LB1",
     "1000", "", "10", nullptr, false, 1},
    {"sequence, cash", EntryWindowKind::SequenceMode, "CA", "", "CR", "LB1", "1000", "", "10", nullptr, false},
    {"sequence, FOTB under CR", EntryWindowKind::SequenceMode, "CA", "FOTB", " CR ", "LB1", "1000", "", "10", nullptr,
     true},
    {"manual, cash", EntryWindowKind::Manual, "CASH", "", "", "LB1", "1000", "", "10", nullptr, false},
    {"manual, company", EntryWindowKind::Manual, "COMPANY", "", "", "LB1", "1000", "", "10", nullptr, true},
};

} // namespace

TEST_F(TotalsTest, WithholdingTaxIsCheckedAndRecomputedByTheWindowsPaymentCodesAndWhereverTheTotalDeductsIt)
{
    for (const WTaxCase &c : kCases) {
        SCOPED_TRACE(c.note);
        Site().ClientCode = QString::fromUtf8(c.client);
        // The client code and the switch are set before Open, so each window is built under that
        // case's site settings.
        Site().ActivateCashierWTDeductions = c.wtDeductions;
        auto window = Open(c.kind, QString::fromUtf8(c.paymentCode));
        SetLine(*window, 1, {{L::Reference, "LB1"}, {L::GrossAmount, "1,000.00"}});
        window->txtChargeSlip->setText(QString::fromUtf8(c.reference));
        window->txtTransCode->setText(QString::fromUtf8(c.transCode));
        window->txtGrossAmount->setText(QString::fromUtf8(c.gross));
        window->txtTotalDiscount->setText(QString::fromUtf8(c.discount));
        // A recomputed total replaces this marker, so comparing against "old" shows whether the
        // totals ran.
        window->txtTotalAmount->setText("old");
        window->txtWTax->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(LineCell(*window, 1, L::WTax), QString::fromUtf8(c.typed)); // as typed, refused or not

        ui::MessageScript script;
        // An OK answer is scripted only where a message is expected.
        if (c.message)
            script.Answer(ui::vbOK);
        bool cancel = false;
        // The validator sets `cancel` to true when it refuses the entry.
        totals::txtWTax_Validate(*window, cancel);
        EXPECT_EQ(cancel, c.message != nullptr);
        EXPECT_EQ(Shown(script), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        EXPECT_EQ(window->txtTotalAmount->text() != QLatin1String("old"), c.recomputed);
    }
}

TEST_F(TotalsTest, RefusedWithholdingTaxKeepsTheFocus)
{
    auto window = Open(EntryWindowKind::Standard, "CO");
    // The box is enabled because a disabled widget cannot take the focus.
    window->txtWTax->setEnabled(true);
    window->txtWTax->setFocus();
    // Processing the events delivers the focus change before the text is typed.
    QApplication::processEvents();
    window->txtWTax->setText("abc");
    ui::MessageScript script;
    // Moving the focus away makes the validator refuse "abc" and show this expected message. The
    // cancelled validation keeps the focus in txtWTax.
    script.Expect("Invalid entry for withholding tax.");
    window->txtGrossAmount->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window->txtWTax);
}
