#pragma once

#include "lookups/LookupsTest.h"

#include <QApplication>
#include <QWidget>

// The workstation of the look-up tests (CASHIER1 logged in, the code look-up component set up, every command
// text traced), for the entry dialogs.
class ControlsTest : public LookupsTest
{
protected:
    // Shows a window and makes it the active one, so that focus moves in it.
    static void Activate(QWidget &window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        window.activateWindow();
    }
};
