/*
 * Checks the per-letter module table that ModulInfo returns for A to Z against hand-written rows:
 * record sizes, placement, pins with their wire field and cell, the state area, captions, names,
 * kinds, defaults and the inverted output. Other tests check rules across the whole table, such as
 * pins and the state slot lying inside the payload without overlap, every cell having a pin, and
 * no entry for any other character. A change to the table has to be matched here field by field.
 */
#include "ModulInfo.h"

#include "Datei.h"
#include "typen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <map>
#include <set>
#include <string>
#include <utility>

using namespace qvr;

namespace {

// Per letter as the record tables list them: sizes, placement and pins ("field:wire field and
// cell", in record order).
struct Erwartet
{
    // nutzlast is the payload in bytes and eintrag the whole entry, 12 more in every row below;
    // zustand is the state area in bytes, a multiple of 4, and hoehe the number of cells the
    // module spans.
    char typ;
    int nutzlast;
    int eintrag;
    int zustand;
    int hoehe;
    int klasse;
    const char* pins;
};

// For example C: a payload of 112 plus 12 gives the entry of 124, which the payload test checks as
// header size plus payload.
const Erwartet erwartet[] = {
    {'A', 32, 44, 0, 1, 2, "In:XE1 Out:XA1"},
    {'B', 32, 44, 0, 2, 4, "In1:XE1 In2:XE2 Out:XA1"},
    {'C', 112, 124, 0, 3, 5, "In:XE1 Out1:XA1 Out2:XA2 Out3:XA3"},
    {'D', 24, 36, 416, 1, 3, "In:XE1 Out:XA1"},
    {'E', 32, 44, 0, 1, 1, "Out:XA1"},
    {'F', 24, 36, 0, 1, 1, "Out:XA1"},
    {'G', 24, 36, 0, 1, 3, "In:XE1 Out:XA1"},
    {'H', 12, 24, 0, 1, 2, "In:XE1 Out:XA1"},
    {'I', 12, 24, 0, 1, 1, "Out:YA1"},
    {'J', 64, 76, 16, 5, 7,
     "Soll:XE1 Ist:XE2 EinPlus:YE3 EinMinus:YE4 Reset:YE5 AusPlus:YA1 AusMinus:YA2 Out:XA3"},
    {'K', 88, 100, 0, 1, 3, "In:XE1 Out:XA1"},
    {'L', 20, 32, 0, 2, 4, "In1:XE1 In2:XE2 Out:YA1"},
    {'M', 16, 28, 0, 1, 2, "In:YE1 Out:YA1"},
    {'N', 64, 76, 4, 4, 6, "In:XE1 Out1:YA1 Out2:YA2 Out3:YA3 Out4:YA4"},
    {'O', 20, 32, 0, 3, 5, "In1:YE1 In2:YE2 In3:YE3 Out:YA1"},
    {'P', 20, 32, 8, 1, 3, "In:YE1 Out:YA1"},
    {'Q', 16, 28, 0, 1, 2, "In:YE1 Out:YA1"},
    {'R', 56, 68, 32, 3, 5, "Soll:XE1 Ist:XE2 Reset:YE3 Out:XA1"},
    {'S', 12, 24, 0, 1, 1, "Out:YA1"},
    {'T', 28, 40, 8, 1, 3, "In:YE1 Out:YA1"},
    {'U', 20, 32, 0, 3, 5, "In1:YE1 In2:YE2 In3:YE3 Out:YA1"},
    {'V', 32, 44, 0, 1, 1, "Out:XA1"},
    {'W', 128, 140, 72, 5, 7,
     "RaumTemp:XE1 AussenTemp:XE2 RaumSoll:XE3 Absenkung:XE4 Freigabe:YE5 Belegt:YA1 AufHeiz:YA2 "
     "Out:YA3 Stop:YA4"},
    {'X', 16, 28, 0, 2, 4, "In1:YE1 In2:YE2 Out:YA1"},
    {'Y', 16, 28, 0, 3, 5, "In1:XE1 In2:XE2 Sel:YE3 Out:XA1"},
    {'Z', 40, 52, 4, 1, 3, "In:XE1 Out:YA1"},
};

// Any other value gives "?", which then fails the comparison with the expected pin text.
const char* FeldName(TWireFeld feld)
{
    switch (feld) {
    case TWireFeld::XE:
        return "XE";
    case TWireFeld::XA:
        return "XA";
    case TWireFeld::YE:
        return "YE";
    case TWireFeld::YA:
        return "YA";
    }
    return "?";
}

// Builds "Name:FieldCell" for each pin, joined by single spaces in table order; A gives "In:XE1
// Out:XA1".
std::string PinText(const TModulInfo& info)
{
    std::string text;
    for (const TPinInfo& pin : info.Pins) {
        text += (text.empty() ? "" : " ") + std::string(pin.Name) + ":" + FeldName(pin.Feld) +
                std::to_string(pin.Zelle);
    }
    return text;
}

} // namespace

TEST(ModulInfo, SizesPlacementAndPinsOfEveryLetter)
{
    for (const auto& e : erwartet) {
        const TModulInfo* info = ModulInfo(e.typ);
        ASSERT_NE(info, nullptr) << e.typ;
        EXPECT_EQ(info->Typ, e.typ);
        EXPECT_EQ(info->Nutzlast, e.nutzlast) << e.typ;
        EXPECT_EQ(info->Eintrag, e.eintrag) << e.typ;
        EXPECT_EQ(info->Zustand, e.zustand) << e.typ;
        // ZustandEinheiten counts 4-byte units: D's 416 state bytes are 104 units.
        EXPECT_EQ(info->ZustandEinheiten() * 4, e.zustand) << e.typ;
        EXPECT_EQ(info->Hoehe, e.hoehe) << e.typ;
        EXPECT_EQ(info->Klasse, e.klasse) << e.typ;
        EXPECT_EQ(PinText(*info), e.pins) << e.typ;
    }
}

TEST(ModulInfo, StateUnitsAsTheStateAreaCountsThem)
{
    // Only the letters with state are listed; W's 72 state bytes make 18 units.
    const std::pair<char, int> einheiten[] = {{'D', 104}, {'J', 4}, {'N', 1},  {'P', 2},
                                              {'R', 8},   {'T', 2}, {'W', 18}, {'Z', 1}};
    for (const auto& [typ, n] : einheiten) {
        EXPECT_EQ(ModulInfo(typ)->ZustandEinheiten(), n) << typ;
    }
}

TEST(ModulInfo, PlacementRangesOfTheClasses)
{
    struct Fall
    {
        char typ;
        int ersteSpalte, letzteSpalte, letzteZeile;
    };
    // The last row falls by one for each extra cell of height: the one-cell T may start in row 14,
    // the five-cell W only in row 10, so that it ends in row 14.
    const Fall faelle[] = {{'E', 0, 13, 14}, {'Q', 0, 14, 14}, {'T', 1, 13, 14}, {'X', 1, 13, 13},
                           {'Y', 1, 13, 12}, {'N', 1, 13, 11}, {'W', 1, 13, 10}};
    for (const auto& f : faelle) {
        const TModulInfo* info = ModulInfo(f.typ);
        EXPECT_EQ(info->ErsteSpalte, f.ersteSpalte) << f.typ;
        EXPECT_EQ(info->LetzteSpalte, f.letzteSpalte) << f.typ;
        EXPECT_EQ(info->LetzteZeile(), f.letzteZeile) << f.typ;
    }
}

// What generation, the handlers and the table reader rely on when they go by the table alone.
TEST(ModulInfo, PinsAndStateFieldsLieInsideThePayloadWithoutOverlapping)
{
    for (char typ = 'A'; typ <= 'Z'; ++typ) {
        const TModulInfo& info = *ModulInfo(typ);
        std::set<int> belegt; // Int32 slots of the record taken by pins and Speicher
        std::set<std::pair<int, TWireFeld>> felder;
        std::set<int> zellenMitPin;
        for (const TPinInfo& pin : info.Pins) {
            // Each pin takes one aligned 4-byte slot wholly inside the payload, and no two pins
            // share a slot.
            EXPECT_EQ(pin.Offset % 4, 0) << typ << " " << pin.Name;
            EXPECT_LE(pin.Offset + 4, info.Nutzlast) << typ << " " << pin.Name;
            EXPECT_TRUE(belegt.insert(pin.Offset).second) << typ << " " << pin.Name;
            EXPECT_GE(pin.Zelle, 1) << typ << " " << pin.Name;
            EXPECT_LE(pin.Zelle, info.Hoehe) << typ << " " << pin.Name;
            // A cell carries at most one pin per wire field, and Pin(cell, field) must return
            // exactly that pin.
            EXPECT_TRUE(felder.insert({pin.Zelle, pin.Feld}).second)
                << typ << " " << pin.Name << ": one pin per wire field of a cell";
            EXPECT_EQ(info.Pin(pin.Zelle, pin.Feld), &pin) << typ << " " << pin.Name;
            zellenMitPin.insert(pin.Zelle);
        }
        // Together with the range check on Zelle, this means each cell from 1 to Hoehe has at
        // least one pin.
        EXPECT_EQ(static_cast<int>(zellenMitPin.size()), info.Hoehe) << typ << ": every cell has a pin";
        // A module has state exactly when it has a Speicher offset, and that slot must not overlap
        // any pin.
        EXPECT_EQ(info.Zustandsbehaftet(), info.SpeicherOffset >= 0) << typ;
        if (info.Zustandsbehaftet()) {
            EXPECT_EQ(info.SpeicherOffset % 4, 0) << typ;
            EXPECT_LE(info.SpeicherOffset + 4, info.Nutzlast) << typ;
            EXPECT_TRUE(belegt.insert(info.SpeicherOffset).second) << typ;
        }
        // The payload also has to fit the fixed parameter buffer of ParamGroesse bytes.
        EXPECT_EQ(info.Eintrag, ModulKopfGroesse + info.Nutzlast) << typ;
        EXPECT_LE(info.Nutzlast, ParamGroesse) << typ;
    }
}

TEST(ModulInfo, OnlyTheOutputDrivenLettersNeedAConnectedOutput)
{
    for (char typ = 'A'; typ <= 'Z'; ++typ) {
        const TModulInfo& info = *ModulInfo(typ);
        // Exactly I, O, U and X need a connected output, and each of them has a YA pin in cell 1.
        const bool erwartet = std::string("IOUX").find(typ) != std::string::npos;
        EXPECT_EQ(info.NurMitAusgang, erwartet) << typ;
        if (info.NurMitAusgang) {
            EXPECT_NE(info.Pin(1, TWireFeld::YA), nullptr) << typ;
        }
    }
}

TEST(ModulInfo, NoModuleForOtherCharacters)
{
    // LeereZelle, the characters just before and after A to Z, lower case, a digit, the null
    // character and a byte above 127 give no entry.
    for (const char c : {LeereZelle, '@', '[', 'a', 'z', '0', '\0', static_cast<char>(0xC4)}) {
        EXPECT_EQ(ModulInfo(c), nullptr) << static_cast<int>(c);
    }
    // R has no YA pin in cell 1, and with a height of 3 it has nothing in cell 4.
    EXPECT_EQ(ModulInfo('R')->Pin(1, TWireFeld::YA), nullptr);
    EXPECT_EQ(ModulInfo('R')->Pin(4, TWireFeld::XE), nullptr);
    EXPECT_FALSE(IstSignalModul(LeereZelle));
    EXPECT_FALSE(IstSignalModul('a'));
}

// Per letter as the placement rules and the dialog tables give them: the dialog's caption, the
// description of a new module, the kind of module ("S" stands for one signal, "Q" for cross
// references in the hints) and the defaults of its record ("field=value" in any order of the
// record, pins left out).
struct ErwartetNeu
{
    char typ;
    const char* titel;
    const char* name;
    const char* art;
    const char* vorgaben;
};

// Every row marked "SQ" has an empty name; S is a signal module without cross references, and Y
// has no defaults.
const ErwartetNeu erwartetNeu[] = {
    {'A', "analoger Ausgang", "", "SQ", "Nummer=1 Skalierung=1 Offset=0"},
    {'B', "Berechnung", "Berechnung", "", "Funktion=0 Skalierung=1"},
    {'C', "Cascade", "Cascade", "",
     "StartX1=-200 StartY1=-200 EndeX1=-100 EndeY1=-100 StartX2=-100 StartY2=-100 EndeX2=100 EndeY2=100 "
     "StartX3=100 StartY3=100 EndeX3=200 EndeY3=200"},
    {'D', "Mittelwert", "Durchschnitt", "", "Funktion=0 Anzahl=2 Abtastzeit=60"},
    {'E', "analoger Eingang", "", "SQ", "Nummer=1 Skalierung=1 Offset=0"},
    {'F', "Konstante", "", "SQ", "Nummer=1"},
    {'G', "Grenzwert", "Begrenzung", "", "Untergrenze=-100 Obergrenze=100"},
    {'H', "Hilfssignal", "", "SQ", "Nummer=1"},
    {'I', "digitaler Eingang", "", "SQ", "Nummer=1 Invers=0"},
    {'J', "Zähler/Klappe", "Zähler/Klappe", "", "Funktion=0 Laufzeit=100 MaxDiff=10 Abtastzeit=-10"},
    {'K', "Kennlinie", "Kennlinie", "",
     "X1=-200 Y1=-200 X2=-100 Y2=-100 X3=0 Y3=0 X4=100 Y4=100 X5=200 Y5=200"},
    {'L', "Vergleich", "Vergleich", "", "Funktion=0 Invers=0"},
    {'M', "digitaler Merker", "", "SQ", "Nummer=1 Invers=0"},
    {'N', "Nockenschaltwerk", "Grenzwerte", "", "Punkt1=20 Punkt2=40 Punkt3=60 Punkt4=80 Hysterese=2"},
    {'O', "logisches Oder", "Oder", "", "Invers=0"},
    {'P', "Puls", "Puls", "", "Invers=0 Dauer=0"},
    {'Q', "digitaler Ausgang", "", "SQ", "Nummer=1 Invers=0"},
    {'R', "PID Regler", "Regler", "", "PBand=10 Nachstellzeit=200 Vorhaltezeit=50 Verstaerkung=1"},
    {'S', "Schaltsignal", "Schaltuhr", "S", "Kanal=1 Invers=0"},
    {'T', "Timer", "Timer", "", "Funktion=0 Invers=0 Parameter1=100 Parameter2=100"},
    {'U', "logisches Und", "Und", "", "Invers=0"},
    {'V', "Variable", "", "SQ", "Nummer=1 Skalierung=1 Offset=0"},
    {'W', "Restwärme", "Restwärme", "",
     "Kanal=1 HeizfaktorEin=5 KuehlfaktorEin=0 HeizfaktorAus=100 KuehlfaktorAus=0 Wichtung=10 MinEinzeit=20 "
     "MinAuszeit=20 MaxOptZeit=240 AuslegungMin=-10 AuslegungMax=30 Komfort=2"},
    {'X', "exclusiv Oder", "Exclusiv Oder", "", "Invers=0"},
    {'Y', "Auswahl", "Umschalter", "", ""},
    {'Z', "Zweipunkt", "Zweipunkt", "", "Invers=0 Einschaltpunkt=55 Ausschaltpunkt=45"},
};

// Splits at single spaces; find gives npos after the last word, and min caps that at the text
// length, so the last word is taken too. An empty text gives an empty set.
std::set<std::string> Woerter(const std::string& text)
{
    std::set<std::string> woerter;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = std::min(text.find(' ', anfang), text.size());
        woerter.insert(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return woerter;
}

// A default as the record holds it after writing, read back through the field's own kind.
std::string FeldText(const std::uint8_t* param, const TVorgabe& v)
{
    // v.Offset is the byte position of the field within the record.
    const std::uint8_t* p = param + v.Offset;
    switch (v.Art) {
    case TFeldArt::Int32:
        return std::to_string(LeseLE<std::int32_t>(p));
    case TFeldArt::UInt32:
        return std::to_string(LeseLE<std::uint32_t>(p));
    case TFeldArt::UInt8:
        return std::to_string(*p);
    case TFeldArt::Double: {
        const double d = LeseLE<double>(p);
        // A whole double prints without decimals, so 1.0 compares as "1" and -10.0 as "-10"; any
        // other value gets to_string's six decimals.
        const auto ganz = static_cast<long long>(d);
        return static_cast<double>(ganz) == d ? std::to_string(ganz) : std::to_string(d);
    }
    }
    return "?";
}

TEST(ModulInfo, CaptionNameKindAndDefaultsOfEveryLetter)
{
    for (const auto& e : erwartetNeu) {
        const TModulInfo& info = *ModulInfo(e.typ);
        EXPECT_EQ(info.Titel, e.titel) << e.typ;
        EXPECT_EQ(info.Name, e.name) << e.typ;
        const std::string art = e.art;
        EXPECT_EQ(info.SignalModul, art.find('S') != std::string::npos) << e.typ;
        EXPECT_EQ(IstSignalModul(e.typ), info.SignalModul) << e.typ;
        EXPECT_EQ(info.Querverweis, art.find('Q') != std::string::npos) << e.typ;

        std::uint8_t param[ParamGroesse];
        // Filled with 0xAB first, so a field the writer leaves out reads back as a number made of
        // those bytes rather than as a lucky zero.
        std::memset(param, 0xAB, sizeof(param));
        info.SchreibeVorgaben(param);
        std::set<std::string> geschrieben;
        for (const TVorgabe& v : info.Vorgaben) {
            geschrieben.insert(std::string(v.Feld) + "=" + FeldText(param, v));
        }
        std::set<std::string> erwartet;
        // For Y the expected set stays empty, so its table must list no defaults.
        if (*e.vorgaben != '\0') {
            erwartet = Woerter(e.vorgaben);
        }
        EXPECT_EQ(geschrieben, erwartet) << e.typ;
    }
}

// A signal module's record begins with its signal's number, which the hints and the project
// files read without knowing the letter.
TEST(ModulInfo, SignalModulesBeginWithTheirNumber)
{
    for (char typ = 'A'; typ <= 'Z'; ++typ) {
        const TModulInfo& info = *ModulInfo(typ);
        if (!info.SignalModul) {
            continue;
        }
        ASSERT_FALSE(info.Vorgaben.empty()) << typ;
        // The first default sits at offset 0 as an Int32, named Nummer or, for S, Kanal.
        EXPECT_EQ(info.Vorgaben[0].Offset, 0) << typ;
        EXPECT_EQ(info.Vorgaben[0].Art, TFeldArt::Int32) << typ;
        EXPECT_TRUE(info.Vorgaben[0].Feld == "Nummer" || info.Vorgaben[0].Feld == "Kanal") << typ;
    }
}

// The letters with an inverted output, where their `Invers` byte lies; every other letter
// never inverts, whatever its record holds.
TEST(ModulInfo, InvertedExactlyWhereTheRecordHasItsInversByteSet)
{
    const std::map<char, int> invers = {{'I', 4}, {'L', 4}, {'M', 4}, {'O', 0}, {'P', 0}, {'Q', 4},
                                        {'S', 4}, {'T', 4}, {'U', 0}, {'X', 0}, {'Z', 0}};
    for (char typ = 'A'; typ <= 'Z'; ++typ) {
        const TModulInfo& info = *ModulInfo(typ);
        std::uint8_t param[ParamGroesse];
        const auto gefunden = invers.find(typ);
        if (gefunden == invers.end()) {
            // With every byte set, any byte that a non-inverting letter read would make it invert.
            std::memset(param, 0xFF, sizeof(param));
            EXPECT_EQ(info.InversOffset, -1) << typ;
            EXPECT_FALSE(info.Invertiert(param)) << typ;
            continue;
        }
        EXPECT_EQ(info.InversOffset, gefunden->second) << typ;
        std::memset(param, 0, sizeof(param));
        EXPECT_FALSE(info.Invertiert(param)) << typ;
        param[gefunden->second] = 2; // any byte but 0 inverts
        EXPECT_TRUE(info.Invertiert(param)) << typ;
    }
}

// Inputs, judged from the pins alone: the signal inputs take no wire.
TEST(ModulInfo, OnlyTheSignalInputsTakeNoWire)
{
    for (char typ = 'A'; typ <= 'Z'; ++typ) {
        // E, F, I, S and V have only their Out pin in the rows above, so they are the letters
        // without an input.
        const bool ohne = std::string("EFISV").find(typ) != std::string::npos;
        EXPECT_EQ(ModulInfo(typ)->HatEingang(), !ohne) << typ;
    }
}

// The number parts of the print and the hint lines read their integers by kind: the sign
// only of an Int32, a byte field no further than its one byte.
TEST(ModulInfo, IntegerFieldsReadByTheirKindAndWidth)
{
    struct Fall
    {
        TFeldArt art;
        std::int64_t wert;
        int breite;
    };
    // The test's own expectations read the first four bytes as -2 for Int32, 4294967294 for UInt32
    // and 254 for a single byte; the trailing 0x07 must never be read.
    const std::uint8_t feld[] = {0xFE, 0xFF, 0xFF, 0xFF, 0x07};
    const Fall faelle[] = {
        {TFeldArt::Int32, -2, 4},
        {TFeldArt::UInt32, 4294967294, 4},
        {TFeldArt::UInt8, 254, 1},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(LiesGanzzahl(feld, f.art), f.wert) << static_cast<int>(f.art);
        EXPECT_EQ(FeldBreite(f.art), f.breite) << static_cast<int>(f.art);
    }
    // A Double field is 8 bytes wide.
    EXPECT_EQ(FeldBreite(TFeldArt::Double), 8);
}
