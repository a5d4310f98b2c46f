// A second workstation for the numbering tests: numbers its own refund transactions one Save at a time on the
// hospital in the folder given. Arguments: <folder> <ID prefix> <count>. Writes "done" when finished, or
// "error <number> <description>".

#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/ui/GridModel.h"
#include "vouchers/RefundColumns.h"
#include "vouchers/clsRefundVouchers.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    try {
        db::ConnectionPtr connection = db::Connection::Open(db::standin::StandinConnectionString(args[1]));
        for (int i = 1; i <= args[3].toInt(); ++i) {
            ui::GridModel list;
            list.SetCols(RefundColumnCount);
            list.SetRows(2);
            list.SetTextMatrix(1, TransDate, QStringLiteral("01/10/2024"));
            list.SetTextMatrix(1, IDNum, args[2] + QString::number(i));
            list.SetTextMatrix(1, ItemID, QStringLiteral("D001"));
            list.SetTextMatrix(1, TagMark, QStringLiteral("*"));
            clsRefundVouchers::SaveRefundVoucherNumbers(*connection, list, QStringLiteral("01/11/2024"));
        }
        std::printf("done\n");
    } catch (const db::DbError &error) {
        std::printf("error %ld %s\n", error.Number, error.Description.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    return 0;
}
