// norvane-hospitaldb: creates a stand-in hospital from the files built into the program.
//
//   norvane-hospitaldb create [--demo] <folder>

#include "hospitaldb/CreateHospital.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

int Usage()
{
    std::fputs("usage: norvane-hospitaldb create [--demo] <folder>\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.takeFirst() != QLatin1String("create"))
        return Usage();
    const bool withDemo = arguments.removeAll(QStringLiteral("--demo")) > 0;
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-')))
        return Usage();
    try {
        hospitaldb::CreateHospital(arguments.first(), withDemo);
    } catch (const db::DbError &error) {
        std::fprintf(stderr, "norvane-hospitaldb: %s\n", error.Description.toLocal8Bit().constData());
        return 1;
    }
    std::printf("Created the %shospital in %s\n", withDemo ? "demo " : "", arguments.first().toLocal8Bit().constData());
    return 0;
}
