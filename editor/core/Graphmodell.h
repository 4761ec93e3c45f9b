// The trend chart as data: its settings, its series and their points, and the chart file that
// stores all of it. The chart window shows this model; everything here draws nothing.
//
// Chart file (".gra"): a text file, code page 1252, CRLF lines. The first line is "QVRGRAPH 1".
// Then sections as in a settings file, each a line "[name]" followed by "key=value" lines:
//   [Graph]     Titel, Fehlertext, XFormat (the date format of the time axis), Fadenkreuz and
//               Legende (0/1), Hintergrund, Rand and Gitterfarbe (colours "r g b", 0..255),
//               RandRechts (pixels), Schrift, Schrifthoehe (pixels)
//   [X-Achse], [Y-Achse], [Y2-Achse]
//               Titel, Min, Max, Automatisch (the axis sizes itself to the data), Gitter,
//               Umgekehrt (all 0/1 but the numbers)
//   [Serie n]   one per series, n = 1, 2, ... 16 in order: Aktiv, Farbe, Punktmarken, Linie
//               (0 solid, 1 dashed, 2 dotted, 3 dash-dot), Name, Legende (3 shown, 0 hidden),
//               YAchse (1 or 2), and last Daten=<count> followed by that many lines "x;y"
// Numbers are written with "." and as many digits as give the same double back; the time axis
// holds day numbers (days since 30 December 1899, the time of day as the fraction). Keys a
// reader does not know are skipped; a missing key keeps its default.
#pragma once

#include "Farbe.h"
#include "Fehler.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qvr {

enum class TLinienStil : std::uint8_t
{
    Durchgezogen,
    Gestrichelt,
    Gepunktet,
    StrichPunkt,
};

// A chart shows up to this many curves; a chart file with more series is refused.
inline constexpr int MaxKurven = 16;

inline constexpr int LegendeGezeigt = 3;
inline constexpr int LegendeVerborgen = 0;

struct TGraphPunkt
{
    double X = 0.0;
    double Y = 0.0;
    bool operator==(const TGraphPunkt&) const = default;
};

struct TGraphAchse
{
    std::string Titel;
    double Min = 0.0;
    double Max = 1.0;
    bool Automatisch = true; // the axis sizes itself to the data
    bool Gitter = true;
    bool Umgekehrt = false;
    bool operator==(const TGraphAchse&) const = default;
};

struct TGraphEinstellungen
{
    std::string Titel;
    // Shown instead of the curves when an axis has no sound range.
    std::string Fehlertext = "MAX/MINWerte inconsistent";
    std::string XFormat = "dd.MM hh:mm";
    TGraphAchse X{"Zeit", 0.0, 1.0, true, true, false};
    TGraphAchse Y{"\xB0"
                  "C",
                  -10.0,
                  40.0,
                  true,
                  true,
                  false};
    // The second y axis stands on the right and runs from top to bottom.
    TGraphAchse Y2{" ", -300.0, 300.0, true, false, true};
    bool Fadenkreuz = false;
    bool Legende = false;
    TFarbe Hintergrund{255, 255, 255};
    TFarbe Rand{255, 255, 255};
    TFarbe Gitterfarbe{192, 192, 192};
    int RandRechts = 30;
    std::string Schrift = "Arial";
    int Schrifthoehe = 9;
    bool operator==(const TGraphEinstellungen&) const = default;
};

struct TGraphSerie
{
    bool Aktiv = false;
    TFarbe Farbe{};
    bool Punktmarken = false;
    TLinienStil Linie = TLinienStil::Durchgezogen;
    std::string Name; // the legend text
    int Legende = LegendeVerborgen;
    int YAchse = 1; // 1 or 2
    std::vector<TGraphPunkt> Daten;
    bool operator==(const TGraphSerie&) const = default;
};

struct TGraphModell
{
    TGraphEinstellungen Einstellungen;
    std::vector<TGraphSerie> Serien; // series n is element n - 1
    bool operator==(const TGraphModell&) const = default;

    // Series n (1-based), created empty with the series before it on first use.
    TGraphSerie& Serie(int n);
    int Anzahl() const { return static_cast<int>(Serien.size()); }
};

// A text that is no chart file, found at line `Zeile` (counted from 1).
class EGraphDateiFehler : public EQvrFehler
{
public:
    explicit EGraphDateiFehler(int zeile);
    int Zeile;
};

// The chart file's text, and the model read back from such a text (which throws
// EGraphDateiFehler for a text that is no chart file).
std::string GraphText(const TGraphModell& modell);
TGraphModell GraphAusText(std::string_view text);

void SpeichereGraph(const TGraphModell& modell, const std::string& datei);
// Throws the file errors, and EQvrFehler naming the file and the line for a file that is no
// chart file.
TGraphModell LiesGraph(const std::string& datei);

} // namespace qvr
