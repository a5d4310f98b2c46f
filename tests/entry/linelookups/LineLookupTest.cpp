/*
 * Tests LookupChargeSlip, the check of the reference typed in txtChargeSlip, across the four
 * window kinds and the payment codes they are opened with. Look sets the box and runs the lookup,
 * which returns whether the cashier may go on. The tests follow its branches in turn: an empty
 * reference, a reference already on another line, an ordinary slip handed to the slips object as
 * LoadSlipOrAssessment, the MD doctor search, and the payor path. On the payor path, HB, MD and
 * patient references under IN, CO and LU payments either fill the line or are refused. The lines,
 * slips and payor objects and Trace() record what the lookup called, while ModalScript and
 * MessageScript answer its dialogs and messages.
 */
#include "LineLookupsTest.h"

#include "controls/frmPF.h"
#include "entry/linelookups/modLineLookup.h"
#include "entry/window/ReceiptGridColumns.h"
#include "lookups/frmAssess.h"
#include "platform/ui/Grid.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace L = ReceiptLineCol;

namespace {

// The doctor search's pick list: the first doctor chosen, or closed without a choice.
ui::ModalScript::Handler PickDoctor(bool choose)
{
    // The handler finds the pick list's grid and buttons by object name; with choose it selects
    // the first row and presses cmdSelect, otherwise it presses cmdCancel.
    return [choose](QDialog &dialog) {
        if (choose) {
            dialog.findChild<QTableWidget *>(QStringLiteral("grdList"))->setCurrentCell(0, 0);
            dialog.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
        } else {
            dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
        }
    };
}

// Sets the reference box and runs LookupChargeSlip, whose result says whether the cashier may
// leave the box.
bool Look(frmReceiptEntry &window, const QString &reference)
{
    window.txtChargeSlip->setText(reference);
    return linelookups::LookupChargeSlip(window);
}

} // namespace

// ---- An empty reference --------------------------------------------------------------------------------------

TEST_F(LineLookupsTest, AnEmptyReferenceOnTheOnlyLineAsksForOneInTheWindowsWords)
{
    // Each case pairs a window kind and a payment code with the message that window shows for an
    // empty first reference.
    struct Case
    {
        EntryWindowKind kind;
        const char *paymentCode;
        const char *message;
    } cases[] = {
        {EntryWindowKind::Standard, "CA", "Please enter the Charge Slip"},
        {EntryWindowKind::Standard, "CO", "Please enter the Admission No."}, // the label's caption of the moment
        {EntryWindowKind::SequenceMode, "CA", "Please enter the Charge Slip"},
        {EntryWindowKind::Manual, "CA", "Please enter the charge slip to be paid."},
        {EntryWindowKind::Temporary, "CA", "Please enter the charge slip to be paid."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        auto window = Open(c.kind, QString::fromUtf8(c.paymentCode));
        Script(*window);
        // mid(17) drops "Please enter the ", so the label holds the tail of the expected message,
        // such as Charge Slip or Admission No.
        window->lblChargeSlip->setText(QString::fromUtf8(c.message).mid(17));
        {
            ui::MessageScript messages;
            messages.Expect(QString::fromUtf8(c.message)).Answer(ui::vbOK);
            // On the only line an empty reference is refused with an information message.
            EXPECT_FALSE(Look(*window, QString()));
            EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbInformation);
        }
        // A first line that has its reference: nothing happens.
        SetLine(*window, 1, {{L::Reference, "CS1"}});
        EXPECT_TRUE(Look(*window, QString()));
        EXPECT_EQ(lines->locks, 0);
        EXPECT_TRUE(slips->calls.isEmpty());
    }
}

TEST_F(LineLookupsTest, AnEmptyReferenceAfterTheFirstLineEndsLineEntryAsEachWindowDoes)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::SequenceMode, EntryWindowKind::Manual,
                                 EntryWindowKind::Temporary}) {
        SCOPED_TRACE(int(kind));
        // The lines object is shared by every window in the loop, so its lock count is reset for
        // each kind.
        lines->locks = 0;
        auto window = Open(kind);
        Script(*window);
        SetLine(*window, 2, {});
        window->Engine().CurrentLine = 2;
        window->txtItemCode->setEnabled(true);
        window->txtTransCode->setEnabled(true);
        EXPECT_TRUE(Look(*window, QString()));
        const bool small = kind == EntryWindowKind::Manual || kind == EntryWindowKind::Temporary;
        EXPECT_EQ(lines->locks, small ? 0 : 1) << "the OR windows lock through the lines";
        // The Manual and Temporary windows end line entry themselves: they disable the trans code
        // and gross boxes and move focus to an enabled txtCashAmount.
        if (small) {
            EXPECT_FALSE(window->txtTransCode->isEnabled());
            EXPECT_FALSE(window->txtGrossAmount->isEnabled());
            EXPECT_TRUE(window->txtCashAmount->isEnabled());
            EXPECT_EQ(QApplication::focusWidget(), window->txtCashAmount);
            // txtItemCode, enabled before the lookup, ends disabled in the Manual window but stays
            // enabled in the Temporary one.
            EXPECT_EQ(window->txtItemCode->isEnabled(), kind == EntryWindowKind::Temporary);
        }
    }
}

// ---- The slip path -------------------------------------------------------------------------------------------

TEST_F(LineLookupsTest, AReferenceOfAnotherLineIsRefusedNamingTheFirstSuchLine)
{
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::Manual, EntryWindowKind::Temporary}) {
        SCOPED_TRACE(int(kind));
        slips->calls.clear();
        auto window = Open(kind);
        Script(*window);
        SetLine(*window, 1, {{L::Reference, "CS1"}});
        SetLine(*window, 2, {{L::Reference, "CS2"}});
        SetLine(*window, 3, {{L::Reference, "CS2"}}); // the change handler copied the typed text: never compared
        // CurrentLine's own row is left out of the search, since it already holds the typed text.
        window->Engine().CurrentLine = 3;
        {
            ui::MessageScript messages;
            messages.Expect(QStringLiteral("Charge Slip is already entered at line number 2.")).Answer(ui::vbOK);
            EXPECT_FALSE(Look(*window, QStringLiteral("CS2")));
        }
        EXPECT_TRUE(slips->calls.isEmpty());
        // Its own row alone carries it: loaded.
        window->Engine().CurrentLine = 2;
        SetLine(*window, 3, {{L::Reference, "CS3"}});
        EXPECT_TRUE(Look(*window, QStringLiteral("CS2")));
        // Each load is recorded as the reference followed by an empty value after the bar.
        EXPECT_EQ(slips->calls, QStringList{"LoadSlipOrAssessment CS2|"});
        // A successful load leaves txtTransCode enabled.
        EXPECT_TRUE(window->txtTransCode->isEnabled());
    }
}

TEST_F(LineLookupsTest, TheSlipLoadingDecidesAndThePayorNamesReferenceIsNotLoadedAgain)
{
    auto window = Open(EntryWindowKind::Standard);
    Script(*window);
    // A reference equal to PayorNameReference is accepted without being loaded as a slip.
    window->Engine().PayorNameReference = QStringLiteral("DELA PAZ");
    EXPECT_TRUE(Look(*window, QStringLiteral("DELA PAZ")));
    EXPECT_TRUE(slips->calls.isEmpty());
    // With loads off the slip load fails, so the lookup returns false and does not enable
    // txtTransCode.
    slips->loads = false;
    window->txtTransCode->setEnabled(false);
    EXPECT_FALSE(Look(*window, QStringLiteral("CS9")));
    EXPECT_FALSE(window->txtTransCode->isEnabled());
    EXPECT_EQ(slips->calls, QStringList{"LoadSlipOrAssessment CS9|"});
}

TEST_F(LineLookupsTest, TheManualOrWindowsDotIsAManualLineOfTheGridsRow)
{
    auto window = Open(EntryWindowKind::Manual);
    Script(*window);
    // Grid row 3 holds the reference ".3" while CurrentLine is 2.
    SetLine(*window, 3, {{L::Reference, ".3"}});
    window->Engine().grdSlips.SetRow(3);
    window->Engine().CurrentLine = 2;
    window->txtItemCode->setEnabled(false);
    // In the Manual window "." becomes the grid row's ".3", the trans and item code boxes open,
    // and no slip is loaded.
    EXPECT_TRUE(Look(*window, QStringLiteral(".")));
    EXPECT_EQ(window->txtChargeSlip->text(), QStringLiteral(".3")) << "no duplicate test";
    EXPECT_TRUE(window->txtTransCode->isEnabled());
    EXPECT_TRUE(window->txtItemCode->isEnabled());
    EXPECT_TRUE(slips->calls.isEmpty());

    auto temporary = Open(EntryWindowKind::Temporary);
    Script(*temporary);
    // The Temporary window treats "." as an ordinary reference and hands it to the slip load.
    EXPECT_TRUE(Look(*temporary, QStringLiteral(".")));
    EXPECT_EQ(slips->calls, QStringList{"LoadSlipOrAssessment .|"});
}

TEST_F(LineLookupsTest, MDStartsADoctorsLineFromTheDoctorSearchWhereTheSiteSharesFees)
{
    AddDoctor(QStringLiteral("D001"), QStringLiteral("AQUINO"), QStringLiteral("ROBERTO"), QStringLiteral("AQ1"), 10);
    InstallHospitalLookups();
    Site().share2 = 10;
    ui::ModalScript modals;
    // There is one pick-list answer for each of the two window kinds the loop opens, each choosing
    // the first doctor.
    modals.On(QStringLiteral("frmPickList"), PickDoctor(true)).On(QStringLiteral("frmPickList"), PickDoctor(true));
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::Temporary}) {
        SCOPED_TRACE(int(kind));
        auto window = Open(kind);
        Script(*window);
        // A nonzero share2 and DoctorShareFlag make MD start the doctor search instead of a slip
        // load.
        window->Engine().DoctorShareFlag = true;
        window->txtPercent->setEnabled(true);
        ClearTrace();
        EXPECT_TRUE(Look(*window, QStringLiteral("MD")));
        EXPECT_TRUE(slips->calls.isEmpty());
        // The reference becomes MD followed by the chosen doctor's ID, and the particulars read
        // DR. surname, first name.
        EXPECT_EQ(window->txtChargeSlip->text(), QStringLiteral("MDD001"));
        EXPECT_EQ(window->txtParticulars->text(), QStringLiteral("DR. AQUINO, ROBERTO"));
        // The line gets account code 8 and trans code FP; the trans and item code boxes are then
        // locked, only the gross amount stays open, and focus goes to the particulars.
        EXPECT_EQ(window->txtAccountCode->text(), QStringLiteral("8"));
        EXPECT_EQ(window->txtTransCode->text(), QStringLiteral("FP"));
        EXPECT_EQ(window->txtItemCode->text(), QStringLiteral("D001"));
        EXPECT_FALSE(window->txtTransCode->isEnabled());
        EXPECT_FALSE(window->txtItemCode->isEnabled());
        EXPECT_TRUE(window->txtGrossAmount->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), window->txtParticulars);
        EXPECT_EQ(LineCell(*window, 1, L::Reference), QStringLiteral("MDD001"));
        EXPECT_EQ(LineCell(*window, 1, L::Description), QStringLiteral("DR. AQUINO, ROBERTO"));
        EXPECT_EQ(LineCell(*window, 1, L::ItemID), QStringLiteral("D001"));
        // Only the Standard window fills the doctor's flag and share columns, queries the doctor's
        // withholding tax and keeps txtPercent enabled.
        if (kind == EntryWindowKind::Standard) {
            EXPECT_EQ(LineCell(*window, 1, L::DoctorWithTax), QStringLiteral("Y"));
            EXPECT_EQ(LineCell(*window, 1, L::WithLoyaltyPoints), QStringLiteral("Y"));
            EXPECT_EQ(LineCell(*window, 1, L::LoyaltyAmount), QStringLiteral("0"));
            EXPECT_EQ(LineCell(*window, 1, L::LoyaltyAmountDr), QStringLiteral("0"));
            EXPECT_TRUE(window->Engine().DoctorHasWTax);
            EXPECT_TRUE(Trace().contains(QStringLiteral("Select * from Build_file..tbcodoctor where DoctorID = 'D001' "
                                                        "and isnull(WithHoldingTax,0) <> 0")));
            EXPECT_TRUE(window->txtPercent->isEnabled());
        } else {
            EXPECT_EQ(LineCell(*window, 1, L::DoctorWithTax), QString()) << "only columns 1, 2, 3 and 10";
            EXPECT_FALSE(window->txtPercent->isEnabled());
        }
    }
}

TEST_F(LineLookupsTest, MDIsAnOrdinaryReferenceWithoutADoctorsShareOrADoctorChosenOrInTheManualOrWindow)
{
    InstallHospitalLookups();
    Site().share2 = 10;
    ui::ModalScript modals;
    // No doctor is on file yet, so the Standard window's pick list closes without a choice and MD
    // falls back to the slip load.
    modals.On(QStringLiteral("frmPickList"), PickDoctor(false)); // the manual-OR window never searches
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::Manual}) {
        slips->calls.clear();
        auto window = Open(kind);
        Script(*window);
        EXPECT_TRUE(Look(*window, QStringLiteral("MD")));
        EXPECT_EQ(slips->calls, QStringList{"LoadSlipOrAssessment MD|"});
    }
    // With a doctor on file but share2 at 0 no search runs, and MD is loaded as a slip.
    AddDoctor(QStringLiteral("D001"), QStringLiteral("AQUINO"), QStringLiteral("ROBERTO"), {}, {});
    Site().share2 = 0;
    slips->calls.clear();
    auto window = Open(EntryWindowKind::Standard);
    Script(*window);
    EXPECT_TRUE(Look(*window, QStringLiteral("MD")));
    EXPECT_EQ(slips->calls, QStringList{"LoadSlipOrAssessment MD|"});
}

// ---- The payor path ------------------------------------------------------------------------------------------

TEST_F(LineLookupsTest, ABillPaymentTakesOnlyMDAndHBAndTheTRWindowOnlyMD)
{
    // Under an IN payment, a reference other than MD or HB is refused without a message.
    for (EntryWindowKind kind : {EntryWindowKind::Standard, EntryWindowKind::Manual}) {
        auto window = Open(kind, QStringLiteral("IN"));
        Script(*window);
        EXPECT_FALSE(Look(*window, QStringLiteral("X"))) << "no message";
        EXPECT_TRUE(Look(*window, QStringLiteral("HB")));
        // HB fills the hospital bill line, with particulars that end in a blank and trans code PY.
        EXPECT_EQ(window->txtParticulars->text(), QStringLiteral("HOSPITAL BILL "));
        EXPECT_EQ(window->txtTransCode->text(), QStringLiteral("PY"));
    }
    // The Temporary window under an OP payment refuses HB with an alert and leaves the line
    // untouched.
    auto window = Open(EntryWindowKind::Temporary, QStringLiteral("OP"));
    Script(*window);
    ui::MessageScript messages;
    messages
        .Expect(QStringLiteral("Payment for Hospital Bill is not allowed to use this option.\r\nPlease verify your "
                               "entry before proceeding!"))
        .Answer(ui::vbOK);
    EXPECT_FALSE(Look(*window, QStringLiteral("HB")));
    EXPECT_EQ(messages.Prompts().at(0).title, QStringLiteral("Message Alert!"));
    EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbExclamation);
    EXPECT_EQ(window->txtParticulars->text(), QString()) << "the line is not filled";
}

TEST_F(LineLookupsTest, HBMakesTheHospitalBillLineWithTheCompanysTransactionCode)
{
    // The trans code follows the payment code and the company class. Under CO and LU, Q gives PB
    // and C gives CP; IN gives PY; and an empty class in the Manual window gives CP.
    struct Case
    {
        EntryWindowKind kind;
        const char *paymentCode;
        const char *companyClass;
        const char *transCode;
    } cases[] = {
        {EntryWindowKind::Standard, "CO", "Q", "PB"}, {EntryWindowKind::Standard, "CO", "C", "CP"},
        {EntryWindowKind::Standard, "LU", "Q", "PB"}, {EntryWindowKind::Standard, "IN", "Q", "PY"},
        {EntryWindowKind::Manual, "LU", "", "CP"},    {EntryWindowKind::Temporary, "LU", "Q", "PB"},
    };
    // Under a company payment the picked patient's account must be the company's: a patient whose ID is "HB".
    AddPatient(QStringLiteral("HB"), QStringLiteral("H0009"), QStringLiteral("C001"));
    payor->pickedID = QStringLiteral("HB");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.paymentCode) + c.companyClass + std::to_string(int(c.kind)));
        auto window = Open(c.kind, QString::fromUtf8(c.paymentCode));
        Script(*window);
        window->Engine().CompanyClass = QString::fromUtf8(c.companyClass);
        window->txtIDNum->setText(QStringLiteral("C001"));
        ui::MessageScript messages;
        // Only a CO payment asks whether to search inpatients, and Yes lets the pick go on.
        if (QByteArray(c.paymentCode) == "CO")
            messages.Answer(ui::vbYes); // "Search Inpatient?"
        Look(*window, QStringLiteral("HB"));
        EXPECT_EQ(window->txtTransCode->text(), QString::fromUtf8(c.transCode));
        // Every HB line gets account code 2, whatever its trans code.
        EXPECT_EQ(window->txtAccountCode->text(), QStringLiteral("2"));
        EXPECT_EQ(LineCell(*window, 1, L::TransCode), QString::fromUtf8(c.transCode));
        EXPECT_EQ(LineCell(*window, 1, L::Reference), QStringLiteral("HB"));
        EXPECT_FALSE(window->txtTransCode->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), window->txtParticulars);
    }
}

TEST_F(LineLookupsTest, TheOrWindowsHBFillsTheBillOnlyAmountAndAMissingBillReadsZero)
{
    // Patient 1001 has one RB bill row of 1234.5 and a professional fee of 3000.
    AddPatient(QStringLiteral("1001"), QStringLiteral("H0001"), QStringLiteral("INDIVIDUAL"));
    AddFee(QStringLiteral("PF1"), QStringLiteral("1001"), QStringLiteral("D001"), 3000);
    Insert(QStringLiteral("BILLING..tbBillDailyBill"), {{QStringLiteral("IDNum"), QStringLiteral("1001")},
                                                        {QStringLiteral("RevenueID"), QStringLiteral("RB")},
                                                        {QStringLiteral("Amount"), 1234.5}});
    auto window = Open(EntryWindowKind::Standard, QStringLiteral("IN"));
    Script(*window);
    window->txtIDNum->setText(QStringLiteral("1001"));
    window->txtAccountNum->setText(QStringLiteral("INDIVIDUAL"));
    ClearTrace();
    EXPECT_TRUE(Look(*window, QStringLiteral("HB")));
    // Without the excess fix only the ID goes to the bill-only procedure, and its 1234.5 is shown
    // grouped with two decimals.
    EXPECT_EQ(window->Engine().BillOnlyAmount, QStringLiteral("1,234.50"));
    EXPECT_EQ(window->txtGrossAmount->text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(Trace(), QStringList{"billing..spCash_ComputeHospitalBillOnly'1001'"});

    // With the excess fix the amount is the account's; the client TLW shows the total bill too.
    Site().ActivateCompanyExcessFix = 1;
    Site().ClientCode = QStringLiteral("TLW");
    window->Engine().PatientHospnum = QStringLiteral("H0001");
    ClearTrace();
    EXPECT_TRUE(Look(*window, QStringLiteral("HB")));
    // The total bill of 4,234.50 is the 1234.5 bill plus the 3000 fee, while the gross stays at
    // the bill-only 1,234.50.
    EXPECT_EQ(window->txtTotalHospbill->text(), QStringLiteral("4,234.50"));
    EXPECT_EQ(window->txtGrossAmount->text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(Trace(), (QStringList{"billing..spCash_ComputeHospitalBill_TLW'1001','H0001'",
                                    "billing..spCash_ComputeHospitalBillOnly'1001','INDIVIDUAL'"}));

    // An ID number without a bill: the query gives no row, shown as 0.
    window->txtIDNum->setText(QStringLiteral("9999"));
    EXPECT_TRUE(Look(*window, QStringLiteral("HB")));
    EXPECT_EQ(window->txtGrossAmount->text(), QStringLiteral("0.00"));
    EXPECT_EQ(window->txtTotalHospbill->text(), QStringLiteral("0.00"));

    // The sequence-mode window never looks at the excess fix.
    auto sequence = Open(EntryWindowKind::SequenceMode, QStringLiteral("IN"));
    Script(*sequence);
    sequence->txtIDNum->setText(QStringLiteral("1001"));
    ClearTrace();
    EXPECT_TRUE(Look(*sequence, QStringLiteral("HB")));
    // SequenceMode calls the one-argument bill-only procedure even with the excess fix and TLW
    // still set.
    EXPECT_EQ(Trace().last(), QStringLiteral("billing..spCash_ComputeHospitalBillOnly'1001'"));
}

TEST_F(LineLookupsTest, ACompanyPaymentPicksThePatientByTheKindOfReference)
{
    AddCompany(QStringLiteral("C001"), QStringLiteral("ACME"), QStringLiteral("C"));
    AddPatient(QStringLiteral("1001"), QStringLiteral("H0001"), QStringLiteral("C001"));
    // Every patient pick answers 1001, a patient under the paying company C001, so no account
    // warning appears.
    payor->pickedID = QStringLiteral("1001");
    struct Case
    {
        const char *typed;
        bool asks;
        const char *kind;
    } cases[] = {{"12345", false, "I"}, {"123B", false, "O"}, {"X12", true, "I"}, {"X13", true, "O"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        payor->calls.clear();
        auto window = Open(EntryWindowKind::Standard, QStringLiteral("CO"));
        Script(*window);
        window->txtIDNum->setText(QStringLiteral("C001"));
        ui::MessageScript messages;
        if (c.asks)
            messages.Expect(QStringLiteral("Search Inpatient?"))
                .Answer(QByteArray(c.kind) == "I" ? ui::vbYes : ui::vbNo);
        EXPECT_TRUE(Look(*window, QString::fromUtf8(c.typed)));
        if (c.asks) {
            // The question has no icon and has its first button as default.
            EXPECT_EQ(messages.Prompts().at(0).icon, 0);
            EXPECT_EQ(messages.Prompts().at(0).defaultButton, ui::vbDefaultButton1);
        }
        EXPECT_EQ(payor->calls, QStringList{QStringLiteral("SelectPatientForSlip ") + QString::fromUtf8(c.kind)});
        // After the pick the box holds the picked patient's ID, not the typed text.
        EXPECT_EQ(window->txtChargeSlip->text(), QStringLiteral("1001"));
        EXPECT_EQ(window->txtTotalHospbill->text(), QStringLiteral("0.00")) << "no charge yet";
    }
}

TEST_F(LineLookupsTest, ACompanyPaymentForAnotherCompanysPatientNeedsTheCashiersYes)
{
    AddCompany(QStringLiteral("C001"), QStringLiteral("ACME"), QStringLiteral("C"));
    AddCompany(QStringLiteral("C002"), QStringLiteral("BLUE SHIELD"), QStringLiteral("Q"));
    AddPatient(QStringLiteral("1001"), QStringLiteral("H0001"), QStringLiteral("C002"));
    payor->pickedID = QStringLiteral("1001");
    // Patient 1001 belongs to C002, while the payment is for C001.
    auto window = Open(EntryWindowKind::Temporary, QStringLiteral("CO"));
    Script(*window);
    window->txtIDNum->setText(QStringLiteral("C001"));
    window->txtParticulars->setText(QStringLiteral("SANTOS"));
    ui::MessageScript messages;
    // The warning names the patient's company; No refuses the reference and empties the slip and
    // particulars boxes.
    messages
        .Expect(QStringLiteral(
            "Patient account is different from company payment. Do you wish to continue?\r\n (BLUE SHIELD)"))
        .Answer(ui::vbNo);
    EXPECT_FALSE(Look(*window, QStringLiteral("1001")));
    EXPECT_EQ(window->txtChargeSlip->text(), QString());
    EXPECT_EQ(window->txtParticulars->text(), QString());

    // No patient chosen: refused all the same, and the account check of the typed text still runs.
    payor->pickedID.clear();
    messages.Answer(ui::vbYes);
    // A Yes to the account warning on the typed 1001 is not enough without a picked patient.
    EXPECT_FALSE(Look(*window, QStringLiteral("1001")));
}

TEST_F(LineLookupsTest, MDUnderABillListsThePatientsFeesOrSaysThereAreNone)
{
    auto window = Open(EntryWindowKind::Standard, QStringLiteral("IN"));
    Script(*window);
    // The ID has blanks around it and the account contains a quote, so the test can show how each
    // is written into the fee query.
    window->txtIDNum->setText(QStringLiteral(" 1001 "));
    window->txtAccountNum->setText(QStringLiteral("O'HARA"));
    window->txtTransCode->setEnabled(true);
    ClearTrace();
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("No professional fees found.")).Answer(ui::vbOK);
        EXPECT_TRUE(Look(*window, QStringLiteral("MD")));
        EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbExclamation);
    }
    // The query takes the trimmed ID, empty second and third values, '1', and the account with its
    // quote doubled.
    EXPECT_EQ(Trace(), QStringList{"billing..spCash_SearchProfCharges '1001','','','1', 'O''HARA'"});
    // When no fee is found, the trans code box is disabled and focus goes back to the reference
    // box.
    EXPECT_FALSE(window->txtTransCode->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), window->txtChargeSlip);

    // With fees the dialog is given the same text; cancelled, the line stays empty and the result True.
    AddFee(QStringLiteral("PF1"), QStringLiteral("1001"), QStringLiteral("D001"), 3000);
    window->txtTransCode->setEnabled(true);
    ui::ModalScript modals;
    modals.On<frmPF>([](frmPF &dialog) {
        EXPECT_EQ(dialog.Query, QStringLiteral("billing..spCash_SearchProfCharges '1001','','','1', 'O''HARA'"));
        // The dialog gets the same query text, but the ID as typed, blanks included.
        EXPECT_EQ(dialog.IDNum, QStringLiteral(" 1001 "));
        dialog.reject();
    });
    EXPECT_TRUE(Look(*window, QStringLiteral("MD")));
    EXPECT_FALSE(window->txtTransCode->isEnabled());
    EXPECT_EQ(LineCell(*window, 1, L::TransCode), QString());
}

TEST_F(LineLookupsTest, TheManualOrWindowTakesOneFeeFromTheFeePicker)
{
    Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), {{QStringLiteral("RevenueID"), QStringLiteral("MD")},
                                                           {QStringLiteral("ItemName"), QStringLiteral("DOCTORS")}});
    AddFee(QStringLiteral("PF1"), QStringLiteral("1001"), QStringLiteral("D001"), 3000);
    auto window = Open(EntryWindowKind::Manual, QStringLiteral("IN"));
    Script(*window);
    window->txtIDNum->setText(QStringLiteral("1001"));
    window->txtAccountNum->setText(QStringLiteral("INDIVIDUAL"));
    ui::ModalScript modals;
    // The frmAssess picker is answered by selecting grid row 1 and pressing cmdSelect.
    modals.On(QStringLiteral("frmAssess"), [](QDialog &dialog) {
        dialog.findChild<ui::Grid *>(QStringLiteral("grdDispWindow"))->SetRow(1);
        dialog.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
    });
    ui::MessageScript messages;
    // No to the withheld-tax question gives a line with both doctor flags set to N, txtWTax
    // disabled and DoctorHasWTax false.
    messages.Expect(QStringLiteral("Tax already withheld??")).Answer(ui::vbNo);
    ClearTrace();
    EXPECT_TRUE(Look(*window, QStringLiteral("MD")));
    EXPECT_EQ(messages.Prompts().at(0).title, QStringLiteral("Verification"));
    // The Manual window's query names the fee PF1, MD and '2', unlike the '1' of the list search.
    EXPECT_TRUE(
        Trace().contains(QStringLiteral("Billing..spCash_SearchProfCharges '1001','PF1','MD','2', 'INDIVIDUAL'")));
    // The reference is MD plus the fee's doctor ID, and the 3000 fee becomes both gross and net
    // with no discount.
    EXPECT_EQ(window->txtChargeSlip->text(), QStringLiteral("MDD001"));
    EXPECT_EQ(LineCell(*window, 1, L::Reference), QStringLiteral("MDD001"));
    EXPECT_EQ(LineCell(*window, 1, L::GrossAmount), QStringLiteral("3,000.00"));
    EXPECT_EQ(LineCell(*window, 1, L::DiscAmount), QStringLiteral("0.00"));
    EXPECT_EQ(LineCell(*window, 1, L::SourceID), QStringLiteral("MD"));
    EXPECT_EQ(LineCell(*window, 1, L::DoctorWithTax), QStringLiteral("N"));
    EXPECT_EQ(LineCell(*window, 1, L::DoctorOtherFlag), QStringLiteral("N"));
    EXPECT_EQ(window->txtNetAmount->text(), QStringLiteral("3,000.00"));
    EXPECT_FALSE(window->txtWTax->isEnabled());
    EXPECT_FALSE(window->Engine().DoctorHasWTax);
    EXPECT_EQ(QApplication::focusWidget(), window->txtParticulars);
}
