// A second workstation for the cash-advance test: saves advances on the hospital in the folder given, one after
// another. Arguments: <folder> <count>. Writes each advance's number on a line, or "error <description>".

#include "main/WorkstationState.h"
#include "memos/modCashAdvance.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/sqlite/StandinBackend.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    try {
        db::ConnectionPtr connection = db::Connection::Open(db::standin::StandinConnectionString(args[1]));
        WorkstationState::Instance().DBConnection = connection;
        const CashAdvanceEntry entry{QStringLiteral("02 - OTHERS"), QString(),
                                     QStringLiteral("PEER"),        QStringLiteral("10"),
                                     QStringLiteral("12/03/2026"),  QStringLiteral("PEER")};
        for (int i = 0; i < args[2].toInt(); ++i)
            std::printf("%s\n", qPrintable(SaveCashAdvance(*connection, entry, QDate(2026, 12, 3))));
    } catch (const db::DbError &error) {
        std::printf("error %s\n", qPrintable(error.Description));
    }
    std::fflush(stdout);
    return 0;
}
