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
#include <QLineEdit>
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
    for (Kind kind : {Kind::Standard, Kind::SequenceMode}) {
        for (bool click : {false, true}) {
            SCOPED_TRACE(std::string(EntryWindowKindName(kind)) +
                         (click ? ", company bill, a click" : ", company bill, Enter"));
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
            if (click) {
                window->txtParticulars->setFocus();
                ClickAndType(window->txtGrossAmount, "1000");
            } else {
                QTest::keyClicks(window->txtGrossAmount, QStringLiteral("1000"));
            }
            EXPECT_EQ(window->txtGrossAmount->text(), "1000");
            ExpectASecondClickPlacesTheCaret(window->txtGrossAmount);
        }
    }
}

} // namespace
