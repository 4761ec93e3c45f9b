// ZeichneAlles of a full loop on the main window (offscreen), with the pictures and tiles of
// the build's program folder: once for a densely wired loop as the router lays it, once with
// every step of the redraw at its most (a module, an error frame and a three-line label in
// every cell, a tile in every routing cell, the whole grid marked), and once for the densely
// wired loop in debug mode with the live value of every module drawn.
#include "FensterMain.h"
#include "Form1.h"
#include "Module.h"
#include "Prozessabbild.h"
#include "Prozesswerte.h"
#include "SkriptDialoge.h"
#include "VollerKreis.h"
#include "WireNetze.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace qvr;
using namespace qvr::bench;

namespace {

struct TFenster
{
    TSkriptDialoge Dialoge;
    TEditor Ed{QVR_BIN_DIR "/"};
    TForm1 Form{Ed, Dialoge};
};

int ZaehleKacheln(const TEditor& ed)
{
    int n = 0;
    for (const auto& spalte : ed.RoutingGrid) {
        for (const TRoutingCell& zelle : spalte) {
            n += zelle.Zustand == TZustand::Wire ? 1 : 0;
        }
    }
    return n;
}

void Miss(benchmark::State& state, TFenster& f)
{
    f.Form.ZeichneAlles(); // loads every picture once
    for (auto _ : state) {
        f.Form.ZeichneAlles();
    }
    if (!f.Dialoge.Protokoll.empty()) {
        state.SkipWithError(f.Dialoge.Protokoll.front().toStdString().c_str());
    }
    state.counters["tiles"] = ZaehleKacheln(f.Ed);
}

void BM_ZeichneAlles_VerdrahteterKreis(benchmark::State& state)
{
    auto f = std::make_unique<TFenster>();
    f->Ed.AktRKreis = Kreis;
    BaueVollenKreis(f->Ed);
    BildeBelegung(f->Ed);
    BildeWireArray(f->Ed);
    Miss(state, *f);
}
BENCHMARK(BM_ZeichneAlles_VerdrahteterKreis)->Unit(benchmark::kMillisecond);

void BM_ZeichneAlles_JedeZelle(benchmark::State& state)
{
    auto f = std::make_unique<TFenster>();
    TEditor& ed = f->Ed;
    ed.AktRKreis = Kreis;
    for (int c = 0; c < AnzahlSpalten; ++c) {
        for (int r = 0; r < AnzahlZeilen; ++r) {
            // F writes two texts, an inverted I takes the other picture.
            const bool fModul = (c + r) % 2 == 0;
            Setze(ed, c, r, fModul ? 'F' : 'I');
            TCell& zelle = ed.QVR.Zellen(Kreis, c, r);
            zelle.Fehler = -10;
            if (fModul) {
                TFModul modul{};
                modul.Nummer = 100 + r;
                modul.Wert = 12.5 * c;
                SchreibeModul(zelle.Param, modul);
            } else {
                TIModul modul{};
                modul.Nummer = 200 + c;
                modul.Invers = 1;
                SchreibeModul(zelle.Param, modul);
            }
            ed.Texte.push_back(KodiereZellText({{"Zeile 1", "Zeile 2", "Zeile 3"}}, {Kreis, c, r}));
        }
    }
    // Every kind of tile, analog and digital, in every routing cell.
    const std::uint8_t seiten[][4] = {{1, 1, 0, 0}, {0, 0, 1, 1}, {1, 0, 0, 1}, {1, 1, 2, 2},
                                      {1, 1, 1, 1}, {1, 2, 1, 2}, {1, 2, 2, 1}, {0, 1, 1, 1}};
    for (int x = 0; x < RoutingGroesse; ++x) {
        for (int y = 0; y < RoutingGroesse; ++y) {
            const auto& s = seiten[(x + y) % 8];
            const std::uint8_t digital = (x / 5) % 2 == 0 ? 0 : DigitalNetzBasis;
            const auto id = [digital](std::uint8_t netz) {
                return static_cast<std::uint8_t>(netz == 0 ? 0 : netz + digital);
            };
            ed.RoutingGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = {
                TZustand::Wire, id(s[0]), id(s[1]), id(s[2]), id(s[3])};
        }
    }
    // The whole grid chosen with the area tool, its question not yet answered.
    ed.Bereichswahl.Klick(0, 0);
    ed.Bereichswahl.Klick(AnzahlSpalten - 1, AnzahlZeilen - 1);
    Miss(state, *f);
}
BENCHMARK(BM_ZeichneAlles_JedeZelle)->Unit(benchmark::kMillisecond);

void BM_ZeichneAlles_Livewerte(benchmark::State& state)
{
    auto f = std::make_unique<TFenster>();
    TEditor& ed = f->Ed;
    ed.AktRKreis = Kreis;
    BaueVollenKreis(ed);
    BildeBelegung(ed);
    BildeWireArray(ed);
    // Every signal module gets a signal in range, so that every cell with a module shows a
    // value, and every value is a long text.
    for (int c = 0; c < AnzahlSpalten; ++c) {
        for (int r = 0; r < AnzahlZeilen; ++r) {
            TCell& zelle = ed.QVR.Zellen(Kreis, c, r);
            if (!zelle.IstLeer()) {
                SchreibeLE<std::int32_t>(zelle.Param, 1 + r);
            }
        }
    }
    auto abbild = std::make_unique<TProzessabbild>();
    for (double& x : abbild->X) {
        x = -12345.678;
    }
    for (int n = 1; n <= AnzahlSignale; ++n) {
        abbild->E[n] = abbild->A[n] = abbild->H[n] = 1234567.0 * n;
        abbild->I[n] = abbild->M[n] = abbild->Q[n] = 1;
    }
    ed.Prozessabbild = abbild.get();
    ed.DebugModus = true;
    Miss(state, *f);
    int werte = 0;
    for (int c = 0; c < AnzahlSpalten; ++c) {
        for (int r = 0; r < AnzahlZeilen; ++r) {
            const TCell& zelle = ed.QVR.Zellen(Kreis, c, r);
            werte += !zelle.IstLeer() && !DebugText(*abbild, Kreis, zelle.Typ, zelle).empty() ? 1 : 0;
        }
    }
    state.counters["values"] = werte;
}
BENCHMARK(BM_ZeichneAlles_Livewerte)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return qvr::bench::FensterBenchmarks(argc, argv);
}
