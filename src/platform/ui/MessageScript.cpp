/*
 * Answers message and input boxes in tests from a stack of scripts. Each MessageScript links to
 * the script it hid, Respond hands a prompt to the newest one, and Take uses up that script's
 * first step, fills in the answer and records the prompt. A missing, mismatched or unfitting step
 * reports a failure and gives the safe answer.
 */
#include "platform/ui/MessageScript.h"

#include "platform/ui/TestHooks.h"

namespace ui {

namespace {

// Function-local static holding the newest live script, or null when none lives.
MessageScript *&Top()
{
    static MessageScript *top = nullptr;
    return top;
}

// Maps a box's button style to its buttons in the box's order; an unknown style counts as OK only.
QList<MsgBoxResult> ButtonsOfBox(int buttons)
{
    switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

// What pressing Enter gives: the default button, or the first when the box has fewer buttons.
MsgBoxResult DefaultAnswer(const Prompt &prompt)
{
    const auto buttons = ButtonsOfBox(prompt.buttons);
    // vbDefaultButton2 gives index 1, the second button (vbNo on vbYesNo); an index past the last
    // button falls back to the first.
    const int index = prompt.defaultButton / vbDefaultButton2;
    return index < buttons.size() ? buttons[index] : buttons.first();
}

// The answer that lets the code under test go on doing as little as possible.
MsgBoxResult SafeAnswer(const Prompt &prompt)
{
    const auto buttons = ButtonsOfBox(prompt.buttons);
    // Tried in this order, so a Yes/No/Cancel box gets Cancel and an Abort/Retry/Ignore box gets
    // Abort; a box with none of them gets its first button.
    for (MsgBoxResult candidate : {vbCancel, vbNo, vbAbort}) {
        if (buttons.contains(candidate))
            return candidate;
    }
    return buttons.first();
}

void AnswerSafely(Prompt &prompt)
{
    prompt.answer = SafeAnswer(prompt);
    prompt.answerText.clear();
}

QString Describe(const Prompt &prompt)
{
    const char *kind = prompt.kind == Prompt::Kind::Input ? "input box" : "message box";
    return QStringLiteral("%1 \"%2\" (title \"%3\")").arg(QLatin1String(kind), prompt.prompt, prompt.title);
}

} // namespace

MessageScript::MessageScript()
    : m_previous(Top())
{
    Top() = this;
}

MessageScript::~MessageScript()
{
    // Restores the hidden script; scripts must end in reverse order of creation, else Top is left
    // pointing at one already destroyed.
    Top() = m_previous;
    for (const Step &step : m_steps) {
        ReportFailure(step.checksText ? QStringLiteral("Scripted box never shown: \"%1\"").arg(step.text)
                                      : QStringLiteral("Scripted answer never used"));
    }
}

MessageScript *MessageScript::Current()
{
    return Top();
}

void MessageScript::Step::Answer(MsgBoxResult pressed)
{
    answered = true;
    textAnswer = false;
    button = pressed;
}

void MessageScript::Step::Answer(const QString &typed)
{
    answered = true;
    textAnswer = true;
    answerText = typed;
}

MessageScript::Step &MessageScript::Expect(const QString &prompt)
{
    // An Expect step starts unanswered, so unless Answer is called on it, Take answers it as Enter
    // would.
    Step &step = m_steps.emplace_back();
    step.checksText = true;
    step.text = prompt;
    return step;
}

MessageScript &MessageScript::Answer(MsgBoxResult button)
{
    m_steps.emplace_back().Answer(button);
    return *this;
}

MessageScript &MessageScript::Answer(const QString &text)
{
    m_steps.emplace_back().Answer(text);
    return *this;
}

QStringList MessageScript::Texts() const
{
    QStringList texts;
    for (const Prompt &prompt : m_prompts)
        texts.append(prompt.prompt);
    return texts;
}

void MessageScript::Respond(Prompt &prompt)
{
    if (MessageScript *script = Current()) {
        script->Take(prompt);
        return;
    }
    // Without any script the box still gets an answer, so the code under test can go on while the
    // test fails.
    AnswerSafely(prompt);
    ReportFailure(QStringLiteral("Unscripted %1").arg(Describe(prompt)));
}

void MessageScript::Take(Prompt &prompt)
{
    const bool isInput = prompt.kind == Prompt::Kind::Input;
    if (m_steps.empty()) {
        AnswerSafely(prompt);
        ReportFailure(QStringLiteral("Unscripted %1").arg(Describe(prompt)));
    } else {
        // Copied before pop_front, which destroys the front element.
        const Step step = m_steps.front();
        m_steps.pop_front();
        if (step.checksText && step.text != prompt.prompt) {
            AnswerSafely(prompt);
            ReportFailure(
                QStringLiteral("Expected the box \"%1\" but was shown the %2").arg(step.text, Describe(prompt)));
        } else if (!step.answered) {
            prompt.answer = DefaultAnswer(prompt);
            prompt.answerText = isInput ? prompt.defaultText : QString();
        } else if (step.textAnswer != isInput) {
            AnswerSafely(prompt);
            ReportFailure(QStringLiteral("The scripted answer does not fit the %1").arg(Describe(prompt)));
        } else if (isInput) {
            // An empty scripted text counts as Cancel: Answer("") gives vbCancel with an empty
            // answerText.
            prompt.answer = step.answerText.isEmpty() ? vbCancel : vbOK;
            prompt.answerText = step.answerText;
        } else if (!ButtonsOfBox(prompt.buttons).contains(step.button)) {
            AnswerSafely(prompt);
            ReportFailure(QStringLiteral("The scripted button %1 is not a button of the %2")
                              .arg(int(step.button))
                              .arg(Describe(prompt)));
        } else {
            prompt.answer = step.button;
        }
    }
    // Every prompt is recorded, failed ones included, with the answer it was given.
    m_prompts.append(prompt);
}

} // namespace ui
