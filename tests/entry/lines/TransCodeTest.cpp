// The transaction-code check: the special codes of company and lump-sum receipts, the doctors' fee search,
// and revenue codes written into the line.

#include "LinesTest.h"

#include "entry/lines/modTransCode.h"
#include "main/WorkstationState.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

using ui::MessageScript;

namespace {

// Tests of the transaction-code check: each test opens an entry window with Open(kind, payment
// code), seeds fields, grid cells or site settings on the WorkstationState singleton, and calls
// ValidateCode. It then reads the code box, the line grid cells through Cell, the enabled and
// focus state, and the calls recorded by the fees and totals fixtures. MessageScript expects each
// message box and records its icon, and ModalScript answers the pick-list dialog by name.
// ValidateCode returns true when the code is refused, so the check cancels and the box keeps the
// focus.
class TransCode : public LinesTest
{};

// Expected on a company payment for any code other than HB, CP or FP, as the WT, CD and empty
// cases show.
const char *const kHB = "Please type HB for Hospital Bill or MD for Professional Fee.";
// Expected on a lump sum for MD, and for VE in the sequence-mode window, where VE is not turned
// into WT.
const char *const kFP = "Please type HB for Hospital Bill or FP for Professional Fee.";

TEST_F(TransCode, CompanyPathByTypedCodeHeadAndWindow)
{
    // One typed code run against one payment code and window kind, with everything the check is
    // expected to leave behind.
    struct Case
    {
        const char *typed;
        const char *paymentCode;
        EntryWindowKind kind;
        const char *message; // null: accepted
        const char *box;     // the box afterwards
        const char *drCr;    // DrCr of CurrentLine afterwards ("-" as set up)
        const char *reference;
        const char *particulars;
    };
    // Short names keep the case table to one line per case.
    const EntryWindowKind S = EntryWindowKind::Standard, N = EntryWindowKind::SequenceMode;
    // A worked pair: "VE" on a lump sum in the standard window is rewritten to WT with DrCr "C",
    // the slip as reference and "WITHHOLDING TAX". In sequence mode the same code is refused with
    // kFP, and every seeded value is left as it was.
    const Case cases[] = {
        // Trimmed: blanks around HB are no hindrance; a company receipt writes no reference or particulars.
        {" HB ", "COMPANY PAYMENT", S, nullptr, "CP", "-", "", "PART"},
        {"CP", "LUMP SUM (COMPANY)", S, nullptr, "CP", "-", "SLIP-9", "VARIOUS PATIENTS"},
        {"FP", "COMPANY PAYMENT", N, nullptr, "FP", "-", "SLIP-9", "PROFESSIONAL FEES"},
        {"WT", "COMPANY PAYMENT", S, kHB, "WT", "-", "", "PART"},
        {"CD", "COMPANY PAYMENT", S, kHB, "CD", "-", "", "PART"},
        {"", "COMPANY PAYMENT", S, kHB, "", "-", "", "PART"},
        {"MD", "LUMP SUM (COMPANY)", S, kFP, "MD", "-", "", "PART"},
        {"WT", "LUMP SUM (COMPANY)", S, nullptr, "WT", "C", "SLIP-9", "WITHHOLDING TAX"},
        {"CD", "LUMP SUM (COMPANY)", N, nullptr, "CD", "C", "SLIP-9", "COMPANY DISCOUNT"},
        {"VE", "LUMP SUM (COMPANY)", S, nullptr, "WT", "C", "SLIP-9", "WITHHOLDING TAX"},
        {"VE", "LUMP SUM (COMPANY)", N, kFP, "VE", "-", "", "PART"},
    };
    // Set once before the loop, so every case, including each company-payment case, runs with this
    // setting on.
    WorkstationState::Instance().SiteSettings.isAllowLumpsumSeparate = true;
    for (const Case &c : cases) {
        // Failures name the typed code, the payment code and the window kind, because one loop
        // runs all eleven cases.
        SCOPED_TRACE(std::string(c.typed) + " " + c.paymentCode + (c.kind == N ? " sequence" : " standard"));
        auto window = Open(c.kind, Q(c.paymentCode));
        // Slip, particulars, item code and a "-" DrCr are seeded so the checks below can tell
        // which of them the code check overwrites.
        window->txtChargeSlip->setText("SLIP-9");
        window->txtParticulars->setText("PART");
        window->txtItemCode->setText("ITEM");
        window->Engine().grdSlips.SetTextMatrix(1, ReceiptLineCol::DrCr, "-");
        window->txtTransCode->setFocus();
        MessageScript messages;
        if (c.message)
            messages.Expect(Q(c.message));
        // True means refused; it must agree with whether a message was expected.
        const bool cancel = ValidateCode(*window, Q(c.typed));

        EXPECT_EQ(cancel, c.message != nullptr);
        if (c.message) {
            EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbCritical);
        }
        EXPECT_EQ(window->txtTransCode->text(), Q(c.box));
        EXPECT_EQ(Cell(*window, ReceiptLineCol::TransCode), Q(c.typed[0] ? c.box : "")) << "the Change copies the box";
        EXPECT_EQ(Cell(*window, ReceiptLineCol::DrCr), Q(c.drCr));
        EXPECT_EQ(Cell(*window, ReceiptLineCol::Reference), Q(c.reference));
        EXPECT_EQ(window->txtParticulars->text(), Q(c.particulars));
        if (!c.message) {
            EXPECT_EQ(window->txtItemCode->text(), "");
            EXPECT_FALSE(window->txtItemCode->isEnabled());
            EXPECT_EQ(QApplication::focusWidget(), window->txtGrossAmount);
        }
        // The box stays enabled after every case except when it ends up holding FP, refused or
        // not.
        EXPECT_EQ(window->txtTransCode->isEnabled(), Q(c.box) != "FP");
    }
}

// A lump sum accepts a blank code and closes line entry instead of asking for HB or FP.
TEST_F(TransCode, AnEmptyCodeOnALumpSumEndsLineEntry)
{
    WorkstationState::Instance().SiteSettings.isAllowLumpsumSeparate = true;
    auto window = Open(EntryWindowKind::Standard, "LUMP SUM (COMPANY)");
    // Two blanks count as empty once trimmed; false means accepted.
    EXPECT_FALSE(ValidateCode(*window, "  "));
    EXPECT_FALSE(window->txtTransCode->isEnabled());
    EXPECT_FALSE(window->txtParticulars->isEnabled());
    EXPECT_FALSE(window->txtGrossAmount->isEnabled());
    // Focus moves past the disabled line fields to the cash amount.
    EXPECT_EQ(QApplication::focusWidget(), window->txtCashAmount);
}

TEST_F(TransCode, DoctorsFeesSearchWithQuotedValuesAndHandTheTextToTheFeeEntry)
{
    // A quote in the slip is doubled, so "10'01" becomes '10''01'. The three middle arguments are
    // fixed, and the ID is passed last.
    EXPECT_EQ(lines::ProfessionalFeeSearch("10'01", "1001"),
              "billing..spCash_SearchProfCharges '10''01','','','1', '1001'");

    Exec("INSERT INTO BILLING..tbBillDailyBill (IDNum, RefNum, RevenueID, Amount) VALUES ('1001', 'R1', 'MD', 500)");
    // With this setting on, the closing steps ask whether the code is VAT revenue; the call below
    // is recorded with an empty code because the box was cleared.
    WorkstationState::Instance().SiteSettings.isSepORVAT = true;
    auto window = Open(EntryWindowKind::Standard, "COMPANY PAYMENT");
    window->Engine().IsManualChargeSlip = true;
    // Padded on purpose: the fee entry gets " 1001 " as typed, while the search query carries the
    // trimmed '1001'.
    window->txtIDNum->setText(" 1001 ");
    window->txtPatientName->setText("SANTOS, MARIA");

    // Slip 77 yields no fees, so a warning is shown and the fee entry is never called.
    window->txtChargeSlip->setText("77");
    {
        MessageScript messages;
        messages.Expect("No professional fees found.");
        EXPECT_TRUE(ValidateCode(*window, "MD"));
        EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbExclamation);
        EXPECT_TRUE(fees->calls.isEmpty());
        EXPECT_EQ(window->txtTransCode->text(), "");
        EXPECT_TRUE(window->txtTransCode->isEnabled());
        // The refused check still runs its closing steps, on the now empty code.
        EXPECT_EQ(totals->calls, QStringList{"IsVatRevenue "}) << "the closing steps ran";
    }

    totals->calls.clear();
    window->txtChargeSlip->setText("10");
    // The fee entry is declined: the code is still refused, the box is enabled again and the
    // closing steps run once.
    fees->accept = false;
    EXPECT_TRUE(ValidateCode(*window, " MD"));
    // The fee entry receives slip, ID, patient name and the built search, joined by '|' in the
    // fixture's record.
    EXPECT_EQ(fees->calls,
              QStringList{"10| 1001 |SANTOS, MARIA|billing..spCash_SearchProfCharges '10','','','1', '1001'"});
    EXPECT_TRUE(window->txtTransCode->isEnabled()) << "enabled again after the dialog was closed";
    EXPECT_EQ(totals->calls.size(), 1);

    totals->calls.clear();
    window->txtChargeSlip->setText("10");
    // Once fees are accepted, the check still returns true but leaves the box disabled and skips
    // the closing steps.
    fees->accept = true;
    EXPECT_TRUE(ValidateCode(*window, "MD"));
    EXPECT_FALSE(window->txtTransCode->isEnabled());
    EXPECT_TRUE(totals->calls.isEmpty()) << "accepted fees end the check without the closing steps";
}

TEST_F(TransCode, RevenueCodeWritesTheLine)
{
    LogIn("E1"); // the revenue master's item flag is read on the user's connection
    auto window = Open(EntryWindowKind::Standard, "CASH TRANS / WALK IN");
    clsReceiptEntry &entry = window->Engine();
    // Tab 1 is chosen so the check can be seen switching back to tab 0.
    window->SSTab1->setCurrentIndex(1);
    // The reference is appended to the particulars after a blank: "LABORATORY CASH".
    entry.grdSlips.SetTextMatrix(1, ReceiptLineCol::Reference, "CASH");
    window->txtGrossAmount->setText("99.50");

    // Typed in lower case; the box and the line end up holding "LB".
    EXPECT_FALSE(ValidateCode(*window, "lb")) << "the listing finds the code as the master spells it";
    EXPECT_EQ(window->txtTransCode->text(), "LB");
    QStringList line;
    // TransCode and SourceID both take the code; the description, DrCr and group come from the
    // revenue master.
    for (int col : {ReceiptLineCol::TransCode, ReceiptLineCol::SourceID, ReceiptLineCol::Description,
                    ReceiptLineCol::DrCr, ReceiptLineCol::GroupCode, ReceiptLineCol::GrossAmount})
        line << Cell(*window, col);
    EXPECT_EQ(line, QStringList({"LB", "LB", "LABORATORY", "D", "A", "99.50"}));
    EXPECT_EQ(window->txtParticulars->text(), "LABORATORY CASH");
    EXPECT_EQ(entry.LineDrCr, "D");
    EXPECT_EQ(entry.RevenueWithItems, "N");
    EXPECT_EQ(window->SSTab1->currentIndex(), 0);
    // Only one totals call is made: ComputeTotals with argument 1.
    EXPECT_EQ(totals->calls, QStringList{"ComputeTotals 1"});

    // A credit revenue on a cash receipt: the amount negated, as a plain number.
    EXPECT_FALSE(ValidateCode(*window, "SD"));
    // "99.50" negated comes back as "-99.5", with the trailing zero dropped.
    EXPECT_EQ(Cell(*window, ReceiptLineCol::GrossAmount), "-99.5");
    EXPECT_EQ(entry.LineDrCr, "C");

    // No debit/credit letter: "D".
    EXPECT_FALSE(ValidateCode(*window, "MS"));
    EXPECT_EQ(Cell(*window, ReceiptLineCol::DrCr), "D");
    // LB gave "N" and MS gives "Y", read per code from the revenue master.
    EXPECT_EQ(entry.RevenueWithItems, "Y");
}

// On an OPD bill in sequence mode the credit code leaves the amount text exactly as typed, sign
// and zeros included.
TEST_F(TransCode, ACreditRevenueKeepsTheTypedAmountOnOtherReceipts)
{
    auto window = Open(EntryWindowKind::SequenceMode, "OPD-BILL");
    window->txtGrossAmount->setText("150.00");
    EXPECT_FALSE(ValidateCode(*window, "SD"));
    EXPECT_EQ(Cell(*window, ReceiptLineCol::GrossAmount), "150.00");
}

TEST_F(TransCode, ParticularsOfBillAccountsAndDI)
{
    // DI is added so its own description can be seen overriding the account rule below.
    Exec("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, DRCR, GroupCode) VALUES ('DI', 'DIET', 'D', "
         "'A')");
    struct Case
    {
        const char *account;
        const char *code;
        const char *particulars;
    };
    // On accounts 5, 2 and 7, LB gives "BN " with no reference, while DI keeps "DIET R1". Account
    // 3 and a padded " 5" fall back to description plus reference.
    const Case cases[] = {
        {"5", "LB", "BN "},     {"2", "LB", "BN "},           {"7", "LB", "BN "},
        {"5", "DI", "DIET R1"}, {"3", "LB", "LABORATORY R1"}, {" 5", "LB", "LABORATORY R1"}, // exactly, without blanks
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.account) + " " + c.code);
        auto window = Open(EntryWindowKind::Standard, "OPD-BILL");
        // The reference R1 is what appears after the description in the particulars.
        window->Engine().grdSlips.SetTextMatrix(1, ReceiptLineCol::Reference, "R1");
        window->txtAccountCode->setText(Q(c.account));
        EXPECT_FALSE(ValidateCode(*window, Q(c.code)));
        EXPECT_EQ(window->txtParticulars->text(), Q(c.particulars));
    }
}

TEST_F(TransCode, SubCodeOfTheAccountsOwnRevenueCode)
{
    // The only listing row under MS, so the pick list below must hold exactly one row.
    Exec("INSERT INTO BILLING..tbBillExamListing (ItemID, Description, RevenueID) VALUES ('MS01', 'GAUZE PAD', 'MS')");
    auto window = Open(EntryWindowKind::Standard, "OPD-BILL");
    ui::GridModel &grid = window->Engine().grdSlips;
    // The line is marked as having sub-codes, with MS as its own code and OLD as the item to be
    // replaced.
    grid.SetTextMatrix(1, ReceiptLineCol::WithSubCode, "Y");
    grid.SetTextMatrix(1, ReceiptLineCol::DefaultCode, "MS");
    grid.SetTextMatrix(1, ReceiptLineCol::ItemID, "OLD");

    EXPECT_FALSE(ValidateCode(*window, "LB")) << "another code: no sub-code list";
    EXPECT_EQ(Cell(*window, ReceiptLineCol::ItemID), "OLD");
    EXPECT_EQ(Cell(*window, ReceiptLineCol::Description), "LABORATORY");

    // The dialog handler picks the single row and presses Select, as a user would.
    ui::ModalScript modals;
    modals.On("frmPickList", [](QDialog &dialog) {
        auto *list = dialog.findChild<QTableWidget *>("grdList");
        ASSERT_EQ(list->rowCount(), 1);
        list->setCurrentCell(0, 0);
        dialog.findChild<QPushButton *>("cmdSelect")->click();
    });
    EXPECT_FALSE(ValidateCode(*window, "MS"));
    EXPECT_EQ(Cell(*window, ReceiptLineCol::ItemID), "MS01");
    EXPECT_EQ(Cell(*window, ReceiptLineCol::Description), "GAUZE PAD");
    // Description, then a blank and the empty reference.
    EXPECT_EQ(window->txtParticulars->text(), "GAUZE PAD ");
}

TEST_F(TransCode, ACodeTheListingDoesNotGiveKeepsTheFocusAndStillRunsTheClosingSteps)
{
    auto window = Open(EntryWindowKind::Standard, "CASH TRANS / WALK IN");
    window->Engine().IsManualChargeSlip = true;
    // The totals fixture answers that the code is VAT revenue, which the closing steps turn into
    // the VAT option being checked.
    totals->vatRevenue = true;
    ui::ModalScript modals;
    // Closing the pick list without a choice leaves ZZ unmatched, so the check refuses it.
    modals.On("frmPickList", [](QDialog &dialog) { dialog.reject(); });
    EXPECT_TRUE(ValidateCode(*window, "ZZ"));
    EXPECT_EQ(Cell(*window, ReceiptLineCol::Description), "");
    EXPECT_EQ(totals->calls, QStringList{"IsVatRevenue ZZ"});
    EXPECT_TRUE(window->optVat->isChecked());
}

TEST_F(TransCode, RegisteredCashPayerLines)
{
    LogIn("E1");
    auto window = Open(EntryWindowKind::Standard, "CASH TRANS / WALK IN");
    clsReceiptEntry &entry = window->Engine();
    // Lines of a registered cash payer are written into grdPentry at CurrentLine.
    entry.RegisteredCashPayer = true;

    // An empty code is refused while on the first line.
    EXPECT_TRUE(ValidateCode(*window, "")) << "the first line needs a code";

    EXPECT_FALSE(ValidateCode(*window, "LB"));
    EXPECT_EQ(entry.grdPentry.TextMatrix(1, ReceiptLineItemCol::RevenueID), "LB");
    EXPECT_EQ(Cell(*window, ReceiptLineCol::Description), "LABORATORY") << "the first line is written too";

    // Three rows with CurrentLine 2 point the next code at row 2 of grdPentry.
    entry.grdPentry.SetRows(3);
    entry.CurrentLine = 2;
    totals->calls.clear();
    window->txtGrossAmount->setText("10");
    EXPECT_FALSE(ValidateCode(*window, "MS"));
    EXPECT_EQ(entry.grdPentry.TextMatrix(2, ReceiptLineItemCol::RevenueID), "MS");
    EXPECT_EQ(entry.grdSlips.TextMatrix(1, ReceiptLineCol::TransCode), "LB") << "the line grid is left alone";
    // Later lines do not trigger a totals computation.
    EXPECT_TRUE(totals->calls.isEmpty());

    // On a later line an empty code is accepted and ends line entry, the opposite of the first
    // line.
    EXPECT_FALSE(ValidateCode(*window, ""));
    EXPECT_FALSE(window->txtTransCode->isEnabled()) << "a later empty code ends line entry";
    EXPECT_EQ(QApplication::focusWidget(), window->txtCashAmount);
}

} // namespace
