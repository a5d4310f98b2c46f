/*
 * Keeps a stack of test scripts that supply handlers for modal dialogs. Take searches from the
 * newest script to the oldest for an entry naming the dialog, removes it and records the name.
 */
#include "platform/ui/ModalScript.h"

#include "platform/ui/TestHooks.h"

#include <QDialog>

namespace ui {

namespace {

ModalScript *&TopModalScript()
{
    static ModalScript *top = nullptr;
    return top;
}

} // namespace

ModalScript::ModalScript()
    : m_previous(TopModalScript())
{
    TopModalScript() = this;
}

ModalScript::~ModalScript()
{
    // Restoring the hidden script requires scripts to end in reverse order of creation.
    TopModalScript() = m_previous;
    for (const Entry &entry : std::as_const(m_entries))
        ReportFailure(QStringLiteral("Scripted modal window never shown: %1").arg(entry.window));
}

ModalScript *ModalScript::Current()
{
    return TopModalScript();
}

ModalScript &ModalScript::On(const QString &window, Handler handler)
{
    m_entries.append({window, std::move(handler)});
    return *this;
}

ModalScript::Handler ModalScript::Take(const QDialog &dialog)
{
    const QString objectName = dialog.objectName();
    const QString className = QString::fromLatin1(dialog.metaObject()->className());
    for (ModalScript *script = TopModalScript(); script; script = script->m_previous) {
        for (qsizetype i = 0; i < script->m_entries.size(); ++i) {
            const QString &window = script->m_entries[i].window;
            // An entry matches by objectName or class name; the first match in a script wins, so
            // one window's handlers are used in the order added.
            if (window != objectName && window != className)
                continue;
            script->m_shown.append(window);
            return script->m_entries.takeAt(i).handler;
        }
    }
    return {};
}

} // namespace ui
