// The main of a benchmark of the runtime's event-driven parts: the socket notifiers and the tick
// events need Qt's event dispatcher on the benchmark's thread.
#pragma once

#include "Benchmarklauf.h"

#include <QCoreApplication>

namespace qvr::bench {

inline int EreignisBenchmarks(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return LaufeBenchmarks(argc, argv);
}

} // namespace qvr::bench
