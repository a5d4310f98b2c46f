// The payor name's check and keys, the particulars and the account code kept in the current line.

#include "PayorTest.h"

#include "entry/payor/modPayorName.h"
#include "entry/payor/modPayorNumbers.h"
#include "main/WorkstationState.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using ui::MessageScript;

class PayorName : public PayorTest
{
protected:
    // Returns the cancel flag the check sets: true means the focus stays in the name box.
    bool Validate(frmReceiptEntry &window)
    {
        bool cancel = false;
        payor::txtPatientName_Validate(window, cancel);
        return cancel;
    }
};

TEST_F(PayorName, ABlankNameAsksOKKeepsTheFocusCancelLetsItGo)
{
    auto window = Open(EntryWindowKind::Standard);
    Choose(*window, "DEPOSIT");
    window->txtPatientName->setEnabled(true);
    // A name of spaces only counts as blank.
    window->txtPatientName->setText("  ");
    MessageScript messages;
    // The prompts are answered in order. OK keeps the focus on the first check, and Cancel lets it
    // go on the second.
    messages.Expect("Please type the payor's name.").Answer(ui::vbOK);
    messages.Expect("Please type the payor's name.").Answer(ui::vbCancel);
    EXPECT_TRUE(Validate(*window));
    EXPECT_FALSE(Validate(*window));
    EXPECT_EQ(messages.Prompts().at(0).buttons, ui::vbOKCancel);
    EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbExclamation);
    // A blank name never reaches the slip loader.
    EXPECT_TRUE(slips->calls.isEmpty());
}

TEST_F(PayorName, OnACashTransactionANameOtherThanCashIsTriedAsASlip)
{
    auto window = Open(EntryWindowKind::Standard);
    Choose(*window, "CASH TRANS / WALK IN");
    // On cash, the name CASH itself is not looked up.
    EXPECT_FALSE(Validate(*window)) << "CASH: no loader";
    EXPECT_TRUE(slips->calls.isEmpty());

    window->txtPatientName->setText("DELA CRUZ");
    EXPECT_FALSE(Validate(*window));
    // Each loader call is logged as "method argument kind".
    EXPECT_EQ(slips->calls, QStringList{"LoadSlipOrAssessment DELA CRUZ name"});
    EXPECT_EQ(window->txtChargeSlip->text(), QString()) << "a plain name leaves the charge slip alone";

    // With emptiesReference off, the loader leaves the reference, so the name text lands in the
    // charge-slip box.
    slips->emptiesReference = false; // the text was a slip, loaded as a line
    window->txtPatientName->setText("CS12345");
    EXPECT_FALSE(Validate(*window));
    EXPECT_EQ(window->txtChargeSlip->text(), "CS12345");

    // The loader's false answer makes the check cancel.
    slips->answer = false; // a refused assessment keeps the focus
    window->txtPatientName->setText("AS999");
    EXPECT_TRUE(Validate(*window));

    slips->calls.clear();
    Choose(*window, "DEPOSIT");
    window->txtPatientName->setText("ANYONE");
    EXPECT_FALSE(Validate(*window));
    EXPECT_TRUE(slips->calls.isEmpty()) << "no look-up for other codes";
}

TEST_F(PayorName, ManualWindowSendsEvenCashToTheLoader)
{
    auto window = Open(EntryWindowKind::Manual);
    Choose(*window, "CASH TRANS");
    EXPECT_FALSE(Validate(*window));
    // Unlike the standard window, the manual one looks up even the name CASH.
    EXPECT_EQ(slips->calls, QStringList{"LoadSlipOrAssessment CASH name"});
}

TEST_F(PayorName, F1ChoosesAPendingAssessmentAndLooksItUp)
{
    LogIn("E1");
    auto window = Open(EntryWindowKind::Standard);
    Choose(*window, "CASH TRANS / WALK IN");
    window->txtPatientName->setFocus();
    MessageScript messages;
    // With no pending assessment, F1 shows this message, the name stays empty and no line look-up
    // runs.
    messages.Expect("No more pending assessments.");
    QTest::keyClick(window->txtPatientName, Qt::Key_F1);
    EXPECT_EQ(window->txtPatientName->text(), QString());
    EXPECT_TRUE(lineLookups->calls.isEmpty());
    EXPECT_EQ(slips->calls.last(), "SelectVatReceiptForSlip ") << "after every key";
}

TEST_F(PayorName, ParticularsAndAccountCodeFollowTheCurrentLine)
{
    auto window = Open(EntryWindowKind::Standard);
    clsReceiptEntry &entry = window->Engine();
    Choose(*window, "CASH TRANS / WALK IN");
    entry.grdSlips.SetRows(3);
    entry.grdPentry.SetRows(3);
    entry.CurrentLine = 2;
    window->txtParticulars->setText("LINE TWO");
    EXPECT_EQ(entry.grdSlips.TextMatrix(2, ReceiptLineCol::Description), "LINE TWO");
    window->txtAccountCode->setText("5");
    EXPECT_EQ(entry.grdSlips.TextMatrix(2, ReceiptLineCol::AccountCode), "5");

    // A registered cash payer: the first line is the new assessment, its items the manual lines.
    entry.RegisteredCashPayer = true;
    entry.CurrentLine = 1;
    // For a registered cash payer, slip row 1 takes the payor's name and the particulars go to
    // item row 1.
    window->txtPatientName->setText("REYES, JUAN");
    window->txtParticulars->setText("ITEM ONE");
    EXPECT_EQ(entry.grdSlips.TextMatrix(1, ReceiptLineCol::Description), "REYES, JUAN");
    EXPECT_EQ(entry.grdPentry.TextMatrix(1, ReceiptLineItemCol::Description), "ITEM ONE");
    bool cancel = true;
    payor::txtParticulars_Validate(*window, cancel);
    EXPECT_EQ(entry.grdSlips.TextMatrix(1, ReceiptLineCol::Description), "ITEM ONE");

    entry.CurrentLine = 2;
    window->txtParticulars->setText("ITEM TWO");
    window->txtAccountCode->setText("7");
    payor::txtParticulars_Validate(*window, cancel);
    EXPECT_EQ(entry.grdPentry.TextMatrix(2, ReceiptLineItemCol::Description), "ITEM TWO");
    EXPECT_EQ(entry.grdSlips.TextMatrix(2, ReceiptLineCol::Description), "LINE TWO")
        << "a later line of a cash payer writes no line";
    EXPECT_EQ(entry.grdSlips.TextMatrix(2, ReceiptLineCol::AccountCode), "5");
    EXPECT_EQ(entry.grdSlips.TextMatrix(1, ReceiptLineCol::AccountCode), "5")
        << "line 1's check wrote it; 7 went nowhere";
}

TEST_F(PayorName, LumpSumAccountCodeGivesTheReferenceAndTheCompanysTransactionCode)
{
    struct Case
    {
        EntryWindowKind kind;
        const char *code;
        const char *companyClass;
        const char *transCode;
    };
    // The company class is compared case-sensitively: "Q" gives PB, while "q" and an empty class
    // give CP.
    const Case cases[] = {
        {EntryWindowKind::Standard, "LUMP SUM (COMPANY)", "Q", "PB"},
        {EntryWindowKind::Standard, "LUMP SUM (COMPANY)", "q", "CP"},
        {EntryWindowKind::Manual, "LUMP SUM (COMPANY)", "", "CP"},
        {EntryWindowKind::Temporary, "COMPANY PAYMENT", "Q", "PB"}, // the TR window: company payments too
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.companyClass);
        auto window = Open(c.kind);
        Choose(*window, QString::fromLatin1(c.code));
        window->Engine().CurrentLine = 1;
        window->Engine().CompanyClass = QString::fromLatin1(c.companyClass);
        window->txtAccountCode->setText("5");
        // The account code also fills the charge-slip box as the reference.
        EXPECT_EQ(window->Engine().grdSlips.TextMatrix(1, ReceiptLineCol::AccountCode), "5");
        EXPECT_EQ(window->txtChargeSlip->text(), "5");
        EXPECT_EQ(window->txtTransCode->text(), QString::fromLatin1(c.transCode));
    }
    // The standard window's COMPANY PAYMENT writes no slip reference, unlike the temporary
    // window's.
    auto standard = Open(EntryWindowKind::Standard);
    Choose(*standard, "COMPANY PAYMENT");
    standard->txtAccountCode->setText("5");
    EXPECT_EQ(standard->txtChargeSlip->text(), QString()) << "the standard window's company payment writes no slip";
}

TEST_F(PayorName, ResetLinesAndTotalsEmptiesTheTotalsAndKeepsThePayor)
{
    auto window = Open(EntryWindowKind::Standard);
    clsReceiptEntry &entry = window->Engine();
    entry.grdSlips.SetRows(4);
    entry.CurrentLine = 3;
    entry.LoadedSlip.Reference = "CS1";
    window->txtPatientName->setText("SANTOS");
    for (QLineEdit *box : {window->txtTotalAmount, window->txtGrossAmount, window->txtNetAmount, window->txtPercent})
        box->setText("1.00");
    payor::ResetLinesAndTotals(*window);
    EXPECT_EQ(entry.grdSlips.Rows(), 2);
    EXPECT_EQ(entry.CurrentLine, 1);
    for (QLineEdit *box : {window->txtTotalAmount, window->txtGrossAmount, window->txtNetAmount, window->txtPercent})
        EXPECT_EQ(box->text(), QString()) << qPrintable(box->objectName());
    EXPECT_EQ(entry.LoadedSlip.Reference, QString());
    EXPECT_EQ(window->txtPatientName->text(), "SANTOS");
    // The reset clears the loaded slip and reloads the discounts once, and the payor's name is
    // kept.
    EXPECT_EQ(totals->discountLoads, 1);
}

} // namespace
