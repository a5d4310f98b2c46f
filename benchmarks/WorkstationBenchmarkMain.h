#pragma once

// The main() of a benchmark program that runs the workstation's own code: an application object (offscreen unless
// QT_QPA_PLATFORM names a platform), the workstation, then the run's objects (BenchmarkRun.h), which end in the
// opposite order, before the application object. `beforeRun` registers what the program registers at run time.

#include "BenchmarkRun.h"
#include "hospital/clsCurrentUser.h"
#include "hospital/modHospitalConnection.h"
#include "main/WorkstationLifetime.h"
#include "main/WorkstationState.h"
#include "platform/db/sqlite/StandinBackend.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

// The benchmarks' cashier (user "bench") logged in on the stand-in hospital in the folder, as the program logs in:
// the current user, the shared connection, the log-in's employee "BENCH", client DEMO, receipts printed directly.
inline void LogInBenchCashier(const QString &folder)
{
    settings::Write(ConnectionStringSetting, db::standin::StandinConnectionString(folder));
    auto user = std::make_shared<clsCurrentUser>([](const QString &password) { return password; });
    user->PasswordDeptCode = QStringLiteral("47");
    QString message;
    if (!user->LogIn(QStringLiteral("bench"), QStringLiteral("pw"), &message))
        qFatal("log-in failed: %s", qPrintable(message));
    WorkstationState &ws = WorkstationState::Instance();
    ws.CurrentUser = user;
    ws.DBConnection = user->SQLConnection();
    ws.LoginEmployeeCode = QStringLiteral("BENCH");
    ws.SiteSettings.ClientCode = QStringLiteral("DEMO");
    ws.DirectPrintMode = true;
}

inline int RunWorkstationBenchmarks(int argc, char **argv, const std::function<void()> &beforeRun = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WorkstationLifetime workstation;
    BenchmarkRun run;
    if (beforeRun)
        beforeRun();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
