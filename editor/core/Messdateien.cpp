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
#include <optional>

#include <locale.h>
#include <stdlib.h>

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

// Digital columns hold one bit a row.
std::size_t Woerter(std::size_t zeilen)
{
    return (zeilen + 63) / 64;
}

bool Bit(const std::vector<std::uint64_t>& spalte, std::size_t zeile)
{
    return (spalte[zeile / 64] >> (zeile % 64) & 1) != 0;
}

bool IstZeilenende(char c)
{
    return c == '\r' || c == '\n';
}

// A plain decimal of at most 15 digits ("21.474", "-0.125"), as the logger mostly writes
// them: its digits and decimals. Its value, the digits divided by the power of ten, is the
// quotient of two exact doubles and so rounds as the general reader rounds the text. A negative
// zero is left to the general reader, which keeps its sign.
bool KurzeDezimalzahl(std::string_view feld, TKurzeZahl& zahl)
{
    std::size_t i = feld.size() > 0 && feld[0] == '-' ? 1 : 0;
    const bool negativ = i == 1;
    std::int64_t ziffern = 0;
    int anzahl = 0;
    int nachkomma = -1;
    for (; i < feld.size(); ++i) {
        const char c = feld[i];
        if (c >= '0' && c <= '9') {
            if (++anzahl > 15) {
                return false;
            }
            ziffern = ziffern * 10 + (c - '0');
            nachkomma += nachkomma >= 0 ? 1 : 0;
        } else if (c == '.' && nachkomma < 0) {
            nachkomma = 0;
        } else {
            return false;
        }
    }
    if (anzahl == 0 || (negativ && ziffern == 0)) {
        return false;
    }
    zahl = {negativ ? -ziffern : ziffern, std::max(nachkomma, 0)};
    return true;
}

// A number that no double holds, as a correctly rounding reader gives it: an infinity beyond
// the largest double, zero below the smallest. The logger keeps 15 digits, so it writes the
// largest doubles as a number just beyond them ("1.79769313486232E308"). The "C" locale makes
// the reader's decimal point "." whatever the system's settings.
double AusserhalbDesBereichs(const std::string& text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(text.c_str(), nullptr, c);
}

// Anything else (an exponent, blanks, a "+") takes the general reader, which also gives the
// conversion error; but the texts the logger writes for values that are no number ("NAN",
// "INF", "-INF") and for values beyond the range of a double are values of the day as well.
double AnalogWert(std::string_view feld)
{
    double wert = 0.0;
    if (SonderwertAusText(feld, wert)) {
        return wert;
    }
    const char erstes = feld.empty() ? ' ' : feld[0];
    const char zweites = feld.size() > 1 ? feld[1] : '0';
    if ((erstes >= '0' && erstes <= '9') || erstes == '.' ||
        (erstes == '-' && ((zweites >= '0' && zweites <= '9') || zweites == '.'))) {
        const auto [ende, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), wert);
        if (ende == feld.data() + feld.size()) {
            if (fehler == std::errc()) {
                return wert;
            }
            if (fehler == std::errc::result_out_of_range) {
                return AusserhalbDesBereichs(std::string(feld));
            }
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

// The logger writes "hh:mm:ss"; other texts take the general reader and its error.
double Tageszeit(std::string_view feld)
{
    const auto ziffer = [&feld](std::size_t i) { return feld[i] >= '0' && feld[i] <= '9'; };
    if (feld.size() == 8 && feld[2] == ':' && feld[5] == ':' && ziffer(0) && ziffer(1) && ziffer(3) &&
        ziffer(4) && ziffer(6) && ziffer(7)) {
        const int h = (feld[0] - '0') * 10 + feld[1] - '0';
        const int m = (feld[3] - '0') * 10 + feld[4] - '0';
        const int sek = (feld[6] - '0') * 10 + feld[7] - '0';
        if (h <= 23 && m <= 59 && sek <= 59) {
            return static_cast<double>((h * 60 + m) * 60 + sek) / 86400.0;
        }
    }
    return ZeitAusText(feld);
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

// The column of signal `nummer` (1-based) among `spalten`; nullptr for a signal out of range.
template <class S> const S* SpalteVon(const std::vector<S>& spalten, int nummer, int signale)
{
    const auto n = static_cast<std::size_t>(nummer);
    return nummer >= 1 && nummer <= signale && n < spalten.size() ? &spalten[n] : nullptr;
}

} // namespace

TMessreihe::TMessreihe(char art) : art_(art), signale_(SignalAnzahl(static_cast<TSignalArt>(art))) {}

const TMessspalte* TMessreihe::AnalogSpalte(int nummer) const
{
    return Digital() ? nullptr : SpalteVon(analog_, nummer, signale_);
}

const std::vector<std::uint64_t>* TMessreihe::DigitalSpalte(int nummer) const
{
    const auto* bits = Digital() ? SpalteVon(digital_, nummer, signale_) : nullptr;
    return bits != nullptr && !bits->empty() ? bits : nullptr;
}

double TMessreihe::Wert(int r, int nummer) const
{
    if (r < 0 || r >= Anzahl()) {
        return 0.0;
    }
    const auto zeile = static_cast<std::size_t>(r);
    if (const auto* bits = DigitalSpalte(nummer)) {
        return Bit(*bits, zeile) ? 1.0 : 0.0;
    }
    const TMessspalte* spalte = AnalogSpalte(nummer);
    return spalte != nullptr ? spalte->Wert(zeile) : 0.0;
}

std::vector<double> TMessreihe::Werte(int nummer) const
{
    std::vector<double> werte(static_cast<std::size_t>(Anzahl()), 0.0);
    if (const auto* bits = DigitalSpalte(nummer)) {
        for (std::size_t r = 0; r < werte.size(); ++r) {
            werte[r] = Bit(*bits, r) ? 1.0 : 0.0;
        }
    } else if (const TMessspalte* spalte = AnalogSpalte(nummer)) {
        spalte->Werte(werte.size(), werte.data());
    }
    return werte;
}

void TMessreihe::Leere()
{
    // The columns keep their memory for the next day, which is mostly as long: fresh memory
    // costs more than reading the values into it.
    zeit_.clear();
    for (auto& spalte : analog_) {
        spalte.Leere();
    }
    for (auto& spalte : digital_) {
        spalte.clear();
    }
    kapazitaet_ = 0;
}

void TMessreihe::Platz(std::size_t zeilen)
{
    if (zeilen <= kapazitaet_) {
        return;
    }
    kapazitaet_ = std::max(zeilen, 2 * kapazitaet_);
    for (auto& spalte : digital_) {
        if (!spalte.empty()) {
            spalte.resize(Woerter(kapazitaet_));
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
                digital_[n].resize(Woerter(kapazitaet_));
            }
            digital_[n][zeile / 64] |= std::uint64_t{1} << (zeile % 64);
        }
        return;
    }
    if (TKurzeZahl zahl; KurzeDezimalzahl(feld, zahl)) {
        if (zahl.Mantisse != 0) {
            analog_[n].Setze(zeile, zahl);
        }
        return;
    }
    const double wert = AnalogWert(feld);
    if (wert != 0.0 || std::signbit(wert)) {
        analog_[n].Setze(zeile, wert);
    }
}

void TMessreihe::Beginne(double datum, std::size_t zeilen)
{
    Leere();
    datum_ = datum;
    Platz(zeilen);
    if (Digital()) {
        digital_.resize(static_cast<std::size_t>(signale_) + 1);
    } else {
        analog_.resize(static_cast<std::size_t>(signale_) + 1);
        for (auto& spalte : analog_) {
            spalte.Erwarte(zeilen);
        }
    }
}

void TMessreihe::LiesZeilen(std::string_view text)
{
    try {
        const char* p = text.data();
        const char* const ende = p + text.size();
        while (p < ende) {
            if (IstZeilenende(*p)) {
                ++p;
                continue; // a line without fields, or the LF of a CR LF
            }
            p = LiesZeile(p, ende);
        }
    } catch (...) {
        Leere();
        throw;
    }
}

const char* TMessreihe::LiesZeile(const char* p, const char* ende)
{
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
            zeit_.push_back(datum_ + Tageszeit(feld));
        } else if (feldnummer <= signale_ && feld != "0") { // most fields are a plain 0
            SetzeWert(zeile, feldnummer, feld);
        }
        ++feldnummer;
        if (feldende == ende || *feldende != ';') {
            return feldende;
        }
        p = feldende + 1;
    }
}

void TMessreihe::LiesText(std::string_view text, double datum)
{
    Beginne(datum, Zeilenzahl(text));
    LiesZeilen(text);
}

TMessdaten::TMessdaten(std::size_t puffer)
    : pufferGroesse_(std::max<std::size_t>(puffer, 1)), reihen_{TMessreihe('E'), TMessreihe('A'),
                                                                TMessreihe('H'), TMessreihe('I'),
                                                                TMessreihe('Q'), TMessreihe('M'),
                                                                TMessreihe('V'), TMessreihe('F')}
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

void TMessdaten::LiesDatei(const std::string& pfad, TMessreihe& reihe, double datum)
{
    TDateiStrom datei(pfad, TDateiStrom::Modus::Lesen);
    const auto groesse = static_cast<std::size_t>(datei.Groesse());
    puffer_.resize(std::min(groesse, pufferGroesse_) + 1);
    std::size_t voll = 0;
    bool begonnen = false;
    while (true) {
        voll += datei.Read(puffer_.data() + voll, puffer_.size() - voll);
        const bool amEnde = voll < puffer_.size();
        const std::string_view text(puffer_.data(), voll);
        // Whole lines only; the rest waits for the next piece.
        std::size_t ganz = amEnde ? voll : text.find_last_of("\r\n") + 1;
        if (ganz == 0 && !amEnde) {
            puffer_.resize(2 * puffer_.size()); // a line longer than the buffer
            continue;
        }
        if (!begonnen) {
            // The first piece tells the length of a line and so how many rows to expect.
            const std::size_t zeilen = std::max<std::size_t>(Zeilenzahl(text.substr(0, ganz)), 1);
            reihe.Beginne(datum, groesse / std::max<std::size_t>(ganz / zeilen, 1) + 1);
            begonnen = true;
        }
        reihe.LiesZeilen(text.substr(0, ganz));
        if (amEnde) {
            return;
        }
        std::copy(puffer_.begin() + static_cast<std::ptrdiff_t>(ganz),
                  puffer_.begin() + static_cast<std::ptrdiff_t>(voll), puffer_.begin());
        voll -= ganz;
    }
}

bool LadeMesstag(const std::string& datei, TMessdaten& daten)
{
    return daten.LadeTag(datei);
}

bool TMessdaten::LadeTag(const std::string& datei)
{
    Leere();
    const std::string ordner = OrdnerVon(datei);
    const std::string name = NameVon(datei);
    if (name.find('_') == std::string::npos) {
        return false;
    }
    // "E_14.12.2026.csv": the kind letter and "_" go, the date stays with its extension.
    const std::string stamm = name.size() > 2 ? name.substr(2) : std::string();
    const std::string datumText = stamm.size() > 4 ? stamm.substr(0, stamm.size() - 4) : std::string();
    std::optional<double> datum;
    for (const char art : MessArten) {
        const std::string pfad = FindeOhneFall(ordner + art + "_" + stamm);
        if (!DateiExistiert(pfad)) {
            continue;
        }
        // The date is only needed, and only checked, once a file has rows.
        if (!datum && TDateiStrom(pfad, TDateiStrom::Modus::Lesen).Groesse() > 0) {
            datum = DatumAusText(datumText);
        }
        LiesDatei(pfad, Reihe(art), datum.value_or(0.0));
    }
    return true;
}

} // namespace qvr
