#pragma once

// The end of what the workstation holds for the process: the workstation state (with the current user, the
// shared connection, the look-up objects and the report connections), the main window's hooks and commands,
// and the report engine's connection provider. After it no process-wide object holds a connection, a window
// or a function of a later subsystem, so nothing depends on the order in which statics are destroyed at exit.
//
// The program's entry calls it through WorkstationLifetime; the tests' fixtures call it before and after each
// test.
void ClearWorkstation();

// The workstation's lifetime as one scope: main() makes it right after the application object, and its end
// clears the workstation (ClearWorkstation) before main() returns, whichever way the program ends.
class WorkstationLifetime
{
public:
    WorkstationLifetime();
    ~WorkstationLifetime();
    WorkstationLifetime(const WorkstationLifetime &) = delete;
    WorkstationLifetime &operator=(const WorkstationLifetime &) = delete;
};
