/*
 * Runs end-to-end walks of the built program. Xvfb provides a private X display, and a freshly
 * created demo hospital sits in a temporary folder and is read directly through SQLite. Each
 * Workstation runs the program on that display under its own home and environment, steered by
 * xdotool calls made through RunTool, each followed by a short pause. The Workstation copies the
 * display's environment when it is constructed, so the display must be started first. Waits poll
 * either the program's visible windows or the hospital's tables until a deadline. Diagnose gathers
 * server health, a screenshot, window titles and the program's output for failure messages.
 */
#include "e2e/Driver.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <sqlite3.h>
#include <stdexcept>

namespace e2e {

namespace {

// kToolTimeoutMs bounds the start of every helper process and most xdotool calls. kPollMs is the
// step of the polling loops, which sleep one, two or more steps between looks.
constexpr int kToolTimeoutMs = 10000;
constexpr int kPollMs = 100;

void Pause(int ms)
{
    // Blocks the calling thread outright; no Qt events are processed while it sleeps.
    QThread::msleep(ms);
}

// The stand-in's text collation as far as a reading test needs it: case-blind, trailing blanks ignored.
int CompareTexts(void *, int leftLength, const void *left, int rightLength, const void *right)
{
    // SQLite passes byte counts, so each side is decoded from exactly that many UTF-8 bytes. Only
    // trailing spaces are stripped; leading blanks and tabs still count. For example, "abc  " and
    // "ABC" compare equal.
    QString a = QString::fromUtf8(static_cast<const char *>(left), leftLength);
    QString b = QString::fromUtf8(static_cast<const char *>(right), rightLength);
    while (a.endsWith(QLatin1Char(' ')))
        a.chop(1);
    while (b.endsWith(QLatin1Char(' ')))
        b.chop(1);
    return a.compare(b, Qt::CaseInsensitive);
}

} // namespace

// Searches PATH and returns an empty string when the tool is not found. Callers that check for it
// report the missing tool; otherwise QProcess simply fails to start.
QString FindTool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

// Runs a tool to its end and returns its standard output, decoded as local 8-bit; standard error
// is not returned. exitCode may be null. It receives -1 when the tool did not start, outlasted
// timeoutMs, or crashed, and otherwise the tool's own code.
QString RunTool(const QString &tool, const QStringList &arguments, const QProcessEnvironment &environment,
                int timeoutMs, int *exitCode)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    if (!process.waitForStarted(kToolTimeoutMs)) {
        if (exitCode)
            *exitCode = -1;
        return {};
    }
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) {
        // An overrunning tool is killed and then waited for, so it has ended before the QProcess
        // goes out of scope.
        process.kill();
        process.waitForFinished(kToolTimeoutMs);
    }
    if (exitCode)
        *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// ---- VirtualDisplay ---------------------------------------------------------------------------------------------

VirtualDisplay::~VirtualDisplay()
{
    // The window manager is stopped before the X server it runs on. Xvfb gets a terminate request
    // first and is killed only if it has not ended within 5 s.
    if (m_windowManager.state() != QProcess::NotRunning) {
        m_windowManager.kill();
        m_windowManager.waitForFinished(5000);
    }
    if (m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(5000)) {
            m_xvfb.kill();
            m_xvfb.waitForFinished(5000);
        }
    }
}

QProcessEnvironment VirtualDisplay::Environment() const
{
    // QT_QPA_PLATFORM and WAYLAND_DISPLAY are removed so that a Qt program started with this
    // environment uses the X display named in DISPLAY instead of another platform or a Wayland
    // session.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("DISPLAY"), Name());
    return environment;
}

bool VirtualDisplay::Start(QString *error)
{
    const QString xvfb = FindTool(QStringLiteral("Xvfb"));
    const QString xdotool = FindTool(QStringLiteral("xdotool"));
    // When both tools are missing, both parts of the message appear one after the other.
    if (xvfb.isEmpty() || xdotool.isEmpty()) {
        *error = QStringLiteral("Xvfb and xdotool are needed (scripts/setup installs them): ") +
                 (xvfb.isEmpty() ? QStringLiteral("Xvfb is missing ") : QString()) +
                 (xdotool.isEmpty() ? QStringLiteral("xdotool is missing") : QString());
        return false;
    }
    if (!m_logDir.isValid()) {
        *error = QStringLiteral("no temporary folder for the X server's log");
        return false;
    }
    // A server that named its display but takes no client (it ended at once) is started afresh, twice at most.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A failure to start the server at all ends Start at once; only a server that named a
        // display but answered no client is retried.
        if (!StartServer(error))
            return false;
        if (TakesClients())
            return true;
        *error = QStringLiteral("the virtual display %1 took no client: %2").arg(Name(), Health());
        // The old server is killed and waited for before the next attempt, since the same QProcess
        // cannot be started again while it runs. After the third attempt the error holds the last
        // attempt's message.
        if (m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.kill();
            m_xvfb.waitForFinished(5000);
        }
    }
    return false;
}

bool VirtualDisplay::StartServer(QString *error)
{
    // The X server picks a free display number itself, under its own lock, and writes it to its standard output
    // once it accepts clients: two runs starting at once can never share or spoil a display. It never resets:
    // by default it starts over whenever its last client leaves (every xdotool call), and a program connecting
    // while it starts over is dropped.
    m_xvfb.setProcessChannelMode(QProcess::SeparateChannels);
    // The server's standard error goes to xvfb.log in the log folder, where ServerLog reads it
    // back for error messages.
    m_xvfb.setStandardErrorFile(m_logDir.filePath(QStringLiteral("xvfb.log")));
    // -displayfd 1 makes Xvfb choose the display number and write it to standard output. The
    // screen is 1600x1000 at 24 bits, and TCP listening is turned off.
    m_xvfb.start(FindTool(QStringLiteral("Xvfb")),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                  QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1600x1000x24"),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_xvfb.waitForStarted(kToolTimeoutMs)) {
        *error = QStringLiteral("Xvfb did not start: ") + m_xvfb.errorString();
        return false;
    }
    QByteArray written;
    const QDeadlineTimer deadline(30000);
    // Output is collected until a full line arrives, 30 s pass, or the server stops running,
    // whichever comes first.
    while (!written.contains('\n') && !deadline.hasExpired() && m_xvfb.state() == QProcess::Running) {
        m_xvfb.waitForReadyRead(kPollMs);
        written += m_xvfb.readAllStandardOutput();
    }
    bool isNumber = false;
    // For example, "42\n" trims to "42" and gives number 42. Output without a newline, or text
    // that is not a number, counts as failure even if the server still runs.
    const int number = written.trimmed().toInt(&isNumber);
    if (!written.contains('\n') || !isNumber) {
        const QString why = m_xvfb.state() != QProcess::Running
                                ? QStringLiteral("it ended (exit code %1)").arg(m_xvfb.exitCode())
                                : QStringLiteral("it named no display within 30 s");
        const QString said = ServerLog();
        *error = QStringLiteral("no virtual display could be started: ") + why +
                 (said.isEmpty() ? QString() : QStringLiteral("; Xvfb said: ") + said);
        m_xvfb.kill();
        m_xvfb.waitForFinished(5000);
        return false;
    }
    // The number is kept only on success; a failed start leaves m_number as it was.
    m_number = number;
    return true;
}

// Whether a client can connect to the display and be answered.
bool VirtualDisplay::TakesClients()
{
    // Asks for the mouse location until xdotool exits 0, for up to 10 s and only while the server
    // runs. Exit 0 means a client connected and got an answer.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && m_xvfb.state() == QProcess::Running) {
        int code = -1;
        RunTool(FindTool(QStringLiteral("xdotool")), {QStringLiteral("getmouselocation")}, Environment(),
                kToolTimeoutMs, &code);
        if (code == 0)
            return true;
        Pause(kPollMs);
    }
    return false;
}

QString VirtualDisplay::ServerLog() const
{
    QFile log(m_logDir.filePath(QStringLiteral("xvfb.log")));
    // Only the last 2000 bytes of the log are returned, trimmed. A missing log gives an empty
    // string, which callers leave out of their messages.
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(2000)).trimmed() : QString();
}

QString VirtualDisplay::Health()
{
    // The state is read afresh: a server that ended since the last look is seen now.
    m_xvfb.waitForFinished(0);
    // An empty result means the server is still running, and Diagnose relies on that to decide
    // whether a screenshot can be taken.
    if (m_xvfb.state() != QProcess::NotRunning)
        return {};
    const QString said = ServerLog();
    // For example, a server that exited normally with code 1 reads "... has ended (exit code 1)",
    // followed by the tail of its log when there is one.
    return QStringLiteral("the X server of %1 has ended (%2 %3)")
               .arg(Name(), m_xvfb.exitStatus() == QProcess::CrashExit
                                ? QStringLiteral("killed or crashed, signal or code")
                                : QStringLiteral("exit code"))
               .arg(m_xvfb.exitCode()) +
           (said.isEmpty() ? QString() : QStringLiteral("; it said: ") + said);
}

bool VirtualDisplay::StartWindowManager(QString *error)
{
    // openbox is required only by walks that need a window manager; without it this returns false
    // with a message naming it.
    const QString openbox = FindTool(QStringLiteral("openbox"));
    if (openbox.isEmpty()) {
        *error = QStringLiteral("openbox is needed for the walks under a window manager");
        return false;
    }
    m_windowManager.setProcessEnvironment(Environment());
    m_windowManager.setProcessChannelMode(QProcess::MergedChannels);
    // openbox's output is merged and discarded, so nothing is kept of what it prints.
    m_windowManager.setStandardOutputFile(QProcess::nullDevice());
    m_windowManager.start(openbox, {});
    if (!m_windowManager.waitForStarted(kToolTimeoutMs)) {
        *error = QStringLiteral("openbox did not start");
        return false;
    }
    // Ready once it has taken the display's window management: xdotool then names it.
    const QDeadlineTimer deadline(10000);
    // Polls get_desktop, which succeeds only once a window manager is managing the display, for up
    // to 10 s and only while openbox runs.
    while (!deadline.hasExpired() && m_windowManager.state() == QProcess::Running) {
        int code = -1;
        RunTool(FindTool(QStringLiteral("xdotool")), {QStringLiteral("get_desktop")}, Environment(), kToolTimeoutMs,
                &code);
        if (code == 0)
            return true;
        Pause(kPollMs);
    }
    *error = QStringLiteral("openbox did not take the display");
    return false;
}

// ---- DemoHospital -----------------------------------------------------------------------------------------------

bool DemoHospital::Create(QString *error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    int code = -1;
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral(NORVANE_HOSPITALDB), {QStringLiteral("create"), QStringLiteral("--demo"), Folder()});
    // code stays -1 when the tool did not finish within 2 minutes or crashed, so those cases fail
    // like a nonzero exit. The message carries the tool's merged output.
    if (tool.waitForFinished(120000) && tool.exitStatus() == QProcess::NormalExit)
        code = tool.exitCode();
    if (code != 0) {
        *error = QStringLiteral("norvane-hospitaldb create --demo failed: ") + QString::fromLocal8Bit(tool.readAll());
        return false;
    }
    return true;
}

QList<QStringList> DemoHospital::Query(const QString &database, const QString &sql) const
{
    QList<QStringList> rows;
    // The database name is upper-cased into a file name in the hospital folder; for example,
    // "billing" opens BILLING.sqlite.
    const QByteArray path =
        QFile::encodeName(Folder() + QLatin1Char('/') + database.toUpper() + QStringLiteral(".sqlite"));
    sqlite3 *db = nullptr;
    // Each call opens and closes its own read-only connection. A failed open can still leave a
    // handle, which is closed before the exception is thrown.
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path.toStdString());
    }
    // The program may be writing: wait for its lock rather than fail.
    sqlite3_busy_timeout(db, 10000);
    // Registers the NORVANE collation on this connection so that statements and schema that name
    // it can be evaluated.
    sqlite3_create_collation(db, "NORVANE", SQLITE_UTF8, nullptr, &CompareTexts);
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(message + " in " + sql.toStdString());
    }
    int step = SQLITE_ROW;
    // Every value is read as text. An SQL NULL becomes a null QString, so an empty text and a NULL
    // can be told apart with isNull.
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        QStringList row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
            row.append(text ? QString::fromUtf8(text) : QString());
        }
        rows.append(row);
    }
    // The error text is taken before finalize and close, while the connection still exists.
    const std::string message = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    // A step that ends in anything but SQLITE_DONE, such as a lock held past the 10 s busy
    // timeout, throws and discards the rows already read.
    if (step != SQLITE_DONE)
        throw std::runtime_error(message + " in " + sql.toStdString());
    return rows;
}

QString DemoHospital::Value(const QString &database, const QString &sql) const
{
    const QList<QStringList> rows = Query(database, sql);
    // Returns the first column of the first row, or a null string when there are no rows. For
    // example, a count(*) query gives "1".
    return rows.isEmpty() || rows.first().isEmpty() ? QString() : rows.first().first();
}

// ---- Workstation ------------------------------------------------------------------------------------------------

Workstation::Workstation(VirtualDisplay &display, const DemoHospital &hospital, const QString &name)
    : m_display(display)
    , m_environment(display.Environment())
    , m_hospital(hospital)
    , m_name(name)
{
    // A workstation of its own: settings, data and the single-instance lock under its own home.
    const QString home = m_home.path();
    // Four folders under the temporary home: settings, data, the runtime folder and the folder
    // printed PDFs land in.
    QDir(home).mkpath(QStringLiteral("config"));
    QDir(home).mkpath(QStringLiteral("data"));
    QDir(home).mkpath(QStringLiteral("runtime"));
    QDir(home).mkpath(QStringLiteral("printed"));
    // The runtime folder is limited to its owner, as the XDG base directory rules require of
    // XDG_RUNTIME_DIR.
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_environment.insert(QStringLiteral("HOME"), home);
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    // The print folder and SQL trace path set here are the ones PrintedFiles and SqlTrace read
    // back.
    m_environment.insert(QStringLiteral("NORVANE_DEMO_HOSPITAL"), hospital.Folder());
    m_environment.insert(QStringLiteral("NORVANE_PRINT_TO_FOLDER"), home + QStringLiteral("/printed"));
    m_environment.insert(QStringLiteral("NORVANE_SQL_TRACE"), home + QStringLiteral("/sql.log"));
    // The environment and output file are fixed here, before Start, which only launches the
    // program.
    m_program.setProcessEnvironment(m_environment);
    // The output goes to a file, so that a talkative program never waits on a full pipe.
    m_program.setProcessChannelMode(QProcess::MergedChannels);
    m_program.setStandardOutputFile(home + QStringLiteral("/output.log"));
}

Workstation::~Workstation()
{
    // A workstation left running is killed when it goes out of scope, so a failed test does not
    // leave the program behind.
    Kill();
}

bool Workstation::Start(QString *error)
{
    // Success means only that the process started; readiness is established later by waiting for
    // its windows.
    m_program.start(QStringLiteral(NORVANE_PROGRAM), {});
    if (!m_program.waitForStarted(kToolTimeoutMs)) {
        *error = QStringLiteral("norvane did not start: ") + m_program.errorString();
        return false;
    }
    return true;
}

QString Workstation::WaitForWindow(const QString &titlePattern, int timeoutMs, QString *error)
{
    // Polls every 200 ms and gives up early once the program has ended. The window found is
    // focused before its id is returned, so keys typed next reach it.
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QStringList found = VisibleWindows(titlePattern);
        if (!found.isEmpty()) {
            // The newest window of that title is the last one found.
            const QString id = found.last();
            Focus(id);
            return id;
        }
        if (m_program.state() == QProcess::NotRunning)
            break;
        Pause(kPollMs * 2);
    }
    *error =
        QStringLiteral("no window titled /%1/ of %2 within %3 ms%4\n%5")
            .arg(titlePattern, m_name)
            .arg(timeoutMs)
            .arg(m_program.state() == QProcess::NotRunning ? QStringLiteral(" (the program has ended)") : QString(),
                 Diagnose());
    return {};
}

bool Workstation::WaitForWindowShown(const QString &titlePattern, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Checks every 100 ms until at least one window of the program matches the pattern.
        if (!VisibleWindows(titlePattern).isEmpty())
            return true;
        Pause(kPollMs);
    }
    return false;
}

bool Workstation::WaitForWindowGone(const QString &titlePattern, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Returns true at the first look on which no window matches, immediately if none was ever
        // shown.
        if (VisibleWindows(titlePattern).isEmpty())
            return true;
        Pause(kPollMs * 2);
    }
    return false;
}

int Workstation::CountWindows(const QString &titlePattern)
{
    return int(VisibleWindows(titlePattern).size());
}

QStringList Workstation::VisibleWindows(const QString &titlePattern)
{
    // --all makes both conditions, this program's pid and the title pattern, required; without it
    // xdotool accepts either. The pattern is a regular expression, so "." matches any title. A
    // failing search gives an empty list.
    QStringList ids = RunTool(FindTool(QStringLiteral("xdotool")),
                              {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                               QStringLiteral("--pid"), QString::number(Pid()), QStringLiteral("--name"), titlePattern},
                              m_environment, kToolTimeoutMs)
                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &id : ids)
        id = id.trimmed();
    return ids;
}

bool Workstation::WaitForWindowCount(const QString &titlePattern, int count, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Succeeds once at least count windows match; more than count also passes.
        if (CountWindows(titlePattern) >= count)
            return true;
        Pause(kPollMs);
    }
    return false;
}

void Workstation::Focus(const QString &windowId)
{
    // There is no window manager: the keyboard goes where the X input focus is, set here on the window.
    RunTool(FindTool(QStringLiteral("xdotool")), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId},
            m_environment, kToolTimeoutMs);
    // The pause gives the program time to receive the focus before the next key or click.
    Pause(kPollMs * 2);
}

bool Workstation::WaitForVisibility(const QString &windowId, bool visible, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Lists every visible window of this program and loops until the window's presence equals
    // visible, checking every 100 ms.
    while (VisibleWindows(QStringLiteral(".")).contains(windowId) != visible) {
        if (deadline.hasExpired())
            return false;
        Pause(kPollMs);
    }
    return true;
}

bool Workstation::MinimiseAndRestore(const QString &windowId)
{
    const QString xdotool = FindTool(QStringLiteral("xdotool"));
    // Each step is confirmed by a visibility wait. Minimising or activating that does not take
    // effect within the tool timeout returns false.
    RunTool(xdotool, {QStringLiteral("windowminimize"), QStringLiteral("--sync"), windowId}, m_environment,
            kToolTimeoutMs);
    if (!WaitForVisibility(windowId, false, kToolTimeoutMs))
        return false;
    // A moment off the screen, as the cashier spends in the other program.
    Pause(kPollMs * 5);
    RunTool(xdotool, {QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId}, m_environment,
            kToolTimeoutMs);
    if (!WaitForVisibility(windowId, true, kToolTimeoutMs))
        return false;
    // The program given the time to take the keyboard back before the next key comes.
    Pause(kPollMs * 10);
    return true;
}

void Workstation::Click(const QString &windowId, int x, int y)
{
    // x and y are relative to the window's top left; the pointer stays there after the left-button
    // click.
    RunTool(FindTool(QStringLiteral("xdotool")),
            {QStringLiteral("mousemove"), QStringLiteral("--window"), windowId, QString::number(x), QString::number(y),
             QStringLiteral("click"), QStringLiteral("1")},
            m_environment, kToolTimeoutMs);
    Pause(kPollMs * 2);
}

void Workstation::ClickInPlace()
{
    // Clicks the left button wherever the pointer already is, such as after an earlier Click.
    RunTool(FindTool(QStringLiteral("xdotool")), {QStringLiteral("click"), QStringLiteral("1")}, m_environment,
            kToolTimeoutMs);
    Pause(kPollMs * 2);
}

void Workstation::Type(const QString &text)
{
    // Typed one character every 30 ms; a text longer than the tool timeout allows is cut short by
    // RunTool's kill.
    RunTool(FindTool(QStringLiteral("xdotool")),
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}, m_environment,
            kToolTimeoutMs);
    Pause(kPollMs);
}

void Workstation::Key(const QString &keys)
{
    // The keys are one xdotool key argument, pressed with 60 ms between keys.
    RunTool(FindTool(QStringLiteral("xdotool")),
            {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60"), keys}, m_environment,
            kToolTimeoutMs);
    Pause(kPollMs * 2);
}

bool Workstation::WaitForRows(const QString &database, const QString &sql, int rows, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Polls the hospital every 200 ms until the query returns at least rows rows. An exception
        // from Query, such as bad SQL, ends the wait by propagating.
        if (m_hospital.Query(database, sql).size() >= rows)
            return true;
        Pause(kPollMs * 2);
    }
    return false;
}

bool Workstation::WaitForExit(int timeoutMs, int *exitCode)
{
    // Returns false while the program still runs after timeoutMs. Otherwise exitCode, which must
    // not be null, is set to the program's code, or -1 after a crash or kill.
    if (m_program.state() != QProcess::NotRunning && !m_program.waitForFinished(timeoutMs))
        return false;
    *exitCode = m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode() : -1;
    return true;
}

void Workstation::Kill()
{
    // Kill does nothing for a program that never started or has already ended.
    if (m_program.state() == QProcess::NotRunning)
        return;
    m_program.kill();
    m_program.waitForFinished(5000);
}

QString Workstation::SqlTrace() const
{
    QFile trace(m_home.path() + QStringLiteral("/sql.log"));
    // An empty string when the program wrote no trace.
    return trace.open(QIODevice::ReadOnly) ? QString::fromUtf8(trace.readAll()) : QString();
}

QStringList Workstation::PrintedFiles() const
{
    const QDir folder(m_home.path() + QStringLiteral("/printed"));
    QStringList files;
    // Only .pdf files directly in the print folder, as full paths sorted by name.
    for (const QString &name : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
        files.append(folder.filePath(name));
    return files;
}

QString Workstation::PdfText(const QString &pdf)
{
    const QString pdftotext = FindTool(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return QStringLiteral("(pdftotext is not installed)");
    // -layout keeps the page's columns, and "-" sends the text to standard output. The system
    // environment is used, since pdftotext needs no display.
    return OneSpace(RunTool(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")},
                            QProcessEnvironment::systemEnvironment(), 30000));
}

QString Workstation::OneSpace(QString text)
{
    static const QRegularExpression spaces(QStringLiteral("[ \\t]+"));
    // Runs of spaces and tabs become one space while newlines stay. For example, "Cash\t
    // Tendered" becomes "Cash Tendered".
    return text.replace(spaces, QStringLiteral(" "));
}

QString Workstation::Diagnose()
{
    QString report;
    const QString health = m_display.Health();
    if (!health.isEmpty())
        report += health + QLatin1Char('\n');
    const QString import = FindTool(QStringLiteral("import"));
    // A screenshot is taken only when ImageMagick's import is installed and the server is healthy,
    // since import needs a live display.
    if (!import.isEmpty() && health.isEmpty()) {
        // The file goes to the system temporary folder, named with the workstation's name and the
        // current time in milliseconds so repeated diagnoses do not overwrite each other.
        const QString shot = QDir::temp().filePath(
            QStringLiteral("norvane-e2e-%1-%2.png").arg(m_name).arg(QDateTime::currentMSecsSinceEpoch()));
        int code = -1;
        RunTool(import, {QStringLiteral("-window"), QStringLiteral("root"), shot}, m_environment, 20000, &code);
        report += code == 0 ? QStringLiteral("screenshot: ") + shot + QLatin1Char('\n')
                            : QStringLiteral("no screenshot could be taken\n");
    }
    const QString xdotool = FindTool(QStringLiteral("xdotool"));
    // Lists visible windows of every program on the display, not only this one, with each window's
    // title fetched separately.
    const QStringList windows = RunTool(xdotool,
                                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), QStringLiteral(".")},
                                        m_environment, kToolTimeoutMs)
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    report += QStringLiteral("visible windows:\n");
    for (const QString &id : windows) {
        report += QStringLiteral("  ") + id + QStringLiteral(" \"") +
                  RunTool(xdotool, {QStringLiteral("getwindowname"), id}, m_environment, kToolTimeoutMs).trimmed() +
                  QStringLiteral("\"\n");
    }
    QFile output(m_home.path() + QStringLiteral("/output.log"));
    if (output.open(QIODevice::ReadOnly))
        report += QStringLiteral("program output:\n") + QString::fromLocal8Bit(output.readAll().right(4000));
    return report;
}

} // namespace e2e
