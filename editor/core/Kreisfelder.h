// The three fields of the current loop beside the grid: its number, its sampling time and its
// description. The main window reads and writes the texts; what they mean is decided here.
#pragma once

#include <string>
#include <string_view>

namespace qvr {

class TEditor;

// A loop number as its field holds it: a decimal integer from 1 to 200, blanks around it
// allowed. Any other text selects loop 1 and is not taken (the field shows it red).
struct TKreisNummer
{
    int Kreis;
    bool Gueltig;

    bool operator==(const TKreisNummer&) const = default;
};
TKreisNummer LiesKreisNummer(std::string_view text);

// Sampling times are taken from 10 on, rounded down to a multiple of 10.
inline constexpr int MinAbtastzeit = 10;
constexpr bool AbtastzeitGueltig(int v)
{
    return v >= MinAbtastzeit;
}
constexpr int GerundeteAbtastzeit(int v)
{
    return MinAbtastzeit * (v / MinAbtastzeit);
}

// Stores the sampling time, resp. the description (CR LF line ends, code page 1252), of the
// current loop; Modified only when the stored value changes.
void SpeichereAbtastzeit(TEditor& ed, int v);
void SpeichereBeschreibung(TEditor& ed, const std::string& text);

} // namespace qvr
