// Generating the module table of a full project, as "Tabelle erzeugen", every attach and every
// print do: all 200 loops hold modules with every pin connected.
#include "Editor.h"
#include "ModulInfo.h"
#include "Platzierung.h"
#include "Tabellengenerator.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

using namespace qvr;

namespace {

// Places a module at (c, r) of the loop with every wire field of its cells connected. The loops
// are packed tighter than the grid tool allows.
void Setze(TQVR& qvr, int kreis, int c, int r, char typ)
{
    SetzeModul(qvr, kreis, typ, c, r);
    for (int i = 0; i < ModulInfo(typ)->Hoehe; ++i) {
        TCell& z = qvr.Zellen(kreis, c, r + i);
        const std::int32_t wire = 1 + (c * AnzahlZeilen + r + i) % WiresProKreis;
        z.XE = z.XA = z.YE = z.YA = wire;
    }
}

// 200 loops of mixed letters. Either each loop holds as many modules as its share of the table
// buffer takes, in every other column, so that the table fills the buffer; the letters with the
// largest state blocks are left out so that it is a table the runtime runs. Or every cell of
// every loop holds a module.
std::unique_ptr<TEditor> VollesProjekt(bool jedeZelle)
{
    auto ed = std::make_unique<TEditor>(std::filesystem::temp_directory_path().string() + "/");
    ed->LeereProjekt();
    const char mischung[] = "EFHAGRBKIQMLOUXZTPSVCNY";
    const int jeKreis = static_cast<int>((TabellenGroesse - TabellenKopfGroesse) / AnzahlRegelkreise) - 12;
    std::size_t k = 0;
    for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
        int bytes = 0;
        for (int c = 0; c < AnzahlSpalten; c += jedeZelle ? 1 : 2) {
            for (int r = 0; r < AnzahlZeilen;) {
                const char typ = mischung[k % (sizeof mischung - 1)];
                const TModulInfo& info = *ModulInfo(typ);
                if (r + info.Hoehe > AnzahlZeilen || (!jedeZelle && bytes + info.Eintrag > jeKreis)) {
                    break;
                }
                Setze(ed->QVR, kreis, c, r, typ);
                bytes += info.Eintrag;
                r += info.Hoehe;
                ++k;
            }
        }
    }
    return ed;
}

// The table that fills the buffer: the case of a real project at its largest.
void ErzeugeVolleTabelle(benchmark::State& state)
{
    const auto ed = VollesProjekt(false);
    if (ErzeugeModulTabelle(*ed) != TTabellenStatus::Ok) {
        state.SkipWithError("the project's table is not one to save");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ErzeugeModulTabelle(*ed));
    }
    state.counters["Bytes"] = static_cast<double>(ed->Generator.Tabelle().size());
}
BENCHMARK(ErzeugeVolleTabelle)->Unit(benchmark::kMillisecond);

// Every cell of every loop holds a module: far more than the buffer takes, so the walk goes on
// behind the full buffer and patches every pin of the 45,000 cells.
void ErzeugeUeberfuellteTabelle(benchmark::State& state)
{
    const auto ed = VollesProjekt(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ErzeugeModulTabelle(*ed));
    }
}
BENCHMARK(ErzeugeUeberfuellteTabelle)->Unit(benchmark::kMillisecond);

// The check "Tabelle erzeugen" runs before it generates.
void DoppelteAusgaenge(benchmark::State& state)
{
    const auto ed = VollesProjekt(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DoppelAusgaengePruefen(*ed));
    }
}
BENCHMARK(DoppelteAusgaenge)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
