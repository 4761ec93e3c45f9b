// The main of a benchmark of windows: Qt's application object, offscreen unless a platform is
// named, around Google Benchmark's run.
#pragma once

#include "Benchmarklauf.h"

#include <QApplication>

namespace qvr::bench {

inline int FensterBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return LaufeBenchmarks(argc, argv);
}

} // namespace qvr::bench
