// Every money box of every window a cashier reaches from the main window: each command is run, each window it
// opens (modal or not) is searched for the boxes the money-box rule marks, and each is typed the texts that money
// would store or print as another amount than the one typed. Each is refused with its own message as the box is
// left, the focus stays in the box, and the text shows in no other box or caption of the window. Then, with the text
// still in the box, the window is saved by every road it offers (F2, a click on each of its save buttons, each
// one's access key): each road is refused with the box's own message before anything else, the focus back in it.

// The program's source, with its entry point renamed so that the test's own main runs.
#define main NorvaneProgramMain
#include "app/main.cpp"
#undef main

#include "ProgramOnDemoHospital.h"
#include "main/modMainMenu.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/MoneyBox.h"
#include "platform/ui/TestHooks.h"
#include "platform/ui/support/UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

namespace {

// An exponent, a third decimal, more digits than money holds.
const char *const kBadTexts[] = {"1e5", "400.004", "1234567890123456"};

// The boxes whose refusal keeps the words their own window gives for any entry that is not valid; every other money
// box names its caption: "Invalid entry for <caption>.".
const QStringList kWindowWordings = {
    QStringLiteral("Amount entered is not a valid number."), QStringLiteral("Tax entered is not a valid number."),
    QStringLiteral("Invalid entry!"), QStringLiteral("Invalid entry for discount. Please check your entry.")};

bool Typable(const QWidget *box)
{
    return box->isVisible() && box->isEnabled() && !static_cast<const QLineEdit *>(box)->isReadOnly();
}

// A control of the window that takes the focus and checks the box it comes from: where the cashier goes next.
QWidget *NextControl(QLineEdit *box)
{
    for (QWidget *next = box->nextInFocusChain(); next && next != box; next = next->nextInFocusChain()) {
        if (next->window() == box->window() && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus) && ui::CausesValidation(next) && !next->isAncestorOf(box))
            return next;
    }
    return nullptr;
}

// The buttons of a window that save or show what was typed: those whose caption (its access-key mark aside) begins
// with one of these words.
QList<QAbstractButton *> SaveButtons(QWidget *window)
{
    static const char *const kSaves[] = {"Save", "Print/Save", "Show", "View", "Accept", "OK", "Print"};
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || !button->isEnabled() || button->isCheckable())
            continue;
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        for (const char *save : kSaves) {
            if (caption.startsWith(QLatin1String(save), Qt::CaseInsensitive)) {
                buttons << button;
                break;
            }
        }
    }
    return buttons;
}

// The letter of a caption's access key, or 0.
QChar AccessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

class MoneyBoxes : public ProgramOnDemoHospital
{
protected:
    void TearDown() override
    {
        CloseWhatTheRunOpened();
        ProgramOnDemoHospital::TearDown();
    }

    // Walks the money boxes of one window that the cashier can type in; their names go into m_walked.
    void Walk(QWidget *window, const QString &command)
    {
        window->show();
        QApplication::setActiveWindow(window);
        // What the window's opening posted (a focus it gives its first box) runs before the walk.
        QCoreApplication::processEvents();
        for (QLineEdit *box : ui::MoneyBoxesOf(window)) {
            if (!Typable(box))
                continue;
            const QString name = window->objectName() + QLatin1Char('.') + box->objectName();
            SCOPED_TRACE(qPrintable(command + QStringLiteral(": ") + name));
            QWidget *next = NextControl(box);
            if (!next)
                continue;
            const QString message = ui::MoneyBoxMessage(box);
            EXPECT_TRUE(kWindowWordings.contains(message) ||
                        (message.startsWith(QLatin1String("Invalid entry for ")) && message.endsWith(QLatin1Char('.'))))
                << qPrintable(message);
            const QString original = box->text();
            for (const char *typed : kBadTexts) {
                SCOPED_TRACE(typed);
                const QString bad = QString::fromLatin1(typed);
                // Into the box without checking the box the focus comes from (the one walked before may hold an
                // empty text its own check refuses).
                const bool causes = ui::CausesValidation(box);
                ui::SetCausesValidation(box, false);
                {
                    ui::MessageScript quiet;
                    QApplication::setActiveWindow(window);
                    box->setFocus();
                }
                ui::SetCausesValidation(box, causes);
                // A box that code cannot put the focus into as the window opens (one the window hands the focus
                // to only after an earlier step) is left to its window's own tests.
                if (QApplication::focusWidget() != box) {
                    m_unreached.insert(name);
                    break;
                }
                m_walked.insert(name);
                box->setText(bad);
                QStringList shown;
                {
                    ui::MessageScript messages;
                    next->setFocus();
                    shown = messages.Texts();
                }
                ASSERT_FALSE(shown.isEmpty()) << "taken without a word";
                EXPECT_EQ(shown.first(), message);
                EXPECT_EQ(QApplication::focusWidget(), box);
                EXPECT_EQ(box->text(), bad);
                for (QLineEdit *other : window->findChildren<QLineEdit *>()) {
                    if (other != box) {
                        EXPECT_NE(other->text(), bad) << "shown in " << qPrintable(other->objectName());
                    }
                }
                for (QLabel *label : window->findChildren<QLabel *>())
                    EXPECT_FALSE(label->text().contains(bad)) << "shown in " << qPrintable(label->objectName());
                SaveByEveryRoad(window, box, bad, message);
                if (HasFatalFailure())
                    return;
            }
            box->setText(original);
        }
    }

    // With the refused text in the box and the focus in it, each road that saves the window: F2, a click on each save
    // button, each one's access key. Each is refused with the box's own message (F2 in a window that has no F2 shows
    // nothing), the focus back in the box and the text kept.
    void SaveByEveryRoad(QWidget *window, QLineEdit *box, const QString &bad, const QString &message)
    {
        struct Road
        {
            QString name;
            std::function<void()> run;
            QAbstractButton *button; // null for F2
        };
        QList<Road> roads{{QStringLiteral("F2"), [box] { QTest::keyClick(box, Qt::Key_F2); }, nullptr}};
        for (QAbstractButton *button : SaveButtons(window)) {
            roads.append({QStringLiteral("a click on ") + button->objectName(),
                          [button] { QTest::mouseClick(button, Qt::LeftButton); }, button});
            const QChar key = AccessKey(button->text());
            if (!key.isNull()) {
                roads.append({QStringLiteral("Alt+") + key + QStringLiteral(" of ") + button->objectName(),
                              [box, key] { QTest::keyClick(box, key.toLatin1(), Qt::AltModifier); }, button});
            }
        }
        const QPointer<QWidget> alive(window);
        for (const Road &road : std::as_const(roads)) {
            SCOPED_TRACE(qPrintable(road.name));
            m_roads.insert(window->objectName() + QLatin1Char(' ') + road.name);
            QStringList shown;
            {
                ui::MessageScript messages;
                const QPointer<QAbstractButton> button(road.button);
                road.run();
                // An access key's click follows its key a moment later, as a click of the mouse ends.
                if (button) {
                    EXPECT_TRUE(QTest::qWaitFor([&button] { return !button || !button->isDown(); }, 5000));
                }
                shown = messages.Texts();
            }
            ASSERT_TRUE(alive) << "the window went";
            if (road.button || !shown.isEmpty()) {
                ASSERT_FALSE(shown.isEmpty()) << "saved without a word";
                EXPECT_EQ(shown.first(), message);
                EXPECT_EQ(shown.size(), 1) << qPrintable(shown.join(QStringLiteral(" | ")));
            }
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->text(), bad);
            if (QApplication::focusWidget() != box || box->text() != bad) {
                // The next road starts from the box holding the text, whatever this one did.
                const bool causes = ui::CausesValidation(box);
                ui::SetCausesValidation(box, false);
                {
                    ui::MessageScript quiet;
                    QApplication::setActiveWindow(window);
                    box->setFocus();
                }
                ui::SetCausesValidation(box, causes);
                box->setText(bad);
            }
        }
    }

    // Runs the command: every modal window it shows is walked, then closed; so is every window it leaves open.
    void RunAndWalk(const Command &command)
    {
        RunMeetingWindows(
            command.action,
            [this, &command](QDialog &dialog, const QString &name) {
                Walk(&dialog, command.name);
                // The cash register's date dialog is gone through, so that the register opens.
                if (name == QLatin1String("frmReportDateShift") &&
                    command.action->objectName() == QLatin1String("mnuCashRegisterSummary"))
                    Find<QPushButton>(dialog, QStringLiteral("cmdView"))->click();
            },
            [this, &command](QWidget *window) { Walk(window, command.name); }, Children::Forms);
    }

    void CloseWhatTheRunOpened(const QSet<QWidget *> &before = {}) { CloseWindowsOpenedSince(before, Children::Forms); }

    QSet<QString> m_walked;
    QSet<QString> m_unreached;
    QSet<QString> m_roads; // the windows' save roads taken
};

TEST_P(MoneyBoxes, EveryMoneyBoxOfEveryWindowRefusesWhatMoneyCannotShowUnderItsOwnWords)
{
    frmMainCashier &window = StartUp();
    const QList<Command> commands = ReachableCommands(window.Menu());
    ASSERT_GT(commands.size(), 30);
    for (const Command &command : commands)
        RunAndWalk(command);
    // The walk met money boxes: the entry windows' payment boxes among them, and the register's where it is offered.
    QStringList walkedNames = m_walked.values();
    walkedNames.sort();
    const QString walked = walkedNames.join(QStringLiteral(", "));
    qInfo("walked: %s", qPrintable(walked));
    if (!m_unreached.isEmpty())
        qInfo("not reached by code: %s", qPrintable(QStringList(m_unreached.values()).join(QStringLiteral(", "))));
    EXPECT_TRUE(m_walked.contains(QStringLiteral("frmDataEntry.txtCashAmount"))) << qPrintable(walked);
    // Every road was taken: F2, a click and the access key of the receipt windows' Save, and a summary's Show.
    for (const char *road : {"frmDataEntry F2", "frmDataEntry a click on cmdSave", "frmDataEntry Alt+S of cmdSave",
                             "frmTemporaryReceipt Alt+S of cmdSave", "frmDailySummary a click on cmdReport(0)"})
        EXPECT_TRUE(m_roads.contains(QLatin1String(road))) << road;
    if (QLatin1String(GetParam()) == QLatin1String("SOKAN")) {
        EXPECT_TRUE(m_walked.contains(QStringLiteral("frmRegister.txtAmount(20)"))) << qPrintable(walked);
    }
}

INSTANTIATE_TEST_SUITE_P(Clients, MoneyBoxes, ::testing::Values("DEMO", "SOKAN", "KPV", "NERB"));

} // namespace
