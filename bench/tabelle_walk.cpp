// Walking a full-size module table body, as the control cycle does on every tick, and taking
// its checksum, as loading and every attach do.
#include "ModulInfo.h"
#include "Modultabelle.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace qvr;

namespace {

// A table filling the whole buffer: 200 loops of mixed letters, each loop as many entries as
// its share of the buffer holds.
std::vector<std::uint8_t> VollerRumpf()
{
    std::vector<std::uint8_t> puffer(TabellenGroesse);
    TTabellenSchreiber s(puffer);
    TSchaltprogramm programm;
    std::memset(&programm, 0, sizeof programm);
    s.SchreibeKopf(programm);
    std::uint8_t param[ParamGroesse] = {};
    const char mischung[] = "EFHAGRBKIQMLOUXDZTPSVCJNWY";
    const std::size_t jeKreis = (TabellenGroesse - TabellenKopfGroesse) / AnzahlRegelkreise;
    std::size_t k = 0;
    for (int loop = 1; loop <= AnzahlRegelkreise; ++loop) {
        const std::size_t ende = TabellenKopfGroesse + jeKreis * static_cast<std::size_t>(loop);
        s.BeginneBlock(loop, 20);
        for (;;) {
            const char typ = mischung[k % (sizeof mischung - 1)];
            if (s.Laenge() + static_cast<std::size_t>(ModulInfo(typ)->Eintrag) > ende) {
                break;
            }
            s.SchreibeEintrag(typ, 0, param);
            ++k;
        }
        s.BeendeBlock();
    }
    return {s.Rumpf().begin(), s.Rumpf().end()};
}

void TabelleDurchlaufen(benchmark::State& state)
{
    const std::vector<std::uint8_t> rumpf = VollerRumpf();
    std::size_t eintraege = 0;
    for (auto _ : state) {
        std::uint32_t summe = 0;
        eintraege = 0;
        const TLeseStand stand = LiesRumpf(
            rumpf, [](const TBlock&) { return true; },
            [&](const TEintrag& e) {
                summe += static_cast<std::uint32_t>(e.Typ) + e.Nutzlast[0];
                ++eintraege;
            });
        benchmark::DoNotOptimize(summe);
        benchmark::DoNotOptimize(stand);
    }
    state.counters["Bytes"] = static_cast<double>(rumpf.size());
    state.counters["Eintraege"] = static_cast<double>(eintraege);
}
BENCHMARK(TabelleDurchlaufen)->Unit(benchmark::kMicrosecond);

void TabellenChecksum(benchmark::State& state)
{
    const std::vector<std::uint8_t> rumpf = VollerRumpf();
    for (auto _ : state) {
        TChecksum summe = RumpfChecksum(rumpf);
        benchmark::DoNotOptimize(summe);
    }
    state.counters["Bytes"] = static_cast<double>(rumpf.size());
}
BENCHMARK(TabellenChecksum)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
