#pragma once

#include <QString>
#include <functional>

namespace ui {

// The seam between the windows and a test run. Message boxes, input boxes and modal windows are answered by
// the user in the program; in a test nobody is there to answer them, so they are answered by a script
// (MessageScript, ModalScript) instead, and never shown as real dialogs.
//
// The ui is scripted, and shows no real message box or modal loop, while any of these holds:
//   - a failure hook is installed (the test program's main installs one);
//   - a MessageScript or ModalScript is alive;
//   - the Qt platform is "offscreen", where no user could ever answer.
bool IsScripted();

// Installs the function that makes the current test fail, for example one that calls GoogleTest's
// ADD_FAILURE(). This library does not depend on a test framework: the test side installs it. An empty
// function removes the hook.
using FailureHook = std::function<void(const QString &message)>;
void SetFailureHook(FailureHook hook);

// Reports a failure through the hook: a prompt that no script answered, an answer that does not fit its
// prompt, a scripted step never reached. Without a hook the message goes to qWarning.
void ReportFailure(const QString &message);

} // namespace ui
