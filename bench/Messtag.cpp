// Loading one day of 1-second samples: the five files the logger writes (E, A, H, I, Q), each of
// 86,400 lines of 257 fields; once with a quarter of the signals in use, once with all of them.
// The time is that of a load into a day already held; "first_ms" is the first load of all.
#include "Messtag.h"
#include "Messdateien.h"
#include "TempOrdner.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace qvr;
using namespace qvr::bench;

namespace {

void BM_LadeMesstag(benchmark::State& state)
{
    const int lebendig = static_cast<int>(state.range(0));
    TTempOrdner ordner;
    const std::string analog = Messdatei(lebendig, false);
    const std::string digital = Messdatei(lebendig, true);
    for (const char art : {'E', 'A', 'H'}) {
        ordner.Schreibe(std::string(1, art) + "_14.12.2026.csv", analog);
    }
    for (const char art : {'I', 'Q'}) {
        ordner.Schreibe(std::string(1, art) + "_14.12.2026.csv", digital);
    }
    // The first load of a program takes fresh memory for the columns; later loads reuse it.
    TMessdaten daten;
    const auto anfang = std::chrono::steady_clock::now();
    LadeMesstag(ordner / "E_14.12.2026.csv", daten);
    state.counters["first_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
    for (auto _ : state) {
        LadeMesstag(ordner / "E_14.12.2026.csv", daten);
        benchmark::DoNotOptimize(daten);
    }
    if (daten.Reihe('Q').Anzahl() != ZeilenProTag ||
        daten.Reihe('H').Wert(ZeilenProTag - 1, lebendig) == 0.0) {
        state.SkipWithError("the day was not read whole");
    }
    state.counters["MB"] = static_cast<double>(3 * analog.size() + 2 * digital.size()) / 1e6;
}
BENCHMARK(BM_LadeMesstag)->Arg(64)->Arg(256)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
