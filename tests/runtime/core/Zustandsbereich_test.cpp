// Every stateful module keeps to its state block and to the wire arrays: a block that would
// run past the state area, or a pin beyond the wires, leaves the whole process image as it was.
#include "ModulInfo.h"
#include "Module.h"
#include "Zustaende.h"
#include "execute.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qvr;
using namespace qvr::rt;

namespace {

// One case: a name for the failure message, the handler under test, and the raw bytes of its
// record.
struct TFall
{
    std::string name;
    TModulHandler handler;
    std::vector<std::uint8_t> payload;
};

// The record's bytes are copied into a byte vector, so cases built from different record types fit
// in one vector. The handler gets a pointer to these bytes, just as it would to an entry in a
// loaded table.
template <ModulRecord T> TFall Fall(std::string name, TModulHandler handler, const T& record)
{
    std::vector<std::uint8_t> payload(sizeof(T));
    std::memcpy(payload.data(), &record, sizeof(T));
    return {std::move(name), handler, std::move(payload)};
}

// One record per stateful letter that changes its outputs and its state on a first pass over
// the image below, with its block at unit `s`.
std::vector<TFall> Module(std::int32_t (*speicher)(char typ))
{
    // The speicher callback picks the state block start for each letter. The tests move it to the
    // edge of the state area, or past it, while every pin stays valid.
    return {
        Fall("D", DoDModul,
             TDModul{
                 .Funktion = 2, .Anzahl = 5, .In = 1, .Out = 2, .Abtastzeit = 10, .Speicher = speicher('D')}),
        Fall("J", DoJModul,
             TJModul{.Funktion = 1,
                     .Laufzeit = 100,
                     .MaxDiff = 1,
                     .Abtastzeit = 5,
                     .Soll = 1,
                     .Ist = 2,
                     .AusPlus = 2,
                     .AusMinus = 3,
                     .Out = 3,
                     .Speicher = speicher('J')}),
        Fall("N", DoNModul,
             TNModul{.Punkt1 = 1, .Hysterese = 0.5, .In = 1, .Out1 = 2, .Speicher = speicher('N')}),
        Fall("P", DoPModul, TPModul{.Invers = 0, .Dauer = 5, .In = 1, .Out = 2, .Speicher = speicher('P')}),
        Fall("R", DoRModul,
             TRModul{.PBand = 100,
                     .Nachstellzeit = 10,
                     .Verstaerkung = 1,
                     .Soll = 1,
                     .Ist = 2,
                     .Out = 3,
                     .Speicher = speicher('R')}),
        Fall("T", DoTModul,
             TTModul{.Funktion = 0,
                     .Invers = 0,
                     .Parameter1 = 2,
                     .Parameter2 = 3,
                     .In = 1,
                     .Out = 2,
                     .Speicher = speicher('T')}),
        Fall("W", DoWModul,
             TWModul{.Kanal = 1,
                     .HeizfaktorEin = 2,
                     .HeizfaktorAus = 3,
                     .RaumTemp = 1,
                     .RaumSoll = 2,
                     .Belegt = 2,
                     .Speicher = speicher('W')}),
        Fall("Z", DoZModul,
             TZModul{.Invers = 1,
                     .Einschaltpunkt = 20,
                     .Ausschaltpunkt = 22,
                     .In = 1,
                     .Out = 2,
                     .Speicher = speicher('Z')}),
    };
}

int Einheiten(char typ)
{
    // Block sizes are counted in units. The layout test below equates them with the state struct
    // size divided by 4.
    return ModulInfo(typ)->ZustandEinheiten();
}

// Runs the case on a first pass; true when it changed any byte of the image.
bool Aendert(const TFall& fall)
{
    auto abbild = std::make_unique<TProzessabbild>();
    // Non-zero inputs on X[1] and Y[1] make each module change its outputs on this first pass.
    abbild->X[1] = 3.0;
    abbild->Y[1] = 1;
    // The state area is filled with 0x11, so a block that gets written or reset stands out against
    // the snapshot.
    std::memset(abbild->Datenspeicher, 0x11, sizeof(abbild->Datenspeicher));
    // A full copy taken before the call. Comparing against it covers every byte of the image, not
    // just the module's own outputs.
    const auto vorher = std::make_unique<TProzessabbild>(*abbild);
    TUhrWerte uhr;
    uhr.SecondCounter = 1000;
    uhr.MsTick = 5000;
    // The handler runs with the first-pass flag set.
    TModulUmgebung u{*abbild, true, uhr, 20};
    fall.handler(u, fall.payload.data());
    return std::memcmp(abbild.get(), vorher.get(), sizeof(TProzessabbild)) != 0;
}

} // namespace

TEST(Zustandsbereich, BlockLayoutsHaveTheSizesOfTheModuleTable)
{
    // Each letter's unit count in the module table must equal its state struct in 4-byte units.
    // Otherwise the edge offsets below would not land on the true edge.
    EXPECT_EQ(Einheiten('D'), static_cast<int>(sizeof(TDZustand) / 4));
    EXPECT_EQ(Einheiten('J'), static_cast<int>(sizeof(TJZustand) / 4));
    EXPECT_EQ(Einheiten('N'), static_cast<int>(sizeof(TNZustand) / 4));
    EXPECT_EQ(Einheiten('P'), static_cast<int>(sizeof(TPZustand) / 4));
    EXPECT_EQ(Einheiten('R'), static_cast<int>(sizeof(TRZustand) / 4));
    EXPECT_EQ(Einheiten('T'), static_cast<int>(sizeof(TTZustand) / 4));
    EXPECT_EQ(Einheiten('W'), static_cast<int>(sizeof(TWZustand) / 4));
    EXPECT_EQ(Einheiten('Z'), static_cast<int>(sizeof(TZZustand) / 4));
}

TEST(Zustandsbereich, ABlockEndingAtTheLastUnitIsUsed)
{
    // The start DatenspeicherEinheiten minus the block size puts the block's last unit on the
    // area's last unit. With an area of 1000 units and a 6-unit block, it covers units 994 to 999.
    // Each module must still do its work there.
    for (const auto& fall : Module([](char typ) { return DatenspeicherEinheiten - Einheiten(typ); })) {
        EXPECT_TRUE(Aendert(fall)) << fall.name;
    }
}

TEST(Zustandsbereich, ABlockOutsideTheAreaLeavesTheImageAlone)
{
    // One unit later, the block would run one unit past the end, and a start of -1 lies before the
    // area. In both cases the handler must leave every byte untouched, its outputs included.
    for (const auto& fall : Module([](char typ) { return DatenspeicherEinheiten - Einheiten(typ) + 1; })) {
        EXPECT_FALSE(Aendert(fall)) << fall.name << " one unit past the end";
    }
    for (const auto& fall : Module([](char) { return -1; })) {
        EXPECT_FALSE(Aendert(fall)) << fall.name << " below unit 0";
    }
}

TEST(Zustandsbereich, APinBeyondTheWiresLeavesTheImageAlone)
{
    // Each case has exactly one pin that points outside the wires: one past the wire count, or a
    // negative pin for J's set value and T's input. Speicher is left at 0, so the state block is
    // valid and only the pin can be the reason the image stays unchanged.
    constexpr std::int32_t Jenseits = AnzahlWires + 1;
    const std::vector<TFall> faelle = {
        Fall("D input", DoDModul,
             TDModul{.Funktion = 2, .Anzahl = 5, .In = Jenseits, .Out = 2, .Abtastzeit = 10}),
        Fall("J drive output", DoJModul,
             TJModul{.Funktion = 0, .Laufzeit = 10, .Soll = 1, .Ist = 2, .AusPlus = 2, .AusMinus = Jenseits}),
        Fall("J set value", DoJModul,
             TJModul{.Funktion = 1, .Laufzeit = 10, .Soll = -1, .Ist = 2, .AusPlus = 2, .AusMinus = 3}),
        Fall("N input", DoNModul, TNModul{.Punkt1 = 1, .In = Jenseits, .Out1 = 2}),
        Fall("R output", DoRModul,
             TRModul{.PBand = 100, .Verstaerkung = 1, .Soll = 1, .Ist = 2, .Out = Jenseits}),
        Fall("T input", DoTModul, TTModul{.Funktion = 1, .Parameter1 = 2, .In = -5, .Out = 2}),
        Fall("W output", DoWModul, TWModul{.Kanal = 1, .HeizfaktorEin = 2, .RaumTemp = 1, .Stop = Jenseits}),
        Fall("W room temperature", DoWModul, TWModul{.Kanal = 1, .HeizfaktorEin = 2, .RaumTemp = Jenseits}),
        Fall("Z input", DoZModul,
             TZModul{.Invers = 1, .Einschaltpunkt = 20, .Ausschaltpunkt = 22, .In = Jenseits, .Out = 2}),
    };
    for (const auto& fall : faelle) {
        EXPECT_FALSE(Aendert(fall)) << fall.name;
    }
}
