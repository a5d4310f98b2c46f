/*
 * Tests the professional-fee paths of the receipt window: the arithmetic of ComputeDoctorsShare,
 * EnterDoctorsFees and EnterProfessionalFees, and AdvanceToNextLine. The two Enter functions show
 * the frmPF dialog and turn each fee it keeps into a receipt line. ScriptFeeDialog drives that
 * modal dialog either by writing the kept fees to WorkstationState's PFLines, marking it Valid and
 * accepting, or by rejecting it. Fee builds one PFLine with its amounts parsed as Currency, and
 * the resulting line cells are read back through LineCell with the ReceiptLineCol columns.
 */
#include "LineLookupsTest.h"

#include "controls/frmPF.h"
#include "entry/linelookups/modFeeLines.h"
#include "entry/linelookups/modLineLookup.h"
#include "entry/window/ReceiptGridColumns.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QLineEdit>

namespace L = ReceiptLineCol;
using text::Currency;

namespace {

Currency FeeAmount(const char *text)
{
    return Currency::FromText(QString::fromUtf8(text));
}

// The defaults give a fee with tax withheld Y, rate 10 and nothing withheld; the description is
// "PF " plus the item code.
PFLine Fee(const char *dept, const char *item, const char *amount, const char *taxWithheld = "Y",
           const char *rate = "10", const char *withheld = "0")
{
    PFLine fee;
    fee.DeptCode = QString::fromUtf8(dept);
    fee.ItemCode = QString::fromUtf8(item);
    fee.Description = QStringLiteral("PF ") + fee.ItemCode;
    fee.Amount = FeeAmount(amount);
    fee.TaxWithheld = QString::fromUtf8(taxWithheld);
    fee.TaxRate = QString::fromUtf8(rate);
    fee.WithheldTax = FeeAmount(withheld);
    return fee;
}

// A fee search the dialog loads (and the script then replaces): a patient without fees.
QString NoFees()
{
    // The query is only handed on to the dialog, whose script chooses the fees that come back, so
    // a patient without fees is enough.
    return linelookups::ProfessionalFeeQuery(QStringLiteral("NOBODY"), QString());
}

// The dialog as the cashier leaves it: accepted with these fees kept, or cancelled.
void ScriptFeeDialog(ui::ModalScript &modals, QList<PFLine> fees, bool accept = true)
{
    // The lambda captures the fee list by value, so the list is still there when the dialog opens
    // after this function has returned.
    modals.On<frmPF>([fees, accept](frmPF &dialog) {
        if (!accept) {
            dialog.reject();
            return;
        }
        // The kept fees are placed in PFLines before the dialog closes, and the entry function
        // turns them into lines.
        WorkstationState::Instance().PFLines = fees;
        dialog.Valid = true;
        dialog.accept();
    });
}

} // namespace

TEST(DoctorsShare, TheShareAndTheDoctorsTaxAsTheCashierAnswers)
{
    // gross, share2 and rate are the inputs to the sum, yes is the cashier's answer to the share
    // question, and commonCode says whether the doctor has one; share and tax are the expected
    // texts.
    struct Case
    {
        const char *gross;
        double share2;
        bool yes;
        bool commonCode;
        double rate;
        const char *share;
        const char *tax;
    } cases[] = {
        {"500", 10, true, true, 10, "50", "39.6"},     // VAT share 53.57 taken as 54: base 396
        {"500", 10, false, true, 10, "0", "44.6"},     // base 446
        {"500", 10, true, false, 10, "50", "45"},      // no common code: base 450
        {"500", 10, true, true, 0, "50", "0"},         // no rate
        {"0.25", 10, true, false, 0, "0.025", "0"},    // the share at four decimals
        {"0.125", 10, true, false, 0, "0.0125", "0"},  // 0.0125 exactly
        {"0.0005", 50, true, false, 0, "0.0002", "0"}, // 0.00025: half to even, down
        {"0.0015", 50, true, false, 0, "0.0008", "0"}, // 0.00075: half to even, up
        {"28", 0, true, true, 100, "0", "25"},         // VAT share 3 exactly: base 25
        {"14", 0, false, true, 100, "0", "12"},        // VAT share 1.5 rounds away from zero to 2
        {"1000", 10, true, false, 15, "100", "135"},
        {"333.33", 12.5, true, false, 7.5, "41.6662", "21.8748"}, // 41.66625: half to even
    };
    // With a common code, the whole-number VAT share and, on a yes, the share come off the gross
    // before the rate is applied: 500 − 54 − 50 = 396 gives 39.6. Without a common code only the
    // share comes off: 1000 − 100 = 900 at 15% gives 135. Share and tax keep four decimals and
    // round half to even.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gross);
        const linelookups::DoctorsShare result =
            linelookups::ComputeDoctorsShare(FeeAmount(c.gross), c.share2, c.yes, c.commonCode, c.rate);
        EXPECT_EQ(result.Share.toString(), QString::fromUtf8(c.share));
        EXPECT_EQ(result.Tax.toString(), QString::fromUtf8(c.tax));
    }
}

TEST_F(LineLookupsTest, EachKeptFeeBecomesALineWithTheDoctorsShareOnAnInpatientBill)
{
    // D001 has a fourth value and D002 none, matching the common-code and no-common-code bases;
    // the last value is the tax rate used, so D002's 15 gives 150 on 1000 although its fee carries
    // 10.
    AddDoctor(QStringLiteral("D001"), QStringLiteral("AQUINO"), QStringLiteral("R"), QStringLiteral("AQ1"), 10);
    AddDoctor(QStringLiteral("D002"), QStringLiteral("BAUTISTA"), QStringLiteral("L"), QString(), 15);
    Site().share2 = 10;
    auto window = Open(EntryWindowKind::Standard, QStringLiteral("IN"));
    Script(*window);
    ui::ModalScript modals;
    // Only the two MD fees get the share question, answered Yes and then No; the OR fee is filled
    // without asking.
    ScriptFeeDialog(modals, {Fee("MD", "D001", "500"), Fee("OR", "X1", "1234.5", "N"), Fee("MD", "D002", "1000")});
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("With Doctor's share?")).Answer(ui::vbYes);
    messages.Expect(QStringLiteral("With Doctor's share?")).Answer(ui::vbNo);

    EXPECT_TRUE(linelookups::EnterDoctorsFees(*window, QStringLiteral("1001"), QStringLiteral("INDIVIDUAL"),
                                              QStringLiteral("SANTOS"), NoFees()));
    // The question carries the title Verification and has its second button as default.
    EXPECT_EQ(messages.Prompts().at(0).title, QStringLiteral("Verification"));
    EXPECT_EQ(messages.Prompts().at(0).defaultButton, ui::vbDefaultButton2);
    // The three fees fill rows 1 to 3, so CurrentLine ends one past them.
    EXPECT_EQ(window->Engine().CurrentLine, 4) << "three lines accepted with Next";

    struct Row
    {
        int row;
        const char *reference, *gross, *withTax, *wtax, *share, *tax, *withShare;
    } rows[] = {
        {1, "MDD001", "500.00", "Y", "10", "50", "39.6", "Y"},
        {2, "ORX1", "1,234.50", "N", "", "", "", ""}, // no question: not a doctor's line
        {3, "MDD002", "1,000.00", "Y", "10", "", "150", "N"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(LineCell(*window, r.row, L::Reference), QString::fromUtf8(r.reference));
        EXPECT_EQ(LineCell(*window, r.row, L::TransCode), QStringLiteral("FP"));
        EXPECT_EQ(LineCell(*window, r.row, L::GrossAmount), QString::fromUtf8(r.gross));
        EXPECT_EQ(LineCell(*window, r.row, L::DiscAmount), QStringLiteral("0.00"));
        EXPECT_EQ(LineCell(*window, r.row, L::DoctorWithTax), QString::fromUtf8(r.withTax));
        EXPECT_EQ(LineCell(*window, r.row, L::DoctorOtherFlag), QStringLiteral("N"));
        EXPECT_EQ(LineCell(*window, r.row, L::WTax), QString::fromUtf8(r.wtax)) << "the rate, as the dialog gave it";
        EXPECT_EQ(LineCell(*window, r.row, L::LoyaltyAmount), QString::fromUtf8(r.share));
        EXPECT_EQ(LineCell(*window, r.row, L::LoyaltyAmountDr), QString::fromUtf8(r.tax));
        EXPECT_EQ(LineCell(*window, r.row, L::WithLoyaltyPoints), QString::fromUtf8(r.withShare));
    }
    EXPECT_FALSE(window->Engine().DoctorShareFlag) << "the last answer";
}

TEST_F(LineLookupsTest, NoShareIsAskedOutsideAnInpatientBillOrInTheTRWindowAndACancelledDialogAddsNothing)
{
    Site().share2 = 10;
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::Temporary}) {
        SCOPED_TRACE(int(kind));
        // Standard gets an OP payment and Temporary an IN one, so each way of not asking is tried.
        auto window = Open(kind, kind == EntryWindowKind::Standard ? QStringLiteral("OP") : QStringLiteral("IN"));
        Script(*window);
        ui::ModalScript modals;
        ScriptFeeDialog(modals, {Fee("MD", "D001", "500", "Y", "12")});
        // No message is scripted, so any question asked here would show up as a failure.
        EXPECT_TRUE(linelookups::EnterDoctorsFees(*window, {}, {}, {}, NoFees())); // no message scripted: none asked
        if (kind == EntryWindowKind::Standard) {
            EXPECT_EQ(LineCell(*window, 1, L::WithLoyaltyPoints), QString());
        }
        EXPECT_EQ(LineCell(*window, 1, L::DoctorWithTax), QStringLiteral("Y"));
        EXPECT_EQ(LineCell(*window, 1, L::WTax), kind == EntryWindowKind::Temporary ? QString() : QStringLiteral("12"));

        // A cancelled dialog makes the function return false and leaves CurrentLine where it was.
        ScriptFeeDialog(modals, {}, false);
        const qint16 line = window->Engine().CurrentLine;
        EXPECT_FALSE(linelookups::EnterDoctorsFees(*window, {}, {}, {}, NoFees()));
        EXPECT_EQ(window->Engine().CurrentLine, line);
    }
}

TEST_F(LineLookupsTest, TheFeeLoopStopsWhenNextDoesNotMoveOn)
{
    // The flag, together with revenue MD on row 1 of grdPentry, makes Next refuse with the TR
    // Entry message.
    Site().IsAllowMDEntryValidate = true;
    auto window = Open(EntryWindowKind::Standard, QStringLiteral("OP"));
    Script(*window);
    window->Engine().grdPentry.SetTextMatrix(1, ReceiptLineItemCol::RevenueID, QStringLiteral("MD"));
    ui::ModalScript modals;
    ScriptFeeDialog(modals, {Fee("MD", "D001", "500"), Fee("MD", "D002", "700")});
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Cannot Proceed! Please use TR Entry for Professional Fee.")).Answer(ui::vbOK);
    EXPECT_TRUE(linelookups::EnterDoctorsFees(*window, {}, {}, {}, NoFees()));
    // The loop stops after the first fee: the second fee is written nowhere and CurrentLine stays
    // at 1.
    EXPECT_EQ(window->Engine().CurrentLine, 1);
    EXPECT_EQ(LineCell(*window, 1, L::Reference), QStringLiteral("MDD001")) << "the second fee overwrote nothing";
}

TEST_F(LineLookupsTest, ProfessionalFeesOfTheTransactionCodeGoUnderTheReferenceWithTheirWithheldTax)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::Temporary}) {
        SCOPED_TRACE(int(kind));
        auto window = Open(kind, QStringLiteral("IN"));
        Script(*window);
        ui::ModalScript modals;
        QString shownID;
        QString shownAccount;
        modals.On<frmPF>([&](frmPF &dialog) {
            shownID = dialog.IDNum;
            shownAccount = dialog.AccountNum;
            // These fees carry withheld amounts and no rate, so the WTax column shows the withheld
            // amount.
            WorkstationState::Instance().PFLines = {Fee("MD", "D001", "500", "N", "", "25.5"),
                                                    Fee("MD", "D002", "100", "N", "", "0")};
            dialog.Valid = true;
            dialog.accept();
        });
        window->txtChargeSlip->setText(QStringLiteral("1001"));
        EXPECT_TRUE(linelookups::EnterProfessionalFees(*window, QStringLiteral("1001"), QStringLiteral("ID7"),
                                                       QStringLiteral("SANTOS"), NoFees()));
        EXPECT_EQ(shownID, QStringLiteral("1001")) << "the reference in the admission box";
        EXPECT_EQ(shownAccount, QStringLiteral("ID7"));
        // Two fees fill rows 1 and 2, so CurrentLine is 3, and the lines are marked P.
        EXPECT_EQ(window->Engine().CurrentLine, 3);
        EXPECT_EQ(window->Engine().LineDrCr, QStringLiteral("P"));
        for (int row : {1, 2}) {
            // Both lines take the typed reference 1001 instead of department plus item, and both
            // doctor flags read Y.
            EXPECT_EQ(LineCell(*window, row, L::Reference), QStringLiteral("1001"));
            EXPECT_EQ(LineCell(*window, row, L::TransCode), QStringLiteral("FP"));
            EXPECT_EQ(LineCell(*window, row, L::DoctorWithTax), QStringLiteral("Y"));
            EXPECT_EQ(LineCell(*window, row, L::DoctorOtherFlag), QStringLiteral("Y"));
        }
        const bool temporary = kind == EntryWindowKind::Temporary;
        // The withheld amount is written with two decimals; the Temporary window leaves WTax
        // empty.
        EXPECT_EQ(LineCell(*window, 1, L::WTax), temporary ? QString() : QStringLiteral("25.50"));
        EXPECT_EQ(LineCell(*window, 2, L::WTax), temporary ? QString() : QStringLiteral("0.00"));
        // Afterwards the reference and trans code boxes are emptied and the trans code box is
        // disabled.
        EXPECT_EQ(window->txtChargeSlip->text(), QString());
        EXPECT_EQ(window->txtTransCode->text(), QString());
        EXPECT_FALSE(window->txtTransCode->isEnabled());
    }
}

TEST_F(LineLookupsTest, AdvancingOpensTheNextLineWhenItIsAlreadyThere)
{
    auto window = Open(EntryWindowKind::Standard, QStringLiteral("CA"));
    Script(*window);
    // Rows 2 and 3 already exist, so advancing from grid row 1 moves to row 2 and loads its
    // reference for editing.
    SetLine(*window, 2, {{L::Reference, "CS2"}, {L::Description, "SECOND"}});
    SetLine(*window, 3, {});
    window->Engine().grdSlips.SetRow(1);
    linelookups::AdvanceToNextLine(*window);
    EXPECT_EQ(window->Engine().CurrentLine, 2);
    EXPECT_EQ(window->Engine().grdSlips.Row(), 2);
    EXPECT_EQ(window->txtChargeSlip->text(), QStringLiteral("CS2")) << "opened for editing";
}
