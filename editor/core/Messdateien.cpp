#include "Messdateien.h"

#include "Datei.h"
#include "Dateien.h"
#include "Fehler.h"
#include "Tageszahl.h"
#include "Zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace qvr {
namespace {

constexpr int ArtIndex(char art)
{
    for (std::size_t i = 0; i < MessArten.size(); ++i) {
        if (MessArten[i] == art) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool IstZeilenende(char c)
{
    return c == '\r' || c == '\n';
}

// The logger writes plain decimals; anything else (blanks, a "+") takes the general parser,
// which also gives the conversion error.
double AnalogWert(std::string_view feld)
{
    const char erstes = feld.empty() ? ' ' : feld[0];
    const char zweites = feld.size() > 1 ? feld[1] : '0';
    if ((erstes >= '0' && erstes <= '9') || erstes == '.' ||
        (erstes == '-' && ((zweites >= '0' && zweites <= '9') || zweites == '.'))) {
        double wert = 0.0;
        const auto [ende, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), wert);
        if (fehler == std::errc() && ende == feld.data() + feld.size()) {
            return wert;
        }
    }
    return StrToFloat(std::string(feld));
}

std::uint8_t DigitalWert(std::string_view feld)
{
    if (feld.size() == 1 && (feld[0] == '0' || feld[0] == '1')) {
        return static_cast<std::uint8_t>(feld[0] - '0');
    }
    return StrToInt(std::string(feld)) != 0 ? 1 : 0;
}

// Upper bound of the lines of a text, so that the columns are allocated once.
std::size_t Zeilenzahl(std::string_view text)
{
    std::size_t n = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    if (n == 0) {
        n = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
    }
    return n + 1;
}

} // namespace

TMessreihe::TMessreihe(char art) : art_(art), signale_(SignalAnzahl(static_cast<TSignalArt>(art))) {}

double TMessreihe::Wert(int r, int nummer) const
{
    if (nummer < 1 || nummer > signale_ || r < 0 || r >= Anzahl()) {
        return 0.0;
    }
    const auto n = static_cast<std::size_t>(nummer);
    const auto zeile = static_cast<std::size_t>(r);
    if (Digital()) {
        return n < digital_.size() && !digital_[n].empty() ? digital_[n][zeile] : 0.0;
    }
    return n < analog_.size() && !analog_[n].empty() ? analog_[n][zeile] : 0.0;
}

void TMessreihe::Leere()
{
    zeit_.clear();
    analog_.clear();
    digital_.clear();
    kapazitaet_ = 0;
}

void TMessreihe::Platz(std::size_t zeilen)
{
    if (zeilen <= kapazitaet_) {
        return;
    }
    kapazitaet_ = std::max(zeilen, 2 * kapazitaet_);
    for (auto& spalte : analog_) {
        if (!spalte.empty()) {
            spalte.resize(kapazitaet_);
        }
    }
    for (auto& spalte : digital_) {
        if (!spalte.empty()) {
            spalte.resize(kapazitaet_);
        }
    }
}

void TMessreihe::SetzeWert(std::size_t zeile, int nummer, std::string_view feld)
{
    const auto n = static_cast<std::size_t>(nummer);
    if (Digital()) {
        const std::uint8_t wert = DigitalWert(feld);
        if (wert != 0) {
            if (digital_[n].empty()) {
                digital_[n].resize(kapazitaet_);
            }
            digital_[n][zeile] = wert;
        }
        return;
    }
    const double wert = AnalogWert(feld);
    if (wert != 0.0 || std::signbit(wert)) {
        if (analog_[n].empty()) {
            analog_[n].resize(kapazitaet_);
        }
        analog_[n][zeile] = wert;
    }
}

void TMessreihe::LiesText(std::string_view text, double datum)
{
    Leere();
    Platz(Zeilenzahl(text));
    if (Digital()) {
        digital_.resize(static_cast<std::size_t>(signale_) + 1);
    } else {
        analog_.resize(static_cast<std::size_t>(signale_) + 1);
    }
    try {
        const char* p = text.data();
        const char* const ende = p + text.size();
        while (p < ende) {
            if (IstZeilenende(*p)) {
                p += (*p == '\r' && p + 1 < ende && p[1] == '\n') ? 2 : 1;
                continue; // a line without fields
            }
            const std::size_t zeile = zeit_.size();
            Platz(zeile + 1);
            int feldnummer = 0;
            while (true) {
                const char* feldende = p;
                while (feldende < ende && *feldende != ';' && !IstZeilenende(*feldende)) {
                    ++feldende;
                }
                const std::string_view feld(p, static_cast<std::size_t>(feldende - p));
                if (feldnummer == 0) {
                    zeit_.push_back(datum + ZeitAusText(feld));
                } else if (feldnummer <= signale_) {
                    SetzeWert(zeile, feldnummer, feld);
                }
                ++feldnummer;
                p = feldende;
                if (p == ende || *p != ';') {
                    break;
                }
                ++p;
            }
        }
    } catch (...) {
        Leere();
        throw;
    }
}

TMessdaten::TMessdaten()
    : reihen_{TMessreihe('E'), TMessreihe('A'), TMessreihe('H'), TMessreihe('I'),
              TMessreihe('Q'), TMessreihe('M'), TMessreihe('V'), TMessreihe('F')}
{
}

TMessreihe& TMessdaten::Reihe(char art)
{
    return reihen_.at(static_cast<std::size_t>(ArtIndex(art)));
}

const TMessreihe& TMessdaten::Reihe(char art) const
{
    return reihen_.at(static_cast<std::size_t>(ArtIndex(art)));
}

void TMessdaten::Leere()
{
    for (auto& reihe : reihen_) {
        reihe.Leere();
    }
}

bool LadeMesstag(const std::string& datei, TMessdaten& daten)
{
    daten.Leere();
    const std::string ordner = OrdnerVon(datei);
    const std::string name = NameVon(datei);
    if (name.find('_') == std::string::npos) {
        return false;
    }
    // "E_14.12.2026.csv": the kind letter and "_" go, the date stays with its extension.
    const std::string stamm = name.size() > 2 ? name.substr(2) : std::string();
    const std::string datumText = stamm.size() > 4 ? stamm.substr(0, stamm.size() - 4) : std::string();
    bool datumGelesen = false;
    double datum = 0.0;
    for (const char art : MessArten) {
        const std::string pfad = FindeOhneFall(ordner + art + "_" + stamm);
        if (!DateiExistiert(pfad)) {
            continue;
        }
        const std::vector<std::uint8_t> inhalt = LiesDatei(pfad);
        const std::string_view text(reinterpret_cast<const char*>(inhalt.data()), inhalt.size());
        if (!datumGelesen && text.find_first_not_of("\r\n") != std::string_view::npos) {
            datum = DatumAusText(datumText);
            datumGelesen = true;
        }
        daten.Reihe(art).LiesText(text, datum);
    }
    return true;
}

} // namespace qvr
