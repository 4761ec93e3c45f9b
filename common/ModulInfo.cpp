/*
 * Builds, at compile time, one TModulInfo for each module letter A to Z, indexed by letter. Each
 * entry holds the letter's pins, its defaults, a placement class, its print parts and its hint
 * lines. All byte offsets are taken with offsetof from the record types. Info<T, Z> merges a
 * TZeile with facts read from the record T and the optional state block Z. A chain of
 * static_asserts then checks the finished table: letter order, heights, whether defaults fit, and
 * that print and hint fields lie inside the record. At run time, ModulInfo(typ) looks up an entry.
 * Pin, HatEingang, SchreibeVorgaben and LiesGanzzahl then work on that entry and on raw record
 * bytes.
 */
#include "ModulInfo.h"

#include "Datei.h"
#include "ModulDruckzeilen.h"
#include "ModulHinweiszeilen.h"
#include "Module.h"
#include "Zustaende.h"
#include "typen.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace qvr {
namespace {

// A pin of record T, its offset taken from the record itself so the table cannot drift from
// the layout.
#define QVR_PIN(T, feld, zelle, art)                                                                         \
    TPinInfo                                                                                                 \
    {                                                                                                        \
#feld, static_cast < int>(offsetof(T, feld)), zelle, TWireFeld::art                                  \
    }

// Each pin holds its field name as a string (from #feld), its byte offset in the record, a cell
// number and a TWireFeld kind. SchreibeVorgaben writes a 4-byte zero at every pin offset.
constexpr TPinInfo PinsA[] = {QVR_PIN(TAModul, In, 1, XE), QVR_PIN(TAModul, Out, 1, XA)};
constexpr TPinInfo PinsB[] = {QVR_PIN(TBModul, In1, 1, XE), QVR_PIN(TBModul, In2, 2, XE),
                              QVR_PIN(TBModul, Out, 1, XA)};
constexpr TPinInfo PinsC[] = {QVR_PIN(TCModul, In, 1, XE), QVR_PIN(TCModul, Out1, 1, XA),
                              QVR_PIN(TCModul, Out2, 2, XA), QVR_PIN(TCModul, Out3, 3, XA)};
constexpr TPinInfo PinsD[] = {QVR_PIN(TDModul, In, 1, XE), QVR_PIN(TDModul, Out, 1, XA)};
constexpr TPinInfo PinsE[] = {QVR_PIN(TEModul, Out, 1, XA)};
constexpr TPinInfo PinsF[] = {QVR_PIN(TFModul, Out, 1, XA)};
constexpr TPinInfo PinsG[] = {QVR_PIN(TGModul, In, 1, XE), QVR_PIN(TGModul, Out, 1, XA)};
constexpr TPinInfo PinsH[] = {QVR_PIN(THModul, In, 1, XE), QVR_PIN(THModul, Out, 1, XA)};
constexpr TPinInfo PinsI[] = {QVR_PIN(TIModul, Out, 1, YA)};
// A cell number repeats across kinds here. Cell 1 holds both Soll (XE) and AusPlus (YA), so Pin
// must match on the cell and the kind together.
constexpr TPinInfo PinsJ[] = {QVR_PIN(TJModul, Soll, 1, XE),     QVR_PIN(TJModul, Ist, 2, XE),
                              QVR_PIN(TJModul, EinPlus, 3, YE),  QVR_PIN(TJModul, EinMinus, 4, YE),
                              QVR_PIN(TJModul, Reset, 5, YE),    QVR_PIN(TJModul, AusPlus, 1, YA),
                              QVR_PIN(TJModul, AusMinus, 2, YA), QVR_PIN(TJModul, Out, 3, XA)};
constexpr TPinInfo PinsK[] = {QVR_PIN(TKModul, In, 1, XE), QVR_PIN(TKModul, Out, 1, XA)};
constexpr TPinInfo PinsL[] = {QVR_PIN(TLModul, In1, 1, XE), QVR_PIN(TLModul, In2, 2, XE),
                              QVR_PIN(TLModul, Out, 1, YA)};
constexpr TPinInfo PinsM[] = {QVR_PIN(TMModul, In, 1, YE), QVR_PIN(TMModul, Out, 1, YA)};
constexpr TPinInfo PinsN[] = {QVR_PIN(TNModul, In, 1, XE), QVR_PIN(TNModul, Out1, 1, YA),
                              QVR_PIN(TNModul, Out2, 2, YA), QVR_PIN(TNModul, Out3, 3, YA),
                              QVR_PIN(TNModul, Out4, 4, YA)};
// Both the O row and the U row use this list and VorgabenOU, so the offsets taken from
// TOderUndModul must hold for both letters' records.
constexpr TPinInfo PinsOU[] = {QVR_PIN(TOderUndModul, In1, 1, YE), QVR_PIN(TOderUndModul, In2, 2, YE),
                               QVR_PIN(TOderUndModul, In3, 3, YE), QVR_PIN(TOderUndModul, Out, 1, YA)};
constexpr TPinInfo PinsP[] = {QVR_PIN(TPModul, In, 1, YE), QVR_PIN(TPModul, Out, 1, YA)};
constexpr TPinInfo PinsQ[] = {QVR_PIN(TQModul, In, 1, YE), QVR_PIN(TQModul, Out, 1, YA)};
constexpr TPinInfo PinsR[] = {QVR_PIN(TRModul, Soll, 1, XE), QVR_PIN(TRModul, Ist, 2, XE),
                              QVR_PIN(TRModul, Reset, 3, YE), QVR_PIN(TRModul, Out, 1, XA)};
constexpr TPinInfo PinsS[] = {QVR_PIN(TSModul, Out, 1, YA)};
constexpr TPinInfo PinsT[] = {QVR_PIN(TTModul, In, 1, YE), QVR_PIN(TTModul, Out, 1, YA)};
constexpr TPinInfo PinsV[] = {QVR_PIN(TVModul, Out, 1, XA)};
// W has five pins of the kinds XE/YE and four of YA, numbered 1–5 and 1–4 within each group.
constexpr TPinInfo PinsW[] = {QVR_PIN(TWModul, RaumTemp, 1, XE), QVR_PIN(TWModul, AussenTemp, 2, XE),
                              QVR_PIN(TWModul, RaumSoll, 3, XE), QVR_PIN(TWModul, Absenkung, 4, XE),
                              QVR_PIN(TWModul, Freigabe, 5, YE), QVR_PIN(TWModul, Belegt, 1, YA),
                              QVR_PIN(TWModul, AufHeiz, 2, YA),  QVR_PIN(TWModul, Out, 3, YA),
                              QVR_PIN(TWModul, Stop, 4, YA)};
constexpr TPinInfo PinsX[] = {QVR_PIN(TXModul, In1, 1, YE), QVR_PIN(TXModul, In2, 2, YE),
                              QVR_PIN(TXModul, Out, 1, YA)};
// Y mixes kinds: two XE pins, one YE pin (Sel) and an XA output.
constexpr TPinInfo PinsY[] = {QVR_PIN(TYModul, In1, 1, XE), QVR_PIN(TYModul, In2, 2, XE),
                              QVR_PIN(TYModul, Sel, 3, YE), QVR_PIN(TYModul, Out, 1, XA)};
constexpr TPinInfo PinsZ[] = {QVR_PIN(TZModul, In, 1, XE), QVR_PIN(TZModul, Out, 1, YA)};

#undef QVR_PIN

// A default of record T, its offset and its kind taken from the record itself.
#define QVR_VORGABE(T, feld, wert)                                                                           \
    TVorgabe                                                                                                 \
    {                                                                                                        \
#feld, static_cast < int>(offsetof(T, feld)), FeldArt < decltype(T::feld)>(), wert                   \
    }

// Each default holds its field name, offset, field kind (from the declared type) and a value
// stored as a number. VorgabenPassen rejects a default that an integer field cannot hold exactly.
// For example, 2.5 written to an Int32 field fails the build.
constexpr TVorgabe VorgabenA[] = {QVR_VORGABE(TAModul, Nummer, 1), QVR_VORGABE(TAModul, Skalierung, 1.0),
                                  QVR_VORGABE(TAModul, Offset, 0.0)};
constexpr TVorgabe VorgabenB[] = {QVR_VORGABE(TBModul, Funktion, 0), QVR_VORGABE(TBModul, Skalierung, 1.0)};
// Three segments follow each other: start at (-200,-200) and end at (-100,-100); then (-100,-100)
// to (100,100); then (100,100) to (200,200). Each segment's end equals the next one's start.
constexpr TVorgabe VorgabenC[] = {
    QVR_VORGABE(TCModul, StartX1, -200.0), QVR_VORGABE(TCModul, StartY1, -200.0),
    QVR_VORGABE(TCModul, EndeX1, -100.0),  QVR_VORGABE(TCModul, EndeY1, -100.0),
    QVR_VORGABE(TCModul, StartX2, -100.0), QVR_VORGABE(TCModul, StartY2, -100.0),
    QVR_VORGABE(TCModul, EndeX2, 100.0),   QVR_VORGABE(TCModul, EndeY2, 100.0),
    QVR_VORGABE(TCModul, StartX3, 100.0),  QVR_VORGABE(TCModul, StartY3, 100.0),
    QVR_VORGABE(TCModul, EndeX3, 200.0),   QVR_VORGABE(TCModul, EndeY3, 200.0)};
// Anzahl 2 and Abtastzeit 60 are both whole numbers, as VorgabenPassen requires unless the field
// is a Double.
constexpr TVorgabe VorgabenD[] = {QVR_VORGABE(TDModul, Funktion, 0), QVR_VORGABE(TDModul, Anzahl, 2),
                                  QVR_VORGABE(TDModul, Abtastzeit, 60)};
constexpr TVorgabe VorgabenE[] = {QVR_VORGABE(TEModul, Nummer, 1), QVR_VORGABE(TEModul, Skalierung, 1.0),
                                  QVR_VORGABE(TEModul, Offset, 0.0)};
// The value of a new constant is the shared value of F 1, which BereiteFModulVor gives it.
constexpr TVorgabe VorgabenF[] = {QVR_VORGABE(TFModul, Nummer, 1)};
constexpr TVorgabe VorgabenG[] = {QVR_VORGABE(TGModul, Untergrenze, -100.0),
                                  QVR_VORGABE(TGModul, Obergrenze, 100.0)};
constexpr TVorgabe VorgabenH[] = {QVR_VORGABE(THModul, Nummer, 1)};
constexpr TVorgabe VorgabenI[] = {QVR_VORGABE(TIModul, Nummer, 1), QVR_VORGABE(TIModul, Invers, 0)};
// The build passes with Abtastzeit at -10.0, so VorgabenPassen proves that field is neither UInt8
// nor UInt32.
constexpr TVorgabe VorgabenJ[] = {QVR_VORGABE(TJModul, Funktion, 0), QVR_VORGABE(TJModul, Laufzeit, 100),
                                  QVR_VORGABE(TJModul, MaxDiff, 10.0),
                                  // Negative: the damper starts without a sampling time of its own.
                                  QVR_VORGABE(TJModul, Abtastzeit, -10.0)};
// The five default points lie on y = x, at x = -200, -100, 0, 100 and 200.
constexpr TVorgabe VorgabenK[] = {QVR_VORGABE(TKModul, X1, -200.0), QVR_VORGABE(TKModul, Y1, -200.0),
                                  QVR_VORGABE(TKModul, X2, -100.0), QVR_VORGABE(TKModul, Y2, -100.0),
                                  QVR_VORGABE(TKModul, X3, 0.0),    QVR_VORGABE(TKModul, Y3, 0.0),
                                  QVR_VORGABE(TKModul, X4, 100.0),  QVR_VORGABE(TKModul, Y4, 100.0),
                                  QVR_VORGABE(TKModul, X5, 200.0),  QVR_VORGABE(TKModul, Y5, 200.0)};
constexpr TVorgabe VorgabenL[] = {QVR_VORGABE(TLModul, Funktion, 0), QVR_VORGABE(TLModul, Invers, 0)};
constexpr TVorgabe VorgabenM[] = {QVR_VORGABE(TMModul, Nummer, 1), QVR_VORGABE(TMModul, Invers, 0)};
// The switching points rise in steps of 20, from 20 to 80, with a hysteresis of 2.
constexpr TVorgabe VorgabenN[] = {QVR_VORGABE(TNModul, Punkt1, 20.0), QVR_VORGABE(TNModul, Punkt2, 40.0),
                                  QVR_VORGABE(TNModul, Punkt3, 60.0), QVR_VORGABE(TNModul, Punkt4, 80.0),
                                  QVR_VORGABE(TNModul, Hysterese, 2.0)};
constexpr TVorgabe VorgabenOU[] = {QVR_VORGABE(TOderUndModul, Invers, 0)};
constexpr TVorgabe VorgabenP[] = {QVR_VORGABE(TPModul, Invers, 0), QVR_VORGABE(TPModul, Dauer, 0)};
constexpr TVorgabe VorgabenQ[] = {QVR_VORGABE(TQModul, Nummer, 1), QVR_VORGABE(TQModul, Invers, 0)};
constexpr TVorgabe VorgabenR[] = {
    QVR_VORGABE(TRModul, PBand, 10.0), QVR_VORGABE(TRModul, Nachstellzeit, 200.0),
    QVR_VORGABE(TRModul, Vorhaltezeit, 50.0), QVR_VORGABE(TRModul, Verstaerkung, 1.0)};
constexpr TVorgabe VorgabenS[] = {QVR_VORGABE(TSModul, Kanal, 1), QVR_VORGABE(TSModul, Invers, 0)};
constexpr TVorgabe VorgabenT[] = {QVR_VORGABE(TTModul, Funktion, 0), QVR_VORGABE(TTModul, Invers, 0),
                                  QVR_VORGABE(TTModul, Parameter1, 100),
                                  QVR_VORGABE(TTModul, Parameter2, 100)};
constexpr TVorgabe VorgabenV[] = {QVR_VORGABE(TVModul, Nummer, 1), QVR_VORGABE(TVModul, Skalierung, 1.0),
                                  QVR_VORGABE(TVModul, Offset, 0.0)};
// Integer defaults such as MinEinzeit 20 and MaxOptZeit 240 must be whole numbers. The others may
// be Doubles.
constexpr TVorgabe VorgabenW[] = {
    QVR_VORGABE(TWModul, Kanal, 1),
    QVR_VORGABE(TWModul, HeizfaktorEin, 5.0),
    QVR_VORGABE(TWModul, KuehlfaktorEin, 0.0),
    QVR_VORGABE(TWModul, HeizfaktorAus, 100.0),
    QVR_VORGABE(TWModul, KuehlfaktorAus, 0.0),
    QVR_VORGABE(TWModul, Wichtung, 10.0),
    QVR_VORGABE(TWModul, MinEinzeit, 20),
    QVR_VORGABE(TWModul, MinAuszeit, 20),
    QVR_VORGABE(TWModul, MaxOptZeit, 240),
    QVR_VORGABE(TWModul, AuslegungMin, -10.0),
    QVR_VORGABE(TWModul, AuslegungMax, 30.0),
    QVR_VORGABE(TWModul, Komfort, 2.0),
};
constexpr TVorgabe VorgabenX[] = {QVR_VORGABE(TXModul, Invers, 0)};
// Y has nothing but pins.
constexpr TVorgabe VorgabenZ[] = {QVR_VORGABE(TZModul, Invers, 0), QVR_VORGABE(TZModul, Einschaltpunkt, 55.0),
                                  QVR_VORGABE(TZModul, Ausschaltpunkt, 45.0)};

#undef QVR_VORGABE

// The placement classes of the grid: height and the columns the head cell may take.
struct TKlasse
{
    // Copied into TModulInfo::Klasse.
    int Nummer;
    // The number of grid cells the module covers. HoehenBegrenzt keeps it between 1 and
    // GroessteModulHoehe.
    int Hoehe;
    // ErsteSpalte and LetzteSpalte give the inclusive range of columns the head cell may take.
    int ErsteSpalte;
    int LetzteSpalte;
};
// Only classes 1 and 2 may start in column 0, and only class 2 may reach the last column
// (AnzahlSpalten - 1). Classes 3 to 7 span columns 1 to AnzahlSpalten - 2 and grow in height from
// 1 to 5.
constexpr TKlasse Klasse1{1, 1, 0, AnzahlSpalten - 2};
constexpr TKlasse Klasse2{2, 1, 0, AnzahlSpalten - 1};
constexpr TKlasse Klasse3{3, 1, 1, AnzahlSpalten - 2};
constexpr TKlasse Klasse4{4, 2, 1, AnzahlSpalten - 2};
constexpr TKlasse Klasse5{5, 3, 1, AnzahlSpalten - 2};
constexpr TKlasse Klasse6{6, 4, 1, AnzahlSpalten - 2};
constexpr TKlasse Klasse7{7, 5, 1, AnzahlSpalten - 2};

// What a row says of its letter; sizes and the place of `Speicher` come from the record and the
// state block themselves.
struct TZeile
{
    // The class supplies Hoehe, the class number and the column range in Info.
    TKlasse Klasse;
    std::span<const TPinInfo> Pins;
    std::string_view Titel;
    // Defaults to an empty name. Several letters, such as A, E and F, leave it empty.
    std::string_view Name = {};
    // Left empty for Y. SchreibeVorgaben then writes only the zeros for the pins.
    std::span<const TVorgabe> Vorgaben = {};
    bool SignalModul = false;
    bool Querverweis = false;
    bool NurMitAusgang = false;
    // The three print spans and the hint span default to empty. H, for example, has no parameter
    // print and no hint.
    std::span<const TDruckTeil> DruckKopf = {};
    std::span<const TDruckTeil> DruckParameter = {};
    std::span<const TDruckTeil> DruckPins = {};
    std::span<const THinweisZeile> Hinweis = {};
    // Defaults to TBeschriftung::Keine unless the row picks a kind of label.
    TBeschriftung Beschriftung = TBeschriftung::Keine;
};

// A stateless letter has no state block (Z = void) and no `Speicher` field; a stateful one has
// both, and its state size is the size of the block the runtime keeps.
template <class T, class Z = void> constexpr TModulInfo Info(const TZeile& zeile)
{
    // The requires expression is true only when T has a member Speicher, without naming its type.
    constexpr bool mitSpeicher = requires
    {
        &T::Speicher;
    };
    // Passing a state block for a record with no Speicher, or the reverse, stops the build.
    static_assert(mitSpeicher == !std::is_void_v<Z>,
                  "a letter has a Speicher field exactly when it has state");
    int zustand = 0;
    // An offset of -1 marks a record with no Speicher field. The same holds for Invers below.
    int speicherOffset = -1;
    int inversOffset = -1;
    // Invers is optional. When present, it must be a single byte, and its offset is recorded.
    if constexpr (requires { &T::Invers; }) {
        static_assert(std::is_same_v<decltype(T::Invers), std::uint8_t>, "Invers is one byte");
        inversOffset = static_cast<int>(offsetof(T, Invers));
    }
    if constexpr (!std::is_void_v<Z>) {
        // For example, a 12-byte state block gives Zustand 12. A 10-byte block fails this assert.
        static_assert(sizeof(Z) % 4 == 0, "the state area counts Int32 units");
        zustand = static_cast<int>(sizeof(Z));
        speicherOffset = static_cast<int>(offsetof(T, Speicher));
    }
    // Eintrag is the size of the full entry: the module header (ModulKopfGroesse) plus the
    // record's payload Nutzlast.
    return {.Typ = T::Typ,
            .Nutzlast = T::Nutzlast,
            .Eintrag = ModulKopfGroesse + T::Nutzlast,
            .Zustand = zustand,
            .SpeicherOffset = speicherOffset,
            .InversOffset = inversOffset,
            .Hoehe = zeile.Klasse.Hoehe,
            .Klasse = zeile.Klasse.Nummer,
            .ErsteSpalte = zeile.Klasse.ErsteSpalte,
            .LetzteSpalte = zeile.Klasse.LetzteSpalte,
            .NurMitAusgang = zeile.NurMitAusgang,
            .SignalModul = zeile.SignalModul,
            .Querverweis = zeile.Querverweis,
            .Beschriftung = zeile.Beschriftung,
            .Pins = zeile.Pins,
            .Name = zeile.Name,
            .Titel = zeile.Titel,
            .Vorgaben = zeile.Vorgaben,
            .DruckKopf = zeile.DruckKopf,
            .DruckParameter = zeile.DruckParameter,
            .DruckPins = zeile.DruckPins,
            .Hinweis = zeile.Hinweis};
}

using namespace druckzeilen;
using namespace hinweiszeilen;

// Entries run A to Z, one per letter, so a letter maps to index typ - 'A'. TabelleNachBuchstaben
// checks this. O and U share pins and defaults but have their own print heads.
constexpr std::array<TModulInfo, 26> Tabelle = {
    Info<TAModul>({.Klasse = Klasse2,
                   .Pins = PinsA,
                   .Titel = "analoger Ausgang",
                   .Vorgaben = VorgabenA,
                   .SignalModul = true,
                   .Querverweis = true,
                   .DruckKopf = KopfA,
                   .DruckParameter = ParamA,
                   .DruckPins = PinzeilenA,
                   .Hinweis = HinweisA,
                   .Beschriftung = TBeschriftung::Betrag}),
    Info<TBModul>({.Klasse = Klasse4,
                   .Pins = PinsB,
                   .Titel = "Berechnung",
                   .Name = "Berechnung",
                   .Vorgaben = VorgabenB,
                   .DruckKopf = KopfB,
                   .DruckParameter = ParamB,
                   .DruckPins = PinzeilenB,
                   .Hinweis = HinweisB}),
    Info<TCModul>({.Klasse = Klasse5,
                   .Pins = PinsC,
                   .Titel = "Cascade",
                   .Name = "Cascade",
                   .Vorgaben = VorgabenC,
                   .DruckKopf = KopfC,
                   .DruckParameter = ParamC,
                   .DruckPins = PinzeilenC,
                   .Hinweis = HinweisC}),
    Info<TDModul, TDZustand>({.Klasse = Klasse3,
                              .Pins = PinsD,
                              .Titel = "Mittelwert",
                              .Name = "Durchschnitt",
                              .Vorgaben = VorgabenD,
                              .DruckKopf = KopfD,
                              .DruckParameter = ParamD,
                              .DruckPins = PinzeilenD,
                              .Hinweis = HinweisD}),
    Info<TEModul>({.Klasse = Klasse1,
                   .Pins = PinsE,
                   .Titel = "analoger Eingang",
                   .Vorgaben = VorgabenE,
                   .SignalModul = true,
                   .Querverweis = true,
                   .DruckKopf = KopfE,
                   .DruckParameter = ParamE,
                   .DruckPins = PinzeilenE,
                   .Hinweis = HinweisE,
                   .Beschriftung = TBeschriftung::Nummer}),
    Info<TFModul>({.Klasse = Klasse1,
                   .Pins = PinsF,
                   .Titel = "Konstante",
                   .Vorgaben = VorgabenF,
                   .SignalModul = true,
                   .Querverweis = true,
                   .DruckKopf = KopfF,
                   .DruckParameter = ParamF,
                   .DruckPins = PinzeilenF,
                   .Hinweis = HinweisF,
                   .Beschriftung = TBeschriftung::Konstante}),
    Info<TGModul>({.Klasse = Klasse3,
                   .Pins = PinsG,
                   .Titel = "Grenzwert",
                   .Name = "Begrenzung",
                   .Vorgaben = VorgabenG,
                   .DruckKopf = KopfG,
                   .DruckParameter = ParamG,
                   .DruckPins = PinzeilenG,
                   .Hinweis = HinweisG}),
    Info<THModul>({.Klasse = Klasse2,
                   .Pins = PinsH,
                   .Titel = "Hilfssignal",
                   .Vorgaben = VorgabenH,
                   .SignalModul = true,
                   .Querverweis = true,
                   .DruckKopf = KopfH,
                   .DruckPins = PinzeilenH,
                   .Beschriftung = TBeschriftung::Betrag}),
    Info<TIModul>({.Klasse = Klasse1,
                   .Pins = PinsI,
                   .Titel = "digitaler Eingang",
                   .Vorgaben = VorgabenI,
                   .SignalModul = true,
                   .Querverweis = true,
                   .NurMitAusgang = true,
                   .DruckKopf = KopfI,
                   .DruckPins = PinzeilenI,
                   .Beschriftung = TBeschriftung::Betrag}),
    Info<TJModul, TJZustand>({.Klasse = Klasse7,
                              .Pins = PinsJ,
                              .Titel = "Zähler/Klappe",
                              .Name = "Zähler/Klappe",
                              .Vorgaben = VorgabenJ,
                              .DruckKopf = KopfJ,
                              .DruckParameter = ParamJ,
                              .DruckPins = PinzeilenJ,
                              .Hinweis = HinweisJ}),
    Info<TKModul>({.Klasse = Klasse3,
                   .Pins = PinsK,
                   .Titel = "Kennlinie",
                   .Name = "Kennlinie",
                   .Vorgaben = VorgabenK,
                   .DruckKopf = KopfK,
                   .DruckParameter = ParamK,
                   .DruckPins = PinzeilenK,
                   .Hinweis = HinweisK}),
    Info<TLModul>({.Klasse = Klasse4,
                   .Pins = PinsL,
                   .Titel = "Vergleich",
                   .Name = "Vergleich",
                   .Vorgaben = VorgabenL,
                   .DruckKopf = KopfL,
                   .DruckParameter = ParamL,
                   .DruckPins = PinzeilenL,
                   .Hinweis = HinweisL}),
    Info<TMModul>({.Klasse = Klasse2,
                   .Pins = PinsM,
                   .Titel = "digitaler Merker",
                   .Vorgaben = VorgabenM,
                   .SignalModul = true,
                   .Querverweis = true,
                   .DruckKopf = KopfM,
                   .DruckPins = PinzeilenM,
                   .Beschriftung = TBeschriftung::Nummer}),
    Info<TNModul, TNZustand>({.Klasse = Klasse6,
                              .Pins = PinsN,
                              .Titel = "Nockenschaltwerk",
                              .Name = "Grenzwerte",
                              .Vorgaben = VorgabenN,
                              .DruckKopf = KopfN,
                              .DruckParameter = ParamN,
                              .DruckPins = PinzeilenN,
                              .Hinweis = HinweisN}),
    Info<TOModul>({.Klasse = Klasse5,
                   .Pins = PinsOU,
                   .Titel = "logisches Oder",
                   .Name = "Oder",
                   .Vorgaben = VorgabenOU,
                   .NurMitAusgang = true,
                   .DruckKopf = KopfO,
                   .DruckPins = PinzeilenOU}),
    Info<TPModul, TPZustand>({.Klasse = Klasse3,
                              .Pins = PinsP,
                              .Titel = "Puls",
                              .Name = "Puls",
                              .Vorgaben = VorgabenP,
                              .DruckKopf = KopfP,
                              .DruckParameter = ParamP,
                              .DruckPins = PinzeilenP,
                              .Hinweis = HinweisP}),
    Info<TQModul>({.Klasse = Klasse2,
                   .Pins = PinsQ,
                   .Titel = "digitaler Ausgang",
                   .Vorgaben = VorgabenQ,
                   .SignalModul = true,
                   .Querverweis = true,
                   .DruckKopf = KopfQ,
                   .DruckPins = PinzeilenQ,
                   .Beschriftung = TBeschriftung::Betrag}),
    Info<TRModul, TRZustand>({.Klasse = Klasse5,
                              .Pins = PinsR,
                              .Titel = "PID Regler",
                              .Name = "Regler",
                              .Vorgaben = VorgabenR,
                              .DruckKopf = KopfR,
                              .DruckParameter = ParamR,
                              .DruckPins = PinzeilenR,
                              .Hinweis = HinweisR}),
    // A time switch has no cross references; its name stands in for a channel without a text.
    Info<TSModul>({.Klasse = Klasse1,
                   .Pins = PinsS,
                   .Titel = "Schaltsignal",
                   .Name = "Schaltuhr",
                   .Vorgaben = VorgabenS,
                   .SignalModul = true,
                   .DruckKopf = KopfS,
                   .DruckPins = PinzeilenS,
                   .Beschriftung = TBeschriftung::Nummer}),
    Info<TTModul, TTZustand>({.Klasse = Klasse3,
                              .Pins = PinsT,
                              .Titel = "Timer",
                              .Name = "Timer",
                              .Vorgaben = VorgabenT,
                              .DruckKopf = KopfT,
                              .DruckParameter = ParamT,
                              .DruckPins = PinzeilenT,
                              .Hinweis = HinweisT}),
    Info<TUModul>({.Klasse = Klasse5,
                   .Pins = PinsOU,
                   .Titel = "logisches Und",
                   .Name = "Und",
                   .Vorgaben = VorgabenOU,
                   .NurMitAusgang = true,
                   .DruckKopf = KopfU,
                   .DruckPins = PinzeilenOU}),
    Info<TVModul>({.Klasse = Klasse1,
                   .Pins = PinsV,
                   .Titel = "Variable",
                   .Vorgaben = VorgabenV,
                   .SignalModul = true,
                   .Querverweis = true,
                   .DruckKopf = KopfV,
                   .DruckPins = PinzeilenV,
                   .Beschriftung = TBeschriftung::Nummer}),
    Info<TWModul, TWZustand>({.Klasse = Klasse7,
                              .Pins = PinsW,
                              .Titel = "Restwärme",
                              .Name = "Restwärme",
                              .Vorgaben = VorgabenW,
                              .DruckKopf = KopfW,
                              .DruckParameter = ParamW,
                              .DruckPins = PinzeilenW}),
    Info<TXModul>({.Klasse = Klasse4,
                   .Pins = PinsX,
                   .Titel = "exclusiv Oder",
                   .Name = "Exclusiv Oder",
                   .Vorgaben = VorgabenX,
                   .NurMitAusgang = true,
                   .DruckKopf = KopfX,
                   .DruckPins = PinzeilenX}),
    Info<TYModul>({.Klasse = Klasse5,
                   .Pins = PinsY,
                   .Titel = "Auswahl",
                   .Name = "Umschalter",
                   .DruckKopf = KopfY,
                   .DruckPins = PinzeilenY,
                   .Hinweis = HinweisY}),
    Info<TZModul, TZZustand>({.Klasse = Klasse3,
                              .Pins = PinsZ,
                              .Titel = "Zweipunkt",
                              .Name = "Zweipunkt",
                              .Vorgaben = VorgabenZ,
                              .DruckKopf = KopfZ,
                              .DruckParameter = ParamZ,
                              .DruckPins = PinzeilenZ,
                              .Hinweis = HinweisZ}),
};

// Each T::Typ must match its position: index 0 is 'A', and index 9 must be 'J'. This is what
// ModulInfo relies on.
constexpr bool TabelleNachBuchstaben()
{
    for (std::size_t i = 0; i < Tabelle.size(); ++i) {
        if (Tabelle[i].Typ != static_cast<char>('A' + i)) {
            return false;
        }
    }
    return true;
}
static_assert(TabelleNachBuchstaben(), "the table is indexed by letter");

constexpr bool HoehenBegrenzt()
{
    // LetzteZeile subtracts Hoehe from AnzahlZeilen. A height below 1 or above GroessteModulHoehe
    // is refused here.
    for (const TModulInfo& info : Tabelle) {
        if (info.Hoehe < 1 || info.Hoehe > GroessteModulHoehe) {
            return false;
        }
    }
    return true;
}
static_assert(HoehenBegrenzt(), "a module covers 1 to GroessteModulHoehe cells");

// Every default lies inside its record and is a value its field can hold exactly.
constexpr bool VorgabenPassen()
{
    // Offsets are measured from the start of the record payload, so each field must end at or
    // before Nutzlast.
    for (const TModulInfo& info : Tabelle) {
        for (const TVorgabe& v : info.Vorgaben) {
            // For example, an 8-byte Double placed 4 bytes before Nutzlast overruns the record and
            // fails.
            if (v.Offset < 0 || v.Offset + FeldBreite(v.Art) > info.Nutzlast) {
                return false;
            }
            // A round trip through int64 catches fractions: 1.0 comes back as 1.0, but 2.5 becomes
            // 2 and no longer matches.
            if (v.Art != TFeldArt::Double &&
                v.Wert != static_cast<double>(static_cast<std::int64_t>(v.Wert))) {
                return false;
            }
            // A negative value in an unsigned field would wrap when written, so it is refused.
            if ((v.Art == TFeldArt::UInt8 || v.Art == TFeldArt::UInt32) && v.Wert < 0) {
                return false;
            }
        }
    }
    return true;
}
static_assert(VorgabenPassen(), "a default is written inside its record");

// Every printed field lies inside its record, and only a letter with a signal file names it.
constexpr bool DruckteileInnen(const TModulInfo& info, std::span<const TDruckTeil> teile)
{
    // Only the kinds Fix, Dec, Signal and Funktion read a record field. Other kinds are not
    // checked against the record.
    for (const TDruckTeil& t : teile) {
        const bool feld = t.Art == TDruckArt::Fix || t.Art == TDruckArt::Dec || t.Art == TDruckArt::Signal ||
                          t.Art == TDruckArt::Funktion;
        if (feld && (t.Offset < 0 || t.Offset + FeldBreite(t.Feld) > info.Nutzlast)) {
            return false;
        }
        // A Signal part is allowed only on a letter for which HatSignalDatei(Typ) holds.
        if (t.Art == TDruckArt::Signal && !HatSignalDatei(info.Typ)) {
            return false;
        }
    }
    return true;
}
// Checks the head, parameter and pin print spans of every entry. An empty span passes.
constexpr bool DruckPasst()
{
    for (const TModulInfo& info : Tabelle) {
        if (!DruckteileInnen(info, info.DruckKopf) || !DruckteileInnen(info, info.DruckParameter) ||
            !DruckteileInnen(info, info.DruckPins)) {
            return false;
        }
    }
    return true;
}
static_assert(DruckPasst(), "a printed field is read inside its record");

// Every field of a hint line lies inside its record.
constexpr bool HinweisPasst()
{
    // Applies the same bound as the defaults, with the width taken from each line's field kind.
    for (const TModulInfo& info : Tabelle) {
        for (const THinweisZeile& z : info.Hinweis) {
            if (z.Offset < 0 || z.Offset + FeldBreite(z.Feld) > info.Nutzlast) {
                return false;
            }
        }
    }
    return true;
}
static_assert(HinweisPasst(), "a hint line reads inside its record");

} // namespace

// The lowest row at which the head cell may sit so that Hoehe cells still fit. Height 5 gives
// AnzahlZeilen - 5.
int TModulInfo::LetzteZeile() const
{
    return AnzahlZeilen - Hoehe;
}

// Returns the first pin whose cell and kind both match, or nullptr if none does. The pointer
// points into the static pin array.
const TPinInfo* TModulInfo::Pin(int zelle, TWireFeld feld) const
{
    for (const TPinInfo& pin : Pins) {
        if (pin.Zelle == zelle && pin.Feld == feld) {
            return &pin;
        }
    }
    return nullptr;
}

// True as soon as one pin's kind counts as an input for IstEingang. A letter whose pins are all
// other kinds returns false.
bool TModulInfo::HatEingang() const
{
    for (const TPinInfo& pin : Pins) {
        if (IstEingang(pin.Feld)) {
            return true;
        }
    }
    return false;
}

// param must point at the record payload with at least Nutzlast bytes. The offsets come from
// offsetof and are checked against that size. Defaults are written first and the pin zeros after,
// so a pin field ends as 0 even if a default named it. Fields without a default, such as Speicher,
// are left untouched.
void TModulInfo::SchreibeVorgaben(std::uint8_t* param) const
{
    for (const TVorgabe& v : Vorgaben) {
        std::uint8_t* feld = param + v.Offset;
        switch (v.Art) {
        case TFeldArt::Int32:
            // VorgabenPassen has already checked that the value is whole, so this cast drops
            // nothing.
            SchreibeLE(feld, static_cast<std::int32_t>(v.Wert));
            break;
        case TFeldArt::UInt32:
            SchreibeLE(feld, static_cast<std::uint32_t>(v.Wert));
            break;
        // A single byte has no byte order, so it is stored directly.
        case TFeldArt::UInt8:
            *feld = static_cast<std::uint8_t>(v.Wert);
            break;
        case TFeldArt::Double:
            // A Double is stored as its 8 bytes in little-endian order.
            SchreibeLE(feld, v.Wert);
            break;
        }
    }
    for (const TPinInfo& pin : Pins) {
        // Every pin is cleared to 0, whatever its kind.
        SchreibeLE(param + pin.Offset, std::int32_t{0});
    }
}

// An unsigned 32-bit field is widened to int64 so large values stay positive. The bytes FF FF FF
// FF read as 4294967295 here, but as -1 through the Int32 path.
std::int64_t LiesGanzzahl(const std::uint8_t* feld, TFeldArt art)
{
    switch (art) {
    case TFeldArt::UInt32:
        return LeseLE<std::uint32_t>(feld);
    case TFeldArt::UInt8:
        return *feld;
    case TFeldArt::Int32:
    case TFeldArt::Double: // the tables' own checks keep a Double from being read as a number
        break;
    }
    // Int32 and anything that falls through are read as signed 32-bit.
    return LeseLE<std::int32_t>(feld);
}

// Returns nullptr when IstModulBuchstabe rejects typ. Otherwise 'C' gives index 2. The lookup
// relies on IstModulBuchstabe admitting only letters within the 26 entries.
const TModulInfo* ModulInfo(char typ)
{
    if (!IstModulBuchstabe(typ)) {
        return nullptr;
    }
    return &Tabelle[static_cast<std::size_t>(typ - 'A')];
}

// An unknown letter yields false rather than a lookup through a null pointer.
bool IstSignalModul(char typ)
{
    const TModulInfo* info = ModulInfo(typ);
    return info != nullptr && info->SignalModul;
}

} // namespace qvr
