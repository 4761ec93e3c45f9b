// The module blocks of the loop pages of a full project on a recording canvas: a variable in
// every cell that may hold one, 210 per loop in all 200 loops, each naming its signal from the
// signal file, with the pin lines. What it costs beyond the canvas is reading the names.
#include "Kreisseite.h"

#include "Datei.h"
#include "Druckprotokoll.h"
#include "Druckrahmen.h"
#include "Editor.h"
#include "Module.h"
#include "TempOrdner.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace qvr;

namespace {

void BM_Modulbloecke_VollesProjekt(benchmark::State& state)
{
    TTempOrdner ordner;
    std::vector<std::string> namen;
    for (int n = 1; n <= AnzahlSignale; ++n) {
        namen.push_back("Sollwert Raum " + std::to_string(n));
    }
    SchreibeZeilen(ordner / "VSignale.txt", namen);

    auto ed = std::make_unique<TEditor>(ordner.Pfad());
    ed->LeereProjekt();
    for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
        for (int c = 0; c < AnzahlSpalten - 1; ++c) {
            for (int r = 0; r < AnzahlZeilen; ++r) {
                TCell& zelle = ed->QVR.Zellen(kreis, c, r);
                zelle.Typ = 'V';
                zelle.Hoehe = 1;
                zelle.Teil = 1;
                ModulSicht<TVModul>(zelle.Param).Nummer = 1 + (kreis * 7 + c * 15 + r) % AnzahlSignale;
            }
        }
    }

    std::size_t texte = 0;
    for (auto _ : state) {
        test::TDruckjob job(4961, 7016);
        for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
            DruckeModulbloecke(job.rahmen, *ed, kreis, true);
        }
        texte = job.flaeche.Texte.size();
        benchmark::DoNotOptimize(job.flaeche.Texte.data());
    }
    state.counters["texts"] = static_cast<double>(texte);
}
BENCHMARK(BM_Modulbloecke_VollesProjekt)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
