/*
 * Keeps one process-wide MainHooks, created on first use, whose named commands run against the
 * main window.
 */
#include "main/MainHooks.h"

MainHooks &MainHooks::Instance()
{
    static MainHooks hooks;
    return hooks;
}

void MainHooks::Reset()
{
    Instance() = MainHooks();
}

void MainHooks::RegisterCommand(const QString &name, Command command)
{
    m_commands.insert(name, std::move(command));
}

bool MainHooks::HasCommand(const QString &name) const
{
    return m_commands.contains(name);
}

bool MainHooks::RunCommand(const QString &name, frmMainCashier &main) const
{
    const auto found = m_commands.constFind(name);
    // A name registered with an empty function counts as absent: the call gives false and runs
    // nothing.
    if (found == m_commands.constEnd() || !*found)
        return false;
    // A copy: the command may register or replace commands while it runs.
    const Command command = *found;
    command(main);
    return true;
}
