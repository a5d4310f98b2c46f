// A second workstation for the debit-card test: pays 10 from the card, each payment checked against the balance
// and written in its own transaction, as often as asked, on the hospital in the folder given.
// Arguments: <folder> <card> <tries>. Writes "ready" once connected, then "done <payments made>", or "error <number>
// <description>".

#include "cards/modDebitCard.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/db/sqlite/StandinBackend.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    try {
        db::ConnectionPtr connection = db::Connection::Open(db::standin::StandinConnectionString(args[1]));
        std::printf("ready\n");
        std::fflush(stdout);
        int paid = 0;
        for (int i = 0; i < args[3].toInt(); ++i) {
            db::Transaction transaction(*connection);
            if (DebitCardCovers(*connection, args[2], 10)) {
                QThread::msleep(3); // without the lock the other workstation reads the same balance meanwhile
                connection->Execute(BuildDebitDepositCommand(
                    QStringLiteral("PY"), args[2], QStringLiteral("B%1").arg(i), -10, QStringLiteral("PEER")));
                ++paid;
            }
            transaction.Commit();
        }
        std::printf("done %d\n", paid);
    } catch (const db::DbError &error) {
        std::printf("error %ld %s\n", error.Number, error.Description.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    return 0;
}
