#pragma once

// The kinds of receipt, as a table: each entered in its window on the demo hospital as the cashier enters it, with
// every folder of receipt entry in place, paid in cash to the cent and saved. The save tests hold each kind to the
// money it took (what it records, counts and prints); the tests of the roads that give money back give back what
// each kind took, on every road and in every order.

#include "entry/window/ReceiptGridColumns.h"
#include "fixtures/CheckedReceiptEntry.h"
#include "fixtures/EntryWindowFixture.h"
#include "fixtures/SavedMoney.h"
#include "fixtures/WorkstationTest.h"
#include "main/WorkstationState.h"
#include "maintenance/modReceiptReprint.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "printing/clsReceiptPrinting.h"
#include "printing/modReportRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace receiptkinds {

using Kind = EntryWindowKind;

// Types into the box and leaves it with Tab, as the cashier does.
inline void Type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// A receipt as the cashier enters it in a window of the kind, paid in cash to the cent; saved, it records, counts
// and prints the money taken (the check after every save, SavedMoney.h), writes as withheld and as discount what its
// total deducted and no other, and records each line as it was worth.
struct ReceiptKind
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
    // The reprint's lines where the receipt's rows do not say how its first print showed them (reference |
    // description | quantity | amount, "; " between); none where the reprint lists the first print's lines.
    const char *reprinted = nullptr;
};

inline void PrintTo(const ReceiptKind &kind, std::ostream *out)
{
    *out << kind.name << " (" << EntryWindowKindName(kind.kind) << ")";
}

// ---- The entries --------------------------------------------------------------------------------------------------

// Chooses the discount type whose code the list's entry begins with.
inline void ChooseDiscountType(frmReceiptEntry &window, const QString &code)
{
    const int index = window.cboClass->findText(code, Qt::MatchStartsWith);
    ASSERT_GT(index, 0) << qPrintable(code);
    window.cboClass->setCurrentIndex(index);
}

// The hospital number H0004 typed in the account-number box and chosen; then each item (LB) on an entry of its
// own, with Next >> between them, the discount type chosen on each by its code when one is given.
inline void RegisteredPayer(frmReceiptEntry &window, const QStringList &items, const QString &withholding = QString(),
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
inline void CompanyWithTax(frmReceiptEntry &window)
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
inline void LumpSumWithTax(frmReceiptEntry &window)
{
    ChoosePaymentCodeOnFirstLine(window, QStringLiteral("LU"));
    Type(window.txtIDNum, QStringLiteral("C003"));
    Type(window.txtGrossAmount, QStringLiteral("1000"));
    Type(window.txtWTax, QStringLiteral("20"));
}

// The same lump sum where the site separates a lump sum's lines: its line of 1,000.00 less the tax.
inline void SeparatedLumpSumWithTax(frmReceiptEntry &window)
{
    WorkstationState::Instance().SiteSettings.isAllowLumpsumSeparate = true;
    LumpSumWithTax(window);
}

// Company C003's lump sum of two separate lines of the amounts given, the second under the code CP.
inline void SeparatedLumpSum(frmReceiptEntry &window, const QString &first = QStringLiteral("600"),
                             const QString &second = QStringLiteral("400"))
{
    WorkstationState::Instance().SiteSettings.isAllowLumpsumSeparate = true;
    ChoosePaymentCodeOnFirstLine(window, QStringLiteral("LU"));
    Type(window.txtIDNum, QStringLiteral("C003"));
    Type(window.txtGrossAmount, first);
    window.cmdNext->click();
    Type(window.txtTransCode, QStringLiteral("CP"));
    Type(window.txtGrossAmount, second);
}

// A department's charge slip or a cash assessment typed in the charge-slip box, Yes to the payee's name, and a
// withholding tax typed on its line where one is given.
inline void LoadedSlip(frmReceiptEntry &window, const QString &slip, const QString &withholding = QString())
{
    ChoosePaymentCodeOnFirstLine(window, QStringLiteral("CA"));
    {
        ui::MessageScript messages;
        messages.Answer(ui::vbYes);
        Type(window.txtChargeSlip, slip);
    }
    ASSERT_EQ(window.Engine().grdSlips.TextMatrix(1, ReceiptLineCol::Reference), slip);
    if (!withholding.isEmpty())
        Type(window.txtWTax, withholding);
}

// A new line paid with points: "VR" typed as its reference, and the redemption dialog answered with the card H0001
// and the points, as the cashier types them.
inline void RedeemOnANewLine(frmReceiptEntry &window, const char *points)
{
    window.cmdNext->click();
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmLoyaltyCardRedeem"), [points](QDialog &dialog) {
        dialog.findChild<QCheckBox *>(QStringLiteral("chkWithCard"))->setChecked(true);
        Type(dialog.findChild<QLineEdit *>(QStringLiteral("txtCardNo")), QStringLiteral("H0001"));
        Type(dialog.findChild<QLineEdit *>(QStringLiteral("txtAmount")), QString::fromLatin1(points));
        dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click();
    });
    Type(window.txtChargeSlip, QStringLiteral("VR"));
    // The redemption moves on with a Tab of its own, queued; the window is the cashier's again.
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&window);
}

// AS0000101 (a blood count of 250.00 and a blood sugar test of 150.00) paid whole in cash, its points earned to
// H0001.
inline const ReceiptKind kAS0000101Earning{"AS0000101, cash earning points",
                                           Kind::Standard,
                                           "DEMO",
                                           0,
                                           0,
                                           [](frmReceiptEntry &w) {
                                               LoadedSlip(w, QStringLiteral("AS0000101"));
                                               w.Engine().ReceiptLoyaltyCard = QStringLiteral("H0001");
                                           },
                                           "400.00",
                                           "",
                                           "",
                                           ""};

// AS0000110 (a blood count of 250.00 and a blood sugar test of 150.00, which earn its 400 points, and a urinalysis of
// 120.00, which earns none) with 300 of its 520.00 paid by points of H0001: 220.00 in cash.
inline const ReceiptKind kAS0000110Redeeming{"AS0000110, 300 points redeemed",
                                             Kind::Standard,
                                             "DEMO",
                                             0,
                                             0,
                                             [](frmReceiptEntry &w) {
                                                 LoadedSlip(w, QStringLiteral("AS0000110"));
                                                 RedeemOnANewLine(w, "300");
                                             },
                                             "220.00",
                                             "",
                                             "",
                                             ""};

// A walk-in's typed line of 1,000.00 under the transaction code, a withholding tax typed on it where one is given
// (the temporary receipt has no box for it), and the discount type chosen by its code, with a percent typed, where
// one is given.
inline void TypedLine(frmReceiptEntry &window, const QString &transCode, const QString &withholding,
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

// The kinds, each row:  name, window, client, ActivateCashierWTDeductions, ActivateShowCompanyWT, the entry; the money
// taken, the tax withheld, the discount written, the charge-slip rows recorded; false where the workstation shows its
// receipts in the viewer; last, the reprint's lines where they are not the first print's.

// A registered cash payer's receipt: its first print names its line's items as the entry named them, which no row
// keeps (the first as the line, the next without a name); the reprint names each item by the name its save
// recorded.
inline constexpr const char *RegisteredPayerCBC = "CASH | COMPLETE BLOOD COUNT | 1 | 250.00";
inline constexpr const char *RegisteredPayerCBCFBS =
    "CASH | COMPLETE BLOOD COUNT | 1 | 250.00; CASH | FASTING BLOOD SUGAR | 1 | 150.00";
inline constexpr const char *RegisteredPayerDiscountedCBC =
    "CASH |  | 1 | -50.00; CASH | COMPLETE BLOOD COUNT | 1 | 250.00";
inline constexpr const char *RegisteredPayerDiscountedCBCFBS =
    "CASH |  | 1 | -80.00; CASH | COMPLETE BLOOD COUNT | 1 | 250.00; CASH | FASTING BLOOD SUGAR | 1 | 150.00";

inline const std::vector<ReceiptKind> &ReceiptKinds()
{
    static const std::vector<ReceiptKind> kinds{
        // The department's charge slip CS0000601: its three items and its discount of 80.00.
        ReceiptKind{"a loaded slip", Kind::Standard, "DEMO", 0, 0,
                    [](frmReceiptEntry &w) { LoadedSlip(w, QStringLiteral("CS0000601")); }, "620.00", "", "80.00",
                    "700.00 80.00 620.00"},
        // A walk-in's cash assessment of two laboratory items.
        ReceiptKind{"a walk-in's cash assessment", Kind::Standard, "DEMO", 0, 0,
                    [](frmReceiptEntry &w) { LoadedSlip(w, QStringLiteral("AS0000101")); }, "400.00", "", "",
                    "400.00 0.00 400.00"},
        // A registered patient's assessment, its items posted one by one.
        ReceiptKind{"a registered patient's assessment", Kind::Standard, "DEMO", 0, 0,
                    [](frmReceiptEntry &w) { LoadedSlip(w, QStringLiteral("AS0000113")); }, "4,950.00", "", "",
                    "4950.00 0.00 4950.00"},
        ReceiptKind{"a registered cash payer, one item", Kind::Standard, "DEMO", 0, 0,
                    [](frmReceiptEntry &w) { RegisteredPayer(w, {QStringLiteral("CBC")}); }, "250.00", "", "",
                    "250.00 0.00 250.00", true, RegisteredPayerCBC},
        // The receipt's one line is its items: its gross is theirs, not the first item's.
        ReceiptKind{"a registered cash payer, two items", Kind::Standard, "DEMO", 0, 0,
                    [](frmReceiptEntry &w) {
                        RegisteredPayer(w, {QStringLiteral("CBC"), QStringLiteral("FBS")});
                    },
                    "400.00", "", "", "400.00 0.00 400.00", true, RegisteredPayerCBCFBS},
        ReceiptKind{"a registered cash payer, one item", Kind::SequenceMode, "DEMO", 0, 0,
                    [](frmReceiptEntry &w) { RegisteredPayer(w, {QStringLiteral("CBC")}); }, "250.00", "", "",
                    "250.00 0.00 250.00", true, RegisteredPayerCBC},
        // The payor's total takes no withholding tax: none is written as withheld, whatever the switch.
        ReceiptKind{"a registered cash payer with a tax typed", Kind::Standard, "DEMO", 1, 0,
                    [](frmReceiptEntry &w) { RegisteredPayer(w, {QStringLiteral("CBC")}, QStringLiteral("20")); },
                    "250.00", "", "", "250.00 0.00 250.00", true, RegisteredPayerCBC},
        // The discount chosen on an entry is its item's: the total deducts it, the save writes and prints it.
        ReceiptKind{
            "a registered cash payer with a senior citizen's discount", Kind::Standard, "DEMO", 0, 0,
            [](frmReceiptEntry &w) { RegisteredPayer(w, {QStringLiteral("CBC")}, QString(), QStringLiteral("SC")); },
            "200.00", "", "50.00", "250.00 50.00 200.00", true, RegisteredPayerDiscountedCBC},
        ReceiptKind{
            "a registered cash payer with a senior citizen's discount on each of two items", Kind::SequenceMode, "DEMO",
            0, 0,
            [](frmReceiptEntry &w) {
                RegisteredPayer(w, {QStringLiteral("CBC"), QStringLiteral("FBS")}, QString(), QStringLiteral("SC"));
            },
            "320.00", "", "80.00", "400.00 80.00 320.00", true, RegisteredPayerDiscountedCBCFBS},
        ReceiptKind{"FOTB's company payment with a tax", Kind::Standard, "FOTB", 0, 0,
                    [](frmReceiptEntry &w) { CompanyWithTax(w); }, "980.00", "20.00", "", "1000.00 0.00 980.00"},
        ReceiptKind{"FOTB's company payment with a tax", Kind::SequenceMode, "FOTB", 0, 0,
                    [](frmReceiptEntry &w) { CompanyWithTax(w); }, "980.00", "20.00", "", "1000.00 0.00 980.00"},
        // The slip carries a discount of its own (80.00 of 700.00).
        ReceiptKind{"a loaded slip with a tax under the switch", Kind::Standard, "DEMO", 1, 0,
                    [](frmReceiptEntry &w) { LoadedSlip(w, QStringLiteral("CS0000601"), QStringLiteral("20")); },
                    "600.00", "20.00", "80.00", "700.00 80.00 600.00"},
        ReceiptKind{"a cash line with a tax no rule deducts", Kind::Standard, "DEMO", 0, 0,
                    [](frmReceiptEntry &w) { TypedLine(w, QStringLiteral("XR"), QStringLiteral("20")); }, "1,000.00",
                    "", "", "1000.00 0.00 1000.00"},
        ReceiptKind{"FOTB's cash line under a code other than CR", Kind::SequenceMode, "FOTB", 0, 0,
                    [](frmReceiptEntry &w) { TypedLine(w, QStringLiteral("XR"), QStringLiteral("20")); }, "1,000.00",
                    "", "", "1000.00 0.00 1000.00"},
        // The amount typed is what the company pays: the total deducts no tax, whatever the switch, so none is
        // written or printed as withheld.
        ReceiptKind{"a company's lump sum with a tax under the switch", Kind::Standard, "DEMO", 1, 0,
                    [](frmReceiptEntry &w) { LumpSumWithTax(w); }, "1,000.00", "", "", "1000.00 0.00 1000.00"},
        ReceiptKind{"a company's lump sum with a tax under the switch, the tax shown", Kind::Standard, "DEMO", 1, 1,
                    [](frmReceiptEntry &w) { LumpSumWithTax(w); }, "1,000.00", "", "", "1000.00 0.00 1000.00"},
        ReceiptKind{"a company's lump sum of separate lines with a tax under the switch", Kind::Standard, "DEMO", 1, 0,
                    [](frmReceiptEntry &w) { SeparatedLumpSumWithTax(w); }, "980.00", "20.00", "",
                    "1000.00 0.00 980.00"},
        // Each line posts and prints its own amount, not the receipt's total.
        ReceiptKind{"a company's lump sum of two separate lines", Kind::Standard, "DEMO", 0, 0,
                    [](frmReceiptEntry &w) { SeparatedLumpSum(w); }, "1,000.00", "", "",
                    "600.00 0.00 600.00; 400.00 0.00 400.00"},
        ReceiptKind{"a company's lump sum with a tax", Kind::SequenceMode, "DEMO", 0, 0,
                    [](frmReceiptEntry &w) { LumpSumWithTax(w); }, "1,000.00", "", "", "1000.00 0.00 1000.00"},
        ReceiptKind{"a cash line", Kind::Manual, "DEMO", 0, 0,
                    [](frmReceiptEntry &w) { TypedLine(w, QStringLiteral("XR"), QString()); }, "1,000.00", "", "",
                    "1000.00 0.00 1000.00"},
        ReceiptKind{
            "a cash line with a senior citizen's discount", Kind::Manual, "DEMO", 0, 0,
            [](frmReceiptEntry
                   &w) { TypedLine(w, QStringLiteral("XR"), QString(), QStringLiteral("SC"), QStringLiteral("20")); },
            "800.00", "", "200.00", "1000.00 200.00 800.00"},
        ReceiptKind{"a company payment with a tax", Kind::Manual, "DEMO", 0, 0,
                    [](frmReceiptEntry &w) { CompanyWithTax(w); }, "980.00", "20.00", "", "1000.00 0.00 980.00"},
        ReceiptKind{"a cash line", Kind::Temporary, "DEMO", 0, 0,
                    [](frmReceiptEntry &w) { TypedLine(w, QStringLiteral("XR"), QString()); }, "1,000.00", "", "",
                    "1000.00 0.00 1000.00"},
        ReceiptKind{"a cash line with a senior citizen's discount", Kind::Temporary, "DEMO", 0, 0,
                    [](frmReceiptEntry &w) {
                        TypedLine(w, QStringLiteral("XR"), QString(), QStringLiteral("SC"), QStringLiteral("20"));
                    },
                    "800.00", "", "200.00", "1000.00 200.00 800.00"},
        // A workstation that does not print directly shows the receipt in the viewer.
        ReceiptKind{"a company payment with a tax, shown in the viewer", Kind::Standard, "DEMO", 0, 0,
                    [](frmReceiptEntry &w) { CompanyWithTax(w); }, "980.00", "20.00", "", "1000.00 0.00 980.00", false},
        ReceiptKind{"a cash line with a senior citizen's discount, shown in the viewer", Kind::Manual, "DEMO", 0, 0,
                    [](frmReceiptEntry &w) {
                        TypedLine(w, QStringLiteral("XR"), QString(), QStringLiteral("SC"), QStringLiteral("20"));
                    },
                    "800.00", "", "200.00", "1000.00 200.00 800.00", false},
        ReceiptKind{
            "a registered cash payer with a senior citizen's discount, shown in the viewer", Kind::Standard, "DEMO", 0,
            0, [](frmReceiptEntry &w) { RegisteredPayer(w, {QStringLiteral("CBC")}, QString(), QStringLiteral("SC")); },
            "200.00", "", "50.00", "250.00 50.00 200.00", false, RegisteredPayerDiscountedCBC},
        // The site shows the tax as the print buffer's row of its own: the receipt prints it once, and its amount in
        // words counts it.
        ReceiptKind{"a company payment with a tax, the tax shown", Kind::Standard, "DEMO", 0, 1,
                    [](frmReceiptEntry &w) { CompanyWithTax(w); }, "980.00", "20.00", "", "1000.00 0.00 980.00"},
        // No row says that the site showed a typed line's tax so: the reprint prints it as the line's own, under the
        // line's reference.
        ReceiptKind{"a cash line whose tax the switch deducts, the tax shown", Kind::Standard, "DEMO", 1, 1,
                    [](frmReceiptEntry &w) { TypedLine(w, QStringLiteral("XR"), QStringLiteral("20")); }, "980.00",
                    "20.00", "", "1000.00 0.00 980.00", true,
                    "CS9001 | X-RAY CS9001 | 1 | 1000.00; CS9001 | WITHHOLDING TAX | 1 | -20.00"}};
    return kinds;
}

// The demo hospital, a cashier logged in with series of his own, every folder of receipt entry registered with the
// checked save; receipts print directly, and are counted, printed or shown in the viewer.
class ReceiptKindTest : public DemoReceiptEntryTest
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

    // The receipt of the kind entered in a window of its own, under the kind's client and switches, paid in cash to
    // the cent and saved with F2's dialogs accepted: its number, the one receipt the save made.
    void Save(const ReceiptKind &kind, QString &number)
    {
        SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
        site.ClientCode = QString::fromLatin1(kind.client);
        site.ActivateCashierWTDeductions = kind.wtDeductions;
        site.ActivateShowCompanyWT = kind.showTax;
        if (kind.kind == Kind::SequenceMode) {
            site.ActivateCashierSeqORNumber = 1;
            Exec(QStringLiteral("INSERT INTO BILLING..tbCashrefNumSequence (RefNum, OPRefnum) VALUES (0, 0)"));
        }
        WorkstationState::Instance().DirectPrintMode = kind.directPrint;
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind.kind);
        kind.enter(*window);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(window->txtTotalAmount->text(), QString::fromLatin1(kind.taken));
        Type(window->txtCashAmount, window->txtTotalAmount->text());
        Type(window->txtCashTendered, window->txtTotalAmount->text());
        ASSERT_EQ(window->txtTotalPayment->text(), window->txtTotalAmount->text());

        const QStringList before = Rows(QStringLiteral("SELECT RefNum FROM BILLING..tbCashORMaster"));
        {
            ui::ModalScript modals;
            if (window->Engine().IsORWindow()) {
                modals.On(QStringLiteral("frmReceiptsInfo"), [](QDialog &dialog) {
                    dialog.findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click();
                });
                modals.On(QStringLiteral("frmChange"), [](QDialog &dialog) { dialog.accept(); });
            }
            if (!kind.directPrint || kind.kind == Kind::Temporary)
                modals.On(QStringLiteral("frmReportViewervbModal"), [](QDialog &dialog) { dialog.close(); });
            ui::MessageScript messages;
            window->cmdSave->click();
            EXPECT_EQ(messages.Texts(), QStringList());
        }
        QStringList made = Rows(QStringLiteral("SELECT RefNum FROM BILLING..tbCashORMaster"));
        for (const QString &each : before)
            made.removeAll(each);
        ASSERT_EQ(made.size(), 1);
        number = made.first();
    }

    // The receipt printed again as the reprint window prints it ("With LOGO" ticked), the viewer closed: what it
    // printed.
    PrintedReceipt Reprinted(const QString &number)
    {
        PrintedReceipt printed;
        const ReportShownFunction watch = CurrentReportShownFunction();
        SetReportShownFunction(
            [&printed](const reports::Report &report) { PrintedReceipt::Read(report, printed, true); });
        {
            ui::ModalScript modals;
            modals.On(QStringLiteral("frmReportViewervbModal"), [](QDialog &dialog) { dialog.close(); });
            const reprint::ReceiptCheck check = reprint::CheckReceipt(number);
            EXPECT_TRUE(check.Accepted) << qPrintable(check.Refusal);
            reprint::ReprintValues kept;
            clsReceiptPrinting printer;
            reprint::Reprint(printer, kept, number, check.Payor, true);
        }
        SetReportShownFunction(watch);
        return printed;
    }

    // A reprint is the receipt as it was issued, whatever was given back of it since: the same lines (each
    // referenced, described, counted and priced as the first print had it), the same TOTAL, amount in words and
    // "Total Payment", and every text of its pages the same, but for what the reprint reads on purpose from
    // elsewhere: its mark and the moment it printed, the payor's address from the payor's record (the first print's
    // was the receipt information's, which no row keeps), the receipt's particulars as "In payment of" and a walk-in's
    // hospital number, which it leaves empty. `reprinted` gives the reprint's lines where the receipt's rows do not
    // say how the first print showed them (reference | description | quantity | amount, "; " between).
    void ExpectReprintedAsIssued(const QString &number, const char *reprinted = nullptr)
    {
        const PrintedReceipt *first = m_firstPrints.Of(number);
        ASSERT_NE(first, nullptr) << "the first print of " << qPrintable(number);
        const PrintedReceipt again = Reprinted(number);
        const auto money = [](text::Currency amount) { return text::Format(amount, QStringLiteral("#,##0.00")); };
        EXPECT_EQ(money(again.Total), money(first->Total)) << "the reprint's TOTAL";
        EXPECT_EQ(again.Words, first->Words) << "the reprint's amount in words";
        EXPECT_EQ(money(again.TotalPayment), money(first->TotalPayment)) << "the reprint's Total Payment";
        QStringList lineTexts; // what a line prints: left out of the pages' texts when the lines are the reprint's own
        if (reprinted) {
            EXPECT_EQ(again.Lines.join(QStringLiteral("; ")), QLatin1String(reprinted)) << "the reprint's lines";
            for (const QStringList &lines : {again.Lines, first->Lines})
                for (const QString &line : lines)
                    lineTexts << line.section(QStringLiteral(" | "), 0, 1).split(QStringLiteral(" | "));
        } else {
            EXPECT_EQ(again.Lines.join(QLatin1Char('\n')), first->Lines.join(QLatin1Char('\n')))
                << "the reprint's lines";
        }
        EXPECT_EQ(Printed(again, lineTexts).join(QLatin1Char('\n')), Printed(*first, lineTexts).join(QLatin1Char('\n')))
            << "what the reprint's pages print";
    }

    int m_printed = 0;
    FirstPrints m_firstPrints;

private:
    // The texts of a receipt's pages, without what a reprint reads on purpose from elsewhere (above) and the texts
    // given.
    static QStringList Printed(const PrintedReceipt &receipt, const QStringList &without)
    {
        static const QRegularExpression moment(QStringLiteral("^Printed .*?(   User: .*)$"));
        QStringList printed;
        for (QString text : receipt.Texts) {
            text.remove(QStringLiteral("*** REPRINT ***"));
            text.replace(moment, QStringLiteral("Printed\\1"));
            text = text.trimmed();
            if (text.isEmpty() || text == receipt.Address.trimmed() ||
                text.startsWith(QLatin1String("In payment of:")) || text == QLatin1String("Hospital No.: CASH") ||
                without.contains(text))
                continue;
            printed << text;
        }
        return printed;
    }
};

} // namespace receiptkinds
