// norvane-hospitaldb: creates a stand-in hospital from the files built into the program, and runs a text on
// one, as the workstation's connection would (to change a hospital setting of the demo, or to look at the rows a
// receipt wrote).
//
//   norvane-hospitaldb create [--demo] [--replace] <folder>
//   norvane-hospitaldb exec <folder> <text>
//
// create refuses a folder that already holds a hospital, unless --replace says to delete it.

#include "hospitaldb/CreateHospital.h"
#include "hospitaldb/RowsTable.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/db/sqlite/StandinSchema.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

int Usage()
{
    std::fputs("usage: norvane-hospitaldb create [--demo] [--replace] <folder>\n"
               "       norvane-hospitaldb exec <folder> <text>\n",
               stderr);
    return 2;
}

// A text that returns rows prints them as a table; any other prints how many rows it changed.
int Exec(const QString &folder, const QString &text)
{
    try {
        db::Recordset rows;
        const long affected = db::Connection::Open(db::standin::StandinConnectionString(folder))->Execute(text, &rows);
        if (rows.IsOpen() && rows.FieldCount() > 0)
            std::fputs(hospitaldb::RowsTable(rows).toUtf8().constData(), stdout);
        else
            std::printf("%ld row(s) affected\n", affected);
    } catch (const db::DbError &error) {
        std::fprintf(stderr, "norvane-hospitaldb: %s\n", error.Description.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

// The folder as one word of a shell command.
QByteArray ShellWord(const QString &text)
{
    static const QString plain = QStringLiteral("/._-+,:@%");
    bool quote = text.isEmpty();
    for (const QChar ch : text)
        quote = quote || !(ch.isLetterOrNumber() || plain.contains(ch));
    if (!quote)
        return text.toLocal8Bit();
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return (QLatin1Char('\'') + quoted + QLatin1Char('\'')).toLocal8Bit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString command = arguments.isEmpty() ? QString() : arguments.takeFirst();
    if (command == QLatin1String("exec"))
        return arguments.size() == 2 ? Exec(arguments[0], arguments[1]) : Usage();
    if (command != QLatin1String("create"))
        return Usage();
    const bool withDemo = arguments.removeAll(QStringLiteral("--demo")) > 0;
    const bool replace = arguments.removeAll(QStringLiteral("--replace")) > 0;
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-')))
        return Usage();
    const QString folder = arguments.first();
    if (!replace && !db::standin::HospitalFilesIn(folder).isEmpty()) {
        std::fprintf(stderr,
                     "norvane-hospitaldb: %s already holds a hospital; nothing was changed. To delete it and create "
                     "a new one in its place: norvane-hospitaldb create --replace%s %s\n",
                     folder.toLocal8Bit().constData(), withDemo ? " --demo" : "", ShellWord(folder).constData());
        return 1;
    }
    try {
        hospitaldb::CreateHospital(folder, withDemo);
    } catch (const db::DbError &error) {
        std::fprintf(stderr, "norvane-hospitaldb: %s\n", error.Description.toLocal8Bit().constData());
        return 1;
    }
    std::printf("Created the %shospital in %s\n", withDemo ? "demo " : "", folder.toLocal8Bit().constData());
    return 0;
}
