// A second workstation for the receipt-series dialog's test: saves the principal-OR row of a cashier on the
// hospital in the folder given, as Proceed does (the terminal row left out). Arguments: <folder> <employee code>
// <principal OR>. Writes "done", "refused on file under <employee code>" or "error <number> <description>".

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "settings/clsReceiptSeries.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    try {
        const db::ConnectionPtr connection = db::Connection::Open(db::standin::StandinConnectionString(args[1]));
        const QDate day(2026, 12, 13);
        clsReceiptSeries::Save(connection, std::nullopt, {args[3], day, args[2], day.addDays(1), QStringLiteral("1")});
        std::printf("done\n");
    } catch (const clsReceiptSeries::PrincipalORTaken &taken) {
        std::printf("refused on file under %s\n", taken.UserID.toLocal8Bit().constData());
    } catch (const db::DbError &error) {
        std::printf("error %ld %s\n", error.Number, error.Description.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    return 0;
}
