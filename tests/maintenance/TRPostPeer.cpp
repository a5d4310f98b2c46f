// A second workstation for the TR posting tests: logs in on the hospital in the folder given and posts a
// temporary receipt as an OR number, as the TR Posting window does, without printing. Arguments: <folder>
// <user ID> <TR number> <OR number>. Writes "posted", "refused <outcome>" or "error <number> <description>".

#include "hospital/clsCurrentUser.h"
#include "hospital/modHospitalConnection.h"
#include "main/WorkstationState.h"
#include "maintenance/modReceiptDetails.h"
#include "maintenance/modTRPosting.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GridModel.h"
#include "printing/clsReceiptPrinting.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    settings::ScopedTestStore store;
    settings::Write(ConnectionStringSetting, db::standin::StandinConnectionString(args[1]));
    try {
        auto user = std::make_shared<clsCurrentUser>([](const QString &password) { return password; });
        QString message;
        if (!user->LogIn(args[2], QStringLiteral("pw"), &message)) {
            std::printf("error 0 %s\n", message.toLocal8Bit().constData());
            return 0;
        }
        WorkstationState &ws = WorkstationState::Instance();
        ws.CurrentUser = user;
        ws.DBConnection = user->SQLConnection();
        ws.ServerDate = QStringLiteral("12/13/2026 9:00:00 AM");
        ws.ReceiptSeries.NextORNumber = 500;
        ws.ReceiptSeries.ORSuffix = QStringLiteral("B");
        ui::GridModel lines;
        LoadReceiptLines(SharedConnection(), args[3], QStringLiteral("I"), lines);
        clsReceiptPrinting printer;
        const trposting::Outcome outcome = trposting::PostTemporaryReceipt(printer, args[3], args[4], lines);
        if (outcome.Result == trposting::Outcome::Posted)
            std::printf("posted\n");
        else
            std::printf("refused %d\n", int(outcome.Result));
    } catch (const db::DbError &error) {
        std::printf("error %ld %s\n", error.Number, error.Description.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    WorkstationState::Instance().ReleaseConnections();
    return 0;
}
