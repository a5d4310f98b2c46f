// The OR sequence settings window: its load, its checks and messages, and an update that never undoes what
// receipts have taken meanwhile.

#include "settings/frmSequenceOptions.h"
#include "common/Find.h"
#include "fixtures/HospitalTest.h"
#include "main/MainHooks.h"
#include "main/WorkstationLifetime.h"
#include "main/WorkstationState.h"
#include "main/frmMainCashier.h"
#include "platform/db/TestSeam.h"
#include "platform/ui/MessageScript.h"
#include "platform/ui/support/ShownFailure.h"
#include "settings/clsORSequence.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture for the sequence settings window tests: every test shares one database connection, and
// the helpers below set and read the single counter row that the window loads and updates.
class SequenceOptions : public HospitalTest
{
protected:
    void SetUp() override
    {
        HospitalTest::SetUp();
        // The same connection is handed to each window and used by Row(), so the tests see what
        // the window wrote on that connection.
        connection = Db();
    }

    void SetRow(const QString &values)
    {
        // Deleting first leaves at most one row, so Row() and the window never have to choose
        // between several rows.
        connection->Execute(QStringLiteral("DELETE FROM billing..tbCashrefNumSequence"));
        connection->Execute(
            QStringLiteral("INSERT INTO billing..tbCashrefNumSequence (RefNum, Suffix, OPRefNum, OPSuffix) "
                           "VALUES (") +
            values + QLatin1Char(')'));
    }

    // The row as "RefNum|Suffix|OPRefNum|OPSuffix", nulls as "<null>"; "<none>" without a row.
    QString Row() const
    {
        db::Recordset rows = connection->OpenRecordset(
            QStringLiteral("SELECT RefNum, Suffix, OPRefNum, OPSuffix FROM billing..tbCashrefNumSequence"));
        if (rows.EOF_())
            return QStringLiteral("<none>");
        QStringList fields;
        for (const char *name : {"RefNum", "Suffix", "OPRefNum", "OPSuffix"}) {
            const QString field = QString::fromLatin1(name);
            // IsNull is checked before Text so that a null column ("<null>") stays distinct from
            // an empty text, which the empty-suffix check in WritesTheBoxesAsTypedAndStaysOpen
            // relies on.
            fields << (rows.IsNull(field) ? QStringLiteral("<null>") : rows.Text(field));
        }
        return fields.join(QLatin1Char('|'));
    }

    std::unique_ptr<frmSequenceOptions> OpenWindow()
    {
        auto window = std::make_unique<frmSequenceOptions>(connection);
        // The unique_ptr owns the window, so delete-on-close is turned off; otherwise a close
        // would delete the widget and the pointer would delete it a second time.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        // Making the window active lets setFocus and QTest::keyClicks in the tests reach its
        // boxes.
        QApplication::setActiveWindow(window.get());
        return window;
    }

    // Fill sets the texts directly, so it bypasses any input filtering that typed keys go through.
    static void Fill(QWidget &window, const QString &ip, const QString &suffix, const QString &op,
                     const QString &opSuffix)
    {
        Find<QLineEdit>(window, "mskORNumber")->setText(ip);
        Find<QLineEdit>(window, "mskSuffix")->setText(suffix);
        Find<QLineEdit>(window, "mskORNumberV")->setText(op);
        Find<QLineEdit>(window, "mskSuffixV")->setText(opSuffix);
    }

    // cmdOR(1) is the Proceed button; cmdOR(0) is Cancel.
    static void Proceed(QWidget &window) { Find<QPushButton>(window, QStringLiteral("cmdOR(1)"))->click(); }

    db::ConnectionPtr connection;
};

// Without a row, both counters show "0" and both suffixes are empty. Null out-patient columns in
// an existing row are shown the same way.
TEST_F(SequenceOptions, ShowsTheRowOrZerosWhenThereIsNone)
{
    {
        auto window = OpenWindow();
        EXPECT_EQ(Find<QLineEdit>(*window, "mskORNumber")->text(), QStringLiteral("0"));
        EXPECT_EQ(Find<QLineEdit>(*window, "mskORNumberV")->text(), QStringLiteral("0"));
        EXPECT_EQ(Find<QLineEdit>(*window, "mskSuffix")->text(), QString());
        EXPECT_EQ(Find<QLineEdit>(*window, "mskSuffixV")->text(), QString());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Cashier's Environment Setting"));
    }
    SetRow(QStringLiteral("125, 'AB', NULL, NULL"));
    auto window = OpenWindow();
    EXPECT_EQ(Find<QLineEdit>(*window, "mskORNumber")->text(), QStringLiteral("125"));
    EXPECT_EQ(Find<QLineEdit>(*window, "mskSuffix")->text(), QStringLiteral("AB"));
    EXPECT_EQ(Find<QLineEdit>(*window, "mskORNumberV")->text(), QStringLiteral("0"));
    EXPECT_EQ(Find<QLineEdit>(*window, "mskSuffixV")->text(), QString());
}

// Counters that cannot be read are shown as a failure and can never be written back as blanks: Proceed stays off.
TEST_F(SequenceOptions, ARowThatCannotBeReadCannotBeWrittenOver)
{
    SetRow(QStringLiteral("5, 'A', 7, 'B'"));
    ui::MessageScript messages;
    messages.Expect(ui::FailureText(db::testing::InjectedError()));
    // Only the first text read is made to fail, during the window's load. Disarm then restores
    // normal reads so that Row() below sees the untouched row.
    db::testing::FailNthText(1);
    auto window = OpenWindow();
    db::testing::Disarm();
    EXPECT_EQ(messages.Prompts().value(0).icon, ui::vbCritical);
    EXPECT_TRUE(ShowsDatabaseFailure(messages.Prompts().value(0), db::testing::InjectedError()));
    // Because Proceed is disabled, no update can write the boxes that failed to load over the
    // stored counters.
    EXPECT_FALSE(Find<QPushButton>(*window, QStringLiteral("cmdOR(1)"))->isEnabled());
    EXPECT_EQ(Row(), QStringLiteral("5|A|7|B"));
}

TEST_F(SequenceOptions, RefusesACounterThatIsNotANumber)
{
    SetRow(QStringLiteral("5, 'A', 7, 'B'"));
    auto window = OpenWindow();
    // In each case exactly one counter is bad: letters, an empty box, blanks only, or a blank
    // between digits. " 12 " in a later test is accepted, so only surrounding blanks are
    // tolerated.
    const struct
    {
        const char *ip;
        const char *op;
    } cases[] = {
        {"12a", "7"}, {"5", "x"}, {"", "7"}, {"5", "  "}, {"1 2", "7"},
    };
    for (const auto &c : cases) {
        // A fresh MessageScript for each case keeps that case's prompt count separate from the
        // others.
        ui::MessageScript messages;
        messages.Expect(QStringLiteral("Invalid OR. Series! Please enter valid sequence.")).Answer(ui::vbOK);
        Fill(*window, QString::fromLatin1(c.ip), QStringLiteral("A"), QString::fromLatin1(c.op), QStringLiteral("B"));
        Proceed(*window);
        // Exactly one prompt means the invalid-series message ends the click and the confirmation
        // is never asked.
        EXPECT_EQ(messages.Prompts().size(), 1) << c.ip << " / " << c.op;
        EXPECT_EQ(messages.Prompts().value(0).title, ui::ProgramTitle());
    }
    EXPECT_EQ(Row(), QStringLiteral("5|A|7|B"));
}

TEST_F(SequenceOptions, AnswerNoWritesNothing)
{
    SetRow(QStringLiteral("5, 'A', 7, 'B'"));
    auto window = OpenWindow();
    Fill(*window, QStringLiteral("50"), QStringLiteral("Z"), QStringLiteral("70"), QStringLiteral("Y"));
    ui::MessageScript messages;
    // The confirmation is the only prompt. Answering No must leave the row exactly as it was.
    messages.Expect(QStringLiteral("Do you want to proceed?")).Answer(ui::vbNo);
    Proceed(*window);
    EXPECT_EQ(messages.Prompts().size(), 1);
    EXPECT_EQ(messages.Prompts().at(0).buttons, ui::vbYesNo);
    EXPECT_EQ(messages.Prompts().at(0).icon, ui::vbCritical);
    // The second button, No, is the default, so pressing Enter at the prompt declines the update.
    EXPECT_EQ(messages.Prompts().at(0).defaultButton, ui::vbDefaultButton2);
    EXPECT_EQ(Row(), QStringLiteral("5|A|7|B"));
}

TEST_F(SequenceOptions, WritesTheBoxesAsTypedAndStaysOpen)
{
    SetRow(QStringLiteral("5, 'A', 7, 'B'"));
    auto window = OpenWindow();
    // The suffix boxes are emptied first, so the key clicks below are the whole suffix texts.
    Fill(*window, QStringLiteral(" 12 "), QString(), QStringLiteral("3"), QString());
    // The in-patient suffix takes typed letters in upper case; the out-patient suffix keeps them as typed.
    Find<QLineEdit>(*window, "mskSuffix")->setFocus();
    // The apostrophe is stored as a literal character in the row, as the expected "IP'X" shows.
    QTest::keyClicks(Find<QLineEdit>(*window, "mskSuffix"), QStringLiteral("ip'x"));
    Find<QLineEdit>(*window, "mskSuffixV")->setFocus();
    QTest::keyClicks(Find<QLineEdit>(*window, "mskSuffixV"), QStringLiteral("op"));
    EXPECT_EQ(Find<QLineEdit>(*window, "mskSuffix")->text(), QStringLiteral("IP'X"));

    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Do you want to proceed?")).Answer(ui::vbYes);
    messages.Expect(QStringLiteral("OR. Series has beed updated.")).Answer(ui::vbOK);
    Proceed(*window);
    // The blanks around " 12 " are dropped, and the out-patient suffix keeps its lower case.
    EXPECT_EQ(Row(), QStringLiteral("12|IP'X|3|op"));
    // A successful update leaves the window open for further changes.
    EXPECT_TRUE(window->isVisible());

    // Empty suffixes are written as empty texts.
    messages.Expect(QStringLiteral("Do you want to proceed?")).Answer(ui::vbYes);
    messages.Expect(QStringLiteral("OR. Series has beed updated.")).Answer(ui::vbOK);
    Find<QLineEdit>(*window, "mskSuffix")->clear();
    Find<QLineEdit>(*window, "mskSuffixV")->clear();
    Proceed(*window);
    EXPECT_EQ(Row(), QStringLiteral("12||3|"));
}

TEST_F(SequenceOptions, WithoutARowItSaysNothingWasUpdated)
{
    // No row is set here, so the fixture starts with an empty table, as the first test also shows.
    auto window = OpenWindow();
    Fill(*window, QStringLiteral("10"), QStringLiteral("A"), QStringLiteral("20"), QStringLiteral("B"));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Do you want to proceed?")).Answer(ui::vbYes);
    messages
        .Expect(QStringLiteral("OR. Series has not been updated: the OR sequence is not set. "
                               "Please contact IT Department."))
        .Answer(ui::vbOK);
    Proceed(*window);
    // Answering Yes with no row on file inserts nothing; the table stays empty.
    EXPECT_EQ(Row(), QStringLiteral("<none>"));
}

TEST_F(SequenceOptions, NeverLowersACounterThatReceiptsRaisedMeanwhile)
{
    // The window reads IP 100 and OP 40. These read values are what a later update compares
    // against.
    SetRow(QStringLiteral("100, 'A', 40, 'B'"));
    auto window = OpenWindow();
    // A receipt save on another workstation takes in-patient numbers after the window has read the row.
    db::ConnectionPtr otherWorkstation = OpenConnection();
    // A second connection moves RefNum from 100 to 120 behind the window's back.
    otherWorkstation->Execute(QStringLiteral("UPDATE billing..tbCashrefNumSequence SET RefNum = 120"));

    // The cashier changes only the out-patient suffix and leaves the counters as shown.
    Find<QLineEdit>(*window, "mskSuffixV")->setText(QStringLiteral("C"));
    ui::MessageScript messages;
    messages.Expect(QStringLiteral("Do you want to proceed?")).Answer(ui::vbYes);
    messages
        .Expect(QStringLiteral("OR. Series has beed updated, but receipts issued meanwhile have raised the "
                               "sequence, which was not lowered: In-Patient OR (IP) 120, Out-Patient OR (OP) 40."))
        .Answer(ui::vbOK);
    // Trace: on file IP 120 exceeds both the read value 100 and the typed value 100, so 120 is
    // kept. OP on file 40 equals the read value 40, so the typed 40 is written. The suffix C is
    // written as typed.
    Proceed(*window);
    EXPECT_EQ(Row(), QStringLiteral("120|A|40|C"));
    // After the update, the box shows the kept on-file counter, and that value becomes the
    // window's new read value.
    EXPECT_EQ(Find<QLineEdit>(*window, "mskORNumber")->text(), QStringLiteral("120"));

    // Now that the window shows what is on file, a deliberate correction downwards is the cashier's to make,
    // and a raise always goes through.
    messages.Expect(QStringLiteral("Do you want to proceed?")).Answer(ui::vbYes);
    messages.Expect(QStringLiteral("OR. Series has beed updated.")).Answer(ui::vbOK);
    // The read value is now 120 and the row still holds 120, so the typed 90 goes in even though
    // it is lower. 45 is a plain raise of OP.
    Fill(*window, QStringLiteral("90"), QStringLiteral("A"), QStringLiteral("45"), QStringLiteral("C"));
    Proceed(*window);
    EXPECT_EQ(Row(), QStringLiteral("90|A|45|C"));
}

TEST_F(SequenceOptions, UpdateKeepsOnlyCountersThatMovedSinceTheyWereRead)
{
    SetRow(QStringLiteral("100, 'A', 40, 'B'"));
    const struct
    {
        const char *onFile; // the row when the update runs
        const char *typedIP;
        const char *expected;
        bool kept;
    } cases[] = {
        {"100", "90", "90", false},   // unchanged since read: the typed value, even a lower one
        {"130", "90", "130", true},   // raised since read and higher than typed: kept
        {"130", "150", "150", false}, // raised since read but typed higher still: the typed value
        {"NULL", "7", "7", false},    // no counter on file
    };
    for (const auto &c : cases) {
        // Only RefNum is reset in each case, so OPRefNum stays at 40, equal to its read value.
        // This is why OPRefNumKept is false in every case.
        connection->Execute(QStringLiteral("UPDATE billing..tbCashrefNumSequence SET RefNum = ") +
                            QString::fromLatin1(c.onFile));
        // The last two arguments are the IP and OP counters as the window read them (100, 40). A
        // counter on file is kept only when it is above both its read value and the typed value.
        const clsORSequence::UpdateResult result = clsORSequence::Update(
            connection,
            {QString::fromLatin1(c.typedIP), QStringLiteral("A"), QStringLiteral("40"), QStringLiteral("B")}, 100, 40);
        EXPECT_TRUE(result.RowFound);
        EXPECT_EQ(result.OnFile.RefNum, QString::fromLatin1(c.expected)) << c.onFile << " / " << c.typedIP;
        EXPECT_EQ(result.RefNumKept, c.kept) << c.onFile << " / " << c.typedIP;
        EXPECT_FALSE(result.OPRefNumKept);
    }
}

} // namespace

namespace {

// The menu command opens a window that is not modal, using the connection stored in
// WorkstationState.
TEST_F(SequenceOptions, UpdateSequenceNumberOpensTheWindowModelessOnTheSharedConnection)
{
    SetRow(QStringLiteral("100, 'A', 40, 'B'"));
    // Clearing the workstation before and after keeps this shared singleton state from leaking
    // into other tests.
    ClearWorkstation();
    WorkstationState::Instance().DBConnection = connection;
    RegisterSequenceOptionsWindow(MainHooks::Instance());

    frmMainCashier main;
    main.Item(QStringLiteral("mnuSeqNum"))->trigger();

    // The window is not owned by the test, so it is found among the visible top-level widgets.
    frmSequenceOptions *window = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *candidate = qobject_cast<frmSequenceOptions *>(widget); candidate && candidate->isVisible())
            window = candidate;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(Find<QLineEdit>(*window, "mskORNumber")->text(), QStringLiteral("100"));
    // Closing the window here keeps it from staying open into the next test.
    window->close();
    ClearWorkstation();
}

// The window holds the hospital-wide counters: two copies could write each other's stale numbers back.
TEST_F(SequenceOptions, UpdateSequenceNumberAgainBringsTheOpenWindowToTheFrontAndNeverOpensASecond)
{
    SetRow(QStringLiteral("100, 'A', 40, 'B'"));
    ClearWorkstation();
    WorkstationState::Instance().DBConnection = connection;
    RegisterSequenceOptionsWindow(MainHooks::Instance());
    frmMainCashier main;
    // The lambda is called again after each step, so it always lists the windows visible at that
    // moment.
    const auto openWindows = [] {
        QList<frmSequenceOptions *> windows;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *candidate = qobject_cast<frmSequenceOptions *>(widget); candidate && candidate->isVisible())
                windows << candidate;
        return windows;
    };

    main.Item(QStringLiteral("mnuSeqNum"))->trigger();
    ASSERT_EQ(openWindows().size(), 1);
    frmSequenceOptions *first = openWindows().first();
    Find<QLineEdit>(*first, "mskORNumber")->setText(QStringLiteral("150")); // typed, not yet saved
    // Minimizing the window checks that a second trigger restores it rather than leaving it
    // hidden.
    first->showMinimized();

    main.Item(QStringLiteral("mnuSeqNum"))->trigger();
    ASSERT_EQ(openWindows().size(), 1);
    EXPECT_EQ(openWindows().first(), first);
    EXPECT_FALSE(first->isMinimized());
    // The unsaved 150 survives, which shows the second trigger reused the open window without
    // reloading the row.
    EXPECT_EQ(Find<QLineEdit>(*first, "mskORNumber")->text(), QStringLiteral("150"));

    // Once Cancel has closed it, the command opens a fresh one that reads the row again.
    first->findChild<QPushButton *>(QStringLiteral("cmdOR(0)"))->click();
    main.Item(QStringLiteral("mnuSeqNum"))->trigger();
    ASSERT_EQ(openWindows().size(), 1);
    // The fresh window reads 100 from the row, not the 150 that was never saved.
    EXPECT_EQ(Find<QLineEdit>(*openWindows().first(), "mskORNumber")->text(), QStringLiteral("100"));
    openWindows().first()->close();
    ClearWorkstation();
}

} // namespace
