// The main of a benchmark of the runtime's event-driven parts: the socket notifiers and the tick
// events need Qt's event dispatcher on the benchmark's thread.
#pragma once

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace qvr::bench {

inline int EreignisBenchmarks(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace qvr::bench
