/*
 * Tests how the loop pages print modules. ModulBlock turns one head cell into lines built from its
 * record and from signal and function lists that TDruckListen reads from the program folder.
 * DruckeZeilen places those lines on a page, and DruckeModulbloecke prints every block of a loop.
 * PrintRKreis prints whole loops through a TKreisAnzeige, which rebuilds each loop so its picture
 * can be drawn, then makes the earlier loop current again. The fixtures write the list files in
 * code page 1252 and compare the printed text after converting it to UTF-8.
 */
#include "Kreisseite.h"

#include "Cp1252.h"
#include "Datei.h"
#include "Druckprotokoll.h"
#include "Druckrahmen.h"
#include "Editor.h"
#include "Fehler.h"
#include "Module.h"
#include "Projekt.h"
#include "TempOrdner.h"
#include "TestProjekt.h"
#include "typen.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace qvr;

namespace qvr {
// Failures show a line as the page would print it.
void PrintTo(const TDruckZeile& z, std::ostream* os)
{
    *os << (z.Darunter ? "^" : "") << '"' << z.Text << '"';
    // A line with a second segment prints both segments, joined by an arrow.
    if (z.Zweiter) {
        *os << " -> \"" << *z.Zweiter << '"';
    }
}
} // namespace qvr

namespace {

// Lines as the tests write them, in UTF-8.
TDruckZeile Z(const std::string& text)
{
    // Members that are not named keep their defaults, so this line has no second segment and is
    // not aligned under the line above.
    return {.Text = text};
}
TDruckZeile Z(const std::string& text, const std::string& zweiter)
{
    // The second segment is printed on the same line, directly after the first.
    return {.Text = text, .Zweiter = zweiter};
}
TDruckZeile Unter(const std::string& text)
{
    return {.Text = text, .Darunter = true};
}

// ModulBlock returns its text in code page 1252. Both segments are converted so that the expected
// lines can be written in UTF-8.
std::vector<TDruckZeile> NachUtf8(std::vector<TDruckZeile> zeilen)
{
    for (TDruckZeile& z : zeilen) {
        z.Text = Cp1252NachUtf8(z.Text);
        if (z.Zweiter) {
            z.Zweiter = Cp1252NachUtf8(*z.Zweiter);
        }
    }
    return zeilen;
}

// A program folder with small signal files and function lists, written in code page 1252.
class KreisseiteTest : public ::testing::Test
{
protected:
    // The line counts matter to the error tests. ESignale.txt has three lines, QSignale.txt three
    // and TItems.txt two.
    KreisseiteTest()
    {
        Schreibe("ASignale.txt", {"Pumpe Kessel", "Ventil Heizkreis Süd"});
        Schreibe("ESignale.txt", {"Vorlauf", "Rücklauf", "Außentemperatur"});
        Schreibe("ISignale.txt", {"Störung Brenner"});
        Schreibe("QSignale.txt", {"Pumpe 1", "Pumpe 2", "Brenner Stufe 1"});
        Schreibe("VSignale.txt", {"Sollwert Raum HK1", "Sollwert Raum HK2"});
        Schreibe("BItems.txt", {"Addition", "Subtraktion", "Multiplikation"});
        Schreibe("DItems.txt", {"Mittelwert", "Minimum", "Maximum"});
        Schreibe("JItems.txt", {"Klappe", "Zähler aufwärts"});
        Schreibe("LItems.txt", {"größer", "kleiner"});
        Schreibe("TItems.txt", {"Taktgeber", "Einschaltverzögerung"});
    }

    void Schreibe(const std::string& name, const std::vector<std::string>& zeilen)
    {
        std::vector<std::string> cp;
        for (const auto& z : zeilen) {
            cp.push_back(Utf8NachCp1252(z));
        }
        SchreibeZeilen(ordner / name, cp);
    }

    // The block is built from the fixture's lists and converted to UTF-8 so it can be compared
    // with the cases.
    std::vector<TDruckZeile> Block(const TCell& kopf, int spalte, int zeile, bool pins)
    {
        return NachUtf8(ModulBlock(kopf, spalte, zeile, pins, listen));
    }

    TTempOrdner ordner;
    // The lists are read from the folder while printing: a file rewritten or removed between two
    // calls affects the next block.
    TDruckListen listen{ordner.Pfad()};
};

TCell Kopf(char typ, const std::string& beschreibung = {})
{
    TCell zelle{};
    zelle.Leeren();
    zelle.Typ = typ;
    zelle.Hoehe = 1;
    zelle.Teil = 1;
    zelle.Beschreibung.Setze(Utf8NachCp1252(beschreibung));
    return zelle;
}

template <class T> T& Rec(TCell& zelle)
{
    // The record is a view onto the cell's Param bytes, so writes through it change the cell
    // itself.
    return ModulSicht<T>(zelle.Param);
}

// One module per letter: its record, where it stands, and its whole block with the pin lines;
// the last `pinZeilen` lines are the pin lines.
struct TFall
{
    char typ;
    int spalte;
    // spalte and zeile only appear as "x:" and "y:" in the first line of the block.
    int zeile;
    std::function<void(TCell&)> fuelle;
    std::vector<TDruckZeile> block;
    std::size_t pinZeilen;
};

const std::vector<TFall>& Faelle()
{
    // The cases are built once on first use. Signal numbers pick the file line counting from 1,
    // and function codes pick it counting from 0. For example, A's Nummer 2 gives the second line
    // of ASignale.txt and B's Funktion 2 gives the third line of BItems.txt.
    static const std::vector<TFall> faelle = {
        {'A',
         14,
         0,
         [](TCell& c) {
             auto& r = Rec<TAModul>(c);
             // Scale and offset are printed with three decimals, and the pin line pairs In with
             // Out as a second segment.
             r.Nummer = 2, r.Skalierung = 1.5, r.Offset = -0.25, r.In = 101, r.Out = 102;
         },
         {Z("Modul: A - Ausgang Ventil Heizkreis Süd  x: 14  y: 0"), Z("Ventil HK Süd"),
          Z("Skalierfaktor: 1.500 Offset: -0.250"), Z("In X101", " --- Out X102")},
         1},
        {'B',
         1,
         5,
         [](TCell& c) {
             auto& r = Rec<TBModul>(c);
             // 0.001 still shows at three decimals. Its pin lines pair In1 with Out and leave In2
             // alone on the next line.
             r.Funktion = 2, r.Skalierung = 0.001, r.In1 = 7, r.In2 = 8, r.Out = 9;
         },
         {Z("Modul: B - Berechnung  x: 1  y: 5"), Z("Ventil HK Süd"), Z("Funktion: ", " Multiplikation"),
          Z("Skalierfaktor: 0.001"), Z("In1 X7", " --- Out X9"), Z("In2 X8")},
         2},
        {'C',
         3,
         8,
         [](TCell& c) {
             auto& r = Rec<TCModul>(c);
             // Every point is printed with two decimals. Out2 and Out3 are Darunter lines under
             // Out1.
             r.StartX1 = -20, r.StartY1 = 0, r.EndeX1 = 0, r.EndeY1 = 100;
             r.StartX2 = 0, r.StartY2 = 100, r.EndeX2 = 1234.5678, r.EndeY2 = 0.005;
             r.StartX3 = 1.005, r.StartY3 = -1.5, r.EndeX3 = 99.999, r.EndeY3 = 100;
             r.In = 5, r.Out1 = 6, r.Out2 = 7, r.Out3 = 8;
         },
         {Z("Modul: C - Cascade   x: 3  y: 8"), Z("Ventil HK Süd"),
          Z("Sequenz 1  Start  x: -20.00 y: 0.00  Ende  x: 0.00 y: 100.00"),
          // Six significant digits at most: behind them the decimals print as 0. A half-way
          // decimal rounds away from zero, also where its double lies just below (1.005).
          Z("Sequenz 2  Start  x: 0.00 y: 100.00  Ende  x: 1234.57 y: 0.01"),
          Z("Sequenz 3  Start  x: 1.01 y: -1.50  Ende  x: 100.00 y: 100.00"), Z("In X5", " --- Out1 X6"),
          Unter(" --- Out2 X7"), Unter(" --- Out3 X8")},
         3},
        {'D',
         2,
         2,
         [](TCell& c) {
             auto& r = Rec<TDModul>(c);
             // The unsigned sampling time is printed in full, with "sec" following it without a
             // space.
             r.Funktion = 1, r.Anzahl = 12, r.Abtastzeit = 4000000000u, r.In = 1, r.Out = 2;
         },
         {Z("Modul: D - Durchschnitt   x: 2  y: 2"), Z("Ventil HK Süd"),
          Z("Funktion: ", " Minimum  über 12 Werte"), Z("Abtastzeit: 4000000000sec"),
          Z("In X1", " --- Out X2")},
         1},
        {'E',
         0,
         14,
         [](TCell& c) {
             auto& r = Rec<TEModul>(c);
             // E has no input, so its pin line starts with three blanks before the output.
             r.Nummer = 3, r.Skalierung = 0.1, r.Offset = -50, r.Out = 301;
         },
         {Z("Modul: E - Eingang Außentemperatur  x: 0  y: 14"), Z("Ventil HK Süd"),
          Z("Skalierfaktor: 0.100 Offset: -50.000"), Z("   --- Out X301")},
         1},
        {'F',
         0,
         1,
         [](TCell& c) {
             auto& r = Rec<TFModul>(c);
             // F is named by its number, not by a file line, and its value has three decimals.
             r.Nummer = 17, r.Wert = 21.5, r.Out = 4;
         },
         {Z("Modul: F - Festwert 17  x: 0  y: 1"), Z("Ventil HK Süd"), Z("Wert: 21.500"), Z("   --- Out X4")},
         1},
        {'G',
         4,
         4,
         [](TCell& c) {
             auto& r = Rec<TGModul>(c);
             // An H reference prints as the plain number; a large one in exponent notation.
             r.Untergrenze = 32601, r.Obergrenze = 12345678, r.In = 11, r.Out = 12;
         },
         {Z("Modul: G - Grenzwert   x: 4  y: 4"), Z("Ventil HK Süd"),
          Z("Untergrenze: 32601.00  Obergrenze: 1.23457E7"), Z("In X11", " --- Out X12")},
         1},
        {'H',
         5,
         0,
         [](TCell& c) {
             auto& r = Rec<THModul>(c);
             // Pin 0 is printed as X0 like any other number.
             r.Nummer = 200, r.In = 0, r.Out = 13;
         },
         {Z("Modul: H - Hilfssignal analog 200  x: 5  y: 0"), Z("Ventil HK Süd"), Z("In X0", " --- Out X13")},
         1},
        {'I',
         0,
         3,
         [](TCell& c) {
             auto& r = Rec<TIModul>(c);
             // Invers does not appear in the block. Digital pins print with Y, analog pins with X.
             r.Nummer = 1, r.Invers = 1, r.Out = 10001;
         },
         {Z("Modul: I - Digitaleingang Störung Brenner  x: 0  y: 3"), Z("Ventil HK Süd"),
          Z("   --- Out Y10001")},
         1},
        {'J',
         6,
         10,
         [](TCell& c) {
             auto& r = Rec<TJModul>(c);
             // MaxDiff and Abtastzeit print as "Dauer Auf" and "Dauer Zu" with two decimals, and a
             // negative value keeps its sign. Five pin lines: the outputs are second segments of
             // the first three.
             r.Funktion = 1, r.Laufzeit = 120, r.MaxDiff = 10, r.Abtastzeit = -10;
             r.Soll = 1, r.Ist = 2, r.EinPlus = 3, r.EinMinus = 4, r.Reset = 5, r.AusPlus = 6, r.AusMinus = 7,
             r.Out = 8;
         },
         {Z("Modul: J - Klappe/Zähler   x: 6  y: 10"), Z("Ventil HK Süd"),
          Z("Funktion: ", " Zähler aufwärts"), Z("Laufzeit [s]: 120"), Z("Dauer Auf: 10.00 Dauer Zu: -10.00"),
          Z("Soll X1", "Aus+ Y6"), Z("Ist  X2", "Aus- Y7"), Z("Ein+ Y3", "Out  X8"), Z("Ein- Y4"),
          Z("Reset Y5")},
         5},
        {'K',
         7,
         7,
         [](TCell& c) {
             auto& r = Rec<TKModul>(c);
             // The five points print two to a line, so the fifth stands alone.
             r.X1 = -20, r.Y1 = 70, r.X2 = -10, r.Y2 = 60, r.X3 = 0, r.Y3 = 50, r.X4 = 10, r.Y4 = 40;
             r.X5 = 20, r.Y5 = 30, r.In = 14, r.Out = 15;
         },
         {Z("Modul: K - Kennlinie   x: 7  y: 7"), Z("Ventil HK Süd"),
          Z("Punkt 1  x: -20.00 y: 70.00  Punkt 2  x: -10.00 y: 60.00"),
          Z("Punkt 3  x: 0.00 y: 50.00  Punkt 4  x: 10.00 y: 40.00"), Z("Punkt 5  x: 20.00 y: 30.00"),
          Z("In X14", " --- Out X15")},
         1},
        {'L',
         8,
         0,
         [](TCell& c) {
             auto& r = Rec<TLModul>(c);
             // Function code 0 selects the first line of LItems.txt, and the comparison's output
             // is digital.
             r.Funktion = 0, r.In1 = 21, r.In2 = 22, r.Out = 23;
         },
         {Z("Modul: L - Vergleich  x: 8  y: 0"), Z("Ventil HK Süd"), Z("Funktion: ", " größer"),
          Z("In1 X21", " --- Out Y23"), Z("In2 X22")},
         2},
        {'M',
         9,
         9,
         [](TCell& c) {
             auto& r = Rec<TMModul>(c);
             // M is named by its number, like F and H.
             r.Nummer = 256, r.In = 31, r.Out = 32;
         },
         {Z("Modul: M - Merker digital 256  x: 9  y: 9"), Z("Ventil HK Süd"), Z("In Y31", " --- Out Y32")},
         1},
        {'N',
         10,
         1,
         [](TCell& c) {
             auto& r = Rec<TNModul>(c);
             // All four points share one line; the last three outputs are Darunter lines under
             // Out1.
             r.Punkt1 = 20, r.Punkt2 = 40.5, r.Punkt3 = 60.25, r.Punkt4 = 80, r.Hysterese = 2;
             r.In = 41, r.Out1 = 42, r.Out2 = 43, r.Out3 = 44, r.Out4 = 45;
         },
         {Z("Modul: N - Nockenschaltwerk   x: 10  y: 1"), Z("Ventil HK Süd"),
          Z("Punkt 1: 20.00  Punkt 2: 40.50  Punkt 3: 60.25  Punkt 4: 80.00"), Z("In X41", " --- Out1 Y42"),
          Unter(" --- Out2 Y43"), Unter(" --- Out3 Y44"), Unter(" --- Out4 Y45")},
         4},
        {'O',
         11,
         2,
         [](TCell& c) {
             auto& r = Rec<TOModul>(c);
             r.In1 = 51, r.In2 = 52, r.In3 = 53, r.Out = 54;
         },
         {Z("Modul: O - Oder Verknüpfung   x: 11  y: 2"), Z("Ventil HK Süd"), Z("In1 Y51", " --- Out Y54"),
          Z("In2 Y52"), Z("In3 Y53")},
         3},
        {'P',
         12,
         3,
         [](TCell& c) {
             auto& r = Rec<TPModul>(c);
             // The pulse duration is printed as an integer, sign included.
             r.Dauer = -5, r.In = 61, r.Out = 62;
         },
         {Z("Modul: P - Puls   x: 12  y: 3"), Z("Ventil HK Süd"), Z("Pulsdauer [s]: -5"),
          Z("In Y61", " --- Out Y62")},
         1},
        {'Q',
         14,
         4,
         [](TCell& c) {
             auto& r = Rec<TQModul>(c);
             r.Nummer = 3, r.In = 71, r.Out = 72;
         },
         {Z("Modul: Q - digitaler Ausgang Brenner Stufe 1  x: 14  y: 4"), Z("Ventil HK Süd"),
          Z("In Y71", " --- Out Y72")},
         1},
        {'R',
         3,
         2,
         [](TCell& c) {
             auto& r = Rec<TRModul>(c);
             // Vorhaltezeit prints without decimals, so 49.5 becomes 50. The P-band has two
             // decimals and the gain three.
             r.PBand = 10, r.Nachstellzeit = 200, r.Vorhaltezeit = 49.5, r.Verstaerkung = 1;
             r.Soll = 81, r.Ist = 82, r.Reset = 83, r.Out = 84;
         },
         {Z("Modul: R - Regler   x: 3  y: 2"), Z("Ventil HK Süd"), Z("P-Band: 10.00  Nachstellzeit [s]: 200"),
          Z("Vorhaltezeit [s]: 50  Verstärkung: 1.000"), Z("Soll X81", " --- Out X84"), Z("Ist  X82"),
          Z("Reset Y83")},
         3},
        {'S',
         0,
         6,
         [](TCell& c) {
             auto& r = Rec<TSModul>(c);
             // The channel is part of the first line, and S has only an output.
             r.Kanal = 32, r.Out = 91;
         },
         {Z("Modul: S - Schaltuhr  Kanal 32  x: 0  y: 6"), Z("Ventil HK Süd"), Z("   --- Out Y91")},
         1},
        {'T',
         2,
         11,
         [](TCell& c) {
             auto& r = Rec<TTModul>(c);
             // Parameter1 and Parameter2 are not printed. Here the function's second segment has
             // no leading blank.
             r.Funktion = 1, r.Parameter1 = 30, r.Parameter2 = 40, r.In = 92, r.Out = 93;
         },
         {Z("Modul: T - Timer   x: 2  y: 11"), Z("Ventil HK Süd"), Z("Funktion: ", "Einschaltverzögerung"),
          Z("In Y92", " --- Out Y93")},
         1},
        {'U',
         4,
         12,
         [](TCell& c) {
             auto& r = Rec<TUModul>(c);
             // An unconnected input 0 prints as Y0.
             r.In1 = 94, r.In2 = 0, r.In3 = 96, r.Out = 97;
         },
         {Z("Modul: U - Und Verknüpfung   x: 4  y: 12"), Z("Ventil HK Süd"), Z("In1 Y94", " --- Out Y97"),
          Z("In2 Y0"), Z("In3 Y96")},
         3},
        {'V',
         0,
         7,
         [](TCell& c) {
             auto& r = Rec<TVModul>(c);
             r.Nummer = 2, r.Skalierung = 3, r.Offset = 4, r.Out = 98;
         },
         {Z("Modul: V - Variable Sollwert Raum HK2  x: 0  y: 7"), Z("Ventil HK Süd"), Z("   --- Out X98")},
         1},
        {'W',
         5,
         10,
         [](TCell& c) {
             auto& r = Rec<TWModul>(c);
             // Factors print with three decimals, Wichtung and the design temperatures with one,
             // and times as integers. Four pin lines pair the four inputs with the four outputs.
             r.Kanal = 3, r.MinEinzeit = 20, r.HeizfaktorEin = 5, r.KuehlfaktorEin = 0.125;
             r.MinAuszeit = 25, r.HeizfaktorAus = 100, r.KuehlfaktorAus = 0;
             r.Wichtung = 10, r.AuslegungMin = -12.5, r.AuslegungMax = 30, r.MaxOptZeit = 240, r.Komfort = 2;
             r.RaumTemp = 1, r.AussenTemp = 2, r.RaumSoll = 3, r.Absenkung = 4, r.Freigabe = 5;
             r.Belegt = 6, r.AufHeiz = 7, r.Out = 8, r.Stop = 9;
         },
         {Z("Modul: W - Restwärme   x: 5  y: 10"), Z("Ventil HK Süd"), Z("Schaltuhr Kanal Nr.: 3"),
          Z("min. Einzeit: 20 [min]  Heizfaktor: 5.000 [min/°C²]  Kühlfaktor: 0.125 [min/°C²]"),
          Z("min. Auszeit: 25 [min]  Heizfaktor: 100.000 [min/°C²]  Kühlfaktor: 0.000 [min/°C²]"),
          Z("Wichtung: 10.0 [%]  Auslegung für min: -12.5 [°C]  und max: 30.0 [°C]"),
          Z("max. Optimierungszeit: 240 [min]"), Z("Komfortbereich: 2.0 [°C]"),
          Z("RaumTemp   X1", " --- Belegt  Y6"), Z("AussenTemp X2", " --- AufHeiz Y7"),
          Z("RaumSoll   X3", " --- Out     Y8"), Z("Absenkung  X4", " --- Stop    Y9")},
         4},
        {'X',
         6,
         13,
         [](TCell& c) {
             auto& r = Rec<TXModul>(c);
             r.In1 = 101, r.In2 = 102, r.Out = 103;
         },
         {Z("Modul: X - Exclusiv Oder Verknüpfung   x: 6  y: 13"), Z("Ventil HK Süd"),
          Z("In1 Y101", " --- Out Y103"), Z("In2 Y102")},
         2},
        {'Y',
         7,
         12,
         [](TCell& c) {
             auto& r = Rec<TYModul>(c);
             // The selector input is digital, the other two are analog.
             r.In1 = 104, r.In2 = 105, r.Sel = 106, r.Out = 107;
         },
         {Z("Modul: Y - Analogumschalter   x: 7  y: 12"), Z("Ventil HK Süd"), Z("In1 X104", " --- Out X107"),
          Z("In2 X105"), Z("Sel Y106")},
         3},
        {'Z',
         13,
         14,
         [](TCell& c) {
             auto& r = Rec<TZModul>(c);
             // Both switching points print with two decimals, under the labels shown.
             r.Einschaltpunkt = 32510, r.Ausschaltpunkt = 45, r.In = 108, r.Out = 109;
         },
         {Z("Modul: Z - Zweipunkt   x: 13  y: 14"), Z("Ventil HK Süd"),
          Z("Einschaltpnkt: 32510.00  Ausschaltpunkt: 45.00"), Z("In X108", " --- Out Y109")},
         1},
    };
    return faelle;
}

} // namespace

TEST_F(KreisseiteTest, EveryLetterPrintsItsBlockWithAndWithoutPinLines)
{
    // One case for each letter from A to Z.
    ASSERT_EQ(Faelle().size(), 26u);
    for (const TFall& fall : Faelle()) {
        SCOPED_TRACE(std::string("letter ") + fall.typ);
        TCell kopf = Kopf(fall.typ, "Ventil HK Süd");
        fall.fuelle(kopf);
        EXPECT_EQ(Block(kopf, fall.spalte, fall.zeile, true), fall.block);
        // Without pins the block is the same list with the last pinZeilen lines dropped.
        const std::vector<TDruckZeile> ohnePins(fall.block.begin(), fall.block.end() - fall.pinZeilen);
        EXPECT_EQ(Block(kopf, fall.spalte, fall.zeile, false), ohnePins);
    }
}

TEST_F(KreisseiteTest, EmptyDescriptionIsALineOfItsOwn)
{
    // The description line is there even when it is empty.
    TCell kopf = Kopf('H');
    Rec<THModul>(kopf).Nummer = 4;
    EXPECT_EQ(Block(kopf, 1, 2, false),
              (std::vector{Z("Modul: H - Hilfssignal analog 4  x: 1  y: 2"), Z("")}));
}

TEST_F(KreisseiteTest, OnlyTheHeadCellOfAModuleHasABlock)
{
    // Part 2 of a module gets no block, nor does an empty cell or a cell whose type is not a
    // module letter.
    TCell kopf = Kopf('R');
    kopf.Teil = 2;
    EXPECT_TRUE(ModulBlock(kopf, 0, 0, true, listen).empty());
    EXPECT_TRUE(ModulBlock(Kopf(LeereZelle), 0, 0, true, listen).empty());
    EXPECT_TRUE(ModulBlock(Kopf('7'), 0, 0, true, listen).empty());
}

TEST_F(KreisseiteTest, NamesAreTheFileLinesAtTheTimeOfPrinting)
{
    TCell kopf = Kopf('A');
    Rec<TAModul>(kopf).Nummer = 1;
    // The first line of ASignale.txt, read when the block is built.
    EXPECT_EQ(Block(kopf, 0, 0, false).front().Text, "Modul: A - Ausgang Pumpe Kessel  x: 0  y: 0");
    // Longer than a signal text of the project may be: the whole line is printed.
    Schreibe("ASignale.txt", {"Umwälzpumpe Kessel 1 und 2 (Stufe)"});
    EXPECT_EQ(Block(kopf, 0, 0, false).front().Text,
              "Modul: A - Ausgang Umwälzpumpe Kessel 1 und 2 (Stufe)  x: 0  y: 0");
}

TEST_F(KreisseiteTest, FilesAreFoundWhateverTheCaseOfTheirNames)
{
    // Only the case of the name changes; the block still finds its function text.
    std::filesystem::rename(ordner / "BItems.txt", ordner / "bitems.TXT");
    TCell kopf = Kopf('B');
    Rec<TBModul>(kopf).Funktion = 1;
    EXPECT_EQ(Block(kopf, 0, 0, false)[2], Z("Funktion: ", " Subtraktion"));
}

TEST_F(KreisseiteTest, AMissingLineOrFileEndsThePrintWithThePlatformsError)
{
    struct TFehlerFall
    {
        const char* name;
        char typ;
        std::int32_t nummer; // the first Int32 of the record: signal number or function code
        const char* meldung;
    };
    // The index in each message is the signal number minus one, or the function code as it is: 0
    // gives -1, and Q's 4 gives 3 with only three lines.
    const TFehlerFall faelle[] = {
        {"signal number 0", 'E', 0, "Listenindex überschreitet das Maximum (-1)"},
        {"signal behind the last line", 'Q', 4, "Listenindex überschreitet das Maximum (3)"},
        {"function code behind the last line", 'T', 2, "Listenindex überschreitet das Maximum (2)"},
        {"negative function code", 'D', -1, "Listenindex überschreitet das Maximum (-1)"},
    };
    for (const TFehlerFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TCell kopf = Kopf(fall.typ);
        // The first Int32 of the record is overwritten in little-endian order, whatever field it
        // belongs to.
        SchreibeLE(kopf.Param, fall.nummer);
        try {
            ModulBlock(kopf, 0, 0, false, listen);
            ADD_FAILURE() << "no error";
        } catch (const EStringListError& fehler) {
            EXPECT_EQ(Cp1252NachUtf8(Utf8NachCp1252(fehler.what())), fall.meldung);
        }
    }

    std::filesystem::remove(ordner / "VSignale.txt");
    TCell v = Kopf('V');
    Rec<TVModul>(v).Nummer = 1;
    // A missing file raises EFOpenError instead of a list error.
    EXPECT_THROW(ModulBlock(v, 0, 0, false, listen), EFOpenError);
    // A file that goes away between two modules is missed at the second.
    TCell l = Kopf('L');
    // L's record is all zeros, so function code 0 reads the first line while LItems.txt exists.
    EXPECT_NO_THROW(ModulBlock(l, 0, 0, false, listen));
    std::filesystem::remove(ordner / "LItems.txt");
    EXPECT_THROW(ModulBlock(l, 0, 0, false, listen), EFOpenError);
}

TEST_F(KreisseiteTest, ModuleBlocksOfALoopColumnByColumnEachWithItsSeparator)
{
    auto ed = std::make_unique<TEditor>(ordner.Pfad());
    ed->LeereProjekt();
    TQVR& qvr = ed->QVR;
    test::Setze(qvr, 4, 3, 8, 'C'); // placed without defaults: a record of zeros
    // Setze returns the placed cell, so its record can be filled in straight away.
    Rec<TRModul>(test::Setze(qvr, 4, 3, 2, 'R')).Nachstellzeit = 200;
    test::Setze(qvr, 4, 1, 5, 'B');
    Rec<THModul>(test::Setze(qvr, 4, 1, 0, 'H')).Nummer = 9;
    test::Setze(qvr, 5, 0, 0, 'E'); // another loop

    // A page large enough that the whole loop fits without a page break.
    test::TDruckjob job(50000, 70000);
    auto& [daten, flaeche, rahmen] = job;
    rahmen.PosY = rahmen.Rand;
    // Loop 4 prints with its pin lines; loop 5 does not appear.
    DruckeModulbloecke(rahmen, *ed, 4, true);

    std::vector<std::string> texte;
    for (const auto& t : flaeche.Texte) {
        texte.push_back(Cp1252NachUtf8(t.Text));
    }
    const std::string trenner(ModulTrenner);
    // Column 1 comes before column 3, and within a column the rows go upward. Each block ends with
    // ModulTrenner, and each segment of a line is its own text.
    EXPECT_EQ(texte, (std::vector<std::string>{"Modul: H - Hilfssignal analog 9  x: 1  y: 0",
                                               "",
                                               "In X0",
                                               " --- Out X0",
                                               trenner,
                                               "Modul: B - Berechnung  x: 1  y: 5",
                                               "",
                                               "Funktion: ",
                                               " Addition",
                                               "Skalierfaktor: 0.000",
                                               "In1 X0",
                                               " --- Out X0",
                                               "In2 X0",
                                               trenner,
                                               "Modul: R - Regler   x: 3  y: 2",
                                               "",
                                               "P-Band: 0.00  Nachstellzeit [s]: 200",
                                               "Vorhaltezeit [s]: 0  Verstärkung: 0.000",
                                               "Soll X0",
                                               " --- Out X0",
                                               "Ist  X0",
                                               "Reset Y0",
                                               trenner,
                                               "Modul: C - Cascade   x: 3  y: 8",
                                               "",
                                               "Sequenz 1  Start  x: 0.00 y: 0.00  Ende  x: 0.00 y: 0.00",
                                               "Sequenz 2  Start  x: 0.00 y: 0.00  Ende  x: 0.00 y: 0.00",
                                               "Sequenz 3  Start  x: 0.00 y: 0.00  Ende  x: 0.00 y: 0.00",
                                               "In X0",
                                               " --- Out1 X0",
                                               " --- Out2 X0",
                                               " --- Out3 X0",
                                               trenner}));
    // Nothing for a loop without modules.
    flaeche.Texte.clear();
    // Loop 6 has no modules.
    DruckeModulbloecke(rahmen, *ed, 6, true);
    EXPECT_TRUE(flaeche.Texte.empty());
}

TEST_F(KreisseiteTest, AnErrorEndsTheLoopBehindTheBlocksPrintedSoFar)
{
    auto ed = std::make_unique<TEditor>(ordner.Pfad());
    ed->LeereProjekt();
    // In loop 1 the H block at row 0 comes before E at row 1; M in column 1 is never reached.
    Rec<THModul>(test::Setze(ed->QVR, 1, 0, 0, 'H')).Nummer = 1;
    Rec<TEModul>(test::Setze(ed->QVR, 1, 0, 1, 'E')).Nummer = 4; // ESignale.txt has three lines
    test::Setze(ed->QVR, 1, 1, 0, 'M');

    test::TDruckjob job(50000, 70000);
    auto& [daten, flaeche, rahmen] = job;
    // H and its separator are printed. E fails while its block is being built, so none of its
    // lines reach the page.
    EXPECT_THROW(DruckeModulbloecke(rahmen, *ed, 1, false), EStringListError);
    ASSERT_FALSE(flaeche.Texte.empty());
    EXPECT_EQ(flaeche.Texte.back().Text, ModulTrenner);
    EXPECT_EQ(flaeche.Texte.front().Text, "Modul: H - Hilfssignal analog 1  x: 0  y: 0");
}

TEST_F(KreisseiteTest, SecondSegmentsFollowTheFirstAndAlignedLinesStandUnderThem)
{
    // Every character 10 wide, every line 100 + 40 high, the margin 100.
    test::TDruckjob job(1000, 70000);
    auto& [daten, flaeche, rahmen] = job;
    // "In X5" is 5 characters, so its second segment starts at 100 + 50 = 150. The Darunter lines
    // also start at 150. "Soll X12" puts "Aus+ Y6" at 100 + 80 = 180, and each line goes 140
    // lower.
    rahmen.PosY = 1000;
    const std::vector<TDruckZeile> zeilen = {
        Z("Modul: C"),         Z("In X5", " --- Out1 X6"), Unter(" --- Out2 X7"),
        Unter(" --- Out3 X8"), Z("Soll X12", "Aus+ Y6"),   Z("Ein- Y4")};
    DruckeZeilen(rahmen, zeilen);
    std::vector<std::string> segmente;
    for (const auto& t : flaeche.Texte) {
        segmente.push_back(std::to_string(t.X) + "," + std::to_string(t.Y) + ":" + t.Text);
    }
    EXPECT_EQ(segmente,
              (std::vector<std::string>{"100,1000:Modul: C", "100,1140:In X5", "150,1140: --- Out1 X6",
                                        "150,1280: --- Out2 X7", "150,1420: --- Out3 X8", "100,1560:Soll X12",
                                        "180,1560:Aus+ Y6", "100,1700:Ein- Y4"}));
}

// The main window as the loop pages see it: it records which loop it was asked to show and
// where each picture went.
class TAnzeigeProtokoll : public TKreisAnzeige
{
public:
    // One drawn picture: the loop current at that moment, the page count when it was drawn, its
    // position and its side length.
    struct TBild
    {
        int Kreis;
        int Seite;
        std::int32_t X, Y, Seitenlaenge;
        bool operator==(const TBild&) const = default;
    };

    TAnzeigeProtokoll(const TEditor& ed, const test::TDruckprotokoll& flaeche) : ed_(ed), flaeche_(flaeche) {}

    // Records which loop is current at each rebuild.
    void NeuAufbauen() override { Gezeigt.push_back(ed_.AktRKreis); }
    // Records the loop that is current again, and whether the return came after an error.
    void Zurueck(bool nachFehler) override
    {
        Gezeigt.push_back(ed_.AktRKreis);
        Zurueckgekehrt.push_back(nachFehler);
    }
    // Every loop gets the same two description lines.
    std::vector<std::string> Beschreibungszeilen() override { return {"Vorlauf", "Pumpe"}; }
    void Bild(std::int32_t x, std::int32_t y, std::int32_t seite) override
    {
        Bilder.push_back({ed_.AktRKreis, flaeche_.Seiten, x, y, seite});
    }

    std::vector<int> Gezeigt;         // the current loop at each rebuild
    std::vector<bool> Zurueckgekehrt; // each return to the loop from before: behind an error?
    std::vector<TBild> Bilder;

protected:
    // Protected so that a derived window can see which loop is current.
    const TEditor& ed_;

private:
    const test::TDruckprotokoll& flaeche_;
};

class KreisseitenTest : public KreisseiteTest
{
protected:
    // The first page has already been started, as a print run does before its loops, so the first
    // loop can share it.
    KreisseitenTest()
    {
        ed->LeereProjekt();
        rahmen.Titel = TitelRegelkreise;
        rahmen.DruckeHeader(rahmen.Rand); // the section's page, as the print run begins it
    }

    std::unique_ptr<TEditor> ed = std::make_unique<TEditor>(ordner.Pfad());
    test::TDruckjob job{5000, 7000}; // margin 500, lines 140 apart
    TDruckrahmen& rahmen = job.rahmen;
    // Declared after ed and job, so both exist before this member keeps references to them.
    TAnzeigeProtokoll anzeige{*ed, job.flaeche};
};

TEST_F(KreisseitenTest, PictureNumberDescriptionThenTheBlocksOnAPageOfTheirOwn)
{
    ed->AktRKreis = 3;
    // Only loops 1 and 4 have modules; loop 3, which is current, is empty.
    test::Setze(ed->QVR, 1, 0, 0, 'R');
    test::Setze(ed->QVR, 4, 2, 1, 'R');
    PrintRKreis(rahmen, *ed, true, false, anzeige);

    // The picture fills the width inside the margins below the header; the text begins a
    // margin below it.
    EXPECT_EQ(anzeige.Bilder,
              (std::vector<TAnzeigeProtokoll::TBild>{{1, 1, 500, 920, 4000}, {4, 3, 500, 920, 4000}}));
    const test::TDruckprotokoll& f = job.flaeche;
    // Page 1 holds the header, the section title, the loop heading and the two description lines.
    EXPECT_EQ(f.TexteDerSeite(1), (std::vector<std::string>{"Projekt:   Seite: 1", "Regelkreise",
                                                            "Regelkreis 1", "Vorlauf", "Pumpe"}));
    // Texte[2] is the heading "Regelkreis 1", 4500 below the picture's top.
    EXPECT_EQ(f.Texte[2].Y, 920 + 4500);
    const auto bloecke = f.TexteDerSeite(2);
    ASSERT_GE(bloecke.size(), 3u);
    EXPECT_EQ(bloecke[0], "Projekt:   Seite: 2");
    EXPECT_EQ(bloecke[2], "Modul: R - Regler   x: 0  y: 0");
    EXPECT_EQ(bloecke.back(), ModulTrenner);
    // Each printed loop takes a new page for its picture, then another for its blocks: four pages
    // in all.
    EXPECT_EQ(f.TexteDerSeite(3)[2], "Regelkreis 4");
    EXPECT_EQ(f.TexteDerSeite(4)[2], "Modul: R - Regler   x: 2  y: 1");
    EXPECT_EQ(f.Seiten, 4);
    // Each printed loop was current while it printed; the one from before is current again.
    EXPECT_EQ(anzeige.Gezeigt, (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(anzeige.Zurueckgekehrt, std::vector<bool>{false});
    EXPECT_EQ(ed->AktRKreis, 3);
}

// Only the first loop of the range goes on the section's page, also when it is empty and so
// not printed; without "alle" the range is the current loop alone.
TEST_F(KreisseitenTest, OnlyTheFirstLoopOfTheRangeSharesTheSectionPage)
{
    struct Fall
    {
        bool alle;
        int aktuell;
        std::vector<int> belegt;
        std::vector<std::pair<int, int>> bilder; // loop and page of each picture
    };
    // With alle the range starts at loop 1, which is empty: it takes the section page unprinted,
    // and loop 2 draws on page 2. Without alle only the current loop counts: loop 5 shares page 1,
    // and an empty loop 4 draws nothing.
    const Fall faelle[] = {
        {true, 3, {2, 5}, {{2, 2}, {5, 4}}},
        {false, 5, {2, 5}, {{5, 1}}},
        {false, 4, {2, 5}, {}},
    };
    for (const Fall& fall : faelle) {
        ed->LeereProjekt();
        ed->AktRKreis = static_cast<std::uint8_t>(fall.aktuell);
        for (const int kreis : fall.belegt) {
            test::Setze(ed->QVR, kreis, 0, 0, 'R');
        }
        // A fresh job for each case, so page counts start over.
        test::TDruckjob neu{5000, 7000};
        TAnzeigeProtokoll protokoll{*ed, neu.flaeche};
        neu.rahmen.DruckeHeader(neu.rahmen.Rand);
        PrintRKreis(neu.rahmen, *ed, fall.alle, false, protokoll);
        std::vector<std::pair<int, int>> bilder;
        for (const auto& b : protokoll.Bilder) {
            bilder.emplace_back(b.Kreis, b.Seite);
        }
        EXPECT_EQ(bilder, fall.bilder) << fall.alle << " " << fall.aktuell;
        EXPECT_EQ(protokoll.Gezeigt.back(), fall.aktuell);
        EXPECT_EQ(ed->AktRKreis, fall.aktuell);
    }
}

TEST_F(KreisseitenTest, AnErrorLeavesTheLoopFromBeforeCurrent)
{
    ed->AktRKreis = 7;
    Rec<TEModul>(test::Setze(ed->QVR, 2, 0, 0, 'E')).Nummer = 4; // ESignale.txt has three lines
    EXPECT_THROW(PrintRKreis(rahmen, *ed, true, false, anzeige), EStringListError);
    // Loop 2 was shown for printing, then loop 7 was shown again through the return after the
    // error.
    EXPECT_EQ(anzeige.Gezeigt, (std::vector<int>{2, 7}));
    EXPECT_EQ(anzeige.Zurueckgekehrt, std::vector<bool>{true});
    EXPECT_EQ(ed->AktRKreis, 7);
}

// The main window whose picture of one loop cannot be loaded.
class TBildFehlt : public TAnzeigeProtokoll
{
public:
    // Recorded like the base window, but rebuilding loop kreis_ throws as if its picture file were
    // missing.
    TBildFehlt(const TEditor& ed, const test::TDruckprotokoll& flaeche, int kreis)
        : TAnzeigeProtokoll(ed, flaeche), kreis_(kreis)
    {
    }
    void NeuAufbauen() override
    {
        // The rebuild is recorded before the throw, so the failed loop still appears in Gezeigt.
        TAnzeigeProtokoll::NeuAufbauen();
        if (ed_.AktRKreis == kreis_) {
            throw EFOpenError("ModA.bmp", ENOENT);
        }
    }

private:
    int kreis_;
};

// A loop whose picture cannot be drawn gets no page: its number would stand beside another
// loop's description. The print ends there, and the loop from before is shown again.
TEST_F(KreisseitenTest, APictureThatCannotBeDrawnEndsThePrintBeforeItsPage)
{
    ed->AktRKreis = 7;
    for (const int kreis : {3, 4, 5}) {
        test::Setze(ed->QVR, kreis, 0, 0, 'R');
    }
    // The picture of loop 4 fails; loop 3 comes before it and loop 5 after it.
    TBildFehlt fehlt(*ed, job.flaeche, 4);
    EXPECT_THROW(PrintRKreis(rahmen, *ed, true, false, fehlt), EFOpenError);
    EXPECT_EQ(fehlt.Gezeigt, (std::vector<int>{3, 4, 7}));
    EXPECT_EQ(fehlt.Zurueckgekehrt, std::vector<bool>{true});
    // Only loop 3 got a picture, and no page carries loop 4's heading.
    ASSERT_EQ(fehlt.Bilder.size(), 1u);
    EXPECT_EQ(fehlt.Bilder[0].Kreis, 3);
    for (const auto& text : job.flaeche.Texte) {
        EXPECT_EQ(text.Text.find("Regelkreis 4"), std::string::npos);
    }
    EXPECT_EQ(ed->AktRKreis, 7);
}
