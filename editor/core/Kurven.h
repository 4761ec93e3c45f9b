// The curves of the trend graph: which signal each of up to 16 curves shows, in which colour, and
// the values it plots, sampled from the process image or taken from the rows of a measurement day.
#pragma once

#include "Graphmodell.h"

#include <optional>
#include <string>
#include <vector>

namespace qvr {

struct TProzessabbild;
class TMessreihe;

// The height at which a digital signal that is on is plotted (off is 0).
inline constexpr double DigitalEinWert = 5.0;

struct TKurve
{
    TFarbe Farbe;
    char Art = ' '; // signal kind letter E, A, I, Q, H, M, V or F
    int Nummer = 0; // signal number, 1..256 (V 1..9216)
    bool operator==(const TKurve&) const = default;
};

// The y axis of a kind: E, I, Q, M on the first, A, H, V, F on the second.
int YAchseVonArt(char art);

// The value that a curve of signal (art, nummer) plots now: analog values as they stand, a
// digital signal as DigitalEinWert or 0. Nothing for a number outside its kind.
std::optional<double> KurvenWert(const TProzessabbild& abbild, char art, int nummer);

// The points of signal `nummer` over the rows of a measurement day, digital signals as
// DigitalEinWert or 0.
std::vector<TGraphPunkt> OfflinePunkte(const TMessreihe& reihe, int nummer);

// The curves in list order, each with the text it is listed by. Curve i (1-based) belongs to
// series i of the chart.
class TKurvenliste
{
public:
    int Anzahl() const { return static_cast<int>(kurven_.size()); }
    const TKurve& Kurve(int i) const { return kurven_.at(static_cast<std::size_t>(i) - 1).Kurve; }
    const std::string& Text(int i) const { return kurven_.at(static_cast<std::size_t>(i) - 1).Text; }

    // A curve is added while fewer than MaxKurven are listed and none has the same text.
    bool KannHinzufuegen(const std::string& text) const;
    // Appends the curve; returns its number.
    int Fuege(const std::string& text, const TKurve& kurve);
    // Removes curve k; the curves after it move up by one.
    void Entferne(int k);
    void Leere() { kurven_.clear(); }

private:
    struct TEintrag
    {
        std::string Text;
        TKurve Kurve;
    };
    std::vector<TEintrag> kurven_;
};

} // namespace qvr
