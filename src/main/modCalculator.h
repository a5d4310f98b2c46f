#pragma once

#include <QString>

// The desktop's calculator, started from the receipt-entry windows (F3) and the main window's Calculator item.
// The program is a workstation setting ("Settings", "Calculator"; absent: the platform's calculator). It is
// started detached, without a shell: the setting names one program, never a command line. A program that
// cannot be started shows "The calculator could not be started: " and the program's name.
void StartCalculator();

// The program the setting names.
QString CalculatorProgram();
