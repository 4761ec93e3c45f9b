// The printed blocks of the module letters, the rows that the per-letter table refers to: what
// the heading names, the parameter lines and the pin lines of each letter. Only ModulInfo.cpp
// includes this file.
#pragma once

#include "ModulInfo.h"
#include "Module.h"

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace qvr::druckzeilen {

// The printed blocks. A part's offset and kind come from the record itself; a Fix part must
// name a Double, a number part an Int32 or UInt32.
constexpr TDruckTeil Txt(std::string_view text)
{
    // A text part carries only its words. Offset, Feld and Stellen keep the defaults of
    // TDruckTeil, as they do in the three marker parts below.
    return {.Art = TDruckArt::Text, .Text = text};
}
// Pfeil, Neu and Darunter are parts of their kind alone, with no text and no field. The tables
// place them between labels and numbers.
inline constexpr TDruckTeil Pfeil{.Art = TDruckArt::Pfeil};
inline constexpr TDruckTeil Neu{.Art = TDruckArt::Neu};
inline constexpr TDruckTeil Darunter{.Art = TDruckArt::Darunter};

// F is the declared type of the member named by QVR_FIX, so the static_assert rejects at compile
// time a fixed-point part that points at a member other than a double. The value of stellen is
// passed on as Stellen: 3 for the scaling factors, 2 for coordinates and limits, 0 for the
// controller's two times.
template <class F> inline constexpr TDruckTeil FixTeil(std::size_t offset, int stellen)
{
    static_assert(std::is_same_v<F, double>, "a fixed-point part prints a Double");
    return {.Art = TDruckArt::Fix,
            .Offset = static_cast<int>(offset),
            .Feld = TFeldArt::Double,
            .Stellen = stellen};
}

// The caller chooses the kind (Dec, Signal or Funktion). The field kind is taken from FeldArt<F>()
// for the member's declared type, so an Int32 and a UInt32 member are told apart by the record's
// declaration, not by hand.
template <class F> inline constexpr TDruckTeil ZahlTeil(TDruckArt art, std::size_t offset)
{
    static_assert(std::is_same_v<F, std::int32_t> || std::is_same_v<F, std::uint32_t>,
                  "a number part prints a 32-bit integer");
    return {.Art = art, .Offset = static_cast<int>(offset), .Feld = FeldArt<F>()};
}

// Each macro takes a record type and a member name. decltype gives the member's type for the
// static_assert, and offsetof gives its byte position, so a change to a record's layout moves the
// printed field with it. offsetof gives a defined result only for standard-layout records.
#define QVR_FIX(T, feld, stellen) FixTeil<decltype(T::feld)>(offsetof(T, feld), stellen)
// QVR_DEC, QVR_SIGNAL and QVR_FUNKTION differ only in the kind they pass on. How each kind prints
// is decided by whoever reads the TDruckTeil.
#define QVR_DEC(T, feld) ZahlTeil<decltype(T::feld)>(TDruckArt::Dec, offsetof(T, feld))
#define QVR_SIGNAL(T, feld) ZahlTeil<decltype(T::feld)>(TDruckArt::Signal, offsetof(T, feld))
#define QVR_FUNKTION(T, feld) ZahlTeil<decltype(T::feld)>(TDruckArt::Funktion, offsetof(T, feld))
// The pin line of a module with one input and one output: "In X12 --- Out X13".
#define QVR_IN_OUT(T, ein, aus) Txt("In " ein), QVR_DEC(T, In), Pfeil, Txt(" --- Out " aus), QVR_DEC(T, Out)
// This needs double members named Skalierung and Offset. It serves the A and E records, and prints
// both values with three decimals.
#define QVR_SKALIERUNG(T)                                                                                    \
    Txt("Skalierfaktor: "), QVR_FIX(T, Skalierung, 3), Txt(" Offset: "), QVR_FIX(T, Offset, 3)

// Most letters have a Kopf and a Pinzeilen array. Letters H, I, M, O, Q, S, U, V, X and Y have no
// Param array. O and U share PinzeilenOU.
inline constexpr TDruckTeil KopfA[] = {Txt("Ausgang "), QVR_SIGNAL(TAModul, Nummer)};
inline constexpr TDruckTeil ParamA[] = {QVR_SKALIERUNG(TAModul)};
// The labels "X", "X" are joined by the preprocessor into "In X" and " --- Out X". Each label is
// followed by the In or Out field of TAModul.
inline constexpr TDruckTeil PinzeilenA[] = {QVR_IN_OUT(TAModul, "X", "X")};

inline constexpr TDruckTeil KopfB[] = {Txt("Berechnung")};
// The function item follows the pattern used by D, J and L: a label, Pfeil, a blank, then the
// function field. T leaves out the blank.
inline constexpr TDruckTeil ParamB[] = {Txt("Funktion: "),
                                        Pfeil,
                                        Txt(" "),
                                        QVR_FUNKTION(TBModul, Funktion),
                                        Neu,
                                        Txt("Skalierfaktor: "),
                                        QVR_FIX(TBModul, Skalierung, 3)};
// Two inputs and one output. In2 comes after a Neu and has no Pfeil, because no output part
// follows it.
inline constexpr TDruckTeil PinzeilenB[] = {Txt("In1 X"),      QVR_DEC(TBModul, In1), Pfeil,
                                            Txt(" --- Out X"), QVR_DEC(TBModul, Out), Neu,
                                            Txt("In2 X"),      QVR_DEC(TBModul, In2)};

// #n pastes the sequence digit into the label, and ##n builds the member names. For example,
// QVR_SEQUENZ(2) reads StartX2, StartY2, EndeX2 and EndeY2 of TCModul, each with two decimals. A
// member missing from the record fails to compile.
#define QVR_SEQUENZ(n)                                                                                       \
    Txt("Sequenz " #n "  Start  x: "), QVR_FIX(TCModul, StartX##n, 2), Txt(" y: "),                          \
        QVR_FIX(TCModul, StartY##n, 2), Txt("  Ende  x: "), QVR_FIX(TCModul, EndeX##n, 2), Txt(" y: "),      \
        QVR_FIX(TCModul, EndeY##n, 2)
inline constexpr TDruckTeil KopfC[] = {Txt("Cascade ")};
// Three sequences separated by Neu. The macro is undefined right after this table, so its name
// stays local to it.
inline constexpr TDruckTeil ParamC[] = {QVR_SEQUENZ(1), Neu, QVR_SEQUENZ(2), Neu, QVR_SEQUENZ(3)};
#undef QVR_SEQUENZ
// One input and three outputs. The first output follows Pfeil, and the other two each follow
// Darunter.
inline constexpr TDruckTeil PinzeilenC[] = {Txt("In X"),        QVR_DEC(TCModul, In),   Pfeil,
                                            Txt(" --- Out1 X"), QVR_DEC(TCModul, Out1), Darunter,
                                            Txt(" --- Out2 X"), QVR_DEC(TCModul, Out2), Darunter,
                                            Txt(" --- Out3 X"), QVR_DEC(TCModul, Out3)};

inline constexpr TDruckTeil KopfD[] = {Txt("Durchschnitt ")};
// A Funktion part followed by two plain numbers, Anzahl and Abtastzeit. Both must be 32-bit
// integer members of TDModul, or the static_assert in ZahlTeil fails.
inline constexpr TDruckTeil ParamD[] = {Txt("Funktion: "),
                                        Pfeil,
                                        Txt(" "),
                                        QVR_FUNKTION(TDModul, Funktion),
                                        Txt("  über "),
                                        QVR_DEC(TDModul, Anzahl),
                                        Txt(" Werte"),
                                        Neu,
                                        Txt("Abtastzeit: "),
                                        QVR_DEC(TDModul, Abtastzeit),
                                        Txt("sec")};
inline constexpr TDruckTeil PinzeilenD[] = {QVR_IN_OUT(TDModul, "X", "X")};

inline constexpr TDruckTeil KopfE[] = {Txt("Eingang "), QVR_SIGNAL(TEModul, Nummer)};
inline constexpr TDruckTeil ParamE[] = {QVR_SKALIERUNG(TEModul)};
// The line starts with blanks and lists only the output, as do the pin lines of F, I, S and V.
inline constexpr TDruckTeil PinzeilenE[] = {Txt("   --- Out X"), QVR_DEC(TEModul, Out)};

// The number in this heading is a Dec part. A, E, I, Q and V print their Nummer as a Signal part
// instead.
inline constexpr TDruckTeil KopfF[] = {Txt("Festwert "), QVR_DEC(TFModul, Nummer)};
inline constexpr TDruckTeil ParamF[] = {Txt("Wert: "), QVR_FIX(TFModul, Wert, 3)};
inline constexpr TDruckTeil PinzeilenF[] = {Txt("   --- Out X"), QVR_DEC(TFModul, Out)};

// The limits print as plain numbers, also when they hold a signal reference.
inline constexpr TDruckTeil KopfG[] = {Txt("Grenzwert ")};
// Both limits are Fix parts with two decimals, so they must be double members of TGModul.
inline constexpr TDruckTeil ParamG[] = {Txt("Untergrenze: "), QVR_FIX(TGModul, Untergrenze, 2),
                                        Txt("  Obergrenze: "), QVR_FIX(TGModul, Obergrenze, 2)};
inline constexpr TDruckTeil PinzeilenG[] = {QVR_IN_OUT(TGModul, "X", "X")};

inline constexpr TDruckTeil KopfH[] = {Txt("Hilfssignal analog "), QVR_DEC(THModul, Nummer)};
inline constexpr TDruckTeil PinzeilenH[] = {QVR_IN_OUT(THModul, "X", "X")};

inline constexpr TDruckTeil KopfI[] = {Txt("Digitaleingang "), QVR_SIGNAL(TIModul, Nummer)};
// Unlike E, F and V, whose lines list an X output, this output is labelled Y.
inline constexpr TDruckTeil PinzeilenI[] = {Txt("   --- Out Y"), QVR_DEC(TIModul, Out)};

inline constexpr TDruckTeil KopfJ[] = {Txt("Klappe/Zähler ")};
// Laufzeit is an integer Dec part. The labels "Dauer Auf" and "Dauer Zu" print the double members
// MaxDiff and Abtastzeit, each with two decimals.
inline constexpr TDruckTeil ParamJ[] = {Txt("Funktion: "),
                                        Pfeil,
                                        Txt(" "),
                                        QVR_FUNKTION(TJModul, Funktion),
                                        Neu,
                                        Txt("Laufzeit [s]: "),
                                        QVR_DEC(TJModul, Laufzeit),
                                        Neu,
                                        Txt("Dauer Auf: "),
                                        QVR_FIX(TJModul, MaxDiff, 2),
                                        Txt(" Dauer Zu: "),
                                        QVR_FIX(TJModul, Abtastzeit, 2)};
// The second label follows the first number without a blank.
inline constexpr TDruckTeil PinzeilenJ[] = {
    Txt("Soll X"), QVR_DEC(TJModul, Soll),     Pfeil, Txt("Aus+ Y"),  QVR_DEC(TJModul, AusPlus),  Neu,
    Txt("Ist  X"), QVR_DEC(TJModul, Ist),      Pfeil, Txt("Aus- Y"),  QVR_DEC(TJModul, AusMinus), Neu,
    Txt("Ein+ Y"), QVR_DEC(TJModul, EinPlus),  Pfeil, Txt("Out  X"),  QVR_DEC(TJModul, Out),      Neu,
    Txt("Ein- Y"), QVR_DEC(TJModul, EinMinus), Neu,   Txt("Reset Y"), QVR_DEC(TJModul, Reset)};

// QVR_PUNKT(3) reads X3 and Y3 of TKModul. The table groups the five points in pairs between the
// Neu parts, and the fifth point stands alone.
#define QVR_PUNKT(n)                                                                                         \
    Txt("Punkt " #n "  x: "), QVR_FIX(TKModul, X##n, 2), Txt(" y: "), QVR_FIX(TKModul, Y##n, 2)
inline constexpr TDruckTeil KopfK[] = {Txt("Kennlinie ")};
inline constexpr TDruckTeil ParamK[] = {QVR_PUNKT(1), Txt("  "),    QVR_PUNKT(2), Neu,         QVR_PUNKT(3),
                                        Txt("  "),    QVR_PUNKT(4), Neu,          QVR_PUNKT(5)};
#undef QVR_PUNKT
inline constexpr TDruckTeil PinzeilenK[] = {QVR_IN_OUT(TKModul, "X", "X")};

inline constexpr TDruckTeil KopfL[] = {Txt("Vergleich")};
// Label, Pfeil, a blank and the function field, as in B.
inline constexpr TDruckTeil ParamL[] = {Txt("Funktion: "), Pfeil, Txt(" "), QVR_FUNKTION(TLModul, Funktion)};
// Both inputs are X pins, and the output is a Y pin.
inline constexpr TDruckTeil PinzeilenL[] = {Txt("In1 X"),      QVR_DEC(TLModul, In1), Pfeil,
                                            Txt(" --- Out Y"), QVR_DEC(TLModul, Out), Neu,
                                            Txt("In2 X"),      QVR_DEC(TLModul, In2)};

inline constexpr TDruckTeil KopfM[] = {Txt("Merker digital "), QVR_DEC(TMModul, Nummer)};
// The arguments "Y", "Y" give "In Y" and " --- Out Y".
inline constexpr TDruckTeil PinzeilenM[] = {QVR_IN_OUT(TMModul, "Y", "Y")};

// The hysteresis is not printed.
inline constexpr TDruckTeil KopfN[] = {Txt("Nockenschaltwerk ")};
// The four cam points are printed with two decimals in one run of parts with no Neu between them.
inline constexpr TDruckTeil ParamN[] = {
    Txt("Punkt 1: "),   QVR_FIX(TNModul, Punkt1, 2), Txt("  Punkt 2: "), QVR_FIX(TNModul, Punkt2, 2),
    Txt("  Punkt 3: "), QVR_FIX(TNModul, Punkt3, 2), Txt("  Punkt 4: "), QVR_FIX(TNModul, Punkt4, 2)};
// Like C, but with four outputs. The last three each follow Darunter.
inline constexpr TDruckTeil PinzeilenN[] = {Txt("In X"),        QVR_DEC(TNModul, In),   Pfeil,
                                            Txt(" --- Out1 Y"), QVR_DEC(TNModul, Out1), Darunter,
                                            Txt(" --- Out2 Y"), QVR_DEC(TNModul, Out2), Darunter,
                                            Txt(" --- Out3 Y"), QVR_DEC(TNModul, Out3), Darunter,
                                            Txt(" --- Out4 Y"), QVR_DEC(TNModul, Out4)};

// OR and AND share their record, and so their pin lines.
inline constexpr TDruckTeil KopfO[] = {Txt("Oder Verknüpfung ")};
inline constexpr TDruckTeil KopfU[] = {Txt("Und Verknüpfung ")};
// TOderUndModul gives three inputs and one output. This one array serves both KopfO and KopfU, so
// any change here alters both letters.
inline constexpr TDruckTeil PinzeilenOU[] = {
    Txt("In1 Y"), QVR_DEC(TOderUndModul, In1), Pfeil, Txt(" --- Out Y"), QVR_DEC(TOderUndModul, Out), Neu,
    Txt("In2 Y"), QVR_DEC(TOderUndModul, In2), Neu,   Txt("In3 Y"),      QVR_DEC(TOderUndModul, In3)};

inline constexpr TDruckTeil KopfP[] = {Txt("Puls ")};
// Dauer is a 32-bit integer and prints as a Dec part, with no decimals.
inline constexpr TDruckTeil ParamP[] = {Txt("Pulsdauer [s]: "), QVR_DEC(TPModul, Dauer)};
inline constexpr TDruckTeil PinzeilenP[] = {QVR_IN_OUT(TPModul, "Y", "Y")};

inline constexpr TDruckTeil KopfQ[] = {Txt("digitaler Ausgang "), QVR_SIGNAL(TQModul, Nummer)};
inline constexpr TDruckTeil PinzeilenQ[] = {QVR_IN_OUT(TQModul, "Y", "Y")};

inline constexpr TDruckTeil KopfR[] = {Txt("Regler ")};
// The two times are doubles printed with 0 decimals. PBand uses 2 decimals and Verstaerkung uses
// 3.
inline constexpr TDruckTeil ParamR[] = {Txt("P-Band: "),
                                        QVR_FIX(TRModul, PBand, 2),
                                        Txt("  Nachstellzeit [s]: "),
                                        QVR_FIX(TRModul, Nachstellzeit, 0),
                                        Neu,
                                        Txt("Vorhaltezeit [s]: "),
                                        QVR_FIX(TRModul, Vorhaltezeit, 0),
                                        Txt("  Verstärkung: "),
                                        QVR_FIX(TRModul, Verstaerkung, 3)};
// Reset is a Y pin, while Soll, Ist and Out are X pins.
inline constexpr TDruckTeil PinzeilenR[] = {
    Txt("Soll X"), QVR_DEC(TRModul, Soll), Pfeil, Txt(" --- Out X"), QVR_DEC(TRModul, Out),  Neu,
    Txt("Ist  X"), QVR_DEC(TRModul, Ist),  Neu,   Txt("Reset Y"),    QVR_DEC(TRModul, Reset)};

// The channel appears in the heading. The pin line lists only an output.
inline constexpr TDruckTeil KopfS[] = {Txt("Schaltuhr  Kanal "), QVR_DEC(TSModul, Kanal)};
inline constexpr TDruckTeil PinzeilenS[] = {Txt("   --- Out Y"), QVR_DEC(TSModul, Out)};

// The timer's item follows its label without a blank.
inline constexpr TDruckTeil KopfT[] = {Txt("Timer ")};
// There is no Txt(" ") between Pfeil and the function field, unlike in B, D, J and L.
inline constexpr TDruckTeil ParamT[] = {Txt("Funktion: "), Pfeil, QVR_FUNKTION(TTModul, Funktion)};
inline constexpr TDruckTeil PinzeilenT[] = {QVR_IN_OUT(TTModul, "Y", "Y")};

inline constexpr TDruckTeil KopfV[] = {Txt("Variable "), QVR_SIGNAL(TVModul, Nummer)};
inline constexpr TDruckTeil PinzeilenV[] = {Txt("   --- Out X"), QVR_DEC(TVModul, Out)};

// QVR_FAKTOREN(Ein) pastes to MinEinzeit, HeizfaktorEin and KuehlfaktorEin. QVR_FAKTOREN(Aus)
// pastes to MinAuszeit, HeizfaktorAus and KuehlfaktorAus. The minimum time is an integer, and both
// factors are doubles with three decimals.
#define QVR_FAKTOREN(art)                                                                                    \
    Txt("min. " #art "zeit: "), QVR_DEC(TWModul, Min##art##zeit), Txt(" [min]  Heizfaktor: "),               \
        QVR_FIX(TWModul, Heizfaktor##art, 3), Txt(" [min/°C²]  Kühlfaktor: "),                               \
        QVR_FIX(TWModul, Kuehlfaktor##art, 3), Txt(" [min/°C²]")
inline constexpr TDruckTeil KopfW[] = {Txt("Restwärme ")};
// Kanal, the two minimum times and MaxOptZeit are integer Dec parts. Wichtung, the two design
// temperatures and Komfort are doubles with one decimal.
inline constexpr TDruckTeil ParamW[] = {Txt("Schaltuhr Kanal Nr.: "),
                                        QVR_DEC(TWModul, Kanal),
                                        Neu,
                                        QVR_FAKTOREN(Ein),
                                        Neu,
                                        QVR_FAKTOREN(Aus),
                                        Neu,
                                        Txt("Wichtung: "),
                                        QVR_FIX(TWModul, Wichtung, 1),
                                        Txt(" [%]  Auslegung für min: "),
                                        QVR_FIX(TWModul, AuslegungMin, 1),
                                        Txt(" [°C]  und max: "),
                                        QVR_FIX(TWModul, AuslegungMax, 1),
                                        Txt(" [°C]"),
                                        Neu,
                                        Txt("max. Optimierungszeit: "),
                                        QVR_DEC(TWModul, MaxOptZeit),
                                        Txt(" [min]"),
                                        Neu,
                                        Txt("Komfortbereich: "),
                                        QVR_FIX(TWModul, Komfort, 1),
                                        Txt(" [°C]")};
#undef QVR_FAKTOREN
// The enable input is not printed.
inline constexpr TDruckTeil PinzeilenW[] = {Txt("RaumTemp   X"),   QVR_DEC(TWModul, RaumTemp),   Pfeil,
                                            Txt(" --- Belegt  Y"), QVR_DEC(TWModul, Belegt),     Neu,
                                            Txt("AussenTemp X"),   QVR_DEC(TWModul, AussenTemp), Pfeil,
                                            Txt(" --- AufHeiz Y"), QVR_DEC(TWModul, AufHeiz),    Neu,
                                            Txt("RaumSoll   X"),   QVR_DEC(TWModul, RaumSoll),   Pfeil,
                                            Txt(" --- Out     Y"), QVR_DEC(TWModul, Out),        Neu,
                                            Txt("Absenkung  X"),   QVR_DEC(TWModul, Absenkung),  Pfeil,
                                            Txt(" --- Stop    Y"), QVR_DEC(TWModul, Stop)};

inline constexpr TDruckTeil KopfX[] = {Txt("Exclusiv Oder Verknüpfung ")};
// Two inputs, where O and U have three, so this letter keeps a record and pin lines of its own.
inline constexpr TDruckTeil PinzeilenX[] = {Txt("In1 Y"),      QVR_DEC(TXModul, In1), Pfeil,
                                            Txt(" --- Out Y"), QVR_DEC(TXModul, Out), Neu,
                                            Txt("In2 Y"),      QVR_DEC(TXModul, In2)};

inline constexpr TDruckTeil KopfY[] = {Txt("Analogumschalter ")};
// Sel is a Y pin listed last, after the two X inputs and the X output.
inline constexpr TDruckTeil PinzeilenY[] = {
    Txt("In1 X"), QVR_DEC(TYModul, In1), Pfeil, Txt(" --- Out X"), QVR_DEC(TYModul, Out), Neu,
    Txt("In2 X"), QVR_DEC(TYModul, In2), Neu,   Txt("Sel Y"),      QVR_DEC(TYModul, Sel)};

// The thresholds print as plain numbers, also when they hold a signal reference.
inline constexpr TDruckTeil KopfZ[] = {Txt("Zweipunkt ")};
// Both thresholds are Fix parts with two decimals, so they must be double members of TZModul.
inline constexpr TDruckTeil ParamZ[] = {Txt("Einschaltpnkt: "), QVR_FIX(TZModul, Einschaltpunkt, 2),
                                        Txt("  Ausschaltpunkt: "), QVR_FIX(TZModul, Ausschaltpunkt, 2)};
// The arguments "X", "Y" give an X input and a Y output on one line.
inline constexpr TDruckTeil PinzeilenZ[] = {QVR_IN_OUT(TZModul, "X", "Y")};

#undef QVR_SKALIERUNG
#undef QVR_IN_OUT
#undef QVR_FUNKTION
#undef QVR_SIGNAL
#undef QVR_DEC
#undef QVR_FIX

} // namespace qvr::druckzeilen
