#pragma once

#include <QString>

namespace ui {

// Buttons, icon and default button of a message box, added together: vbYesNo + vbQuestion + vbDefaultButton2.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,

    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,

    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The button that closed a message box.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// The parts of a style value.
constexpr int ButtonsOf(int style)
{
    return style & 0x7;
}
constexpr int IconOf(int style)
{
    return style & 0x70;
}
constexpr int DefaultButtonOf(int style)
{
    return style & 0x300;
}

// The title a box shows when the caller gives none: the program's title.
QString ProgramTitle();

// Shows a message box, modal to the active window, and returns the button the user pressed. An empty title
// shows the program's title. Line breaks in the prompt ("\r\n", "\r" or "\n") break the line. The default button
// is the first unless the style names another. A detail (for support: what the database itself said) is kept
// behind the box's "Show Details..." button. In a test (IsScripted) nothing is shown: the current MessageScript
// records the box and answers it.
MsgBoxResult MsgBox(const QString &prompt, int style = vbOKOnly, const QString &title = QString(),
                    const QString &detail = QString());

// Shows an input box with a prompt, a title (empty: the program's title) and a text to start with; returns the
// text typed, or an empty text when the user cancels. In a test the current MessageScript answers it.
QString InputBox(const QString &prompt, const QString &title = QString(), const QString &defaultText = QString());

} // namespace ui
