// The item code and quantity of a manual line (the item check shared by the four windows, with their own
// rules), and the doctors' master look-ups of the doctors'-fee entry.

#include "LinesTest.h"

#include "common/Find.h"
#include "entry/lines/modDoctorFees.h"
#include "entry/lines/modItemCode.h"
#include "main/WorkstationState.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

using ui::MessageScript;
using ui::ModalScript;

namespace {

// Examinations of the laboratory (an ancillary revenue) and items of the medical supplies (a revenue with
// items), two doctors and the current user logged in (the doctor's tax is read on his connection).
class ItemCode : public LinesTest
{
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        LogIn(QStringLiteral("CASHIER1"), QStringLiteral("cashier1"));
        Exec("INSERT INTO BILLING..tbBillExamListing (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, "
             "RateE) VALUES ('LB', 'CBC', 'COMPLETE BLOOD COUNT', 125.5, 0, 0, 0, 0)");
        Exec("INSERT INTO BILLING..tbBillExamListing (RevenueID, ItemID, Description, RateA, RateB, RateC, RateD, "
             "RateE) VALUES ('MS', 'OXY', 'OXYGEN PER HOUR', 80, 0, 0, 0, 0)");
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, CommonCode, WithHoldingTax) "
             "VALUES ('D001', 'AQUINO', 'ROBERTO', 'AQR01', 10)");
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, CommonCode, WithHoldingTax) "
             "VALUES ('D002', 'BAUTISTA', 'LIZA', NULL, NULL)");
        Exec("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, CommonCode, WithHoldingTax) "
             "VALUES ('D''03', 'O''NEIL', 'CARMEN', '', 12.5)");
    }

    // A window whose revenue look-up last resolved the laboratory's CBC (rate 125.50), on a cash line of the
    // revenue code given.
    std::unique_ptr<frmReceiptEntry> CashLine(EntryWindowKind kind, const QString &transCode, const QString &drCr,
                                              const QString &withItems)
    {
        auto window = Open(kind, QStringLiteral("CASH TRANS"));
        clsReceiptEntry &entry = window->Engine();
        window->txtTransCode->setText(QStringLiteral("LB"));
        entry.LineDrCr = QStringLiteral("D");
        entry.RevenueWithItems = QStringLiteral("N");
        ValidateItem(*window, QStringLiteral("CBC"));
        window->txtTransCode->setText(transCode);
        window->txtParticulars->setText(QStringLiteral("PART"));
        if (window->txtWTax) {
            window->txtWTax->setEnabled(false);
            window->txtWTax->clear();
        }
        entry.LineDrCr = drCr;
        entry.RevenueWithItems = withItems;
        return window;
    }

    static bool ValidateItem(frmReceiptEntry &window, const QString &typed)
    {
        window.txtItemCode->setText(typed);
        bool cancel = false;
        lines::txtItemCode_Validate(window, cancel);
        return cancel;
    }

    static bool ValidateQty(frmReceiptEntry &window, const QString &typed)
    {
        window.txtQty->setText(typed);
        bool cancel = false;
        lines::txtQty_Validate(window, cancel);
        return cancel;
    }

    static void CancelPickList(QDialog &dialog) { Find<QPushButton>(dialog, QStringLiteral("cmdCancel"))->click(); }
};

TEST_F(ItemCode, TheCheckByBranchInTheStandardWindow)
{
    struct Case
    {
        const char *note;
        const char *transCode, *drCr, *withItems, *typed;
        bool invalid; // "Invalid Code" and the focus kept
        const char *box, *amount, *particulars, *itemID, *doctorFlags;
        double itemRate;
    };
    const Case cases[] = {
        // A doctor's line counts a rate of 0, not the 125.50 of the last examination.
        {"doctor", "MD", "P", "N", "D001", false, "D001", "0", "DR. AQUINO, ROBERTO", "D001", "N|N", 0},
        {"doctor not found", "MD", "P", "N", "NOBODY", true, "NOBODY", "", "PART", "NOBODY", "|", 125.5},
        {"ancillary", "LB", "D", "N", "CBC", false, "CBC", "125.5", "PART", "CBC", "|", 125.5},
        {"ancillary not found", "LB", "D", "N", "ZZZ", true, "ZZZ", "", "PART", "ZZZ", "|", 125.5},
        {"with items", "MS", "D", "Y", "OXY", false, "OXY", "80", "OXYGEN PER HOUR", "OXY", "|", 80},
        {"with items not found", "MS", "D", "Y", "ZZZ", true, "ZZZ", "", "PART", "ZZZ", "|", 125.5},
        // Not ancillary and no items: emptied without a message; the line's item becomes empty too.
        {"other", "SD", "C", "N", "ANY", false, "", "", "PART", "", "|", 125.5},
        // "lb" is not an ancillary code: the comparison is exact.
        {"other, lower case", "lb", "D", "", "CBC", false, "", "", "PART", "", "|", 125.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.note);
        auto window = CashLine(EntryWindowKind::Standard, Q(c.transCode), Q(c.drCr), Q(c.withItems));
        window->txtGrossAmount->clear();
        ModalScript modals;
        MessageScript messages;
        if (c.invalid) {
            modals.On(QStringLiteral("frmPickList"), CancelPickList);
            messages.Expect(QStringLiteral("Invalid Code"));
        }
        EXPECT_EQ(ValidateItem(*window, Q(c.typed)), c.invalid);
        if (c.invalid) {
            EXPECT_EQ(messages.Prompts().at(0).icon, 0);
            EXPECT_EQ(messages.Prompts().at(0).buttons, ui::vbOKOnly);
            EXPECT_EQ(messages.Prompts().at(0).title, QStringLiteral("Norvane"));
        }
        EXPECT_EQ(window->txtItemCode->text(), Q(c.box));
        EXPECT_EQ(window->txtGrossAmount->text(), Q(c.amount));
        EXPECT_EQ(window->txtParticulars->text(), Q(c.particulars));
        EXPECT_EQ(Cell(*window, ReceiptLineCol::ItemID), Q(c.itemID));
        EXPECT_EQ(Cell(*window, ReceiptLineCol::DoctorWithTax) + "|" + Cell(*window, ReceiptLineCol::DoctorOtherFlag),
                  Q(c.doctorFlags));
        EXPECT_EQ(window->Engine().ItemUnitPrice, text::Currency(c.itemRate));
        const bool doctorFound = Q(c.note) == QStringLiteral("doctor");
        EXPECT_EQ(window->txtWTax->isEnabled(), doctorFound) << "a doctor opens the withholding-tax box";
        EXPECT_EQ(window->txtWTax->text(), "") << "the OR windows read no tax";
    }
}

TEST_F(ItemCode, ARegisteredCashPayersEntryIsAnItemRowAndTheFirstAlsoTheLinesItem)
{
    auto window = CashLine(EntryWindowKind::SequenceMode, QStringLiteral("LB"), QStringLiteral("D"), "N");
    clsReceiptEntry &entry = window->Engine();
    entry.RegisteredCashPayer = true;
    entry.grdPentry.SetRows(3);
    window->txtQty->setText(QStringLiteral("2 boxes"));

    ASSERT_FALSE(ValidateItem(*window, QStringLiteral("CBC")));
    EXPECT_EQ(entry.grdSlips.TextMatrix(1, ReceiptLineCol::ItemID), "CBC");
    auto itemRow = [&](int row) {
        return QStringList{entry.grdPentry.TextMatrix(row, ReceiptLineItemCol::ItemID),
                           entry.grdPentry.TextMatrix(row, ReceiptLineItemCol::Quantity),
                           entry.grdPentry.TextMatrix(row, ReceiptLineItemCol::UnitCost),
                           entry.grdPentry.TextMatrix(row, ReceiptLineItemCol::GrossAmount)}
            .join(QLatin1Char('|'));
    };
    // A quantity that is not a number stays as typed under "0.00".
    EXPECT_EQ(itemRow(1), "CBC|2 boxes|125.50|125.50");
    // The quantity check writes the quantity as typed: the last check to run wins.
    ASSERT_FALSE(ValidateQty(*window, QStringLiteral("3")));
    EXPECT_EQ(itemRow(1), "CBC|3|125.50|376.50");

    // The second entry writes its item row only; a doctor's unit cost is 0, and an invalid code is recorded too.
    entry.CurrentLine = 2;
    entry.LineDrCr = QStringLiteral("P");
    window->txtQty->setText(QStringLiteral("1"));
    ASSERT_FALSE(ValidateItem(*window, QStringLiteral("D002")));
    EXPECT_EQ(itemRow(2), "D002|1.00|0.00|0.00");
    EXPECT_EQ(entry.grdSlips.TextMatrix(1, ReceiptLineCol::ItemID), "CBC");

    entry.LineDrCr = QStringLiteral("D");
    ModalScript modals;
    modals.On(QStringLiteral("frmPickList"), CancelPickList);
    MessageScript messages;
    messages.Expect(QStringLiteral("Invalid Code"));
    EXPECT_TRUE(ValidateItem(*window, QStringLiteral("NOPE")));
    EXPECT_EQ(itemRow(2), "NOPE|1.00|125.50|0.00");
}

TEST_F(ItemCode, TheQuantityMultipliesTheLastItemsRateByItsLeadingNumber)
{
    struct Case
    {
        const char *item, *typed;
        bool refused;
        const char *amount;
    };
    const Case cases[] = {
        {"CBC", "3", false, "376.50"},     {"CBC", "2 BOXES", false, "251.00"},
        {"CBC", "1,000", false, "125.50"}, // the leading number stops at the grouping comma
        {"CBC", "0", true, "KEPT"},        {"CBC", "-1", true, "KEPT"},
        {"CBC", "ABC", true, "KEPT"},      {"CBC", "", true, "KEPT"},
        {"", "3", true, "KEPT"}, // an empty item box refuses any quantity, silently
    };
    auto window = CashLine(EntryWindowKind::Standard, QStringLiteral("LB"), QStringLiteral("D"), "N");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " x " + c.typed);
        window->txtItemCode->setText(Q(c.item));
        window->txtGrossAmount->setText(QStringLiteral("KEPT"));
        MessageScript messages;
        EXPECT_EQ(ValidateQty(*window, Q(c.typed)), c.refused);
        EXPECT_EQ(window->txtGrossAmount->text(), Q(c.amount));
        EXPECT_TRUE(messages.Prompts().isEmpty());
    }
    // The rate outlives the line: a later line's quantity still multiplies it.
    window->Engine().CurrentLine = 2;
    window->txtItemCode->setText(QStringLiteral("X"));
    EXPECT_FALSE(ValidateQty(*window, QStringLiteral("2")));
    EXPECT_EQ(window->txtGrossAmount->text(), "251.00");
}

TEST_F(ItemCode, TheOlderWindowsKeepNoRateAndTheManualORWindowReadsTheDoctorsTax)
{
    struct Case
    {
        EntryWindowKind kind;
        const char *doctor, *wtax;
        bool wtaxEnabled;
    };
    const Case cases[] = {
        {EntryWindowKind::Manual, "D001", "10", true},
        {EntryWindowKind::Manual, "D002", "0", true}, // no rate on file reads as 0
        {EntryWindowKind::Manual, "D'03", "12.5", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.doctor);
        auto window = CashLine(c.kind, QStringLiteral("MD"), QStringLiteral("P"), "N");
        EXPECT_EQ(window->Engine().ItemUnitPrice, text::Currency()) << "no rate kept for a quantity";
        ASSERT_FALSE(ValidateItem(*window, Q(c.doctor)));
        EXPECT_EQ(window->txtWTax->text(), Q(c.wtax));
        EXPECT_EQ(window->txtWTax->isEnabled(), c.wtaxEnabled);
        EXPECT_EQ(window->txtGrossAmount->text(), "0");
        EXPECT_EQ(Cell(*window, ReceiptLineCol::DoctorWithTax) + Cell(*window, ReceiptLineCol::DoctorOtherFlag), "NN");
    }

    // The temporary-receipt window has no tax box: the doctor's line only.
    auto window = CashLine(EntryWindowKind::Temporary, QStringLiteral("MD"), QStringLiteral("P"), "N");
    ASSERT_FALSE(ValidateItem(*window, QStringLiteral("D001")));
    EXPECT_EQ(window->txtParticulars->text(), "DR. AQUINO, ROBERTO");
    EXPECT_EQ(Cell(*window, ReceiptLineCol::ItemID), "D001");
    EXPECT_EQ(window->Engine().ItemUnitPrice, text::Currency());
}

TEST_F(ItemCode, DoctorsMasterLookUps)
{
    struct Case
    {
        const char *doctor;
        bool commonCode;
        double rate;
    };
    const Case cases[] = {
        {"D001", true, 10},
        {"D002", false, 0},    // both null
        {"D'03", false, 12.5}, // an empty common code; the apostrophe is quoted
        {"NONE", false, 0},    // no row: no common code, no rate
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.doctor);
        EXPECT_EQ(lines::DoctorHasCommonCode(Q(c.doctor)), c.commonCode);
        EXPECT_DOUBLE_EQ(lines::GetDoctorWithholdingTax(Q(c.doctor)), c.rate);
    }
    // Nothing is kept between calls.
    Exec("UPDATE BUILD_FILE..tbCoDoctor SET CommonCode = 'B1', WithHoldingTax = 5 WHERE DoctorID = 'D002'");
    EXPECT_TRUE(lines::DoctorHasCommonCode(QStringLiteral("D002")));
    EXPECT_DOUBLE_EQ(lines::GetDoctorWithholdingTax(QStringLiteral("D002")), 5);
}

} // namespace
