// Shared main of every test program: the program's application object on the offscreen platform (unless the caller
// chose one), so widget tests never need a display and see the same last-resort net as the program; and the test
// programs' file layer under SQLite (FileFaults.h).

#include "common/FileFaults.h"
#include "platform/settings/ProgramName.h"
#include "platform/ui/LastResort.h"
#include "platform/ui/support/UiTestSupport.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    filefaults::Install();
    ui::Application app(argc, argv);
    QApplication::setApplicationName(ProgramName());
    ::testing::InitGoogleTest(&argc, argv);
    // An unscripted message box or modal window fails the running test.
    InstallUiFailureHook();
    return RUN_ALL_TESTS();
}
