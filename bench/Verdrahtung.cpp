// Rebuilding the routing of a fully wired loop: BildeBelegung and BildeWireArray, as every
// editing operation on the grid runs them before the redraw.
#include "Editor.h"
#include "Fehler.h"
#include "VollerKreis.h"
#include "WireNetze.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace qvr;
using namespace qvr::bench;

namespace {

void BM_BildeBelegungUndWireArray(benchmark::State& state)
{
    TEditor ed(std::filesystem::temp_directory_path().string() + "/");
    ed.InitRKreise([](const EQvrFehler&) {});
    ed.AktRKreis = Kreis;
    BaueVollenKreis(ed);
    for (auto _ : state) {
        BildeBelegung(ed);
        BildeWireArray(ed);
        benchmark::DoNotOptimize(ed.RoutingGrid);
    }
    // How many inputs are fed, and how many of them the router reached (their cell on the left
    // carries a net on its right side).
    int wires = 0;
    int gezeichnet = 0;
    for (int c = 1; c < AnzahlSpalten; ++c) {
        for (int r = 0; r < AnzahlZeilen; ++r) {
            const TCell& z = ed.QVR.Zellen(Kreis, c, r);
            if (z.XE > 0 || z.YE > 0) {
                ++wires;
                gezeichnet +=
                    ed.RoutingGrid[static_cast<std::size_t>(5 * c - 1)][static_cast<std::size_t>(5 * r + 2)]
                        .Rechts > 0;
            }
        }
    }
    state.counters["wires"] = wires;
    state.counters["routed"] = gezeichnet;
}
BENCHMARK(BM_BildeBelegungUndWireArray)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
