/*
 * Maps signals to what the trend graph plots: a live value read through the process image's signal
 * locations, or a measurement day's column turned into points on the row times, with digital
 * values flattened to DigitalEinWert or 0. The curve list keeps entries in insertion order and
 * addresses them from 1, so removing one renumbers those behind it.
 */
#include "Kurven.h"

#include "Messdateien.h"
#include "Prozessabbild.h"
#include "Prozesswerte.h"

#include <algorithm>

namespace qvr {

int YAchseVonArt(char art)
{
    // Any other letter, an unknown one included, falls to the second axis.
    return art == 'E' || art == 'I' || art == 'Q' || art == 'M' ? 1 : 2;
}

std::optional<double> KurvenWert(const TProzessabbild& abbild, char art, int nummer)
{
    if (DigitaleArt(art)) {
        const std::uint8_t* bit = DigitalSignalOrt(abbild, art, nummer);
        // Any nonzero byte counts as on.
        return bit != nullptr ? std::optional(*bit != 0 ? DigitalEinWert : 0.0) : std::nullopt;
    }
    const double* wert = AnalogSignalOrt(abbild, art, nummer);
    return wert != nullptr ? std::optional(*wert) : std::nullopt;
}

std::vector<TGraphPunkt> OfflinePunkte(const TMessreihe& reihe, int nummer)
{
    const std::vector<double> werte = reihe.Werte(nummer);
    std::vector<TGraphPunkt> punkte(werte.size());
    const bool digital = reihe.Digital();
    for (std::size_t r = 0; r < werte.size(); ++r) {
        const double wert = werte[r];
        punkte[r] = {reihe.Zeit(static_cast<int>(r)), digital ? (wert != 0.0 ? DigitalEinWert : 0.0) : wert};
    }
    return punkte;
}

bool TKurvenliste::KannHinzufuegen(const std::string& text) const
{
    return Anzahl() < MaxKurven && std::none_of(kurven_.begin(), kurven_.end(),
                                                [&text](const TEintrag& e) { return e.Text == text; });
}

int TKurvenliste::Fuege(const std::string& text, const TKurve& kurve)
{
    kurven_.push_back({text, kurve});
    return Anzahl();
}

void TKurvenliste::Entferne(int k)
{
    // A number outside 1..Anzahl() is ignored instead of throwing.
    if (k >= 1 && k <= Anzahl()) {
        kurven_.erase(kurven_.begin() + (k - 1));
    }
}

} // namespace qvr
