// One control cycle over a full-size table: the editor's largest table (262,144 bytes with its
// head) of loop blocks with a mix of the stateless modules, every loop due.
#include "Module.h"
#include "Modultabelle.h"
#include "Prozessabbild.h"
#include "execute.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using namespace qvr;
using namespace qvr::rt;

template <ModulRecord T> bool Schreibe(TTabellenSchreiber& schreiber, const T& record)
{
    return schreiber.SchreibeEintrag(T::Typ, 0, &record);
}

// One entry of loop `kreis`: wires w + 1 .. w + 99 of the loop, signals spread over the arrays.
bool SchreibeEintrag(TTabellenSchreiber& s, int kreis, int i)
{
    const std::int32_t w = (kreis - 1) * 100;
    const std::int32_t n = (kreis - 1) % 256 + 1;
    const std::int32_t a = w + 1 + i % 90;
    switch (i % 18) {
    case 0:
        return Schreibe(s, TEModul{.Nummer = n, .Skalierung = 0.1, .Offset = -5.0, .Out = a});
    case 1:
        return Schreibe(s, TFModul{.Nummer = n, .Wert = 21.5, .Out = a + 1});
    case 2:
        return Schreibe(s,
                        TBModul{.Funktion = i % 6, .Skalierung = 1.0, .In1 = a, .In2 = a + 1, .Out = a + 2});
    case 3:
        return Schreibe(s, TGModul{.Untergrenze = 32510.0, .Obergrenze = 32603.0, .In = a, .Out = a + 3});
    case 4:
        return Schreibe(s, TKModul{.X1 = 0,
                                   .Y1 = 0,
                                   .X2 = 10,
                                   .Y2 = 5,
                                   .X3 = 20,
                                   .Y3 = 20,
                                   .X4 = 30,
                                   .Y4 = 22,
                                   .X5 = 40,
                                   .Y5 = 0,
                                   .In = a,
                                   .Out = a + 4});
    case 5:
        return Schreibe(s, TCModul{.StartX1 = 0,
                                   .StartY1 = 0,
                                   .EndeX1 = 10,
                                   .EndeY1 = 100,
                                   .StartX2 = 10,
                                   .StartY2 = 0,
                                   .EndeX2 = 20,
                                   .EndeY2 = 100,
                                   .StartX3 = 20,
                                   .StartY3 = 0,
                                   .EndeX3 = 30,
                                   .EndeY3 = 100,
                                   .In = a,
                                   .Out1 = a + 5,
                                   .Out2 = a + 6,
                                   .Out3 = a + 7});
    case 6:
        return Schreibe(s, TLModul{.Funktion = 1, .Invers = 0, .In1 = a, .In2 = a + 1, .Out = a});
    case 7:
        return Schreibe(s, TIModul{.Nummer = n, .Invers = 1, .Out = a + 1});
    case 8:
        return Schreibe(s, TOModul{{.Invers = 0, .In1 = a, .In2 = a + 1, .In3 = 0, .Out = a + 2}});
    case 9:
        return Schreibe(s, TUModul{{.Invers = 1, .In1 = a, .In2 = a + 1, .In3 = a + 2, .Out = a + 3}});
    case 10:
        return Schreibe(s, TXModul{.Invers = 0, .In1 = a, .In2 = a + 3, .Out = a + 4});
    case 11:
        return Schreibe(s, TMModul{.Nummer = n, .Invers = 0, .In = a + 4, .Out = a + 5});
    case 12:
        return Schreibe(s, TQModul{.Nummer = n, .Invers = 0, .In = a + 5, .Out = a + 6});
    case 13:
        return Schreibe(s, TSModul{.Kanal = n % 32 + 1, .Invers = 0, .Out = a + 7});
    case 14:
        return Schreibe(s, TYModul{.In1 = a, .In2 = a + 1, .Sel = a + 7, .Out = a + 8});
    case 15:
        return Schreibe(s, THModul{.Nummer = n, .In = a + 8, .Out = a + 9});
    case 16:
        return Schreibe(s, TVModul{.Nummer = kreis * 40, .Skalierung = 1.0, .Offset = 0.0, .Out = a + 9});
    default:
        return Schreibe(s, TAModul{.Nummer = n, .Skalierung = 2.0, .Offset = 1.0, .In = a + 9, .Out = 0});
    }
}

// The largest table the editor writes: 200 loops filling its buffer, each loop due in every
// cycle. Returns the body.
std::vector<std::uint8_t> VolleTabelle(int& eintraege)
{
    std::vector<std::uint8_t> puffer(TabellenGroesse);
    TTabellenSchreiber schreiber(puffer);
    schreiber.SchreibeKopf(TSchaltprogramm{});
    constexpr int Kreise = 200;
    constexpr std::size_t ProKreis = (TabellenGroesse - TabellenKopfGroesse) / Kreise;
    eintraege = 0;
    for (int kreis = 1; kreis <= Kreise; ++kreis) {
        schreiber.BeginneBlock(kreis, 1);
        const std::size_t ende = TabellenKopfGroesse + ProKreis * static_cast<std::size_t>(kreis) - 140;
        for (int i = 0; schreiber.Laenge() < ende && SchreibeEintrag(schreiber, kreis, i); ++i) {
            ++eintraege;
        }
        schreiber.BeendeBlock();
    }
    const auto rumpf = schreiber.Rumpf();
    return std::vector<std::uint8_t>(rumpf.begin(), rumpf.end());
}

void BM_DoExecuteVolleTabelle(benchmark::State& state)
{
    int eintraege = 0;
    const auto body = VolleTabelle(eintraege);
    auto abbild = std::make_unique<TProzessabbild>();
    TUhrWerte uhr;
    uhr.MsTick = 20;
    for (auto _ : state) {
        TModulUmgebung umgebung{*abbild, false, uhr, 0};
        DoExecute(umgebung, body.data(), static_cast<std::int32_t>(body.size()));
        benchmark::DoNotOptimize(abbild->X[1]);
        benchmark::ClobberMemory();
    }
    if (body.size() < 250000) {
        state.SkipWithError("the table is not full-size");
    }
    state.counters["Bytes"] = static_cast<double>(body.size());
    state.counters["Eintraege"] = eintraege;
}
BENCHMARK(BM_DoExecuteVolleTabelle)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
