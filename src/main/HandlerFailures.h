#pragma once

#include <QString>

#include <functional>

// How a window's handler meets a failure of what it sends to the database (or of the report engine, or any other
// error) where the system gives no message of its own: the handler runs the step through Attempt, which shows the
// failure as every window shows one (ui::ShowFailure: the error's description, the critical icon, the busy pointer
// restored) under the window's title (empty: the program's title) and tells the handler to stop. The handler
// then leaves its window and what was typed as they are; a transaction guard inside the step has rolled back.
//
//     if (!Attempt([&] { AppendAuditLine(QStringLiteral("Open Receipt Reprint;")); }))
//         return;
//
// Returns true when the step ran to its end.
bool Attempt(const std::function<void()> &step, const QString &title = QString());

// The same for a check that answers yes or no (a look-up that finds a code, say): true when it ran and answered
// yes; a failure is shown as above and counts as no.
//
//     if (!CheckPasses([&] { return batch.Validate(code); }, windowTitle()))
//         cancel = true;
bool CheckPasses(const std::function<bool()> &check, const QString &title = QString());
