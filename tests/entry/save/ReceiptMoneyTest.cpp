// The kinds of receipt, as a table: each entered in its window on the demo hospital with every folder of receipt
// entry in place, paid in cash to the cent and saved. Whatever its window, payment code, client rule and site switch,
// the receipt records, counts and prints the money the payor handed over (the check after every save,
// SavedMoney.h), and writes as withheld the tax its total deducted and no other.

#include "entry/save/SaveHooks.h"
#include "entry/window/EntryHooks.h"
#include "entry/window/ReceiptGridColumns.h"
#include "entry/wiring/EntryWiring.h"
#include "fixtures/CheckedReceiptEntry.h"
#include "fixtures/EntryWindowFixture.h"
#include "fixtures/SavedMoney.h"
#include "fixtures/WorkstationTest.h"
#include "hospital/clsCurrentUser.h"
#include "main/HospitalSettings.h"
#include "main/WorkstationState.h"
#include "platform/text/Conversions.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "printing/ORStyles.h"
#include "printing/modReportRunner.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>
#include <ostream>

namespace {

using Kind = EntryWindowKind;

// Types into the box and leaves it with Tab, as the cashier does.
void Type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// The demo hospital, a cashier logged in with series of his own, every folder of receipt entry registered with the
// checked save; receipts print directly, and are counted, printed or shown in the viewer.
class ReceiptMoney : public DemoReceiptEntryTest
{
protected:
    void SetUp() override
    {
        DemoReceiptEntryTest::SetUp();
        SetReportShownFunction([this](const reports::Report &) { ++m_printed; });
    }

    void TearDown() override
    {
        SetReportShownFunction(nullptr);
        DemoReceiptEntryTest::TearDown();
    }

    ReportPrintFunction PrintFunction() override
    {
        return [this](reports::Report &, int) { ++m_printed; };
    }

    int m_printed = 0;
};

// A receipt as the cashier enters it in a window of the kind, paid in cash to the cent; saved, it records, counts
// and prints the money taken (the check after every save, SavedMoney.h), writes as withheld and as discount what its
// total deducted and no other, and records each line as it was worth.
struct Road
{
    const char *name;
    Kind kind;
    const char *client;
    int wtDeductions; // ActivateCashierWTDeductions
    int showTax;      // ActivateShowCompanyWT
    void (*enter)(frmReceiptEntry &window);
    const char *taken;
    const char *withheld;    // the withholding tax written for the receipt, empty for none
    const char *discounted;  // the discount written as rows of its own, empty for none
    const char *recorded;    // the lines' charge-slip rows: gross, discount and net
    bool directPrint = true; // the workstation prints receipts directly (a temporary receipt is shown in the viewer)
};

void PrintTo(const Road &road, std::ostream *out)
{
    *out << road.name << " (" << EntryWindowKindName(road.kind) << ")";
}

class ReceiptMoneyRoads : public ReceiptMoney, public ::testing::WithParamInterface<Road>
{};

// ---- The roads --------------------------------------------------------------------------------------------------

// Chooses the discount type whose code the list's entry begins with.
void ChooseDiscountType(frmReceiptEntry &window, const QString &code)
{
    const int index = window.cboClass->findText(code, Qt::MatchStartsWith);
    ASSERT_GT(index, 0) << qPrintable(code);
    window.cboClass->setCurrentIndex(index);
}

// The hospital number H0004 typed in the account-number box and chosen; then each item (LB) on an entry of its
// own, with Next >> between them, the discount type chosen on each by its code when one is given.
void RegisteredPayer(frmReceiptEntry &window, const QStringList &items, const QString &withholding = QString(),
                     const QString &discount = QString())
{
    ChoosePaymentCodeOnFirstLine(window, QStringLiteral("CA"));
    {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmSearch"),
                  [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click(); });
        Type(window.txtAccountNum, QStringLiteral("H0004"));
    }
    ASSERT_TRUE(window.Engine().RegisteredCashPayer);
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0)
            window.cmdNext->click();
        Type(window.txtTransCode, QStringLiteral("LB"));
        Type(window.txtItemCode, items[i]);
        Type(window.txtQty, QStringLiteral("1"));
        Type(window.txtGrossAmount, window.txtGrossAmount->text());
        if (!discount.isEmpty())
            ChooseDiscountType(window, discount);
        if (!withholding.isEmpty())
            Type(window.txtWTax, withholding);
    }
    // The Sub Total of the entry agrees with the total on the withholding tax: none.
    if (items.size() == 1) {
        EXPECT_EQ(window.txtNetAmount->text(), window.txtTotalAmount->text());
    }
}

// Company C003 pays a bill of 1,000.00 (admission 2001) less a withholding tax of 20.00.
void CompanyWithTax(frmReceiptEntry &window)
{
    ChoosePaymentCodeOnFirstLine(window, QStringLiteral("CO"));
    Type(window.txtIDNum, QStringLiteral("C003"));
    Type(window.txtChargeSlip, QStringLiteral("2001"));
    Type(window.txtTransCode, QStringLiteral("HB"));
    Type(window.txtGrossAmount, QStringLiteral("1000"));
    Type(window.txtWTax, QStringLiteral("20"));
    EXPECT_EQ(window.txtNetAmount->text(), window.txtTotalAmount->text());
}

// Company C003's lump sum of 1,000.00 (the lines not separated: the amount typed is the payment), a withholding tax
// of 20.00 typed.
void LumpSumWithTax(frmReceiptEntry &window)
{
    ChoosePaymentCodeOnFirstLine(window, QStringLiteral("LU"));
    Type(window.txtIDNum, QStringLiteral("C003"));
    Type(window.txtGrossAmount, QStringLiteral("1000"));
    Type(window.txtWTax, QStringLiteral("20"));
}

// The same lump sum where the site separates a lump sum's lines: its line of 1,000.00 less the tax.
void SeparatedLumpSumWithTax(frmReceiptEntry &window)
{
    WorkstationState::Instance().SiteSettings.isAllowLumpsumSeparate = true;
    LumpSumWithTax(window);
}

// Company C003's lump sum of two separate lines, 600.00 and 400.00.
void SeparatedLumpSum(frmReceiptEntry &window)
{
    WorkstationState::Instance().SiteSettings.isAllowLumpsumSeparate = true;
    ChoosePaymentCodeOnFirstLine(window, QStringLiteral("LU"));
    Type(window.txtIDNum, QStringLiteral("C003"));
    Type(window.txtGrossAmount, QStringLiteral("600"));
    window.cmdNext->click();
    Type(window.txtTransCode, QStringLiteral("CP"));
    Type(window.txtGrossAmount, QStringLiteral("400"));
}

// The charge slip CS0000601 loaded, a withholding tax of 20.00 typed on its line.
void SlipWithTax(frmReceiptEntry &window)
{
    ChoosePaymentCodeOnFirstLine(window, QStringLiteral("CA"));
    {
        ui::MessageScript messages;
        messages.Answer(ui::vbYes);
        Type(window.txtChargeSlip, QStringLiteral("CS0000601"));
    }
    ASSERT_EQ(window.Engine().grdSlips.TextMatrix(1, ReceiptLineCol::Reference), QStringLiteral("CS0000601"));
    Type(window.txtWTax, QStringLiteral("20"));
}

// A walk-in's typed line of 1,000.00 under the transaction code, a withholding tax typed on it where one is given
// (the temporary receipt has no box for it), and the discount type chosen by its code, with a percent typed, where
// one is given.
void TypedLine(frmReceiptEntry &window, const QString &transCode, const QString &withholding,
               const QString &discount = QString(), const QString &percent = QString())
{
    ChoosePaymentCodeOnFirstLine(window, QStringLiteral("CA"));
    Type(window.txtPatientName, QStringLiteral("CRUZ, JUAN"));
    {
        ui::MessageScript messages;
        messages.Answer(ui::vbYes);
        Type(window.txtChargeSlip, QStringLiteral("CS9001"));
    }
    Type(window.txtTransCode, transCode);
    Type(window.txtGrossAmount, QStringLiteral("1000"));
    if (!discount.isEmpty())
        ChooseDiscountType(window, discount);
    if (!percent.isEmpty())
        Type(window.txtPercent, percent);
    if (!withholding.isEmpty())
        Type(window.txtWTax, withholding);
}

TEST_P(ReceiptMoneyRoads, TheReceiptRecordsCountsAndPrintsTheMoneyTaken)
{
    const Road &road = GetParam();
    SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
    site.ClientCode = QString::fromLatin1(road.client);
    site.ActivateCashierWTDeductions = road.wtDeductions;
    site.ActivateShowCompanyWT = road.showTax;
    if (road.kind == Kind::SequenceMode) {
        site.ActivateCashierSeqORNumber = 1;
        Exec(QStringLiteral("INSERT INTO BILLING..tbCashrefNumSequence (RefNum, OPRefnum) VALUES (0, 0)"));
    }
    WorkstationState::Instance().DirectPrintMode = road.directPrint;
    std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(road.kind);
    road.enter(*window);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(window->txtTotalAmount->text(), QString::fromLatin1(road.taken));
    Type(window->txtCashAmount, window->txtTotalAmount->text());
    Type(window->txtCashTendered, window->txtTotalAmount->text());
    ASSERT_EQ(window->txtTotalPayment->text(), window->txtTotalAmount->text());

    const QStringList before = Rows(QStringLiteral("SELECT RefNum FROM BILLING..tbCashORMaster"));
    {
        ui::ModalScript modals;
        if (window->Engine().IsORWindow()) {
            modals.On(QStringLiteral("frmReceiptsInfo"),
                      [](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click(); });
            modals.On(QStringLiteral("frmChange"), [](QDialog &dialog) { dialog.accept(); });
        }
        if (!road.directPrint || road.kind == Kind::Temporary)
            modals.On(QStringLiteral("frmReportViewervbModal"), [](QDialog &dialog) { dialog.close(); });
        ui::MessageScript messages;
        window->cmdSave->click();
        EXPECT_EQ(messages.Texts(), QStringList());
    }
    QStringList made = Rows(QStringLiteral("SELECT RefNum FROM BILLING..tbCashORMaster"));
    for (const QString &number : before)
        made.removeAll(number);
    ASSERT_EQ(made.size(), 1);
    const QString number = Literal(made.first());
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT printf('%.2f', Amount) FROM BILLING..tbCashORMaster WHERE RefNum = ") + number),
        QStringList{QString::fromLatin1(road.taken).remove(QLatin1Char(','))});
    // The tax withheld, as the receipt's rows record it: its payment rows and its assessed lines' slip rows.
    const QStringList withheld = Rows(
        QStringLiteral("SELECT printf('%.2f', -Amount) FROM BILLING..tbCashPaymentDiscount WHERE RefNum = ") + number +
        QStringLiteral(" AND TransCode IN ('WT', '66') AND Amount < 0 UNION ALL SELECT printf('%.2f', -Amount) FROM "
                       "BILLING..tbCashOPDTransSlip WHERE RefNum = ") +
        number + QStringLiteral(" AND TransCode = 'WT'"));
    EXPECT_EQ(withheld, *road.withheld ? QStringList{QString::fromLatin1(road.withheld)} : QStringList());
    // The discount, as rows of its own: the assessed lines' slip rows and the payment rows.
    const QStringList discounted = Rows(
        QStringLiteral("SELECT printf('%.2f', -Amount) FROM BILLING..tbCashOPDTransSlip WHERE RefNum = ") + number +
        QStringLiteral(" AND Amount < 0 AND TransCode NOT IN ('WT', 'VE') UNION ALL SELECT printf('%.2f', -Amount) "
                       "FROM BILLING..tbCashPaymentDiscount WHERE RefNum = ") +
        number + QStringLiteral(" AND Amount < 0 AND TransCode NOT IN ('WT', '66', 'VE')"));
    EXPECT_EQ(discounted, *road.discounted ? QStringList{QString::fromLatin1(road.discounted)} : QStringList());
    EXPECT_EQ(Rows(QStringLiteral("SELECT printf('%.2f %.2f %.2f', Amount, DiscAmount, NetAmount) FROM "
                                  "BILLING..tbCashChargeSlips WHERE RefNum = ") +
                   number)
                  .join(QStringLiteral("; ")),
              QString::fromLatin1(road.recorded));
    EXPECT_EQ(m_printed, 1) << "the receipt printed, or was shown, once";

    // Printed again, from what the save recorded, the receipt states the same money.
    const QString user = Literal(CurrentUserEmployeeCode());
    Exec(QStringLiteral("DELETE FROM BILLING..tbCashDumpOR WHERE userid = ") + user);
    Exec(QStringLiteral("Billing..spCash_SaveChargeSlipReprinting ") + number + QStringLiteral(", ") + user);
    const text::Currency taken(text::ToDouble(QString::fromLatin1(road.taken)));
    EXPECT_EQ(Rows(QStringLiteral("SELECT printf('%.2f', sum(Amount)) || '|' || max(AmountInWords) FROM "
                                  "BILLING..tbCashDumpOR WHERE userid = ") +
                   user),
              QStringList{text::Format(taken, QStringLiteral("0.00")) + QLatin1Char('|') + AmountInWords(taken)})
        << "the reprint's TOTAL and amount in words";
}

// Each row: name, window, client, ActivateCashierWTDeductions, ActivateShowCompanyWT, the entry; the money taken, the
// tax withheld, the discount written, the charge-slip rows recorded; last, false where the workstation shows its
// receipts in the viewer.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReceiptMoneyRoads,
    ::testing::Values(
        Road{"a registered cash payer, one item", Kind::Standard, "DEMO", 0, 0,
             [](frmReceiptEntry &w) { RegisteredPayer(w, {QStringLiteral("CBC")}); }, "250.00", "", "",
             "250.00 0.00 250.00"},
        // The receipt's one line is its items: its gross is theirs, not the first item's.
        Road{"a registered cash payer, two items", Kind::Standard, "DEMO", 0, 0,
             [](frmReceiptEntry &w) {
                 RegisteredPayer(w, {QStringLiteral("CBC"), QStringLiteral("FBS")});
             },
             "400.00", "", "", "400.00 0.00 400.00"},
        Road{"a registered cash payer, one item", Kind::SequenceMode, "DEMO", 0, 0,
             [](frmReceiptEntry &w) { RegisteredPayer(w, {QStringLiteral("CBC")}); }, "250.00", "", "",
             "250.00 0.00 250.00"},
        // The payor's total takes no withholding tax: none is written as withheld, whatever the switch.
        Road{"a registered cash payer with a tax typed", Kind::Standard, "DEMO", 1, 0,
             [](frmReceiptEntry &w) { RegisteredPayer(w, {QStringLiteral("CBC")}, QStringLiteral("20")); }, "250.00",
             "", "", "250.00 0.00 250.00"},
        // The discount chosen on an entry is its item's: the total deducts it, the save writes and prints it.
        Road{"a registered cash payer with a senior citizen's discount", Kind::Standard, "DEMO", 0, 0,
             [](frmReceiptEntry &w) { RegisteredPayer(w, {QStringLiteral("CBC")}, QString(), QStringLiteral("SC")); },
             "200.00", "", "50.00", "250.00 50.00 200.00"},
        Road{"a registered cash payer with a senior citizen's discount on each of two items", Kind::SequenceMode,
             "DEMO", 0, 0,
             [](frmReceiptEntry &w) {
                 RegisteredPayer(w, {QStringLiteral("CBC"), QStringLiteral("FBS")}, QString(), QStringLiteral("SC"));
             },
             "320.00", "", "80.00", "400.00 80.00 320.00"},
        Road{"FOTB's company payment with a tax", Kind::Standard, "FOTB", 0, 0,
             [](frmReceiptEntry &w) { CompanyWithTax(w); }, "980.00", "20.00", "", "1000.00 0.00 980.00"},
        Road{"FOTB's company payment with a tax", Kind::SequenceMode, "FOTB", 0, 0,
             [](frmReceiptEntry &w) { CompanyWithTax(w); }, "980.00", "20.00", "", "1000.00 0.00 980.00"},
        // The slip carries a discount of its own (80.00 of 700.00).
        Road{"a loaded slip with a tax under the switch", Kind::Standard, "DEMO", 1, 0,
             [](frmReceiptEntry &w) { SlipWithTax(w); }, "600.00", "20.00", "80.00", "700.00 80.00 600.00"},
        Road{"a cash line with a tax no rule deducts", Kind::Standard, "DEMO", 0, 0,
             [](frmReceiptEntry &w) { TypedLine(w, QStringLiteral("XR"), QStringLiteral("20")); }, "1,000.00", "", "",
             "1000.00 0.00 1000.00"},
        Road{"FOTB's cash line under a code other than CR", Kind::SequenceMode, "FOTB", 0, 0,
             [](frmReceiptEntry &w) { TypedLine(w, QStringLiteral("XR"), QStringLiteral("20")); }, "1,000.00", "", "",
             "1000.00 0.00 1000.00"},
        // The amount typed is what the company pays: the total deducts no tax, whatever the switch, so none is
        // written or printed as withheld.
        Road{"a company's lump sum with a tax under the switch", Kind::Standard, "DEMO", 1, 0,
             [](frmReceiptEntry &w) { LumpSumWithTax(w); }, "1,000.00", "", "", "1000.00 0.00 1000.00"},
        Road{"a company's lump sum with a tax under the switch, the tax shown", Kind::Standard, "DEMO", 1, 1,
             [](frmReceiptEntry &w) { LumpSumWithTax(w); }, "1,000.00", "", "", "1000.00 0.00 1000.00"},
        Road{"a company's lump sum of separate lines with a tax under the switch", Kind::Standard, "DEMO", 1, 0,
             [](frmReceiptEntry &w) { SeparatedLumpSumWithTax(w); }, "980.00", "20.00", "", "1000.00 0.00 980.00"},
        // Each line posts and prints its own amount, not the receipt's total.
        Road{"a company's lump sum of two separate lines", Kind::Standard, "DEMO", 0, 0,
             [](frmReceiptEntry &w) { SeparatedLumpSum(w); }, "1,000.00", "", "",
             "600.00 0.00 600.00; 400.00 0.00 400.00"},
        Road{"a company's lump sum with a tax", Kind::SequenceMode, "DEMO", 0, 0,
             [](frmReceiptEntry &w) { LumpSumWithTax(w); }, "1,000.00", "", "", "1000.00 0.00 1000.00"},
        Road{"a cash line", Kind::Manual, "DEMO", 0, 0,
             [](frmReceiptEntry &w) { TypedLine(w, QStringLiteral("XR"), QString()); }, "1,000.00", "", "",
             "1000.00 0.00 1000.00"},
        Road{"a cash line with a senior citizen's discount", Kind::Manual, "DEMO", 0, 0,
             [](frmReceiptEntry
                    &w) { TypedLine(w, QStringLiteral("XR"), QString(), QStringLiteral("SC"), QStringLiteral("20")); },
             "800.00", "", "200.00", "1000.00 200.00 800.00"},
        Road{"a company payment with a tax", Kind::Manual, "DEMO", 0, 0, [](frmReceiptEntry &w) { CompanyWithTax(w); },
             "980.00", "20.00", "", "1000.00 0.00 980.00"},
        Road{"a cash line", Kind::Temporary, "DEMO", 0, 0,
             [](frmReceiptEntry &w) { TypedLine(w, QStringLiteral("XR"), QString()); }, "1,000.00", "", "",
             "1000.00 0.00 1000.00"},
        Road{"a cash line with a senior citizen's discount", Kind::Temporary, "DEMO", 0, 0,
             [](frmReceiptEntry
                    &w) { TypedLine(w, QStringLiteral("XR"), QString(), QStringLiteral("SC"), QStringLiteral("20")); },
             "800.00", "", "200.00", "1000.00 200.00 800.00"},
        // A workstation that does not print directly shows the receipt in the viewer.
        Road{"a company payment with a tax, shown in the viewer", Kind::Standard, "DEMO", 0, 0,
             [](frmReceiptEntry &w) { CompanyWithTax(w); }, "980.00", "20.00", "", "1000.00 0.00 980.00", false},
        Road{"a cash line with a senior citizen's discount, shown in the viewer", Kind::Manual, "DEMO", 0, 0,
             [](frmReceiptEntry &w) {
                 TypedLine(w, QStringLiteral("XR"), QString(), QStringLiteral("SC"), QStringLiteral("20"));
             },
             "800.00", "", "200.00", "1000.00 200.00 800.00", false},
        Road{"a registered cash payer with a senior citizen's discount, shown in the viewer", Kind::Standard, "DEMO", 0,
             0,
             [](frmReceiptEntry &w) { RegisteredPayer(w, {QStringLiteral("CBC")}, QString(), QStringLiteral("SC")); },
             "200.00", "", "50.00", "250.00 50.00 200.00", false},
        // The site shows the tax as the print buffer's row of its own: the receipt prints it once, and its amount in
        // words counts it.
        Road{"a company payment with a tax, the tax shown", Kind::Standard, "DEMO", 0, 1,
             [](frmReceiptEntry &w) { CompanyWithTax(w); }, "980.00", "20.00", "", "1000.00 0.00 980.00"},
        Road{"a cash line whose tax the switch deducts, the tax shown", Kind::Standard, "DEMO", 1, 1,
             [](frmReceiptEntry &w) { TypedLine(w, QStringLiteral("XR"), QStringLiteral("20")); }, "980.00", "20.00",
             "", "1000.00 0.00 980.00"}));

} // namespace
