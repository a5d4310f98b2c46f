// The program given a display it cannot open (no X server at DISPLAY, or no platform plugin of the name given)
// ends with its own message and the status 1, not with Qt's abort.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A display number that no X server on this machine listens on.
QString DisplayWithoutAServer()
{
    for (int number = 6900;; ++number)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
}

TEST(ProgramDisplay, ADisplayThatCannotBeOpenedEndsTheProgramWithItsOwnMessageAndStatusOne)
{
    const struct
    {
        const char *name;
        QString display;
        QString platform;
    } cases[] = {
        {"no X server at DISPLAY", DisplayWithoutAServer(), QString()},
        {"no such platform plugin", DisplayWithoutAServer(), QStringLiteral("nosuchplatform")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!c.platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), c.platform);
        environment.insert(QStringLiteral("DISPLAY"), c.display);
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(NORVANE_PROGRAM), {});
        ASSERT_TRUE(program.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << qPrintable(errors);
        EXPECT_EQ(program.exitCode(), 1) << qPrintable(errors);
        EXPECT_TRUE(errors.contains(QStringLiteral("norvane: the display could not be opened (DISPLAY ") + c.display))
            << qPrintable(errors);
    }
}

} // namespace
