// The cross-reference list of a full project: the fully wired loop in all 200 loops, its signal
// modules spread over the numbers of their kinds; once more with a signal module in every cell.
#include "Querverweis.h"

#include "Datei.h"
#include "ModulInfo.h"
#include "VollerKreis.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace qvr;
using namespace qvr::bench;

namespace {

void Nummeriere(TEditor& ed)
{
    // A fixed seed gives every run the same numbers.
    std::mt19937 zufall(114);
    for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
        for (int c = 0; c < AnzahlSpalten; ++c) {
            for (int r = 0; r < AnzahlZeilen; ++r) {
                TCell& zelle = ed.QVR.Zellen(kreis, c, r);
                // Only signal modules are numbered, V modules from 1..AnzahlVariablen and the
                // other kinds from 1..AnzahlSignale.
                if (IstSignalModul(zelle.Typ)) {
                    const int anzahl = zelle.Typ == 'V' ? AnzahlVariablen : AnzahlSignale;
                    // The number goes into Param as a little-endian 32-bit integer.
                    SchreibeLE<std::int32_t>(zelle.Param,
                                             std::uniform_int_distribution<std::int32_t>(1, anzahl)(zufall));
                }
            }
        }
    }
}

void Miss(benchmark::State& state, const TEditor& ed)
{
    std::size_t zeilen = 0;
    for (auto _ : state) {
        // The list is rebuilt on every iteration; the counter keeps the size from the last one.
        const auto liste = Querverweisliste(ed);
        zeilen = liste.size();
        benchmark::DoNotOptimize(liste.data());
    }
    state.counters["lines"] = static_cast<double>(zeilen);
}

void BM_Querverweisliste_VolleKreise(benchmark::State& state)
{
    auto ed = std::make_unique<TEditor>("/");
    ed->LeereProjekt();
    BaueVollenKreis(*ed);
    // Copying comes before numbering, so each loop draws its own numbers instead of repeating loop
    // 1's.
    KopiereInAlleKreise(*ed, AnzahlRegelkreise);
    Nummeriere(*ed);
    Miss(state, *ed);
}
BENCHMARK(BM_Querverweisliste_VolleKreise)->Unit(benchmark::kMillisecond);

void BM_Querverweisliste_JedeZelle(benchmark::State& state)
{
    auto ed = std::make_unique<TEditor>("/");
    ed->LeereProjekt();
    const char arten[] = "EAIQMHVF";
    for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
        for (int c = 0; c < AnzahlSpalten; ++c) {
            for (int r = 0; r < AnzahlZeilen; ++r) {
                TCell& zelle = ed->QVR.Zellen(kreis, c, r);
                // The kind shifts by one with each step in loop, column or row: loop 1, cell (0,
                // 0) takes index 1, 'A'.
                zelle.Typ = arten[(kreis + c + r) % 8];
                // Every cell holds a whole one-cell module.
                zelle.Hoehe = 1;
                zelle.Teil = 1;
            }
        }
    }
    Nummeriere(*ed);
    Miss(state, *ed);
}
BENCHMARK(BM_Querverweisliste_JedeZelle)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
