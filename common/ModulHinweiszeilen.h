// The parameter lines of the grid's hint for the module letters, the rows that the per-letter
// table refers to. Only ModulInfo.cpp includes this file.
#pragma once

#include "ModulInfo.h"
#include "Module.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace qvr::hinweiszeilen {

// A line's offset and kind come from the record itself; a limit must name a Double, a value
// without its sign an Int32.
template <class F, THinweisArt A> constexpr THinweisZeile Zeile(std::string_view text, std::size_t offset)
{
    // Each hint line is built through this function, so a field of any other type stops the build
    // at the table entry that names it. FeldArt<F>() turns the declared type into the stored field
    // kind.
    static_assert(std::is_same_v<F, double> || std::is_same_v<F, std::int32_t> ||
                      std::is_same_v<F, std::uint32_t>,
                  "a hint line shows a 32-bit number or a Double");
    // With the kind Grenze, the field must be declared double. Otherwise this assert fails.
    static_assert(A != THinweisArt::Grenze || std::is_same_v<F, double>, "a limit is a Double");
    static_assert(A != THinweisArt::Betrag || std::is_same_v<F, std::int32_t>,
                  "only an Int32 is shown without its sign");
    // The byte offset is narrowed to int. HinweisPasst in ModulInfo.cpp checks that Offset plus
    // the width of Feld stays inside the letter's Nutzlast.
    return {.Text = text, .Offset = static_cast<int>(offset), .Feld = FeldArt<F>(), .Art = A};
}

// decltype(T::feld) takes the field's declared type and offsetof its byte position, so a line
// follows any change to the record's layout or types. Text is kept as a string_view of the
// literal.
#define QVR_HINWEIS(T, text, feld, art) Zeile<decltype(T::feld), THinweisArt::art>(text, offsetof(T, feld))
// Most lines use the plain kind Wert. Only G, T and Z pass another kind through QVR_HINWEIS.
#define QVR_WERT(T, text, feld) QVR_HINWEIS(T, text, feld, Wert)

// A, B and E label their fields exactly as named. Only the order and the text differ between
// letters.
inline constexpr THinweisZeile HinweisA[] = {QVR_WERT(TAModul, "Skalierung: ", Skalierung),
                                             QVR_WERT(TAModul, "Offset: ", Offset)};
inline constexpr THinweisZeile HinweisB[] = {QVR_WERT(TBModul, "Funktion: ", Funktion),
                                             QVR_WERT(TBModul, "Skalierung: ", Skalierung)};
// The three sequences by start and end, x before y.
inline constexpr THinweisZeile HinweisC[] = {
    QVR_WERT(TCModul, "x1a: ", StartX1), QVR_WERT(TCModul, "ya1: ", StartY1),
    QVR_WERT(TCModul, "xe1: ", EndeX1),  QVR_WERT(TCModul, "ye1: ", EndeY1),
    QVR_WERT(TCModul, "xa2: ", StartX2), QVR_WERT(TCModul, "ya2: ", StartY2),
    QVR_WERT(TCModul, "xe2: ", EndeX2),  QVR_WERT(TCModul, "ye2: ", EndeY2),
    QVR_WERT(TCModul, "xa3: ", StartX3), QVR_WERT(TCModul, "ya3: ", StartY3),
    QVR_WERT(TCModul, "xe3: ", EndeX3),  QVR_WERT(TCModul, "ye3: ", EndeY3)};
// The label "Sek: " is printed before the sampling time field Abtastzeit.
inline constexpr THinweisZeile HinweisD[] = {QVR_WERT(TDModul, "Funktion: ", Funktion),
                                             QVR_WERT(TDModul, "Anzahl: ", Anzahl),
                                             QVR_WERT(TDModul, "Sek: ", Abtastzeit)};
inline constexpr THinweisZeile HinweisE[] = {QVR_WERT(TEModul, "Skalierung: ", Skalierung),
                                             QVR_WERT(TEModul, "Offset: ", Offset)};
// A constant shows one line, its value.
inline constexpr THinweisZeile HinweisF[] = {QVR_WERT(TFModul, "Wert: ", Wert)};
// Both limits use the kind Grenze, so Untergrenze and Obergrenze must be Double fields.
inline constexpr THinweisZeile HinweisG[] = {QVR_HINWEIS(TGModul, "min: ", Untergrenze, Grenze),
                                             QVR_HINWEIS(TGModul, "max: ", Obergrenze, Grenze)};
// The labels Par1 to Par3 stand for Laufzeit, MaxDiff and Abtastzeit, in that order.
inline constexpr THinweisZeile HinweisJ[] = {
    QVR_WERT(TJModul, "Funktion: ", Funktion), QVR_WERT(TJModul, "Par1: ", Laufzeit),
    QVR_WERT(TJModul, "Par2: ", MaxDiff), QVR_WERT(TJModul, "Par3: ", Abtastzeit)};
// The five points of the curve are listed as x then y, point by point.
inline constexpr THinweisZeile HinweisK[] = {QVR_WERT(TKModul, "x1: ", X1), QVR_WERT(TKModul, "y1: ", Y1),
                                             QVR_WERT(TKModul, "x2: ", X2), QVR_WERT(TKModul, "y2: ", Y2),
                                             QVR_WERT(TKModul, "x3: ", X3), QVR_WERT(TKModul, "y3: ", Y3),
                                             QVR_WERT(TKModul, "x4: ", X4), QVR_WERT(TKModul, "y4: ", Y4),
                                             QVR_WERT(TKModul, "x5: ", X5), QVR_WERT(TKModul, "y5: ", Y5)};
inline constexpr THinweisZeile HinweisL[] = {QVR_WERT(TLModul, "Funktion: ", Funktion)};
// The four switching points come first and the hysteresis comes last.
inline constexpr THinweisZeile HinweisN[] = {
    QVR_WERT(TNModul, "Punkt1: ", Punkt1), QVR_WERT(TNModul, "Punkt2: ", Punkt2),
    QVR_WERT(TNModul, "Punkt3: ", Punkt3), QVR_WERT(TNModul, "Punkt4: ", Punkt4),
    QVR_WERT(TNModul, "Hysterese: ", Hysterese)};
// A pulse shows only its duration.
inline constexpr THinweisZeile HinweisP[] = {QVR_WERT(TPModul, "Dauer: ", Dauer)};
// The labels Tn and Tv name the reset and derivative times Nachstellzeit and Vorhaltezeit.
inline constexpr THinweisZeile HinweisR[] = {
    QVR_WERT(TRModul, "P-Band: ", PBand), QVR_WERT(TRModul, "Tn: ", Nachstellzeit),
    QVR_WERT(TRModul, "Tv: ", Vorhaltezeit), QVR_WERT(TRModul, "Verstärkung: ", Verstaerkung)};
// Funktion uses the kind Betrag, which requires the field to be std::int32_t.
inline constexpr THinweisZeile HinweisT[] = {QVR_HINWEIS(TTModul, "Funktion: ", Funktion, Betrag),
                                             QVR_WERT(TTModul, "Par1: ", Parameter1),
                                             QVR_WERT(TTModul, "Par2: ", Parameter2)};
// The switch shows the wire of its output behind an "H" and no label.
inline constexpr THinweisZeile HinweisY[] = {QVR_WERT(TYModul, "H", Out)};
// The switch-on and switch-off points use the kind Grenze, so both are Double fields.
inline constexpr THinweisZeile HinweisZ[] = {QVR_HINWEIS(TZModul, "ein: ", Einschaltpunkt, Grenze),
                                             QVR_HINWEIS(TZModul, "aus: ", Ausschaltpunkt, Grenze)};

#undef QVR_WERT
#undef QVR_HINWEIS

} // namespace qvr::hinweiszeilen
