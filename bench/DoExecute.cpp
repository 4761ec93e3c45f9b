// One control cycle over a full-size table: the editor's largest table (262,144 bytes with its
// head) of loop blocks, every loop due: a mix of the stateless modules alone, and a mix of all
// letters in which the stateful ones keep their blocks in the state area.
#include "ModulInfo.h"
#include "Module.h"
#include "Modultabelle.h"
#include "Prozessabbild.h"
#include "Zeitkanaele.h"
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
    // Passes the record's own letter `T::Typ`, so the letter written always matches the record
    // type, and returns the writer's result, which the callers use to end a loop's entries.
    return schreiber.SchreibeEintrag(T::Typ, 0, &record);
}

// One entry of loop `kreis`: wires w + 1 .. w + 99 of the loop, signals spread over the arrays.
bool SchreibeEintrag(TTabellenSchreiber& s, int kreis, int i)
{
    // Each loop owns 100 wire numbers. For loop 3, `w` is 200, and `a` runs from 201 to 290 as `i
    // % 90` cycles. The highest offset used below is `a + 9`, so at most wire 299.
    const std::int32_t w = (kreis - 1) * 100;
    // The number wraps after 256 loops, so loop 257 would get 1 again. For the 200 loops built
    // here, `n` equals `kreis`.
    const std::int32_t n = (kreis - 1) % 256 + 1;
    const std::int32_t a = w + 1 + i % 90;
    // `i % 18` walks through 18 module kinds in turn (cases 0 to 16 and the default), so every run
    // of 18 entries holds one of each stateless kind.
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
        // `n % 32 + 1` keeps the channel in 1..32. For example, n = 32 gives channel 1 and n = 5
        // gives channel 6.
        return Schreibe(s, TSModul{.Kanal = n % 32 + 1, .Invers = 0, .Out = a + 7});
    case 14:
        return Schreibe(s, TYModul{.In1 = a, .In2 = a + 1, .Sel = a + 7, .Out = a + 8});
    case 15:
        return Schreibe(s, THModul{.Nummer = n, .In = a + 8, .Out = a + 9});
    case 16:
        // Numbered by loop rather than by `n`: loop 3 uses 120 and loop 200 uses 8000, so no two
        // loops share a V number.
        return Schreibe(s, TVModul{.Nummer = kreis * 40, .Skalierung = 1.0, .Offset = 0.0, .Out = a + 9});
    default:
        // Reached when `i % 18` is 17. It reads `a + 9`, the wire the H and V entries of the same
        // run write.
        return Schreibe(s, TAModul{.Nummer = n, .Skalierung = 2.0, .Offset = 1.0, .In = a + 9, .Out = 0});
    }
}

// Hands out state blocks one after the other; nothing once the area is full.
class TSpeicherVergabe
{
public:
    // Returns the first unit of the next block and moves the mark past it. With `frei_` at 10 and
    // a type of 4 units, it returns 10 and leaves 14. A block ending exactly at
    // `DatenspeicherEinheiten` still fits because the test is `>`.
    std::int32_t Naechster(char typ)
    {
        const int einheiten = ModulInfo(typ)->ZustandEinheiten();
        if (frei_ + einheiten > DatenspeicherEinheiten) {
            return -1;
        }
        const std::int32_t block = frei_;
        frei_ += einheiten;
        return block;
    }

private:
    // Only grows; a block once handed out is never given back, so the blocks never overlap.
    std::int32_t frei_ = 0;
};

// A stateful entry of loop `kreis` working on the wires of the stateless ones; false when the
// state area is full (a stateless entry then takes its place).
bool SchreibeZustandsEintrag(TTabellenSchreiber& s, TSpeicherVergabe& speicher, int kreis, int i, bool& ok)
{
    const std::int32_t w = (kreis - 1) * 100;
    const std::int32_t a = w + 1 + i % 90;
    // Cycles through the eight stateful letters by `i % 8`; the caller passes `i / 3`, so
    // consecutive stateful entries differ in letter.
    const char typ = "DJNPRTWZ"[i % 8];
    // The block is requested before anything is written. When the area is full, the function
    // returns false with nothing written and `ok` untouched, so the caller writes a stateless
    // entry instead.
    const std::int32_t block = speicher.Naechster(typ);
    if (block < 0) {
        return false;
    }
    switch (typ) {
    case 'D':
        ok = Schreibe(s, TDModul{.Funktion = i % 4,
                                 .Anzahl = 10 + i % 41,
                                 .In = a,
                                 .Out = a + 1,
                                 .Abtastzeit = 1,
                                 .Speicher = block});
        break;
    case 'J':
        ok = Schreibe(s, TJModul{.Funktion = i % 6,
                                 .Laufzeit = 120,
                                 .MaxDiff = 2.0,
                                 .Abtastzeit = 10.0,
                                 .Soll = a,
                                 .Ist = a + 1,
                                 .EinPlus = a + 2,
                                 .EinMinus = a + 3,
                                 .Reset = 0,
                                 .AusPlus = a + 4,
                                 .AusMinus = a + 5,
                                 .Out = a + 2,
                                 .Speicher = block});
        break;
    case 'N':
        ok = Schreibe(s, TNModul{.Punkt1 = 10,
                                 .Punkt2 = 20,
                                 .Punkt3 = 30,
                                 .Punkt4 = 40,
                                 .Hysterese = 2,
                                 .In = a,
                                 .Out1 = a + 1,
                                 .Out2 = a + 2,
                                 .Out3 = a + 3,
                                 .Out4 = a + 4,
                                 .Speicher = block});
        break;
    case 'P':
        ok = Schreibe(s, TPModul{.Invers = 0, .Dauer = 5, .In = a, .Out = a + 1, .Speicher = block});
        break;
    case 'R':
        ok = Schreibe(s, TRModul{.PBand = 50,
                                 .Nachstellzeit = 120,
                                 .Vorhaltezeit = 10,
                                 .Verstaerkung = 1,
                                 .Soll = a,
                                 .Ist = a + 1,
                                 .Reset = a + 2,
                                 .Out = a + 3,
                                 .Speicher = block});
        break;
    case 'T':
        ok = Schreibe(s, TTModul{.Funktion = i % 3,
                                 .Invers = 0,
                                 .Parameter1 = 2,
                                 .Parameter2 = 3,
                                 .In = a,
                                 .Out = a + 1,
                                 .Speicher = block});
        break;
    case 'W':
        ok = Schreibe(s, TWModul{.Kanal = i % 32 + 1,
                                 .HeizfaktorEin = 2,
                                 .HeizfaktorAus = 100,
                                 .Wichtung = 50,
                                 .MinEinzeit = 10,
                                 .MinAuszeit = 5,
                                 .MaxOptZeit = 180,
                                 .AuslegungMin = -12,
                                 .Komfort = 1,
                                 .RaumTemp = a,
                                 .AussenTemp = a + 1,
                                 .RaumSoll = a + 2,
                                 .Freigabe = a + 3,
                                 .Belegt = a + 4,
                                 .AufHeiz = a + 5,
                                 .Out = a + 6,
                                 .Stop = a + 7,
                                 .Speicher = block});
        break;
    default:
        ok = Schreibe(s, TZModul{.Invers = 0,
                                 .Einschaltpunkt = 32605,
                                 .Ausschaltpunkt = 22,
                                 .In = a,
                                 .Out = a + 1,
                                 .Speicher = block});
        break;
    }
    // True means "a stateful entry was attempted". Whether the writer accepted it travels in `ok`,
    // so the caller can tell a full state area (false) from a full table (`ok` false).
    return true;
}

// The largest table the editor writes: 200 loops filling its buffer, each loop due in every
// cycle. With `zustand`, every third entry is a stateful one while the state area has room.
// Returns the body.
std::vector<std::uint8_t> VolleTabelle(int& eintraege, bool zustand)
{
    std::vector<std::uint8_t> puffer(TabellenGroesse);
    TTabellenSchreiber schreiber(puffer);
    schreiber.SchreibeKopf(TSchaltprogramm{});
    constexpr int Kreise = 200;
    // Each of the 200 loops gets an equal share of the body bytes after the head.
    constexpr std::size_t ProKreis = (TabellenGroesse - TabellenKopfGroesse) / Kreise;
    eintraege = 0;
    TSpeicherVergabe speicher;
    for (int kreis = 1; kreis <= Kreise; ++kreis) {
        schreiber.BeginneBlock(kreis, 1);
        // Entries are added only while the writer's length is below this mark, 140 bytes short of
        // the loop's share. So loop k ends at most one entry past it.
        const std::size_t ende = TabellenKopfGroesse + ProKreis * static_cast<std::size_t>(kreis) - 140;
        for (int i = 0; schreiber.Laenge() < ende; ++i) {
            bool ok = true;
            // Short-circuit order matters. Only with `zustand`, and only for every third index, is
            // a stateful entry tried, with index `i / 3` (i = 6 tries 'N'). In every other case,
            // including a full state area, the stateless entry for `i` is written.
            if (!(zustand && i % 3 == 0 && SchreibeZustandsEintrag(schreiber, speicher, kreis, i / 3, ok))) {
                ok = SchreibeEintrag(schreiber, kreis, i);
            }
            // The writer refused the entry: the loop's block is closed early and the refused entry
            // is not counted.
            if (!ok) {
                break;
            }
            ++eintraege;
        }
        schreiber.BeendeBlock();
    }
    // Only the body, without the head, is returned; it is what `DoExecute` runs below.
    const auto rumpf = schreiber.Rumpf();
    return std::vector<std::uint8_t>(rumpf.begin(), rumpf.end());
}

// Counts the entries of a body by letter class.
int Zustandsbehaftete(const std::vector<std::uint8_t>& body)
{
    int n = 0;
    // Every block is accepted by the filter. Each entry adds 1 when it has module info marking it
    // stateful; an entry without info counts as stateless.
    LiesRumpf(
        std::span(body.data(), body.size()), [](const TBlock&) { return true; },
        [&n](const TEintrag& eintrag) {
            n += eintrag.Info != nullptr && eintrag.Info->Zustandsbehaftet() ? 1 : 0;
        });
    return n;
}

void LaufeTabelle(benchmark::State& state, bool zustand)
{
    int eintraege = 0;
    const auto body = VolleTabelle(eintraege, zustand);
    auto abbild = std::make_unique<TProzessabbild>();
    // Every channel on from Monday 06:00 to 18:00, evaluated at Monday 07:00 as the cycle does.
    for (int k = 1; k <= AnzahlKanaele; ++k) {
        abbild->Schaltprogramm.Punkt(k, 1) = TSchaltpunkt{1, {}, 31, 6, 0};
        abbild->Schaltprogramm.Punkt(k, 2) = TSchaltpunkt{0, {}, 31, 18, 0};
    }
    TZeitkanaele kanaele;
    const TUhrZeit zeit{.Wochentag = 1, .Stunde = 7, .Minute = 0, .Sekunde = 0, .Millisekunde = 20};
    // The channels are evaluated once before timing, so the timed loop measures `DoExecute` alone
    // while every channel stays in its 07:00 state.
    kanaele.Process_SKanal(*abbild, zeit);
    TUhrWerte uhr;
    Uhr(uhr, zeit);
    // Every value of `X` starts at 21.0, so every run begins from the same inputs.
    for (double& x : abbild->X) {
        x = 21.0;
    }
    // The first pass sets the states up as after a start.
    TModulUmgebung start{*abbild, true, uhr, 0, &kanaele};
    // The start pass runs with the start flag true and is not timed; the timed passes below run
    // with it false.
    DoExecute(start, body.data(), static_cast<std::int32_t>(body.size()));
    for (auto _ : state) {
        // Each iteration stands for one 20 ms cycle: the millisecond tick moves by 20 and the
        // second counter by one.
        ++uhr.SecondCounter;
        uhr.MsTick += 20;
        TModulUmgebung umgebung{*abbild, false, uhr, 0, &kanaele};
        DoExecute(umgebung, body.data(), static_cast<std::int32_t>(body.size()));
        // Keeps the compiler from dropping the cycle's writes to the image as unused.
        benchmark::DoNotOptimize(abbild->X[1]);
        benchmark::ClobberMemory();
    }
    // Checked after timing, so a table short of about 250,000 body bytes still runs but the result
    // is marked as failed.
    if (body.size() < 250000) {
        state.SkipWithError("the table is not full-size");
    }
    const int mitZustand = Zustandsbehaftete(body);
    // At least a quarter of the entries must be stateful. For example, 3,000 entries need 750 or
    // more.
    if (zustand && mitZustand * 4 < eintraege) {
        state.SkipWithError("too few stateful entries");
    }
    // Set even after a skip, so the sizes of a failed run can still be seen.
    state.counters["Bytes"] = static_cast<double>(body.size());
    state.counters["Eintraege"] = eintraege;
    state.counters["MitZustand"] = mitZustand;
}

void BM_DoExecuteVolleTabelle(benchmark::State& state)
{
    // Only stateless modules.
    LaufeTabelle(state, false);
}
void BM_DoExecuteVolleTabelleMitZustand(benchmark::State& state)
{
    // Every third entry stateful while the state area has room.
    LaufeTabelle(state, true);
}
BENCHMARK(BM_DoExecuteVolleTabelle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DoExecuteVolleTabelleMitZustand)->Unit(benchmark::kMicrosecond);

} // namespace

// Defines `main` directly; unlike the other benchmarks, this one creates no Qt application object.
BENCHMARK_MAIN();
