#pragma once

// The end-to-end suite's harness: a virtual display, a demo hospital made afresh, and a driver that runs the
// built program on them and works it from the keyboard with xdotool, as a cashier does. Every wait has a
// time-out; a wait that fails says what was on the screen (a screenshot's path, the window list, the program's
// output) so that a failure can be read without running it again.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

namespace e2e {

// The path of a tool on PATH, empty when it is not installed.
QString FindTool(const QString &name);

// Runs a tool to its end (killed after timeoutMs) and gives its standard output; the exit code in *exitCode
// (-1 when it was killed or could not start).
QString RunTool(const QString &tool, const QStringList &arguments, const QProcessEnvironment &environment,
                int timeoutMs, int *exitCode = nullptr);

// An X server of its own for the run: Xvfb on a display number it chose itself as free.
class VirtualDisplay
{
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    // False with the reason in *error when Xvfb or xdotool is missing or no display could be started.
    bool Start(QString *error);
    // A window manager (openbox) on the display, as a cashier's desktop has one: windows get frames and are raised
    // and activated by it. False with the reason when it is missing or does not start.
    bool StartWindowManager(QString *error);
    QString Name() const { return QStringLiteral(":%1").arg(m_number); }
    // The environment with DISPLAY set to this display.
    QProcessEnvironment Environment() const;
    // Empty while the X server runs; else that it has ended, how, and what it wrote.
    QString Health();

private:
    bool StartServer(QString *error);
    bool TakesClients();
    QString ServerLog() const;

    QTemporaryDir m_logDir;
    QProcess m_xvfb;
    QProcess m_windowManager;
    int m_number = -1;
};

// A demo hospital made afresh in a temporary folder by the project's own tool.
class DemoHospital
{
public:
    bool Create(QString *error);
    QString Folder() const { return m_dir.path() + QStringLiteral("/hospital"); }
    // The rows of a read-only query on one of the hospital's databases ("BILLING" is BILLING.sqlite), each row
    // its columns as text (a null as an empty text).
    QList<QStringList> Query(const QString &database, const QString &sql) const;
    // The single value of a query, empty when it gives no row.
    QString Value(const QString &database, const QString &sql) const;

private:
    QTemporaryDir m_dir;
};

// One running copy of the program: its own home folder (settings, single-instance lock) and print folder.
class Workstation
{
public:
    Workstation(VirtualDisplay &display, const DemoHospital &hospital, const QString &name);
    ~Workstation();
    Workstation(const Workstation &) = delete;
    Workstation &operator=(const Workstation &) = delete;

    bool Start(QString *error);
    qint64 Pid() const { return m_program.processId(); }

    // Waits until a visible window of this program whose title matches the regular expression is shown, and
    // gives it the keyboard. Empty on time-out, and *error then holds what was on the screen.
    QString WaitForWindow(const QString &titlePattern, int timeoutMs, QString *error);
    // True when a visible window of the program matches the title within the time-out, without giving it the
    // keyboard: for a window that may or may not come.
    bool WaitForWindowShown(const QString &titlePattern, int timeoutMs);
    // True once no visible window of the program matches the title any more (within the time-out).
    bool WaitForWindowGone(const QString &titlePattern, int timeoutMs);
    // How many visible windows of the program match the title, and a wait until at least that many do. An open
    // menu is a window of its own, untitled or titled as the program is.
    int CountWindows(const QString &titlePattern);
    bool WaitForWindowCount(const QString &titlePattern, int count, int timeoutMs);

    // Typing and keys go to the window that has the keyboard.
    void Type(const QString &text);
    // xdotool key names: "Return", "Tab", "F2", "alt+p".
    void Key(const QString &keys);
    // Gives the window the keyboard.
    void Focus(const QString &windowId);
    // Minimises the window, as a cashier minimises the program to look something up elsewhere, and restores it as
    // the task bar does (the window manager asked to make it the active window), with the keyboard back in it. True
    // when it left the screen and came back; needs a window manager on the display.
    bool MinimiseAndRestore(const QString &windowId);
    // Clicks a point of the window, in its own coordinates.
    void Click(const QString &windowId, int x, int y);
    // Clicks where the pointer is, without moving it: a cashier's second click on the same spot.
    void ClickInPlace();

    // Waits until the query on the hospital gives at least that many rows.
    bool WaitForRows(const QString &database, const QString &sql, int rows, int timeoutMs);

    // The program's end: true when it ended within the time-out, with its exit code.
    bool WaitForExit(int timeoutMs, int *exitCode);
    void Kill();

    // What the program has asked of the database so far: its SQL trace, one text a line, as sent.
    QString SqlTrace() const;

    // The PDF files printed so far, oldest first, and the text of one as pdftotext reads it.
    QStringList PrintedFiles() const;
    // The text keeps the lines of the page and one space wherever pdftotext put several, since the columns'
    // spacing depends on the font's advances.
    static QString PdfText(const QString &pdf);
    // The text with every run of spaces and tabs made one space, to compare with what PdfText gives.
    static QString OneSpace(QString text);

    // What is on the screen now: a screenshot's path (when ImageMagick's import is there), the visible windows'
    // titles and the program's output so far.
    QString Diagnose();

private:
    // The ids of the program's windows on the screen (mapped, not minimised) whose title matches, oldest first.
    QStringList VisibleWindows(const QString &titlePattern);
    // Whether the program's window is on the screen (mapped, not minimised) within the time-out.
    bool WaitForVisibility(const QString &windowId, bool visible, int timeoutMs);

    VirtualDisplay &m_display;
    QProcessEnvironment m_environment;
    const DemoHospital &m_hospital;
    QString m_name;
    QTemporaryDir m_home;
    QProcess m_program;
};

} // namespace e2e
