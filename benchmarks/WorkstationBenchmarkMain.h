#pragma once

// The main() of a benchmark program that runs the workstation's own code: an application object (offscreen unless
// QT_QPA_PLATFORM names a platform), the workstation, then the run's objects (BenchmarkRun.h), which end in the
// opposite order, before the application object. `beforeRun` registers what the program registers at run time.

#include "BenchmarkRun.h"
#include "main/WorkstationLifetime.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>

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
