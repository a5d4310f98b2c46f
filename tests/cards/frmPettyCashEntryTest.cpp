// The petty cash entry window as the cashier drives it: the menu item, the payee types and searches, the number
// check, the details grid's editor, the amounts, the checks before saving and the save.

#include "cards/frmPettyCashEntry.h"
#include "CardsTest.h"
#include "cards/CardsCommands.h"
#include "fixtures/FailEachText.h"
#include "main/MainHooks.h"
#include "main/frmMainCashier.h"
#include "main/modMenuRules.h"
#include "platform/ui/Grid.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class PettyCashWindow : public CardsTest
{
protected:
    void SetUp() override
    {
        CardsTest::SetUp();
        if (HasFatalFailure())
            return;
        window = std::make_unique<frmPettyCashEntry>();
        Activate(*window);
        Find<QComboBox>(*window, "cmbPaymentType")->setFocus();
    }
    void TearDown() override
    {
        window.reset();
        CardsTest::TearDown();
    }

    QLineEdit *Box(const char *name) const { return Find<QLineEdit>(*window, name); }
    QString Label(int index) const { return Find<QLabel>(*window, QStringLiteral("lblPCode(%1)").arg(index))->text(); }
    bool LabelShown(int index) const
    {
        return Find<QLabel>(*window, QStringLiteral("lblPCode(%1)").arg(index))->isVisible();
    }
    ui::Grid *Grid() const { return Find<ui::Grid>(*window, "grdEntry"); }
    QLineEdit *Editor() const { return Box("txtEntry"); }
    QString Cell(int row, int col) const { return Grid()->TextMatrix(row, col); }
    void Click(const char *button) const { Find<QPushButton>(*window, button)->click(); }

    // Types the payee type into the list and leaves it with Enter.
    void ChooseType(const QString &typed) const
    {
        auto *list = Find<QComboBox>(*window, "cmbPaymentType");
        list->setEnabled(true);
        list->setFocus();
        list->setEditText(typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Types into a box (key by key) and presses Enter.
    void TypeAndEnter(QLineEdit *box, const QString &typed) const
    {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Types into the cell editor, key by key, then Enter.
    void EnterCell(const QString &typed) const
    {
        QTest::keyClicks(Editor(), typed);
        QTest::keyClick(Editor(), Qt::Key_Return);
    }
    // An other payee named as given, the details open and the editor on line 1's revenue code.
    void OtherPayee(const QString &name) const
    {
        ChooseType(QStringLiteral("Others"));
        QTest::keyClicks(Box("txtPatientName"), name);
        QTest::keyClick(Box("txtPatientName"), Qt::Key_Return);
        Grid()->setFocus();
    }
    // Line: revenue code, item, debit (the credit is the item's rate).
    void EnterLine(const QString &revenue, const QString &item, const QString &debit) const
    {
        EnterCell(revenue);
        EnterCell(item);
        EnterCell(debit);
        QTest::keyClick(Editor(), Qt::Key_Return);
    }

    std::unique_ptr<frmPettyCashEntry> window;
};

TEST_F(PettyCashWindow, MenuShowsPettyCashOnlyForSokanAndOpensOneWindow)
{
    window.reset();
    RegisterCardsWindows(MainHooks::Instance());
    SiteSettingsRecord &site = WorkstationState::Instance().SiteSettings;
    site.isAllowedDefaultProcess = QStringLiteral("False");
    const auto openWindows = [] {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += qobject_cast<frmPettyCashEntry *>(widget) && widget->isVisible();
        return count;
    };

    site.ClientCode = QStringLiteral("DEMO");
    {
        frmMainCashier main;
        ApplyFirstMenuPass(main.Menu());
        ApplySecondMenuPass(main.Menu());
        EXPECT_FALSE(main.Item(QStringLiteral("mnuPettyCashEntry"))->isVisible());
    }

    site.ClientCode = QStringLiteral("SOKAN");
    frmMainCashier main;
    ApplyFirstMenuPass(main.Menu());
    ApplySecondMenuPass(main.Menu());
    QAction *item = main.Item(QStringLiteral("mnuPettyCashEntry"));
    ASSERT_TRUE(item->isVisible());
    EXPECT_EQ(item->text().remove(QLatin1Char('&')), QStringLiteral("Petty Cash"));
    item->trigger();
    item->trigger();
    EXPECT_EQ(openWindows(), 1);
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<frmPettyCashEntry *>(widget); found && found->isVisible()) {
            EXPECT_EQ(found->windowTitle(), QStringLiteral("Petty Cash Entry"));
            EXPECT_FALSE(found->isModal());
            EXPECT_EQ(Find<QComboBox>(*found, "cmbPaymentType")->currentText(), QStringLiteral("Others"));
            EXPECT_FALSE(Find<QGroupBox>(*found, "Frame1")->isEnabled());
            EXPECT_FALSE(Find<QPushButton>(*found, "cmdSavePrint")->isEnabled());
            found->close();
        }
    }
}

TEST_F(PettyCashWindow, EachPayeeTypeHasItsLayoutAndPaymentFor)
{
    struct Case
    {
        const char *typed;
        const char *payeeType;
        const char *label1; // null: hidden
        bool hospitalShown;
        const char *label4;
        const char *paymentFor;
    } cases[] = {
        {"In-patients", "I", "Admission Number", true, "Patient Name", "In-Patient's Refund"},
        {"Out-patients", "O", "Admission Number", true, "Patient Name", "Out-Patient's Refund"},
        {"employees", "E", "Employee Number", false, "Employee Name", "For Employees Refund"}, // letter case ignored
        {"Doctors", "D", "Doctors Code", false, "Doctor Name", "Doctor's Prof. Fee"},
        {"Others", "T", nullptr, false, "Description", "Others"},
        // No item: the previous type stays, with the in-patient layout and no payment-for text.
        {"Nurses", "T", "Admission Number", true, "Patient Name", ""},
    };
    for (const Case &c : cases) {
        ChooseType(QString::fromLatin1(c.typed));
        EXPECT_EQ(window->PayeeType(), QString::fromLatin1(c.payeeType)) << c.typed;
        EXPECT_EQ(LabelShown(1), c.label1 != nullptr) << c.typed;
        EXPECT_EQ(Box("txtIDNum")->isVisible(), c.label1 != nullptr) << c.typed;
        if (c.label1) {
            EXPECT_EQ(Label(1), QString::fromLatin1(c.label1)) << c.typed;
        }
        EXPECT_EQ(Box("txtHospNum")->isVisible(), c.hospitalShown) << c.typed;
        EXPECT_EQ(Box("txtConfinement")->isVisible(), c.hospitalShown) << c.typed;
        EXPECT_EQ(Label(4), QString::fromLatin1(c.label4)) << c.typed;
        EXPECT_EQ(Box("txtPaymentFor")->text(), QString::fromLatin1(c.paymentFor)) << c.typed;
    }
    // An other payee types the name: it becomes the payment-for text and opens the details.
    ChooseType(QStringLiteral("Others"));
    EXPECT_EQ(QApplication::focusWidget(), Box("txtPatientName"));
    QTest::keyClicks(Box("txtPatientName"), QStringLiteral("ACME SUPPLY"));
    QTest::keyClick(Box("txtPatientName"), Qt::Key_Return);
    EXPECT_EQ(Box("txtPaymentFor")->text(), QStringLiteral("ACME SUPPLY"));
    EXPECT_TRUE(Find<QGroupBox>(*window, "Frame1")->isEnabled());
}

TEST_F(PettyCashWindow, InPatientSearchFillsThePayeeAndLockesTheHeaderUntilCleared)
{
    ChooseType(QStringLiteral("In-patients"));
    Box("txtIDNum")->setFocus();
    EXPECT_EQ(Find<QLabel>(*window, "lblHelpTip")->text(),
              QStringLiteral("Type Admission Number or Last Name to search then press ENTER Key."));
    TypeAndEnter(Box("txtIDNum"), QStringLiteral("1001"));
    EXPECT_EQ(Box("txtHospNum")->text(), QStringLiteral("H1"));
    EXPECT_EQ(Box("txtPatientName")->text(), QStringLiteral("SANTOS, MARIA"));
    EXPECT_EQ(Box("txtConfinement")->text(), QStringLiteral("01/05/2024 (02:30 PM) - ")); // still admitted
    EXPECT_TRUE(Find<QGroupBox>(*window, "Frame1")->isEnabled());
    for (const char *name : {"txtIDNum", "txtHospNum", "txtPatientName", "txtConfinement", "txtPaymentFor"})
        EXPECT_FALSE(Box(name)->isEnabled()) << name;
    EXPECT_FALSE(Find<QComboBox>(*window, "cmbPaymentType")->isEnabled());

    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Are you sure?")).Answer(ui::vbYes);
    Click("cmdIgnore");
    EXPECT_TRUE(Box("txtIDNum")->isEnabled());
    EXPECT_TRUE(Box("txtPatientName")->text().isEmpty());
    EXPECT_FALSE(Box("txtPatientName")->isEnabled()); // as the last search left it
    EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Warning!"));

    // An out-patient's confinement: the dates joined by " - ".
    ChooseType(QStringLiteral("Out-patients"));
    TypeAndEnter(Box("txtIDNum"), QStringLiteral("5001b"));
    EXPECT_EQ(Box("txtIDNum")->text(), QStringLiteral("5001B"));
    EXPECT_EQ(Box("txtConfinement")->text(), QStringLiteral("01/06/2024 - "));
}

TEST_F(PettyCashWindow, APayeeNotFoundSaysWhatWasSearched)
{
    struct Case
    {
        const char *type;
        const char *typed;
        const char *message;
    } cases[] = {
        {"In-patients", "9999", "Admission Number Not Found!"},
        {"Out-patients", "ZED", "Patient Name Not Found!"},
        {"Employees", "9", "Employee Number Not Found!"},
        {"Employees", "NOBODY", "Employee Name Not Found!"},
    };
    for (const Case &c : cases) {
        ChooseType(QString::fromLatin1(c.type));
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmPickList"), [](QDialog &list) { list.reject(); });
        ui::MessageScript messages;
        messages.Expect(QString::fromLatin1(c.message));
        TypeAndEnter(Box("txtIDNum"), QString::fromLatin1(c.typed));
        ASSERT_EQ(messages.Prompts().size(), 1);
        EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Search Error"));
        EXPECT_EQ(messages.Prompts()[0].icon, ui::vbCritical);
        EXPECT_FALSE(Find<QGroupBox>(*window, "Frame1")->isEnabled());
    }
}

TEST_F(PettyCashWindow, DoctorFoundOpensTheDetailsAndNotFoundSaysNothing)
{
    ChooseType(QStringLiteral("Doctors"));
    {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmPickList"), [](QDialog &list) { list.reject(); });
        ui::MessageScript none;
        TypeAndEnter(Box("txtIDNum"), QStringLiteral("NOSUCH"));
        EXPECT_FALSE(Find<QGroupBox>(*window, "Frame1")->isEnabled());
    }
    TypeAndEnter(Box("txtIDNum"), QStringLiteral("AQUINO"));
    EXPECT_EQ(Box("txtIDNum")->text(), QStringLiteral("D001"));
    EXPECT_EQ(Box("txtHospNum")->text(), QStringLiteral("D001"));
    EXPECT_EQ(Box("txtPatientName")->text(), QStringLiteral("AQUINO, RAMON"));
    EXPECT_TRUE(Find<QGroupBox>(*window, "Frame1")->isEnabled());
    EXPECT_TRUE(Box("txtPatientName")->isEnabled());
}

TEST_F(PettyCashWindow, GridWalksThroughTheColumnsAndTotalsTheLines)
{
    OtherPayee(QStringLiteral("JUAN"));
    ASSERT_TRUE(Editor()->isVisible());
    EXPECT_EQ(Find<QLabel>(*window, "lblHelpTip")->text(),
              QStringLiteral("Type REVENUE CODE or Press ENTER KEY to see list of revenue codes."));

    // Each key stores the text as it stood before it.
    QTest::keyClicks(Editor(), QStringLiteral("lb"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("l"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(Cell(1, 1), QStringLiteral("LB"));
    EXPECT_EQ(Cell(1, 3), QStringLiteral("LABORATORY"));
    EXPECT_EQ(Cell(1, 7), QStringLiteral("C"));
    EXPECT_EQ(Grid()->Col(), 2);

    EnterCell(QStringLiteral("FBS"));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("FBS"));
    EXPECT_EQ(Cell(1, 3), QStringLiteral("FASTING BLOOD SUGAR"));
    EXPECT_EQ(Cell(1, 5), QStringLiteral("99.5")); // the rate as a plain number
    EXPECT_EQ(Grid()->Col(), 4);

    EnterCell(QStringLiteral("1x00")); // the letter is dropped
    EXPECT_EQ(Cell(1, 4), QStringLiteral("100.00"));
    EXPECT_EQ(Editor()->text(), QStringLiteral("99.5"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(Cell(1, 5), QStringLiteral("99.50"));
    EXPECT_EQ(Cell(1, 6), QStringLiteral("0.50"));
    EXPECT_EQ(Box("txtAmountEntered")->text(), QStringLiteral("0.50"));
    EXPECT_EQ(Grid()->Rows(), 3); // a line appended
    EXPECT_EQ(Grid()->Row(), 2);
    EXPECT_EQ(Grid()->Col(), 1);

    // An item that does not validate: the work stays on the item, emptied.
    EnterCell(QStringLiteral("LB"));
    {
        ui::ModalScript modals;
        modals.On(QStringLiteral("frmPickList"), [](QDialog &list) { list.reject(); });
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Invalid Code"));
        EnterCell(QStringLiteral("ZZZ"));
        ASSERT_EQ(messages.Prompts().size(), 1);
        EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Warning"));
    }
    EXPECT_EQ(Grid()->Col(), 2);
    EXPECT_EQ(Cell(2, 2), QString());
    EXPECT_EQ(Editor()->text(), QString());

    // Up and Down wrap.
    QTest::keyClick(Editor(), Qt::Key_Down);
    EXPECT_EQ(Grid()->Row(), 1);
    QTest::keyClick(Editor(), Qt::Key_Up);
    EXPECT_EQ(Grid()->Row(), 2);

    // A line without a revenue code: its amounts count nowhere and Enter in its credit stays on it.
    Grid()->Model()->SetCurrentCell(2, 1);
    Grid()->SetTextMatrix(2, 1, QString());
    Grid()->Model()->SetCurrentCell(2, 5);
    Box("txtCommission")->setFocus();
    Grid()->setFocus();
    ASSERT_TRUE(Editor()->isVisible());
    EnterCell(QStringLiteral("abc")); // no number at all: 0.00
    EXPECT_EQ(Cell(2, 5), QStringLiteral("0.00"));
    EXPECT_EQ(Grid()->Col(), 1);
    Grid()->Model()->SetCurrentCell(2, 5);
    Box("txtCommission")->setFocus();
    Grid()->setFocus();
    EnterCell(QStringLiteral("10"));
    EXPECT_EQ(Cell(2, 6), QStringLiteral("-10.00"));
    EXPECT_EQ(Box("txtAmountEntered")->text(), QStringLiteral("0.50"));
    EXPECT_EQ(Grid()->Rows(), 3);
    EXPECT_EQ(Grid()->Row(), 2);
    EXPECT_EQ(Grid()->Col(), 1);

    // Description and Total take no editor.
    Grid()->Model()->SetCurrentCell(1, 3);
    Box("txtCommission")->setFocus();
    Grid()->setFocus();
    EXPECT_FALSE(Editor()->isVisible());
}

// What is typed into a cell stays in it however the cashier leaves the editor, the last key included: the line's
// Total and the gross follow it, and a Save clicked straight from the cell writes it.
TEST_F(PettyCashWindow, TheCellKeepsEveryKeyTypedHoweverTheEditorIsLeft)
{
    struct Case
    {
        const char *how;
        std::function<void()> leave;
        const char *debit; // what the Debit cell then holds
    } cases[] = {
        {"Enter", [this] { QTest::keyClick(Editor(), Qt::Key_Return); }, "250.00"},
        {"Tab", [this] { QTest::keyClick(Editor(), Qt::Key_Tab); }, "250"},
        {"a click on another cell",
         [this] {
             QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {},
                               Grid()->visualRect(Grid()->Model()->index(1, 1)).center());
         },
         "250"},
        {"a click on a box", [this] { QTest::mouseClick(Box("txtCommission"), Qt::LeftButton); }, "250"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        window = std::make_unique<frmPettyCashEntry>();
        Activate(*window);
        OtherPayee(QStringLiteral("JUAN"));
        EnterCell(QStringLiteral("LB"));
        EnterCell(QStringLiteral("CBC")); // the credit is the item's rate, 150
        QTest::keyClicks(Editor(), QStringLiteral("250"));
        c.leave();
        EXPECT_EQ(Cell(1, 4), QLatin1String(c.debit));
        EXPECT_EQ(Cell(1, 6), QStringLiteral("100.00"));
        EXPECT_EQ(Box("txtAmountEntered")->text(), QStringLiteral("100.00"));
    }

    // Save by a click and by its access key, straight from the cell being typed in.
    const std::function<void()> saves[] = {
        [this] { QTest::mouseClick(Find<QPushButton>(*window, "cmdSave"), Qt::LeftButton); },
        [this] { QTest::keyClick(Editor(), Qt::Key_S, Qt::AltModifier); },
    };
    int number = 0;
    for (const auto &save : saves) {
        SCOPED_TRACE(number);
        window = std::make_unique<frmPettyCashEntry>();
        Activate(*window);
        OtherPayee(QStringLiteral("JUAN"));
        Box("txtORNumber")->setText(QStringLiteral("PC-%1").arg(++number));
        EnterCell(QStringLiteral("LB"));
        EnterCell(QStringLiteral("CBC"));
        QTest::keyClicks(Editor(), QStringLiteral("250"));
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Data successfully saved."));
        save();
        // An access key's click follows its key a moment later, as a click of the mouse ends.
        EXPECT_TRUE(QTest::qWaitFor([&messages] { return !messages.Prompts().isEmpty(); }, 5000));
        EXPECT_EQ(messages.Prompts().size(), 1);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Debit || '-' || Credit || '=' || Amount FROM BILLING..tbCashPettyCash "
                                        "WHERE PettyCashNo = 'PC-%1'")
                             .arg(number))
                      .toString(),
                  QStringLiteral("250-150=100"));
    }
}

// An amount that money cannot hold is refused where it is typed, the text kept and the work staying there: the
// commission and withholding-tax boxes under their captions, and a line's debit and credit (whose key filter drops the
// exponent and the grouping, so that what is left of those texts is typed there).
TEST_F(PettyCashWindow, AmountsMoneyCannotHoldAreRefusedWhereTheyAreTyped)
{
    const QString refusal = QStringLiteral("Amount entered is not a valid number.");
    OtherPayee(QStringLiteral("JUAN"));
    const std::pair<const char *, const char *> boxes[] = {{"txtCommission", "Invalid entry for Commission."},
                                                           {"txtWTax", "Invalid entry for W/holding Tax."}};
    for (const auto &[name, message] : boxes) {
        for (const char *typed : {"1000000000000000", "1e20", "-1e20", "1,000,000,000,000.00"}) {
            SCOPED_TRACE(testing::Message() << name << " " << typed);
            ui::MessageScript messages;
            messages.Expect(QLatin1String(message));
            TypeAndEnter(Box(name), QLatin1String(typed));
            EXPECT_EQ(Box(name)->text(), QLatin1String(typed));
            EXPECT_EQ(QApplication::focusWidget(), Box(name));
        }
        TypeAndEnter(Box(name), QStringLiteral("0"));
    }

    Grid()->setFocus();
    EnterCell(QStringLiteral("LB"));
    EnterCell(QStringLiteral("CBC"));
    for (const int col : {4, 5}) {
        for (const char *typed : {"1000000000000000", "-1000000000000000", "1000000000000.00"}) {
            SCOPED_TRACE(testing::Message() << "column " << col << " " << typed);
            ASSERT_EQ(Grid()->Col(), col);
            Editor()->clear();
            ui::MessageScript messages;
            messages.Expect(refusal);
            EnterCell(QLatin1String(typed));
            EXPECT_EQ(Cell(1, col), QLatin1String(typed));
            EXPECT_EQ(Grid()->Col(), col);
        }
        Editor()->clear();
        EnterCell(QStringLiteral("999999999.99"));
    }
    EXPECT_EQ(Cell(1, 6), QStringLiteral("0.00"));
}

// A debit or credit that money cannot hold, still in the cell being typed when Save is clicked or its access key
// pressed: refused under the cell's words, the editor back over that cell with the text, and nothing stored.
TEST_F(PettyCashWindow, ARefusedDebitOrCreditLeftInItsCellIsNotSaved)
{
    struct Case
    {
        int col;
        const char *typed; // the key filter drops an exponent's letter
        bool accessKey;
    } cases[] = {
        {4, "400.004", false},
        {4, "1234567890123456", true},
        {5, "400.004", true},
        {5, "1234567890123456", false},
    };
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.col << " " << c.typed << (c.accessKey ? " Alt+S" : " click"));
        window = std::make_unique<frmPettyCashEntry>();
        Activate(*window);
        OtherPayee(QStringLiteral("JUAN"));
        Box("txtORNumber")->setText(QStringLiteral("PC-%1").arg(++number));
        EnterCell(QStringLiteral("LB"));
        EnterCell(QStringLiteral("CBC")); // the credit is the item's rate, 150
        if (c.col == 5)
            EnterCell(QStringLiteral("250"));
        ASSERT_EQ(Grid()->Col(), c.col);
        Editor()->clear();
        QTest::keyClicks(Editor(), QLatin1String(c.typed));
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Amount entered is not a valid number."));
        if (c.accessKey)
            QTest::keyClick(Editor(), Qt::Key_S, Qt::AltModifier);
        else
            QTest::mouseClick(Find<QPushButton>(*window, "cmdSave"), Qt::LeftButton);
        // An access key's click follows its key a moment later, as a click of the mouse ends.
        EXPECT_TRUE(QTest::qWaitFor([&messages] { return !messages.Prompts().isEmpty(); }, 5000));
        EXPECT_EQ(messages.Prompts().size(), 1);
        EXPECT_EQ(QApplication::focusWidget(), Editor());
        EXPECT_EQ(Grid()->Row(), 1);
        EXPECT_EQ(Grid()->Col(), c.col);
        EXPECT_EQ(Editor()->text(), QLatin1String(c.typed));
        EXPECT_EQ(
            Scalar(
                QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashPettyCash WHERE PettyCashNo = 'PC-%1'").arg(number))
                .toInt(),
            0);
    }
}

// The revenue listing behind a line's revenue code, failed at each text: shown, and the work stays on the code.
TEST_F(PettyCashWindow, AFailedRevenueListingIsShownAndTheWorkStaysOnTheCode)
{
    OtherPayee(QStringLiteral("JUAN"));
    QList<int> columns;
    const auto runs = FailEachTextInTurn(
        [&] {
            EnterCell(QStringLiteral("LB"));
            columns << Grid()->Col();
        },
        {},
        [&] {
            Grid()->Model()->SetCurrentCell(1, 1);
            Box("txtCommission")->setFocus();
            Grid()->setFocus();
            Editor()->clear();
        });
    ExpectEachFailureShown(runs);
    for (int i = 0; i + 1 < columns.size(); ++i)
        EXPECT_EQ(columns[i], 1) << "text " << i + 1;
    EXPECT_EQ(columns.last(), 2);
}

TEST_F(PettyCashWindow, NetAmountFollowsCommissionAndWithholdingTax)
{
    OtherPayee(QStringLiteral("JUAN"));
    EnterLine(QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("250")); // 250 - 150
    EXPECT_EQ(Box("txtAmountEntered")->text(), QStringLiteral("100.00"));
    TypeAndEnter(Box("txtCommission"), QStringLiteral("10"));
    EXPECT_EQ(Box("txtCommission")->text(), QStringLiteral("10.00"));
    EXPECT_EQ(QApplication::focusWidget(), Box("txtWTax"));
    TypeAndEnter(Box("txtWTax"), QStringLiteral("5"));
    EXPECT_EQ(Box("txtNetAmount")->text(), QStringLiteral("85.00"));
    Box("txtCommission")->clear();
    EXPECT_EQ(Box("txtNetAmount")->text(), QStringLiteral("95.00"));
}

// A deduction its box refuses goes into no net amount while it is typed, and a Save with it still typed saves
// nothing: the box's own message, and the focus back in the box.
TEST_F(PettyCashWindow, ARefusedDeductionIsNeitherNettedNorSaved)
{
    OtherPayee(QStringLiteral("JUAN"));
    EnterLine(QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("250")); // 250 - 150
    Box("txtORNumber")->setText(QStringLiteral("PC-9"));
    Box("txtCommission")->setFocus();
    Box("txtCommission")->setText(QStringLiteral("1e5"));
    EXPECT_EQ(Box("txtNetAmount")->text(), QStringLiteral("100.00"));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Invalid entry for Commission."));
    Click("cmdSave");
    EXPECT_EQ(QApplication::focusWidget(), Box("txtCommission"));
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashPettyCash WHERE PettyCashNo = 'PC-9'")).toInt(), 0);
}

TEST_F(PettyCashWindow, SaveChecksNameNumberAndAmountInThatOrder)
{
    ChooseType(QStringLiteral("In-patients"));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Please select patient first."));
    messages.Expect(QStringLiteral("Please enter Petty Cash Number first before saving."));
    messages.Expect(QStringLiteral("No amount entered."));
    Click("cmdSave");
    for (const ui::Prompt &prompt : messages.Prompts())
        EXPECT_EQ(prompt.title, QStringLiteral("Information"));
    EXPECT_TRUE(TraceStartingWith(QStringLiteral("Billing..spCash_SaveRefundVoucher")).isEmpty());
}

TEST_F(PettyCashWindow, NumberIsCheckedAtEnterAndAgainAtSave)
{
    OtherPayee(QStringLiteral("O'NEIL SUPPLY"));
    EnterLine(QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("250"));
    TypeAndEnter(Box("txtORNumber"), QStringLiteral("pc-9"));
    EXPECT_EQ(Box("txtORNumber")->text(), QStringLiteral("PC-9"));
    EXPECT_EQ(QApplication::focusWidget(), Box("txtCheckNumber")); // free: the focus moves on
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Data successfully saved."));
        Click("cmdSave");
    }
    EXPECT_EQ(
        TraceStartingWith(QStringLiteral("Billing..spCash_SaveRefundVoucher")),
        QStringList{QStringLiteral("Billing..spCash_SaveRefundVoucher '','','PC-9','100','250','150','CASHIER1','','2',"
                                   "'LB','1/7/2024','T','CBC','O''NEIL SUPPLY'")});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PayeeName FROM BILLING..tbCashPettyCash")).toString(),
              QStringLiteral("O'NEIL SUPPLY"));
    EXPECT_EQ(Box("txtPatientName")->text(), QString());
    EXPECT_EQ(Grid()->Rows(), 2);
    EXPECT_EQ(QApplication::focusWidget()->parentWidget() == Find<QComboBox>(*window, "cmbPaymentType") ||
                  QApplication::focusWidget() == Find<QComboBox>(*window, "cmbPaymentType"),
              true);

    // The same number again: refused at Enter and emptied.
    OtherPayee(QStringLiteral("JUAN"));
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Petty Cash Number is already in use.\r\nPlease Enter another number."));
        TypeAndEnter(Box("txtORNumber"), QStringLiteral("PC-9"));
        EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Warning!"));
    }
    EXPECT_EQ(Box("txtORNumber")->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), Box("txtORNumber"));

    // A number put in without Enter is refused at Save, and nothing is written or cleared.
    Grid()->setFocus();
    EnterLine(QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("300"));
    Box("txtORNumber")->setText(QStringLiteral("PC-9"));
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Petty Cash Number is already in use.\r\nPlease Enter another number."));
        Click("cmdSave");
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbCashPettyCash")).toInt(), 1);
    EXPECT_EQ(Cell(1, 1), QStringLiteral("LB"));
    EXPECT_EQ(Box("txtPatientName")->text(), QStringLiteral("JUAN"));
}

// A line left before Enter in its Credit cell (the credit is the item's rate) counts as it stands: its Total
// shows Debit less Credit, the gross includes it, and the save writes those same amounts.
TEST_F(PettyCashWindow, SaveWritesTheAmountsTheWindowShowsAndTheyAddUp)
{
    OtherPayee(QStringLiteral("JUAN"));
    EnterLine(QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("200"));
    EnterCell(QStringLiteral("LB"));
    EnterCell(QStringLiteral("FBS"));
    EnterCell(QStringLiteral("500")); // the work is now on the credit, 99.5; Enter is never pressed there
    EXPECT_EQ(Cell(1, 6), QStringLiteral("50.00"));
    EXPECT_EQ(Cell(2, 6), QStringLiteral("400.50"));
    EXPECT_EQ(Box("txtAmountEntered")->text(), QStringLiteral("450.50"));

    Box("txtORNumber")->setText(QStringLiteral("PC-11"));
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Data successfully saved."));
        Click("cmdSave");
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT group_concat(Debit || '-' || Credit || '=' || Amount, ' ') FROM "
                                    "(SELECT * FROM BILLING..tbCashPettyCash ORDER BY ItemID)"))
                  .toString(),
              QStringLiteral("200-150=50 500-99.5=400.5"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT sum(Amount) FROM BILLING..tbCashPettyCash")).toDouble(), 450.5);
}

TEST_F(PettyCashWindow, ALineWhoseAmountsWereClearedHasNoTotalShownOrSaved)
{
    OtherPayee(QStringLiteral("JUAN"));
    EnterLine(QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("250"));
    EnterLine(QStringLiteral("LB"), QStringLiteral("FBS"), QStringLiteral("200"));
    // The second line keeps its item; both its amounts are cleared.
    Grid()->SetTextMatrix(2, 4, QString());
    Grid()->SetTextMatrix(2, 5, QString());
    window->ComputePettyCashTotals();
    EXPECT_EQ(Cell(2, 6), QString());
    EXPECT_EQ(Box("txtAmountEntered")->text(), QStringLiteral("100.00"));
    Box("txtORNumber")->setText(QStringLiteral("PC-12"));
    {
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Data successfully saved."));
        Click("cmdSave");
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT sum(Amount) FROM BILLING..tbCashPettyCash")).toDouble(), 100);
}

TEST_F(PettyCashWindow, AFailingSaveWritesNoLineAndKeepsTheWindow)
{
    OtherPayee(QStringLiteral("JUAN"));
    EnterLine(QStringLiteral("LB"), QStringLiteral("CBC"), QStringLiteral("250"));
    EnterLine(QStringLiteral("LB"), QStringLiteral("FBS"), QStringLiteral("200"));
    Box("txtORNumber")->setText(QStringLiteral("PC-10"));
    Exec(QStringLiteral("DROP TABLE BILLING..tbDelkCharges"));
    {
        ui::MessageScript messages;
        messages.Answer(ui::vbOK); // the database's own description
        Click("cmdSave");
        ASSERT_EQ(messages.Prompts().size(), 1);
        EXPECT_NE(messages.Prompts()[0].prompt, QStringLiteral("Data successfully saved."));
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM BILLING..tbCashPettyCash")).toInt(), 0);
    EXPECT_EQ(Box("txtORNumber")->text(), QStringLiteral("PC-10"));
    EXPECT_EQ(Cell(2, 2), QStringLiteral("FBS"));
}

TEST_F(PettyCashWindow, PrintSaveIsOffAndExitAsksFirst)
{
    EXPECT_FALSE(Find<QPushButton>(*window, "cmdSavePrint")->isEnabled());
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Are you sure you want to exit?")).Answer(ui::vbNo);
    messages.Expect(QStringLiteral("Are you sure you want to exit?")).Answer(ui::vbYes);
    Click("cmdExit");
    EXPECT_TRUE(window->isVisible());
    Click("cmdExit");
    EXPECT_FALSE(window->isVisible());
    window.release(); // deleted on close
}

} // namespace
