/*
 * Checks how LoadSlipOrAssessment decides what a typed reference is. The SQL trace shows its
 * lookup order: the assessment status first, then the pharmacy discount query, then the
 * charge-slip status. It then refuses with a message, writes the slip's line, or falls back to the
 * manual-slip question. The SlipsTest fixture seeds rows with AddAssessment and AddSlip and opens
 * entry windows of each kind. It records what happens: slips and totals hold the calls made to the
 * scripted slices, Trace holds the SQL sent, and a MessageScript lists the messages expected and
 * gives the answers to them. Cases that compare recorded calls clear them first, so one case's
 * calls don't show in the next.
 */
#include "SlipsTest.h"

#include "entry/slips/modSlipDispatch.h"
#include "platform/ui/MessageScript.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace L = ReceiptLineCol;
namespace I = ReceiptLineItemCol;
using slips::LoadSlipOrAssessment;

namespace {

// These are the refusal texts as the dispatcher shows them. The script compares whole texts, so a
// changed word fails the tests.
const char kRevoked[] = "This slip was revoked by the cost center. Please instruct the patient to secure a new slip.";
const char kExpired[] = "This slip is already expired. Please instruct the patient to secure a new slip.";
const char kPaid[] = "This slip is already marked as paid. Please type another slip.";
const char kPharmacy[] = "This slip is contains invalid/blank discount from Pharmacy.";
const char kChargePatient[] = "This slip is for charge patient. Please use assessment entry for CASH Transaction.";

// Msg joins a message text and its icon number with '|', the form in which Shown reports each
// message. For example, Msg(kPaid, ui::vbInformation) gives the paid text, a '|', then that icon's
// number.
QString Msg(const char *text, int icon)
{
    return QStringLiteral("%1|%2").arg(QString::fromUtf8(text)).arg(icon);
}

} // namespace

// Each case adds an assessment of 250 with a status code and an OR number, then expects either a
// load with no message or a refusal with its message and icon.
TEST_F(SlipsTest, AnAssessmentIsLoadedOrRefusedByItsStatus)
{
    const struct
    {
        // "R" refuses as revoked and "E" as expired. Any other code with no OR number loads only
        // when empty; "X" is refused without any message.
        const char *status;
        // A non-empty OR number marks the assessment as paid. When the status is also "R", only
        // the revoked message is shown.
        const char *orNumber;
        bool loads;
        const char *message;
        int icon;
    } cases[] = {
        {"", "", true, nullptr, 0},
        {"R", "", false, kRevoked, ui::vbExclamation},
        {"E", "", false, kExpired, ui::vbExclamation},
        {"", "OR1", false, kPaid, ui::vbInformation},
        {"R", "OR1", false, kRevoked, ui::vbExclamation}, // only the first state that holds
        {"X", "", false, nullptr, 0},                     // an amount that is neither payable nor refused loads nothing
    };
    // n numbers the references AS1, AS2 and so on, so each case adds its own assessment instead of
    // meeting the previous case's row.
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.status) + c.orNumber);
        const QString ref = QStringLiteral("AS%1").arg(++n);
        AddAssessment(ref, 250, Q(c.status), Q(c.orNumber));
        slips->calls.clear();
        totals->calls.clear();
        slips->assessmentLoads = true;
        auto window = Open(EntryWindowKind::Standard);
        window->txtPatientName->setText("TORRES, LINDA");
        // The typed name and the loaded payor are the same, so no payee question comes between the
        // load and the totals.
        window->Engine().LoadedSlip.PayorName = "TORRES, LINDA";
        ui::MessageScript script;
        if (c.message)
            script.Expect(Q(c.message));
        QString reference = ref;
        // The reference is passed as a modifiable string because the dispatcher may change it; a
        // later test sees it emptied.
        EXPECT_EQ(LoadSlipOrAssessment(*window, reference, QString()), c.loads);
        EXPECT_EQ(Shown(script), c.message ? QStringList{Msg(c.message, c.icon)} : QStringList());
        EXPECT_EQ(slips->calls, c.loads ? QStringList{"LoadCashAssessment " + ref} : QStringList());
        // A refused assessment is neither completed as a line nor tried as a charge slip or manual slip.
        EXPECT_EQ(totals->calls.contains("ComputeTotals 1"), c.loads);
        // A refused assessment never reaches the charge-slip status, so the fallback to charge
        // slips doesn't run after a refusal.
        EXPECT_FALSE(Trace().join('\n').contains("spCash_ChargeStatus"));
        EXPECT_EQ(Trace().value(0), "BILLING..spCash_AssessStatus '" + ref + "'");
        // The item-code box ends disabled after a load and enabled after a refusal.
        EXPECT_EQ(window->txtItemCode->isEnabled(), !c.loads);
    }
}

// A pharmacy assessment whose discount type is an empty string is refused, while one with a NULL
// type, or one that isn't a pharmacy reference, loads.
TEST_F(SlipsTest, APharmacyAssessmentWithABlankDiscountTypeIsRefused)
{
    AddAssessment("PH0001", 270, "", "", 54, QString());
    AddAssessment("PH0002", 270, "R", "", 54, QString());
    AddAssessment("PH0003", 270, "", "", 54, QVariant()); // no type at all: not the blank type
    AddAssessment("LB0004", 270, "", "", 54, QString());  // not a pharmacy assessment
    // Set once for all cases, since every case here runs on the same fixture.
    slips->assessmentLoads = true;
    const struct
    {
        const char *ref;
        QStringList shown;
        bool result;
    } cases[] = {
        {"PH0001", {Msg(kPharmacy, ui::vbInformation)}, false},
        {"PH0002", {Msg(kRevoked, ui::vbExclamation), Msg(kPharmacy, ui::vbInformation)}, false},
        {"PH0003", {}, true},
        {"LB0004", {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ref);
        totals->calls.clear();
        auto window = Open(EntryWindowKind::SequenceMode);
        window->txtPatientName->setText(".");
        ui::MessageScript script;
        for (const QString &shown : c.shown)
            script.Expect(shown.section('|', 0, 0));
        QString reference = Q(c.ref);
        EXPECT_EQ(LoadSlipOrAssessment(*window, reference, QString()), c.result);
        EXPECT_EQ(Shown(script), c.shown);
        EXPECT_EQ(totals->calls.contains("ComputeTotals 1"), c.result);
        // The discount query is traced for every reference, including the revoked one and the
        // non-pharmacy one.
        EXPECT_TRUE(Trace().contains("select MAX(DiscountType) as DiscountType, SUM(Discount) as Discount from "
                                     "billing..tbcashassessment where refnum = '" +
                                     Q(c.ref) + "'"));
    }
}

TEST_F(SlipsTest, AChargeSlipBecomesTheLineWhereTheSiteTakesThem)
{
    AddSlip("CS0001", {{"LB", "CBC", 1, 150, ""}});
    Site().isAllowChargeSlip = true;
    auto window = Open(EntryWindowKind::Standard);
    window->txtPatientName->setText(".");
    QString reference = "CS0001";
    EXPECT_TRUE(LoadSlipOrAssessment(*window, reference, QString()));
    // The first three statements fix the lookup order: assessment status, then the discount query,
    // then the charge-slip status.
    EXPECT_EQ(Trace().mid(0, 3),
              QStringList({"BILLING..spCash_AssessStatus 'CS0001'",
                           "select MAX(DiscountType) as DiscountType, SUM(Discount) as Discount from "
                           "billing..tbcashassessment where refnum = 'CS0001'",
                           "BILLING..spCash_ChargeStatus 'CS0001'"}));
    EXPECT_EQ(LineCell(*window, 1, L::SlipMark), "*");
    // The line's description is the slip's description followed by its reference.
    EXPECT_EQ(LineCell(*window, 1, L::Description), "LABORATORY CS0001");
    EXPECT_EQ(window->txtPatientName->text(), "MENDOZA, JOSE");
    EXPECT_FALSE(window->txtItemCode->isEnabled());
    EXPECT_EQ(reference, "CS0001");
}

// Each window kind is set up with a name, a bill and two disabled controls. The refusal then has
// to clear the name and bill and enable the controls again.
TEST_F(SlipsTest, AChargePatientsSlipIsRefusedAndTheWindowClearedWhereTheSiteDoesNotTakeThem)
{
    AddSlip("CS0001", {{"LB", "CBC", 1, 150, ""}});
    Site().isAllowChargeSlip = false;
    const struct
    {
        EntryWindowKind kind;
        const char *receiptNumber;
    } cases[] = {{EntryWindowKind::Standard, "OR0000777"}, {EntryWindowKind::SequenceMode, "OR0000777"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        auto window = Open(c.kind);
        window->txtPatientName->setText(".");
        window->txtTotalHospbill->setText("100");
        window->txtGrossAmount->setEnabled(false);
        window->cboPaymentCode->setEnabled(false);
        ui::MessageScript script;
        script.Expect(kChargePatient);
        QString reference = "CS0001";
        EXPECT_FALSE(LoadSlipOrAssessment(*window, reference, QString()));
        EXPECT_EQ(Shown(script), QStringList{Msg(kChargePatient, ui::vbInformation)});
        // The refusal empties the caller's reference, so the box it came from is left blank.
        EXPECT_EQ(reference, "");
        EXPECT_EQ(window->txtRefNum->text(), Q(c.receiptNumber));
        EXPECT_EQ(window->txtPatientName->text(), "");
        EXPECT_EQ(window->txtTotalHospbill->text(), "");
        EXPECT_EQ(LineCell(*window, 1, L::Reference), "");
        EXPECT_EQ(window->cboPaymentCode->currentIndex(), 0);
        EXPECT_TRUE(window->cboPaymentCode->isEnabled());
        EXPECT_TRUE(window->txtGrossAmount->isEnabled());
        // The payment-code combo is reset to index 0 without SkipPaymentCodeClick being left set.
        EXPECT_FALSE(window->Engine().SkipPaymentCodeClick);
    }
    // The older windows take every slip.
    auto manual = Open(EntryWindowKind::Manual);
    manual->txtPatientName->setText(".");
    QString reference = "CS0001";
    // The same slip loads in the manual window with isAllowChargeSlip still off.
    EXPECT_TRUE(LoadSlipOrAssessment(*manual, reference, QString()));
}

// A paid charge slip is refused with the charge-slip wording. ConfirmManualChargeSlip is never
// called, so a refusal isn't turned into a manual slip.
TEST_F(SlipsTest, ARefusedChargeSlipIsNotOfferedAsAManualSlip)
{
    AddSlip("CS0001", {{"LB", "CBC", 1, 150, ""}}, 0, 0, "OR1");
    auto window = Open(EntryWindowKind::Standard);
    window->txtChargeSlip->setText("CS0001");
    ui::MessageScript script;
    script.Expect("This charge slip is already marked as paid. Please type another slip.");
    QString reference = "CS0001";
    EXPECT_FALSE(LoadSlipOrAssessment(*window, reference, QString()));
    EXPECT_EQ(slips->calls, QStringList());
}

// Covers a reference found neither as an assessment nor as a charge slip: the window either takes
// it without asking, or asks the manual-slip question and follows the answer.
TEST_F(SlipsTest, AReferenceOnFileAsNeitherIsANameADiscountReferenceOrAManualSlip)
{
    const struct
    {
        EntryWindowKind kind;
        const char *typed;
        int multipleDiscount;
        const char *paymentCode;
        bool confirmed;
        bool result;
        bool asked;
        bool itemCodeEnabled;
    } cases[] = {
        {EntryWindowKind::Standard, "DISC01", 1, "CA", false, true, false, true},
        {EntryWindowKind::Standard, "MCHB01", 1, "CA", false, true, false, true},
        {EntryWindowKind::Standard, "MCPF01", 1, "CA", false, true, false, true},
        {EntryWindowKind::Standard, "DISC01", 0, "CA", false, false, true, false},
        {EntryWindowKind::Standard, "DISC01", 1, "DE", true, true, true, true},
        {EntryWindowKind::SequenceMode, "DISC01", 1, "DE", false, true, false, true},
        {EntryWindowKind::SequenceMode, "MCHB01", 1, "CA", false, false, true, false},
        {EntryWindowKind::Manual, "DISC01", 1, "CA", true, true, true, true},
        {EntryWindowKind::Temporary, "X1", 1, "CA", false, false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.paymentCode + " " + std::to_string(int(c.kind)));
        Site().ActivateCashierMultipleDiscount = qint16(c.multipleDiscount);
        slips->calls.clear();
        slips->manualConfirmed = c.confirmed;
        auto window = Open(c.kind, Q(c.paymentCode));
        window->txtChargeSlip->setText(Q(c.typed));
        window->Engine().PayorNameReference = Q(c.typed);
        // The box starts in the opposite state from the one expected, so a case that leaves it
        // untouched fails.
        window->txtItemCode->setEnabled(!c.itemCodeEnabled);
        QString reference = Q(c.typed);
        EXPECT_EQ(LoadSlipOrAssessment(*window, reference, QString()), c.result);
        EXPECT_EQ(slips->calls, c.asked ? QStringList{"ConfirmManualChargeSlip"} : QStringList());
        EXPECT_EQ(window->txtItemCode->isEnabled(), c.itemCodeEnabled);
        // PayorNameReference keeps the typed text in every case.
        EXPECT_EQ(window->Engine().PayorNameReference, Q(c.typed));
    }

    // From the payor-name box such a text is a plain name: nothing is asked and nothing enabled.
    slips->calls.clear();
    auto window = Open(EntryWindowKind::Standard);
    window->txtChargeSlip->setText("DISC01");
    window->Engine().PayorNameReference = "DISC01";
    window->txtItemCode->setEnabled(false);
    QString name = "DISC01";
    // Called from the payor-name box, the text is taken as a plain name. It succeeds and clears
    // PayorNameReference, but leaves the item-code box disabled.
    EXPECT_TRUE(LoadSlipOrAssessment(*window, name, "name"));
    EXPECT_EQ(window->Engine().PayorNameReference, "");
    EXPECT_FALSE(window->txtItemCode->isEnabled());
    EXPECT_EQ(slips->calls, QStringList());
}

// An empty or blank reference is no slip: nothing is looked up and no manual-slip question is asked.
TEST_F(SlipsTest, ABlankReferenceIsNeverCheckedAsASlip)
{
    auto window = Open(EntryWindowKind::Standard);
    slips->manualConfirmed = true;
    // Whitespace alone counts as blank as well.
    for (const char *blank : {"", "   "}) {
        slips->calls.clear();
        window->txtChargeSlip->setText(Q(blank));
        QString reference = Q(blank);
        ui::MessageScript script;
        EXPECT_FALSE(LoadSlipOrAssessment(*window, reference, QString())) << '"' << blank << '"';
        EXPECT_EQ(slips->calls, QStringList());
    }
}

// The apostrophe is doubled inside the SQL literal, so the name is sent as one quoted value.
TEST_F(SlipsTest, ANameWithAnApostropheIsQuotedAndADatabaseErrorRefused)
{
    auto window = Open(EntryWindowKind::Standard);
    QString name = "O'NEIL, ANA";
    EXPECT_TRUE(LoadSlipOrAssessment(*window, name, "name"));
    EXPECT_EQ(Trace().value(0), "BILLING..spCash_AssessStatus 'O''NEIL, ANA'");

    // Dropping the assessment table makes the status lookup fail. The error shows one critical
    // prompt, answered OK, and no slip is loaded.
    Exec("DROP TABLE BILLING..tbCashAssessment");
    ui::MessageScript script;
    script.Answer(ui::vbOK);
    QString reference = "AS1";
    EXPECT_FALSE(LoadSlipOrAssessment(*window, reference, QString()));
    ASSERT_EQ(script.Prompts().size(), 1);
    EXPECT_EQ(script.Prompts()[0].icon, ui::vbCritical);
    EXPECT_EQ(slips->calls, QStringList());
}

// Cancel at the payee question turns the slip down: its number leaves the box and its items the item grid, and the
// keyboard stays in the box the slip was typed in, for another slip. No later leave asks the question again (an empty
// box is one); it comes again only when a slip is given again.
TEST_F(SlipsTest, ASlipTurnedDownAtThePayeeQuestionKeepsTheCashierInItsBox)
{
    // The question names the typed payee first and the slip's payor second.
    const char question[] = "Change Payee Name from [PEDRO] to [MENDOZA, JOSE]?";
    AddSlip("CS0001", {{"LB", "CBC", 1, 150, ""}});
    Site().isAllowChargeSlip = true;
    RealLineLookups();
    auto window = Open(EntryWindowKind::Standard);
    window->txtPatientName->setText("PEDRO");
    // The cash-amount box is enabled so it can take focus; in Qt a disabled widget doesn't take
    // focus. Leaving the slip box for it runs the box's check.
    window->txtCashAmount->setEnabled(true);
    window->txtChargeSlip->setFocus();
    window->txtChargeSlip->setText("CS0001");
    {
        // Each MessageScript lives in its own block, so its expectations end before the next
        // step's messages.
        ui::MessageScript script;
        script.Expect(Q(question)).Answer(ui::vbCancel);
        window->txtCashAmount->setFocus();
        EXPECT_EQ(script.Prompts().size(), 1);
    }
    EXPECT_EQ(QApplication::focusWidget(), window->txtChargeSlip) << "the keyboard stays in the box";
    EXPECT_EQ(window->txtChargeSlip->text(), "");
    EXPECT_EQ(LineCell(*window, 1, L::Reference), "");
    EXPECT_EQ(LineCell(*window, 1, L::SlipMark), "");
    EXPECT_EQ(ItemCell(*window, 1, I::SlipRef), "") << "the slip's items are gone";
    EXPECT_EQ(window->txtPatientName->text(), "PEDRO");
    {
        ui::MessageScript script; // leaving it asks for a slip, as leaving an empty box does
        script.Expect(Q("Please enter the Charge Slip"));
        window->txtCashAmount->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), window->txtChargeSlip);
    }
    // The slip given again, in the box, asks again.
    window->txtChargeSlip->setText("CS0001");
    ui::MessageScript script;
    script.Expect(Q(question)).Answer(ui::vbYes);
    // The cash-amount box is enabled again before the third leave, so focus can move and the check
    // runs once more.
    window->txtCashAmount->setEnabled(true);
    window->txtCashAmount->setFocus();
    EXPECT_EQ(script.Prompts().size(), 1);
    // A Yes answer writes the line and replaces the payee name.
    EXPECT_EQ(LineCell(*window, 1, L::SlipMark), "*");
    EXPECT_EQ(window->txtPatientName->text(), "MENDOZA, JOSE");
}

// The same from the payor-name box, where a cash payer's slip number may be typed: Cancel empties the box, whose
// check refuses, so that the keyboard stays there.
TEST_F(SlipsTest, ASlipTypedAsThePayorAndTurnedDownLeavesTheNameBoxEmpty)
{
    AddSlip("CS0001", {{"LB", "CBC", 1, 150, ""}});
    Site().isAllowChargeSlip = true;
    auto window = Open(EntryWindowKind::Standard);
    ui::MessageScript script;
    // The question names the typed number as the current payee, since the number was typed in the
    // name box.
    script.Expect(Q("Change Payee Name from [CS0001] to [MENDOZA, JOSE]?")).Answer(ui::vbCancel);
    QString number = "CS0001";
    window->txtPatientName->setText(number);
    window->Engine().PayorNameReference = number;
    // Cancel makes the call return false and empties both the name box and PayorNameReference.
    EXPECT_FALSE(LoadSlipOrAssessment(*window, number, "name"));
    EXPECT_EQ(window->txtPatientName->text(), "");
    EXPECT_EQ(window->Engine().PayorNameReference, "");
    EXPECT_EQ(LineCell(*window, 1, L::SlipMark), "");
    EXPECT_EQ(ItemCell(*window, 1, I::SlipRef), "");
}
