// The price inquiry: a department then an examination shows its name and room-class-A rate, the focus going
// back to the examination box; an examination not found is "Invalid Code"; the "..." buttons run the box's
// look-up; Esc closes the window.

#include "ControlsTest.h"
#include "controls/frmPriceInquiry.h"
#include "hospital/clsSivarro.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"

#include <QTest>

namespace {

// Fixture: it installs a clsSivarro, wired to the workstation's connection, as the patient
// look-up, then seeds two departments and three examinations. Rates B to E are rate A plus 1 to 4,
// so a price read from any class but A would show a different figure.
class PriceInquiry : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        WorkstationState &ws = WorkstationState::Instance();
        auto listing = std::make_shared<clsSivarro>();
        listing->Initialize_Classes();
        listing->InitConnection = ws.DBConnection;
        ws.PatientLookup = listing;

        for (const auto &[code, name] : {std::pair{"LB", "LABORATORY"}, std::pair{"XR", "X-RAY"}}) {
            Insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"),
                   {{QStringLiteral("RevenueID"), QString::fromLatin1(code)},
                    {QStringLiteral("ItemName"), QString::fromLatin1(name)}});
        }
        struct Exam
        {
            const char *revenue, *item, *description;
            double rateA;
        };
        for (const Exam &exam :
             {Exam{"LB", "CBC", "COMPLETE BLOOD COUNT", 1250}, Exam{"LB", "FBS", "FASTING BLOOD SUGAR", 150},
              Exam{"XR", "CXR", "CHEST X-RAY PA", 450}}) {
            Insert(QStringLiteral("BILLING..tbBillExamListing"),
                   {{QStringLiteral("RevenueID"), QString::fromLatin1(exam.revenue)},
                    {QStringLiteral("ItemID"), QString::fromLatin1(exam.item)},
                    {QStringLiteral("Description"), QString::fromLatin1(exam.description)},
                    {QStringLiteral("RateA"), exam.rateA},
                    {QStringLiteral("RateB"), exam.rateA + 1},
                    {QStringLiteral("RateC"), exam.rateA + 2},
                    {QStringLiteral("RateD"), exam.rateA + 3},
                    {QStringLiteral("RateE"), exam.rateA + 4}});
        }
        // Shown and made active so that focus moves and keys reach the boxes.
        window = std::make_unique<frmPriceInquiry>();
        Activate(*window);
    }
    void TearDown() override
    {
        // Destroyed here so that each test gets a new window from SetUp.
        window.reset();
        ControlsTest::TearDown();
    }

    QLineEdit *Box(const char *name) const { return window->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QString Label(const char *name) const { return window->findChild<QLabel *>(QString::fromLatin1(name))->text(); }
    // Types into a box and presses Enter, as the cashier does.
    void TypeAndEnter(const char *box, const QString &typed) const
    {
        // Focus comes first so the Enter below goes to this box; setText itself raises no key
        // events.
        Box(box)->setFocus();
        Box(box)->setText(typed);
        QTest::keyClick(Box(box), Qt::Key_Return);
    }
    // A click of the mouse on a box, through the window as the user's is.
    void ClickOn(const char *box) const
    {
        // The click is sent to the window's handle at the box's centre, mapped into window
        // coordinates, so Qt routes it and moves focus as a real click would, unlike setFocus.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          Box(box)->mapTo(window.get(), Box(box)->rect().center()));
    }
    // Closes a pick list if a look-up that finds nothing opens one.
    static void CancelPickList(QDialog &list) { list.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click(); }

    std::unique_ptr<frmPriceInquiry> window;
};

// Codes typed in lower case come back upper-cased. Rate A of 1250 shows as "1,250.00", grouped and
// with two decimals, and each examination found sends focus back to its box. After a click moves
// focus to the department box, a new department and examination work the same way.
TEST_F(PriceInquiry, ADepartmentThenAnExaminationShowsItsNameAndRoomClassARate)
{
    TypeAndEnter("txtTransCode", QStringLiteral("lb"));
    EXPECT_EQ(Box("txtTransCode")->text(), QStringLiteral("LB"));
    EXPECT_EQ(Label("lblRevenue"), QStringLiteral("LABORATORY"));
    EXPECT_EQ(QApplication::focusWidget(), Box("txtItemCode"));

    TypeAndEnter("txtItemCode", QStringLiteral("cbc"));
    EXPECT_EQ(Box("txtItemCode")->text(), QStringLiteral("CBC"));
    EXPECT_EQ(Label("lblItem"), QStringLiteral("COMPLETE BLOOD COUNT"));
    EXPECT_EQ(Label("lblPrice"), QStringLiteral("1,250.00"));
    // Back in the examination box for the next one.
    EXPECT_EQ(QApplication::focusWidget(), Box("txtItemCode"));
    TypeAndEnter("txtItemCode", QStringLiteral("FBS"));
    EXPECT_EQ(Label("lblItem"), QStringLiteral("FASTING BLOOD SUGAR"));
    EXPECT_EQ(Label("lblPrice"), QStringLiteral("150.00"));
    EXPECT_EQ(QApplication::focusWidget(), Box("txtItemCode"));

    // Tab from the examination box brings the focus back too; a click on the department box takes it there.
    QTest::keyClick(Box("txtItemCode"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Box("txtItemCode"));
    ClickOn("txtTransCode");
    EXPECT_EQ(QApplication::focusWidget(), Box("txtTransCode"));
    TypeAndEnter("txtTransCode", QStringLiteral("XR"));
    TypeAndEnter("txtItemCode", QStringLiteral("CXR"));
    EXPECT_EQ(Label("lblPrice"), QStringLiteral("450.00"));
}

TEST_F(PriceInquiry, AnExaminationNotFoundIsAnInvalidCodeAndKeepsThePreviousPrice)
{
    TypeAndEnter("txtTransCode", QStringLiteral("LB"));
    TypeAndEnter("txtItemCode", QStringLiteral("CBC"));

    // Any pick list is cancelled, after which the code not found must end in the "Invalid Code"
    // message.
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmPickList"), &PriceInquiry::CancelPickList);
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Invalid Code"));
    TypeAndEnter("txtItemCode", QStringLiteral("ZZZ"));
    // The message has no icon and carries the program's title; the name, price, typed text and
    // focus all stay as they were.
    EXPECT_EQ(messages.Prompts().value(0).icon, 0);
    EXPECT_EQ(messages.Prompts().value(0).title, ui::ProgramTitle());
    EXPECT_EQ(Label("lblItem"), QStringLiteral("COMPLETE BLOOD COUNT"));
    EXPECT_EQ(Label("lblPrice"), QStringLiteral("1,250.00"));
    EXPECT_EQ(Box("txtItemCode")->text(), QStringLiteral("ZZZ"));
    EXPECT_EQ(QApplication::focusWidget(), Box("txtItemCode"));
}

// An unknown department code stays in its box, the label keeps the department found before, and
// focus still moves on to the examination box.
TEST_F(PriceInquiry, ADepartmentNotFoundGivesNoMessageAndItsCodeStaysForTheExamination)
{
    TypeAndEnter("txtTransCode", QStringLiteral("LB"));
    TypeAndEnter("txtItemCode", QStringLiteral("CBC"));
    ClickOn("txtTransCode");
    ui::ModalScript modals;
    modals.On(QStringLiteral("frmPickList"), &PriceInquiry::CancelPickList);
    Box("txtTransCode")->setText(QStringLiteral("QQ"));
    QTest::keyClick(Box("txtTransCode"), Qt::Key_Return);
    EXPECT_EQ(Box("txtTransCode")->text(), QStringLiteral("QQ"));
    EXPECT_EQ(Label("lblRevenue"), QStringLiteral("LABORATORY"));
    EXPECT_EQ(QApplication::focusWidget(), Box("txtItemCode"));
}

TEST_F(PriceInquiry, TheBrowseButtonsRunTheBoxsLookUp)
{
    // Lower-case text in the department box; the browse button resolves it to the department, as
    // Enter does.
    Box("txtTransCode")->setText(QStringLiteral("xr"));
    window->findChild<QPushButton *>(QStringLiteral("cmdTransactionCode"))->click();
    EXPECT_EQ(Label("lblRevenue"), QStringLiteral("X-RAY"));

    // An empty examination box leaves the choice to the code search: here its only row.
    ui::ModalScript modals;
    // A value no list would show, so an empty result proves that the list was shown with an empty
    // search box.
    QString searched = QStringLiteral("<not shown>");
    modals.On(QStringLiteral("frmPickList"), [&searched](QDialog &list) {
        searched = list.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->text();
        list.findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
    });
    window->findChild<QPushButton *>(QStringLiteral("cmdItemCode"))->click();
    EXPECT_EQ(searched, QString());
    EXPECT_EQ(Box("txtItemCode")->text(), QStringLiteral("CXR"));
    EXPECT_EQ(Label("lblPrice"), QStringLiteral("450.00"));
}

TEST_F(PriceInquiry, EscClosesTheWindowFromEitherBox)
{
    Box("txtTransCode")->setText(QStringLiteral("LB"));
    for (const char *box : {"txtTransCode", "txtItemCode"}) {
        // Each pass re-activates the window, because the previous Esc hid it.
        Activate(*window);
        Box(box)->setFocus();
        QTest::keyClick(Box(box), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << box;
    }
    EXPECT_TRUE(window->findChild<QPushButton *>(QStringLiteral("cmdClose"))->isHidden());
}

} // namespace
