// The boxes of the receipt-entry windows that hold an amount the system proposed as the cashier enters them (the
// cash amount, the cash tendered, the item amount after an item's code proposed its rate or a company payment's
// admission number the patient's bill), and the cheque and card amounts, in every window kind on the demo hospital
// with every folder of receipt entry in place: a cashier who clicks such a box and types an amount has the amount typed
// in it, not the proposal with the amount after it; Enter that brings the focus there does the same. A second click
// puts the caret where it lands.

#include "fixtures/CheckedReceiptEntry.h"
#include "fixtures/EntryWindowFixture.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/QStringPrinter.h"

namespace {

using Kind = EntryWindowKind;

const Kind kKinds[] = {Kind::Standard, Kind::SequenceMode, Kind::Manual, Kind::Temporary};

class ClickedMoneyBoxes : public DemoReceiptEntryTest
{};

// Typed into the box and left with Tab.
void Type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// The charge slip loaded as the slip's patient pays it.
void LoadSlip(frmReceiptEntry &window, const QString &slip)
{
    ui::MessageScript messages;
    messages.Answer(ui::vbYes); // the slip's patient as the payor
    Type(window.txtChargeSlip, slip);
    ASSERT_FALSE(window.txtTotalAmount->text().isEmpty());
}

// A click in the middle of the box, as the cashier clicks it, and the amount typed.
void ClickAndType(QLineEdit *box, const char *amount)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QString::fromLatin1(amount));
}

// A second click, at the box's left edge, and a digit typed: it goes before the amount, where the caret landed.
void ExpectASecondClickPlacesTheCaret(QLineEdit *box)
{
    const QString amount = box->text();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
    EXPECT_FALSE(box->hasSelectedText());
    QTest::keyClicks(box, QStringLiteral("1"));
    EXPECT_EQ(box->text(), QString(QStringLiteral("1") + amount));
    box->setText(amount);
}

TEST_F(ClickedMoneyBoxes, APaymentBoxClickedTakesTheAmountTypedInPlaceOfWhatItHeld)
{
    for (Kind kind : kKinds) {
        SCOPED_TRACE(EntryWindowKindName(kind));
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
        ChoosePaymentCodeOnFirstLine(*window, QStringLiteral("CA"));
        {
            ui::MessageScript messages;
            messages.Answer(ui::vbYes); // the slip's patient as the payor
            Type(window->txtChargeSlip, QStringLiteral("CS0000601"));
        }
        ASSERT_FALSE(window->txtTotalAmount->text().isEmpty());

        // The cash amount proposes the total (the temporary receipt's, while it is blank); the cash tendered the cash.
        ClickAndType(window->txtCashAmount, "620");
        EXPECT_EQ(window->txtCashAmount->text(), "620");
        ExpectASecondClickPlacesTheCaret(window->txtCashAmount);
        ClickAndType(window->txtCashTendered, "1000");
        EXPECT_EQ(window->txtCashTendered->text(), "1000");
        ExpectASecondClickPlacesTheCaret(window->txtCashTendered);

        // The cheque and card amounts hold what was typed before, written back as money when they were left.
        ClickAndType(window->txtCheckAmount, "100");
        ClickAndType(window->txtCardAmount, "50");
        ClickAndType(window->txtCheckAmount, "30");
        EXPECT_EQ(window->txtCheckAmount->text(), "30");
        ClickAndType(window->txtCardAmount, "20");
        EXPECT_EQ(window->txtCardAmount->text(), "20");
        ExpectASecondClickPlacesTheCaret(window->txtCardAmount);
    }
}

// The cashier who works with the mouse does not know where Enter or the program left the keyboard: the first click
// into the box the keyboard already stands in keeps its amount selected, as the click that brings the keyboard does.
TEST_F(ClickedMoneyBoxes, AClickInTheBoxTheKeyboardStandsInKeepsItsAmountSelected)
{
    for (Kind kind : kKinds) {
        SCOPED_TRACE(EntryWindowKindName(kind));
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
        ChoosePaymentCodeOnFirstLine(*window, QStringLiteral("CA"));
        LoadSlip(*window, QStringLiteral("CS0000601"));

        // The program puts the keyboard into the cash amount, which proposes the total.
        window->txtCashAmount->setFocus();
        ASSERT_FALSE(window->txtCashAmount->text().isEmpty());
        EXPECT_EQ(window->txtCashAmount->selectedText(), window->txtCashAmount->text());
        ClickAndType(window->txtCashAmount, "620");
        EXPECT_EQ(window->txtCashAmount->text(), "620");
        ExpectASecondClickPlacesTheCaret(window->txtCashAmount);

        // Enter takes the keyboard to the cash tendered, which proposes the cash amount.
        QTest::keyClick(window->txtCashAmount, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), window->txtCashTendered);
        EXPECT_EQ(window->txtCashTendered->selectedText(), "620");
        ClickAndType(window->txtCashTendered, "1000");
        EXPECT_EQ(window->txtCashTendered->text(), "1000");
        ExpectASecondClickPlacesTheCaret(window->txtCashTendered);

        // The cheque and card amounts hold what was typed before, written back as money when they were left.
        for (QLineEdit *box : {window->txtCheckAmount, window->txtCardAmount}) {
            SCOPED_TRACE(box->objectName().toStdString());
            Type(box, QStringLiteral("100"));
            box->setFocus();
            ClickAndType(box, "30");
            EXPECT_EQ(box->text(), "30");
        }
    }
}

// The temporary receipt records (and prints) the cash tendered the cashier typed after a click into the box Enter
// brought the keyboard to, and the change of it, not the proposal with the typed amount after it.
TEST_F(ClickedMoneyBoxes, TheTemporaryReceiptSavesTheTenderedAmountTypedAfterAClick)
{
    std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(Kind::Temporary);
    ChoosePaymentCodeOnFirstLine(*window, QStringLiteral("CA"));
    LoadSlip(*window, QStringLiteral("CS0000601"));
    window->txtCashAmount->setFocus();
    const double cash = window->txtCashAmount->text().toDouble();
    ASSERT_GT(cash, 0);
    ASSERT_LT(cash, 1000);
    QTest::keyClick(window->txtCashAmount, Qt::Key_Return);
    ClickAndType(window->txtCashTendered, "1000");
    QTest::keyClick(window->txtCashTendered, Qt::Key_Tab);
    EXPECT_EQ(window->txtCashTendered->text(), "1,000.00");

    {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmReportViewervbModal"), [](QDialog &dialog) { dialog.reject(); });
        ui::MessageScript messages;
        window->cmdSave->click();
        EXPECT_TRUE(messages.Texts().isEmpty()) << qPrintable(messages.Texts().join(QLatin1Char('|')));
    }
    EXPECT_EQ(Rows(QStringLiteral("SELECT CashTendered, ChangeAmount FROM tbCashORMaster WHERE RefNum = 'PR0005000A'")),
              QStringList{QStringLiteral("1000|") + QString::number(1000 - cash)});
}

// After a TR's Add the cash amount has the keyboard and the TR total, selected: the amount typed replaces it, also
// after a click.
TEST_F(ClickedMoneyBoxes, TheCashAmountATRsAddPutsTheTotalIntoKeepsItSelected)
{
    for (Kind kind : {Kind::Standard, Kind::SequenceMode, Kind::Manual}) {
        for (bool click : {false, true}) {
            SCOPED_TRACE(std::string(EntryWindowKindName(kind)) + (click ? ", a click" : ""));
            std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
            ChoosePaymentCodeOnFirstLine(*window, QStringLiteral("CA"));
            LoadSlip(*window, QStringLiteral("CS0000601"));
            window->txtSearch->setFocus();
            window->txtSearch->setText(QStringLiteral("PR0000901"));
            QTest::mouseClick(window->cmdSearch, Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), window->txtCashAmount);
            EXPECT_EQ(window->txtCashAmount->text(), "500");
            EXPECT_EQ(window->txtCashAmount->selectedText(), "500");
            if (click)
                ClickAndType(window->txtCashAmount, "620");
            else
                QTest::keyClicks(window->txtCashAmount, QStringLiteral("620"));
            EXPECT_EQ(window->txtCashAmount->text(), "620");
        }
    }
}

// The item amount holds the item's rate once its code is typed (in every window), and in the OR windows a company
// patient's bill once the admission number is typed, where the transaction code HB sends the cashier by Enter.
TEST_F(ClickedMoneyBoxes, TheItemAmountTakesTheAmountTypedInPlaceOfTheRateOrTheBill)
{
    for (Kind kind : kKinds) {
        SCOPED_TRACE(EntryWindowKindName(kind));
        std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
        ChoosePaymentCodeOnFirstLine(*window, QStringLiteral("CA"));
        Type(window->txtPatientName, QStringLiteral("CRUZ, JUAN"));
        {
            ui::MessageScript messages;
            messages.Answer(ui::vbYes); // a manual charge slip
            Type(window->txtChargeSlip, QStringLiteral("CS9001"));
        }
        Type(window->txtTransCode, QStringLiteral("LB"));
        Type(window->txtItemCode, QStringLiteral("CBC"));
        ASSERT_EQ(window->txtGrossAmount->text(), "250");
        ClickAndType(window->txtGrossAmount, "300");
        EXPECT_EQ(window->txtGrossAmount->text(), "300");
        ExpectASecondClickPlacesTheCaret(window->txtGrossAmount);
    }
    // The keyboard comes by Enter, by a click, or by Enter and then the cashier clicks.
    const struct
    {
        const char *road;
        bool enter, click;
    } roads[] = {{"Enter", true, false}, {"a click", false, true}, {"Enter, then a click", true, true}};
    for (Kind kind : {Kind::Standard, Kind::SequenceMode}) {
        for (const auto &road : roads) {
            SCOPED_TRACE(std::string(EntryWindowKindName(kind)) + ", company bill, " + road.road);
            std::unique_ptr<frmReceiptEntry> window = OpenEntryWindow(kind);
            ChoosePaymentCodeOnFirstLine(*window, QStringLiteral("CO"));
            Type(window->txtIDNum, QStringLiteral("C003"));
            Type(window->txtChargeSlip, QStringLiteral("2001"));
            const QString bill = window->txtGrossAmount->text();
            ASSERT_FALSE(bill.isEmpty());
            window->txtTransCode->setFocus();
            window->txtTransCode->setText(QStringLiteral("HB"));
            QTest::keyClick(window->txtTransCode, Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), window->txtGrossAmount);
            EXPECT_EQ(window->txtGrossAmount->text(), bill);
            if (!road.enter)
                window->txtParticulars->setFocus();
            if (road.click)
                ClickAndType(window->txtGrossAmount, "1000");
            else
                QTest::keyClicks(window->txtGrossAmount, QStringLiteral("1000"));
            EXPECT_EQ(window->txtGrossAmount->text(), "1000");
            ExpectASecondClickPlacesTheCaret(window->txtGrossAmount);
        }
    }
}

} // namespace
