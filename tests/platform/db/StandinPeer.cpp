// standin_peer: a second workstation process on a stand-in hospital, for the tests of locking between
// processes and of saves killed part-way. Its files go through the test programs' file layer (FileFaults.h). It
// prints one line per step so that the test can follow it.
//
//   standin_peer <folder> write <timeout>   inserts a row into BILLING..tbPeer; prints "ok" or "error <number>"
//   standin_peer <folder> hold [<ms>]       begins a transaction, inserts a row, prints "holding", then reads
//                                           "commit" or "rollback" from its input (or, given <ms>, commits that
//                                           many milliseconds later), does it and prints "done"
//   standin_peer <folder> save <first> <count> [<n>]
//                                           saves receipts numbered from <first>, each in one transaction over three
//                                           files: its master row in BILLING, a stock card in INVENTORY and a
//                                           discharge notice in STATION; prints "saved <number> <operations>" after
//                                           each commit (the file-changing operations so far, FileFaults.h). Given
//                                           <n>, the process is killed before the nth file-changing operation after
//                                           its first commit.

#include "common/FileFaults.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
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
    filefaults::Install();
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
        } else if (mode == QLatin1String("save")) {
            const int first = arguments.value(3).toInt();
            const int count = arguments.value(4).toInt();
            for (int number = first; number < first + count; ++number) {
                const QString receipt = QStringLiteral("'R%1'").arg(number);
                db::Transaction transaction(*connection);
                connection->Execute(
                    QStringLiteral("INSERT INTO BILLING..tbCashORMaster (RefNum, CashAmount) VALUES (") + receipt +
                    QStringLiteral(", 550)"));
                connection->Execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (RefNum) VALUES (") +
                                    receipt + QLatin1Char(')'));
                connection->Execute(
                    QStringLiteral("INSERT INTO STATION..tbNurseDischargeNotice (IDNum, PaidDate) VALUES (") + receipt +
                    QStringLiteral(", getdate())"));
                transaction.Commit();
                std::printf("saved %d %lld\n", number, filefaults::Operations());
                std::fflush(stdout);
                if (number == first && arguments.value(5).toLongLong() > 0)
                    filefaults::KillBefore(filefaults::Operations() + arguments.value(5).toLongLong());
            }
        } else {
            return 2;
        }
    } catch (const db::DbError &error) {
        std::printf("error %ld %s\n", error.Number, error.Description.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    return 0;
}
