// Google Benchmark's run in the main of a benchmark that needs Qt: the caller holds the
// application object, made from the same argc, for the whole run.
#pragma once

#include <benchmark/benchmark.h>

namespace qvr::bench {

inline int LaufeBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace qvr::bench
