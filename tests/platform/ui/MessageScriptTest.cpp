/*
 * Checks how the message script stands in for the user at message and input boxes. Each step can
 * name the exact text it expects, give an answer, or both, and steps are used in the order they
 * were added. Every box asked is recorded with its text, title, buttons, icon and answer.
 * Unscripted boxes and mistaken steps are reported as nonfatal test failures and given the
 * least-acting answer. Steps never reached are reported when the script goes out of scope, and the
 * newest script in scope answers first.
 */
#include "CapturedFailures.h"

#include "platform/ui/MessageScript.h"
#include "platform/ui/MsgBox.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "common/QStringPrinter.h"

using namespace ui;

namespace {

TEST(MessageScript, AnswersAMessageByItsExactTextAndRecordsHowItWasAsked)
{
    MessageScript script;
    script.Expect("Exit Cashier System??").Answer(vbOK);

    // The button set and the icon are added into one flag; the recorded prompt splits them apart,
    // and with no default button given, the first is the default.
    EXPECT_EQ(MsgBox("Exit Cashier System??", vbOKCancel + vbQuestion, "Cashier System"), vbOK);

    ASSERT_EQ(script.Prompts().size(), 1);
    const Prompt &asked = script.Prompts().first();
    EXPECT_EQ(asked.prompt, "Exit Cashier System??");
    EXPECT_EQ(asked.title, "Cashier System");
    EXPECT_EQ(asked.buttons, vbOKCancel);
    EXPECT_EQ(asked.icon, vbQuestion);
    EXPECT_EQ(asked.defaultButton, vbDefaultButton1);
    EXPECT_EQ(asked.answer, vbOK);
    EXPECT_EQ(script.Remaining(), 0);
}

TEST(MessageScript, AnswersInOrderWithDefaultsForStepsWithoutAnswer)
{
    MessageScript script;
    script.Expect("Do you want to proceed?");                           // no answer: Enter, the default button
    script.Answer(vbYes);                                               // any text
    script.Expect("Total Amount of Charges is Zero.\r\nPlease check."); // an OK box acknowledged

    // With no answer scripted, the default button answers: vbDefaultButton2 on a Yes/No box is No.
    EXPECT_EQ(MsgBox("Do you want to proceed?", vbYesNo + vbCritical + vbDefaultButton2), vbNo);
    // The Answer-only step takes whatever text comes next.
    EXPECT_EQ(MsgBox("In Patient Deposit?", vbYesNo + vbQuestion), vbYes);
    EXPECT_EQ(MsgBox("Total Amount of Charges is Zero.\r\nPlease check."), vbOK);

    EXPECT_EQ(script.Texts(), (QStringList{"Do you want to proceed?", "In Patient Deposit?",
                                           "Total Amount of Charges is Zero.\r\nPlease check."}));
    // An empty title shows the program's title.
    EXPECT_EQ(script.Prompts()[1].title, "Norvane");
}

TEST(MessageScript, AnswersInputBoxesWithTextOrCancel)
{
    MessageScript script;
    script.Expect("Enter Over Deposit Refund PF ORNumber:").Answer("OR0001");
    script.Answer("");       // Cancel
    script.Expect("Batch:"); // OK with the offered text

    EXPECT_EQ(InputBox("Enter Over Deposit Refund PF ORNumber:"), "OR0001");
    // The second argument is the title, so it replaces the program's title.
    EXPECT_EQ(InputBox("Reason:", "Cancel"), "");
    EXPECT_EQ(InputBox("Batch:", "", "B1"), "B1");

    ASSERT_EQ(script.Prompts().size(), 3);
    EXPECT_EQ(script.Prompts()[0].kind, Prompt::Kind::Input);
    EXPECT_EQ(script.Prompts()[0].title, "Norvane");
    EXPECT_EQ(script.Prompts()[1].title, "Cancel");
    EXPECT_EQ(script.Prompts()[2].defaultText, "B1");
}

TEST(MessageScript, AnUnscriptedMessageFailsTheTest)
{
    // Each check passes only if the call reports a nonfatal failure whose message contains the
    // text asked.
    EXPECT_NONFATAL_FAILURE(MsgBox("Item does not exists.", vbExclamation), "Item does not exists.");
    EXPECT_NONFATAL_FAILURE(InputBox("Enter the OR number:"), "Enter the OR number:");
}

// Each mistake is reported and answered safely, so the code under test goes on doing as little as possible.
struct Mistake
{
    const char *name;
    std::function<void(MessageScript &)> script;
    // Asks one box and returns what came back as a button value, so input boxes map empty text to
    // vbCancel.
    std::function<int()> ask;
    // The least-acting button the box has: Cancel where there is one, No on Yes/No, OK on an
    // OK-only box.
    int safeAnswer;
    // A piece of text that the one failure report must contain.
    const char *report;
};

const Mistake Mistakes[] = {
    {"NoStepLeft", [](MessageScript &) {},
     [] { return int(MsgBox("Do you wish to export the report?", vbYesNoCancel)); }, vbCancel, "Unscripted"},
    {"YesNoWithoutStepSaysNo", [](MessageScript &) {},
     [] { return int(MsgBox("Do you wish to export the report?", vbYesNo)); }, vbNo, "Unscripted"},
    {"OtherText", [](MessageScript &s) { s.Expect("Invalid Password!").Answer(vbOK); },
     [] { return int(MsgBox("Employee(s) not found.", vbOKCancel)); }, vbCancel, "Expected the box \"Invalid"},
    {"ButtonNotOnTheBox", [](MessageScript &s) { s.Answer(vbYes); },
     [] { return int(MsgBox("Saving of data is not successful.", vbOKOnly)); }, vbOK, "not a button"},
    {"TextForAMessageBox", [](MessageScript &s) { s.Answer("OR1"); },
     [] { return int(MsgBox("Proceed?", vbRetryCancel)); }, vbCancel, "does not fit"},
    {"ButtonForAnInputBox", [](MessageScript &s) { s.Answer(vbOK); },
     [] { return InputBox("Enter PF ORNumber:", "", "x").isEmpty() ? int(vbCancel) : int(vbOK); }, vbCancel,
     "does not fit"},
};

class MessageScriptMistake : public ::testing::TestWithParam<Mistake>
{};

// Lets gtest name each case in its output by its name, not by its bytes.
void PrintTo(const Mistake &mistake, std::ostream *out)
{
    *out << mistake.name;
}

TEST_P(MessageScriptMistake, IsReportedAndAnsweredSafely)
{
    CapturedFailures failures;
    {
        MessageScript script;
        GetParam().script(script);
        EXPECT_EQ(GetParam().ask(), GetParam().safeAnswer);
        // A mistaken step still records the box as asked.
        EXPECT_EQ(script.Prompts().size(), 1);
    }
    // Exactly one report: in OtherText, the step whose text did not match is not reported a second
    // time as never shown.
    ASSERT_EQ(failures.messages.size(), 1) << failures.messages.join("\n").toStdString();
    EXPECT_TRUE(failures.messages.first().contains(QString::fromUtf8(GetParam().report)))
        << failures.messages.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageScriptMistake, ::testing::ValuesIn(Mistakes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MessageScript, ReportsStepsNeverReachedAndLetsTheNewestScriptAnswer)
{
    CapturedFailures failures;
    {
        MessageScript outer;
        outer.Expect("Exit Cashier System??");
        {
            MessageScript inner;
            // The inner script is newer, so it answers even though the outer one expects this
            // text.
            inner.Answer(vbNo);
            EXPECT_EQ(MsgBox("Exit Cashier System??", vbOKCancel + vbQuestion), vbCancel)
                << "vbNo is no button of an OK/Cancel box";
        }
        // Destroying the inner script added nothing; the only report so far is the wrong button.
        EXPECT_EQ(failures.messages.size(), 1);
    }
    ASSERT_EQ(failures.messages.size(), 2);
    EXPECT_TRUE(failures.messages[1].contains("never shown: \"Exit Cashier System??\""));
}

} // namespace
