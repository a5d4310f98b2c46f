// The last-resort net: a failure that leaves a handler is shown with the critical icon and the program goes on;
// a handler run by another handler leaves its failure to that handler's own handling first.

#include "platform/ui/LastResort.h"
#include "platform/db/DbError.h"
#include "platform/ui/Failures.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/ModalScript.h"
#include "platform/ui/ShowModal.h"
#include "platform/ui/ValueEvents.h"
#include "platform/ui/support/ShownFailure.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

#include "common/QStringPrinter.h"

using namespace ui;

namespace {

const QString kTimeout = QStringLiteral("Query timeout expired");
const db::DbError kLocked(db::DbError::QueryTimeout, QStringLiteral("Norvane.Standin"), kTimeout);
// What the net shows of it: what failed, in plain words (the error's description is the box's detail).
const QString kShown = FailureText(kLocked);

[[noreturn]] void FailLikeALockedTable()
{
    throw kLocked;
}

// The one box the net showed: the failure in plain words with the error's description as its detail, critical
// icon, the program's title.
void ExpectShownOnce(const MessageScript &messages)
{
    ASSERT_EQ(messages.Prompts().size(), 1) << messages.Texts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(ShowsDatabaseFailure(messages.Prompts()[0], kLocked)) << messages.Prompts()[0].detail.toStdString();
    EXPECT_EQ(messages.Prompts()[0].title, ProgramTitle());
}

// A window of two boxes and a button, shown and active, the focus in the first box.
class NetWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(txtFirst);
        layout->addWidget(txtSecond);
        layout->addWidget(cmdSave);
        window.show();
        QApplication::setActiveWindow(&window);
        txtFirst->setFocus();
    }

    QWidget window;
    QLineEdit *txtFirst = new QLineEdit;
    QLineEdit *txtSecond = new QLineEdit;
    QPushButton *cmdSave = new QPushButton(QStringLiteral("Save"));
};

TEST_F(NetWindow, AValidateHandlerThatFailsIsShownAndKeepsTheFocusInItsBox)
{
    bool locked = true;
    QStringList log;
    OnValidate(txtFirst, [&](bool &) {
        log << QStringLiteral("Validate");
        if (locked)
            FailLikeALockedTable();
    });
    OnLostFocus(txtFirst, [&] { log << QStringLiteral("LostFocus"); });

    {
        MessageScript messages;
        messages.Expect(kShown);
        QTest::keyClick(txtFirst, Qt::Key_Tab);
        ExpectShownOnce(messages);
    }
    EXPECT_EQ(QApplication::focusWidget(), txtFirst);
    EXPECT_EQ(log, QStringList{QStringLiteral("Validate")});

    // The window works on as before: once the table is free, the same Tab leaves the box.
    locked = false;
    QTest::keyClick(txtFirst, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), txtSecond);
    EXPECT_EQ(log, (QStringList{QStringLiteral("Validate"), QStringLiteral("Validate"), QStringLiteral("LostFocus")}));
}

// Each kind of handler the platform dispatches: the failure is shown, and what the handler would have done with
// its key does not happen.
TEST(LastResort, KeyChangeAndClickHandlersThatFailAreShownAndTheProgramGoesOn)
{
    const struct
    {
        const char *name;
        std::function<void(QLineEdit *, QPushButton *)> registerFailing;
        std::function<void(QLineEdit *, QPushButton *)> act;
        QString textAfter; // what the box holds afterwards
    } cases[] = {
        {"KeyDown swallows its key",
         [](QLineEdit *box, QPushButton *) { OnKeyDown(box, [](int &, int) { FailLikeALockedTable(); }); },
         [](QLineEdit *box, QPushButton *) { QTest::keyClick(box, Qt::Key_A); }, QString()},
        {"KeyPress swallows its character",
         [](QLineEdit *box, QPushButton *) { OnKeyPress(box, [](int &) { FailLikeALockedTable(); }); },
         [](QLineEdit *box, QPushButton *) { QTest::keyClick(box, Qt::Key_B); }, QString()},
        {"Enter sent on as Tab goes no further",
         [](QLineEdit *box, QPushButton *) {
             OnKeyPress(box, [](int &) { FailLikeALockedTable(); });
             EnterAsTab(box);
         },
         [](QLineEdit *box, QPushButton *) { QTest::keyClick(box, Qt::Key_Return); }, QString()},
        {"Change from a typed key",
         [](QLineEdit *box, QPushButton *) { OnChange(box, [] { FailLikeALockedTable(); }); },
         [](QLineEdit *box, QPushButton *) { QTest::keyClick(box, Qt::Key_C); }, QStringLiteral("c")},
        {"Click from code outside any handler",
         [](QLineEdit *, QPushButton *button) { OnClick(button, [] { FailLikeALockedTable(); }); },
         [](QLineEdit *, QPushButton *button) { button->click(); }, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto *box = new QLineEdit;
        auto *next = new QLineEdit;
        auto *button = new QPushButton(QStringLiteral("Save"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(next);
        layout->addWidget(button);
        c.registerFailing(box, button);
        window.show();
        QApplication::setActiveWindow(&window);
        box->setFocus();

        MessageScript messages;
        messages.Expect(kShown);
        c.act(box, button);
        ExpectShownOnce(messages);
        EXPECT_EQ(box->text(), c.textAfter);
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}

// A Change handler run by a click handler that sets the text: the failure reaches the click handler's own
// handling (a save rolling back), not the net; what the click handler lets through, the net shows once.
TEST_F(NetWindow, AHandlerRunByAnotherLeavesItsFailureToThatHandler)
{
    OnChange(txtSecond, [] { FailLikeALockedTable(); });
    bool ownHandling = true;
    QString caught;
    int saves = 0;
    OnClick(cmdSave, [&] {
        try {
            txtSecond->setText(QString::number(++saves));
        } catch (const db::DbError &error) {
            caught = error.Description;
            if (!ownHandling)
                throw;
        }
    });

    {
        MessageScript messages;
        cmdSave->click();
        EXPECT_TRUE(messages.Prompts().isEmpty());
        EXPECT_EQ(caught, kTimeout);
    }
    ownHandling = false;
    MessageScript messages;
    messages.Expect(kShown);
    cmdSave->click();
    ExpectShownOnce(messages);
}

// A focus change that code makes inside another handler is a dispatch of its own: the check that failed keeps the
// focus in its box, and the handler that moved the focus goes on.
TEST_F(NetWindow, ACheckThatFailsWhenCodeMovesTheFocusKeepsTheFocusInItsBox)
{
    OnValidate(txtFirst, [](bool &) { FailLikeALockedTable(); });
    bool wentOn = false;
    OnClick(cmdSave, [&] {
        txtSecond->setFocus();
        wentOn = true;
    });

    MessageScript messages;
    messages.Expect(kShown);
    cmdSave->click();
    ExpectShownOnce(messages);
    EXPECT_EQ(QApplication::focusWidget(), txtFirst);
    EXPECT_TRUE(wentOn);
}

// A step run through Attempt: its failure is shown under the title given and the handler goes on, also inside
// another handler; a Change it raises passes its failure to it; a check that fails counts as no.
TEST_F(NetWindow, AnAttemptShowsItsStepsFailureUnderItsTitleAndTheHandlerGoesOn)
{
    OnChange(txtSecond, [] { FailLikeALockedTable(); });
    QStringList log;
    const auto said = [](bool answer) { return answer ? QStringLiteral("true") : QStringLiteral("false"); };
    OnClick(cmdSave, [&] {
        log << said(Attempt([] { FailLikeALockedTable(); }, QStringLiteral("Daily Summary")));
        log << said(Attempt([&] {
            txtSecond->setText(QStringLiteral("1"));
            log << QStringLiteral("after the change");
        }));
        log << said(CheckPasses([] { return true; }));
        log << said(CheckPasses([]() -> bool { FailLikeALockedTable(); }));
    });

    MessageScript messages;
    messages.Answer(vbOK).Answer(vbOK).Answer(vbOK);
    cmdSave->click();
    EXPECT_EQ(log, (QStringList{QStringLiteral("false"), QStringLiteral("false"), QStringLiteral("true"),
                                QStringLiteral("false")}));
    ASSERT_EQ(messages.Prompts().size(), 3) << messages.Texts().join(QStringLiteral(" / ")).toStdString();
    for (const Prompt &prompt : messages.Prompts())
        EXPECT_TRUE(ShowsDatabaseFailure(prompt, kLocked));
    EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Daily Summary"));
    EXPECT_EQ(messages.Prompts()[1].title, ProgramTitle());
}

// A refusal that no handler caught is shown as the system words it: its message, icon and title.
TEST(LastResort, ARefusalIsShownWithItsOwnMessageIconAndTitle)
{
    MessageScript messages;
    messages.Expect(QStringLiteral("OR000001A is already cancelled."));
    EXPECT_FALSE(RunHandler([] {
        throw Refusal(QStringLiteral("OR000001A is already cancelled."), vbExclamation, QStringLiteral("Cancel OR"));
    }));
    ASSERT_EQ(messages.Prompts().size(), 1);
    EXPECT_EQ(messages.Prompts()[0].icon, vbExclamation);
    EXPECT_EQ(messages.Prompts()[0].title, QStringLiteral("Cancel OR"));
    EXPECT_EQ(messages.Prompts()[0].detail, QString());
}

// What windows connect to Qt themselves, and their own event methods, are under the application's net.
TEST_F(NetWindow, SignalsAndEventMethodsOfTheWindowsThemselvesAreUnderTheApplicationsNet)
{
    class FailingBox : public QLineEdit
    {
    protected:
        void keyPressEvent(QKeyEvent *) override { throw std::runtime_error("The box could not take the key"); }
    };
    auto *box = new FailingBox;
    window.layout()->addWidget(box);
    QObject::connect(cmdSave, &QPushButton::clicked, [] { FailLikeALockedTable(); });

    MessageScript messages;
    messages.Expect(kShown);
    messages.Expect(QStringLiteral("The box could not take the key"));
    QTest::mouseClick(cmdSave, Qt::LeftButton);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_D);
    EXPECT_EQ(messages.Remaining(), 0);
    EXPECT_TRUE(window.isVisible());
}

// A modal window's script stands in for the user: a click whose handler fails is shown and the window stays open
// for the next click, as in the program.
TEST_F(NetWindow, AFailingClickInAModalWindowIsShownAndTheWindowStaysOpen)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmLocked"));
    auto *cmdOK = new QPushButton(QStringLiteral("OK"), &dialog);
    OnClick(cmdOK, [] { FailLikeALockedTable(); });

    ModalScript modals;
    bool openAfterTheFailure = false;
    modals.On(QStringLiteral("frmLocked"), [&](QDialog &shown) {
        cmdOK->click();
        openAfterTheFailure = shown.isVisible();
        shown.reject();
    });
    MessageScript messages;
    messages.Expect(kShown);
    int result = -1;
    // Opened by a command that itself runs inside the net, as a menu item's does.
    EXPECT_TRUE(RunHandler([&] { result = ShowModal(&dialog); }));
    EXPECT_TRUE(openAfterTheFailure);
    EXPECT_EQ(result, QDialog::Rejected);
    ExpectShownOnce(messages);
}

} // namespace
