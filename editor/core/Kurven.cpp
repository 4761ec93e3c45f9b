#include "Kurven.h"

#include "Messdateien.h"
#include "Prozessabbild.h"

#include <algorithm>

namespace qvr {

int YAchseVonArt(char art)
{
    return art == 'E' || art == 'I' || art == 'Q' || art == 'M' ? 1 : 2;
}

std::optional<double> KurvenWert(const TProzessabbild& abbild, char art, int nummer)
{
    const int anzahl = art == 'V' ? AnzahlVariablen : AnzahlSignale;
    if (nummer < 1 || nummer > anzahl) {
        return std::nullopt;
    }
    const auto digital = [](std::uint8_t byte) { return byte != 0 ? DigitalEinWert : 0.0; };
    switch (art) {
    case 'A':
        return abbild.A[nummer];
    case 'E':
        return abbild.E[nummer];
    case 'F':
        return abbild.F[nummer];
    case 'H':
        return abbild.H[nummer];
    case 'V':
        return abbild.V[nummer];
    case 'I':
        return digital(abbild.I[nummer]);
    case 'M':
        return digital(abbild.M[nummer]);
    case 'Q':
        return digital(abbild.Q[nummer]);
    default:
        return std::nullopt;
    }
}

std::vector<TGraphPunkt> OfflinePunkte(const TMessreihe& reihe, int nummer)
{
    std::vector<TGraphPunkt> punkte(static_cast<std::size_t>(reihe.Anzahl()));
    const bool digital = reihe.Digital();
    for (int r = 0; r < reihe.Anzahl(); ++r) {
        const double wert = reihe.Wert(r, nummer);
        punkte[static_cast<std::size_t>(r)] = {reihe.Zeit(r),
                                               digital ? (wert != 0.0 ? DigitalEinWert : 0.0) : wert};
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
    if (k >= 1 && k <= Anzahl()) {
        kurven_.erase(kurven_.begin() + (k - 1));
    }
}

} // namespace qvr
