#pragma once

#include "hospital/clsCurrentUser.h"
#include "hospital/modHospitalConnection.h"
#include "main/WorkstationState.h"
#include "main/modLockedReads.h"
#include "platform/db/DbError.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/settings/Settings.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <memory>

// What the second-workstation programs of the posting tests share: the log-in and the run of one posting.

// Logs the user in (password "pw", kept as typed) on the hospital of the connection setting, on the collection
// date 12/13/2026, shift 1; false, after writing the refusal as an error, when the log-in is refused.
inline bool PeerLogIn(const QString &userID)
{
    auto user = std::make_shared<clsCurrentUser>([](const QString &password) { return password; });
    QString message;
    if (!user->LogIn(userID, QStringLiteral("pw"), &message)) {
        std::printf("error 0 %s\n", message.toLocal8Bit().constData());
        return false;
    }
    WorkstationState &ws = WorkstationState::Instance();
    ws.CurrentUser = user;
    ws.DBConnection = user->SQLConnection();
    ws.ReceiptSeries.CollectionDate = QDate(2026, 12, 13);
    ws.ReceiptSeries.CurrentShift = QStringLiteral("1");
    ws.ServerDate = QStringLiteral("12/13/2026 9:00:00 AM");
    return true;
}

// The program's main: with at least `arguments` arguments (the hospital's folder first), points the connection
// setting at that hospital and runs the posting, which gives its refusal's message (empty when it wrote).
// Writes "done", "refused <message>" (also for a PostingRefused thrown) or "error <number> <description>".
inline int RunPeer(int argc, char *argv[], int arguments, const std::function<QString(const QStringList &)> &post)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() <= arguments)
        return 2;
    settings::ScopedTestStore store;
    settings::Write(ConnectionStringSetting, db::standin::StandinConnectionString(args[1]));
    try {
        const QString refusal = post(args);
        if (refusal.isEmpty())
            std::printf("done\n");
        else
            std::printf("refused %s\n", refusal.toLocal8Bit().constData());
    } catch (const PostingRefused &refused) {
        std::printf("refused %s\n", refused.Message.toLocal8Bit().constData());
    } catch (const db::DbError &error) {
        std::printf("error %ld %s\n", error.Number, error.Description.toLocal8Bit().constData());
    }
    std::fflush(stdout);
    WorkstationState::Instance().ReleaseConnections();
    return 0;
}
