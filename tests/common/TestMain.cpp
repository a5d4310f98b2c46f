// Shared main of every test program: a QApplication on the offscreen platform (unless the caller chose one),
// so widget tests never need a display.

#include "platform/settings/ProgramName.h"
#include "platform/ui/support/UiTestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgramName());
    ::testing::InitGoogleTest(&argc, argv);
    // An unscripted message box or modal window fails the running test.
    InstallUiFailureHook();
    return RUN_ALL_TESTS();
}
