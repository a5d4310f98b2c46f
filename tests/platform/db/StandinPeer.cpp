// standin_peer: a second workstation process on a stand-in hospital, for the tests of locking between
// processes. It prints one line per step so that the test can follow it.
//
//   standin_peer <folder> write <timeout>   inserts a row into BILLING..tbPeer; prints "ok" or "error <number>"
//   standin_peer <folder> hold [<ms>]       begins a transaction, inserts a row, prints "holding", then reads
//                                           "commit" or "rollback" from its input (or, given <ms>, commits that
//                                           many milliseconds later), does it and prints "done"

#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinBackend.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    const QString folder = arguments.at(1);
    const QString mode = arguments.at(2);
    try {
        db::ConnectionPtr connection = db::Connection::Open(db::standin::StandinConnectionString(folder));
        if (mode == QLatin1String("write")) {
            connection->SetCommandTimeout(arguments.value(3, QStringLiteral("5")).toInt());
            connection->Execute(QStringLiteral("INSERT INTO BILLING..tbPeer (Who) VALUES ('peer')"));
            std::printf("ok\n");
        } else if (mode == QLatin1String("hold")) {
            connection->BeginTrans();
            connection->Execute(QStringLiteral("INSERT INTO BILLING..tbPeer (Who) VALUES ('held')"));
            std::printf("holding\n");
            std::fflush(stdout);
            std::string line;
            if (arguments.size() > 3) {
                QThread::msleep(arguments.at(3).toULong());
                line = "commit";
            } else {
                std::getline(std::cin, line);
            }
            if (line == "commit")
                connection->CommitTrans();
            else
                connection->RollbackTrans();
            std::printf("done\n");
        } else {
            return 2;
        }
    } catch (const db::DbError &error) {
        std::printf("error %ld %s\n", error.Number, error.Description.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    return 0;
}
