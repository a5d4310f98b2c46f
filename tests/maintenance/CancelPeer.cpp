// A second workstation for the cancellation test: cancels one receipt, without lines, on the hospital in the
// folder given. Arguments: <folder> <receipt number>. Writes "done", "refused <message>" or
// "error <number> <description>".

#include "main/WorkstationState.h"
#include "maintenance/modReceiptCancellation.h"
#include "platform/db/Connection.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/ui/GridModel.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    try {
        WorkstationState::Instance().DBConnection = db::Connection::Open(db::standin::StandinConnectionString(args[1]));
        ui::GridModel lines;
        lines.SetRows(1);
        ReceiptCancellation posting;
        posting.Number = args[2];
        posting.Reason = QStringLiteral("peer");
        posting.Lines = &lines;
        PostReceiptCancellation(posting);
        std::printf("done\n");
    } catch (const ReceiptNoLongerOpen &refused) {
        std::printf("refused %s\n", refused.Message.toLocal8Bit().constData());
    } catch (const db::DbError &error) {
        std::printf("error %ld %s\n", error.Number, error.Description.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    return 0;
}
