/*
 * Checks how a module cell's live text and force target are taken from the process image.
 * DebugText formats the signal a cell's letter and record number point at, or the wire of the
 * given loop when one is attached, and KraftZiel picks the analog or digital element a force would
 * write. The fixture owns a fresh process image and project; cells are either placed into loop 3
 * of that project through Setze or built standalone by Zelle. Each test runs a table of cases in a
 * loop and tags every failure with its case.
 */
#include "Prozesswerte.h"

#include "Module.h"
#include "Prozessabbild.h"
#include "TestProjekt.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace qvr;

namespace {

// Loop 3: its wire w is element 200 + w of X and Y.
constexpr int Kreis = 3;
// Element offset of loop 3's wires in X and Y; loop 1 starts at 0, which is what lets a value at
// X[3] belong to another loop than X[Basis + 3].
constexpr int Basis = (Kreis - 1) * WiresProKreis;

// Setze places the cell into the fixture's project at loop Kreis and returns a reference into it,
// so a record written through Param afterwards lands in the project; Text always reads through pa
// for that same loop with the cell's own letter.
struct ProzesswerteTest : ::testing::Test
{
    std::unique_ptr<TProzessabbild> pa = std::make_unique<TProzessabbild>();
    std::unique_ptr<TQVR> qvr = std::make_unique<TQVR>();

    TCell& Setze(int c, int r, char typ) { return test::Setze(*qvr, Kreis, c, r, typ); }
    std::string Text(const TCell& zelle) const { return DebugText(*pa, Kreis, zelle.Typ, zelle); }
};

template <ModulRecord T> void Param(TCell& zelle, const T& modul)
{
    // Writes the module record into the cell's parameter bytes; the concept ModulRecord limits
    // which record types are accepted.
    SchreibeModul(zelle.Param, modul);
}

// Cell `teil` of a module of the letter, its record beginning with `nummer`.
TCell Zelle(char typ, int teil, std::int32_t nummer = 0)
{
    TCell zelle{};
    // Leeren runs after value-initialisation so the cell starts from whatever an emptied cell
    // holds before the fields below are set.
    zelle.Leeren();
    zelle.Typ = typ;
    zelle.Teil = static_cast<std::uint8_t>(teil);
    // The record number goes little-endian into the first four bytes of Param, where the record
    // begins; byte 4 follows it and is used by the digital letters as their Invers flag.
    SchreibeLE<std::int32_t>(zelle.Param, nummer);
    return zelle;
}

} // namespace

TEST_F(ProzesswerteTest, LiveValuesHaveTwoDecimalsAndSixDigitsOrAnExponent)
{
    struct TFall
    {
        double Wert;
        const char* Text;
    };
    // The cases pin the rounding: 12345.678 first keeps six significant digits, 12345.7, and then
    // shows two decimals, "12345.70"; 999999.5 rounds to seven digits and switches to an exponent,
    // "1E06", without trailing zeros; -0.004 rounds to zero and loses its sign; 0.0012345 stays
    // fixed-point, "0.00", rather than taking an exponent.
    const TFall faelle[] = {
        {21.5, "21.50"},           {3.14159, "3.14"},           {12345.678, "12345.70"},
        {1234567.0, "1.23457E06"}, {-1234567.0, "-1.23457E06"}, {0.0, "0.00"},
        {-0.004, "0.00"},          {999999.4, "999999.00"},     {999999.5, "1E06"},
        {1.5e12, "1.5E12"},        {-20.0, "-20.00"},           {0.0012345, "0.00"},
        {-0.125, "-0.13"},         {20.145, "20.15"},           {1234565.0, "1.23457E06"},
    };
    TEModul e{};
    e.Nummer = 5;
    TCell& zelle = Setze(1, 1, 'E');
    Param(zelle, e);
    for (const TFall& f : faelle) {
        // Only the signal changes between cases; the cell keeps reading E[5] through the record
        // written above.
        pa->E[5] = f.Wert;
        EXPECT_EQ(Text(zelle), f.Text) << f.Wert;
    }
}

TEST_F(ProzesswerteTest, EachLetterShowsItsWireOrItsSignal)
{
    struct TFall
    {
        const char* Name;
        char Typ;
        int Teil;                          // the cell of the module that is drawn
        std::function<void(TCell&)> Zelle; // record and wire fields of that cell
        const char* Text;
    };
    // Three builders of the cell's fields: nummer writes only the record number, mitX also
    // attaches analog wire w through XA, and digital sets the Invers byte and attaches digital
    // wire w through YA. Wire 0 means no wire.
    const auto nummer = [](int n) { return [n](TCell& z) { SchreibeLE<std::int32_t>(z.Param, n); }; };
    const auto mitX = [](int n, int w) {
        return [n, w](TCell& z) {
            SchreibeLE<std::int32_t>(z.Param, n);
            z.XA = w;
        };
    };
    const auto digital = [](int n, bool invers, int w) {
        return [n, invers, w](TCell& z) {
            SchreibeLE<std::int32_t>(z.Param, n);
            z.Param[4] = invers ? 1 : 0;
            z.YA = w;
        };
    };
    pa->A[2] = 4.25;
    pa->E[5] = 21.5;
    pa->H[7] = -3.0;
    pa->F[1] = 55.0;
    pa->V[9216] = 1234567.0;
    pa->X[Basis + 3] = 12.5;
    pa->X[3] = 99.0; // the same wire of loop 1 must not be shown
    pa->I[17] = 1;
    pa->M[256] = 0;
    pa->Q[4] = 1;
    pa->S[32] = 1;
    pa->Y[Basis + 6] = 1;
    const TFall faelle[] = {
        {"A unwired shows its signal", 'A', 1, nummer(2), "4.25"},
        {"A wired shows its wire", 'A', 1, mitX(2, 3), "12.50"},
        {"E unwired", 'E', 1, nummer(5), "21.50"},
        {"H unwired", 'H', 1, nummer(7), "-3.00"},
        {"V 9216", 'V', 1, nummer(9216), "1.23457E06"},
        {"F wired still shows its constant", 'F', 1, mitX(1, 3), "55.00"},
        {"B wired", 'B', 1, mitX(0, 3), "12.50"},
        {"B unwired shows nothing", 'B', 1, mitX(0, 0), ""},
        {"R in its lower cell shows nothing", 'R', 2, mitX(0, 0), ""},
        {"I inverted, unwired, input on", 'I', 1, digital(17, true, 0), "0"},
        {"I plain, unwired, input on", 'I', 1, digital(17, false, 0), "1"},
        {"I wired shows its wire without Invers", 'I', 1, digital(17, true, 6), "1"},
        {"M 256 inverted", 'M', 1, digital(256, true, 0), "1"},
        {"Q unwired", 'Q', 1, digital(4, false, 0), "1"},
        {"S channel 32 inverted", 'S', 1, digital(32, true, 0), "0"},
        {"L wired", 'L', 1, digital(0, false, 6), "1"},
        {"L unwired shows nothing", 'L', 1, digital(0, false, 0), ""},
        {"C third output", 'C', 3, mitX(0, 3), "12.50"},
        {"W fourth output", 'W', 4, digital(0, false, 6), "1"},
        {"W input cell shows nothing", 'W', 5, digital(0, false, 0), ""},
        {"J upper cell shows its digital wire", 'J', 2, digital(0, false, 6), "1"},
        {"J third cell shows its analog wire", 'J', 3, mitX(0, 3), "12.50"},
        {"J lower cell without wire", 'J', 4, mitX(0, 0), ""},
    };
    for (const TFall& f : faelle) {
        // The cell is built standalone and never placed into the project, so only its own fields
        // and the process image decide the text.
        TCell zelle = Zelle(f.Typ, f.Teil);
        f.Zelle(zelle);
        EXPECT_EQ(DebugText(*pa, Kreis, f.Typ, zelle), f.Text) << f.Name;
    }
}

// Numbers outside each kind's range, among them 0, negatives and one past the last signal,
// variable or time channel, must give UngueltigText and no force target of either kind.
TEST_F(ProzesswerteTest, NumbersOutOfRangeAreNeitherReadNorForced)
{
    struct TFall
    {
        char Typ;
        std::int32_t Nummer;
    };
    // 0 is what a module placed while attached keeps: it gets no defaults.
    const TFall faelle[] = {{'E', 0}, {'A', 257}, {'H', -1}, {'F', 1000000}, {'V', 9217},
                            {'I', 0}, {'M', 257}, {'Q', -5}, {'S', 33}};
    for (const TFall& f : faelle) {
        const TCell zelle = Zelle(f.Typ, 1, f.Nummer);
        EXPECT_EQ(DebugText(*pa, Kreis, f.Typ, zelle), UngueltigText) << f.Typ << f.Nummer;
        const TKraftziel ziel = KraftZiel(*pa, zelle);
        EXPECT_EQ(ziel.Analog, nullptr) << f.Typ << f.Nummer;
        EXPECT_EQ(ziel.Digital, nullptr) << f.Typ << f.Nummer;
    }
    // A damaged wire number would reach into another loop or beyond the array.
    TCell b = Zelle('B', 1);
    // One past the wires of a loop; with AnzahlRegelkreise as the loop this is the last loop,
    // where the offset would run past the end of the arrays.
    b.XA = WiresProKreis + 1;
    EXPECT_EQ(DebugText(*pa, AnzahlRegelkreise, 'B', b), UngueltigText);
}

TEST_F(ProzesswerteTest, ForcingReachesTheModulesSignalButNotVariables)
{
    struct TFall
    {
        char Typ;
        std::int32_t Nummer;
        // Kept as void* because the analog and digital targets are compared against the same
        // field; the casts below bring both pointers to that type.
        void* Erwartet;
        bool Analog;
    };
    // Analog letters A, E, F and H must give the address of their own element and digital I, M, Q
    // and S theirs; V, R and B give no target of either kind.
    const TFall faelle[] = {
        {'A', 2, &pa->A[2], true},  {'E', 5, &pa->E[5], true},    {'F', 256, &pa->F[256], true},
        {'H', 1, &pa->H[1], true},  {'I', 17, &pa->I[17], false}, {'M', 3, &pa->M[3], false},
        {'Q', 4, &pa->Q[4], false}, {'S', 32, &pa->S[32], false}, {'V', 1, nullptr, true},
        {'R', 1, nullptr, true},    {'B', 1, nullptr, true},
    };
    for (const TFall& f : faelle) {
        TCell zelle = Zelle(f.Typ, 1, f.Nummer);
        zelle.Param[4] = 1; // Invers of the digital letters: not applied to forcing
        const TKraftziel ziel = KraftZiel(*pa, zelle);
        EXPECT_EQ(static_cast<void*>(ziel.Analog), f.Analog ? f.Erwartet : nullptr) << f.Typ;
        EXPECT_EQ(static_cast<void*>(ziel.Digital), f.Analog ? nullptr : f.Erwartet) << f.Typ;
    }
}
