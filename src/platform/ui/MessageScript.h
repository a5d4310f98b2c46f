#pragma once

#include "platform/ui/MsgBox.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>

namespace ui {

// One message or input box as it was asked for.
struct Prompt
{
    enum class Kind { Message, Input };

    Kind kind = Kind::Message;
    QString prompt;
    QString detail;         // message boxes: the detail behind "Show Details..." (empty: none)
    QString title;          // as shown: the program's title when the caller gave none
    int buttons = vbOKOnly; // vbOKOnly .. vbRetryCancel
    int icon = 0;           // 0, vbCritical, vbQuestion, vbExclamation or vbInformation
    int defaultButton = vbDefaultButton1;
    QString defaultText;        // input boxes: the text offered
    MsgBoxResult answer = vbOK; // message boxes: the button pressed
    QString answerText;         // input boxes: the text given back (empty: Cancel)
};

// A test's script of the message and input boxes it expects, and their record. While the script lives, every
// MsgBox and InputBox is recorded and answered by its next step, in order, without showing anything:
//
//     ui::MessageScript script;
//     script.Expect("Exit Cashier System??").Answer(ui::vbOK);
//     script.Answer(ui::vbNo);                                     // the next box, whatever its text
//     script.Expect("Enter Over Deposit Refund PF ORNumber:").Answer("OR0001");
//     script.Expect("Total Amount of Charges is Zero.");          // answered as Enter would
//     ... run the code ...
//     EXPECT_EQ(script.Prompts()[0].title, "Cashier System");
//
// A step without an answer is answered as the user pressing Enter would: the box's default button, or the
// input box's offered text. Each of these fails the test (ReportFailure) and answers safely (Cancel, else No,
// else Abort, else OK; an empty text for an input box):
//   - a box shown when no step is left (an unscripted box);
//   - a box whose text differs from the step's expected text (the step is used up all the same);
//   - an answer that is not one of the box's buttons, or a text answer to a message box and the reverse.
// Steps never reached fail the test when the script goes out of scope. Scripts nest: the newest answers.
class MessageScript
{
public:
    // One expected box.
    class Step
    {
    public:
        // The button pressed on a message box.
        void Answer(MsgBoxResult button);
        // The text given back by an input box; an empty text is Cancel.
        void Answer(const QString &text);

    private:
        friend class MessageScript;
        bool checksText = false;
        QString text;
        bool answered = false;
        bool textAnswer = false;
        MsgBoxResult button = vbOK;
        QString answerText;
    };

    MessageScript();
    ~MessageScript();
    MessageScript(const MessageScript &) = delete;
    MessageScript &operator=(const MessageScript &) = delete;

    // Adds a step for a box that must show exactly this text; answer it through the step returned.
    Step &Expect(const QString &prompt);
    // Adds a step that answers the next box, whatever its text.
    MessageScript &Answer(MsgBoxResult button);
    MessageScript &Answer(const QString &text);

    // Every box shown while the script lived, in order, with the answer it got.
    const QList<Prompt> &Prompts() const { return m_prompts; }
    // Their texts alone.
    QStringList Texts() const;
    // Steps not reached yet.
    int Remaining() const { return int(m_steps.size()); }

    // The script that answers now, if any.
    static MessageScript *Current();
    // Records the prompt in the current script and fills in its answer; without a script it reports an
    // unscripted box and gives the safe answer. Used by MsgBox and InputBox in a test.
    static void Respond(Prompt &prompt);

private:
    void Take(Prompt &prompt);

    std::deque<Step> m_steps; // a deque: the Step returned by Expect stays valid as steps are added
    QList<Prompt> m_prompts;
    MessageScript *m_previous = nullptr;
};

} // namespace ui
