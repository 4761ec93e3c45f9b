// The main of a benchmark of windows: Qt's application object, offscreen unless a platform is
// named, around Google Benchmark's run.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

namespace qvr::bench {

inline int FensterBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace qvr::bench
