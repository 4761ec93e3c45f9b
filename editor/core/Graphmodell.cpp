/*
 * Writes the graph model as INI-like text and reads it back: an identifying first line, the
 * [Graph] section, three axis sections, then [Serie 1], [Serie 2] and so on, each ending in
 * Daten=count followed by count "x;y" lines. GraphText builds the whole text with CRLF line ends.
 * GraphAusText reads it line by line through TLeser; each section header installs a map from key
 * to a setter lambda bound to the part being filled. Unknown keys are skipped, while malformed
 * lines or values throw EGraphDateiFehler with the line number, which LiesGraph turns into an
 * EQvrFehler naming the file.
 */
#include "Graphmodell.h"

#include "Datei.h"
#include "Fehler.h"

#include <charconv>
#include <functional>
#include <map>

namespace qvr {

EGraphDateiFehler::EGraphDateiFehler(int zeile)
    : EQvrFehler("Keine gültige Graphen-Datei (Zeile " + std::to_string(zeile) + ")"), Zeile(zeile)
{
}

// Asking for n = 5 with 2 series grows the vector to 5 default series; n < 1 throws; series n sits
// at index n − 1.
TGraphSerie& TGraphModell::Serie(int n)
{
    if (n < 1) {
        throw EQvrFehler("Serie " + std::to_string(n) + " gibt es nicht");
    }
    if (static_cast<std::size_t>(n) > Serien.size()) {
        Serien.resize(static_cast<std::size_t>(n));
    }
    return Serien[static_cast<std::size_t>(n) - 1];
}

namespace {

constexpr std::string_view Kennung = "QVRGRAPH 1";

// ----- writing

std::string Zahl(double wert)
{
    char puffer[32];
    // Without a format, to_chars writes the shortest text that reads back to the same double,
    // which fits in 32 characters, so Zahl reads back exactly the value written.
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof(puffer), wert);
    return std::string(puffer, ergebnis.ptr);
}

std::string Text(const std::string& text)
{
    std::string t = text;
    for (char& c : t) {
        if (c == '\r' || c == '\n') {
            c = ' '; // a line break would end the value
        }
    }
    return t;
}

std::string FarbText(const TFarbe& f)
{
    // One blank between parts, matching TLeser::Farbe, which splits at single blanks.
    return std::to_string(f.R) + " " + std::to_string(f.G) + " " + std::to_string(f.B);
}

class TSchreiber
{
public:
    void Abschnitt(const std::string& name) { text_ += "[" + name + "]\r\n"; }
    void Wert(const char* schluessel, const std::string& wert)
    {
        text_ += schluessel;
        text_ += '=';
        text_ += wert;
        text_ += "\r\n";
    }
    // Booleans go out as "1" or "0", the only values Schalter accepts back.
    void Wert(const char* schluessel, bool wert) { Wert(schluessel, std::string(wert ? "1" : "0")); }
    void Wert(const char* schluessel, int wert) { Wert(schluessel, std::to_string(wert)); }
    void Wert(const char* schluessel, double wert) { Wert(schluessel, Zahl(wert)); }
    void Wert(const char* schluessel, const TFarbe& wert) { Wert(schluessel, FarbText(wert)); }
    void Punkt(const TGraphPunkt& p)
    {
        text_ += Zahl(p.X);
        text_ += ';';
        text_ += Zahl(p.Y);
        text_ += "\r\n";
    }
    std::string& Ergebnis() { return text_; }

private:
    std::string text_;
};

void SchreibeAchse(TSchreiber& s, const char* name, const TGraphAchse& a)
{
    s.Abschnitt(name);
    s.Wert("Titel", Text(a.Titel));
    s.Wert("Min", a.Min);
    s.Wert("Max", a.Max);
    s.Wert("Automatisch", a.Automatisch);
    s.Wert("Gitter", a.Gitter);
    s.Wert("Umgekehrt", a.Umgekehrt);
}

// ----- reading

class TLeser
{
public:
    explicit TLeser(std::string_view text) : text_(text) {}

    bool Ende() const { return pos_ >= text_.size(); }
    std::string_view Zeile()
    {
        // Ends the line at the first CR or LF and then skips one CR and one LF, so CRLF, LF and a
        // lone CR each end a line; "a\r\nb" returns "a" and leaves pos_ at 3.
        const std::size_t ende = std::min(text_.find_first_of("\r\n", pos_), text_.size());
        const std::string_view zeile = text_.substr(pos_, ende - pos_);
        pos_ = ende;
        if (pos_ < text_.size() && text_[pos_] == '\r') {
            ++pos_;
        }
        if (pos_ < text_.size() && text_[pos_] == '\n') {
            ++pos_;
        }
        // zeile_ counts lines from 1, so Fehler reports the line last read, or 0 before any has
        // been read.
        ++zeile_;
        return zeile;
    }
    [[noreturn]] void Fehler() const { throw EGraphDateiFehler(zeile_); }

    double Zahl(std::string_view t) const
    {
        double wert = 0.0;
        const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
        // The whole text must be the number: "", "1.5x", " 1" and "+1" all fail, since from_chars
        // takes no leading blanks or '+'.
        if (t.empty() || fehler != std::errc() || ende != t.data() + t.size()) {
            Fehler();
        }
        return wert;
    }
    long long Ganz(std::string_view t, long long min, long long max) const
    {
        long long wert = 0;
        const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
        if (t.empty() || fehler != std::errc() || ende != t.data() + t.size() || wert < min || wert > max) {
            Fehler();
        }
        return wert;
    }
    bool Schalter(std::string_view t) const { return Ganz(t, 0, 1) == 1; }
    TFarbe Farbe(std::string_view t) const
    {
        std::uint8_t teile[3] = {};
        for (auto& teil : teile) {
            // "255 0 128" gives three parts; "1 2" leaves an empty third part, which Ganz rejects,
            // and text left after three parts fails as well.
            const std::size_t ende = std::min(t.find(' '), t.size());
            teil = static_cast<std::uint8_t>(Ganz(t.substr(0, ende), 0, 255));
            t.remove_prefix(std::min(ende + 1, t.size()));
        }
        if (!t.empty()) {
            Fehler();
        }
        return {teile[0], teile[1], teile[2]};
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int zeile_ = 0;
};

using TFeld = std::function<void(std::string_view)>;
using TFelder = std::map<std::string_view, TFeld>;

// The lambdas hold references to `l` and the axis, which both outlive the map in GraphAusText.
TFelder AchsenFelder(TLeser& l, TGraphAchse& a)
{
    return {
        {"Titel", [&a](std::string_view t) { a.Titel = t; }},
        {"Min", [&](std::string_view t) { a.Min = l.Zahl(t); }},
        {"Max", [&](std::string_view t) { a.Max = l.Zahl(t); }},
        {"Automatisch", [&](std::string_view t) { a.Automatisch = l.Schalter(t); }},
        {"Gitter", [&](std::string_view t) { a.Gitter = l.Schalter(t); }},
        {"Umgekehrt", [&](std::string_view t) { a.Umgekehrt = l.Schalter(t); }},
    };
}

TFelder GraphFelder(TLeser& l, TGraphEinstellungen& e)
{
    // RandRechts must lie in 0..10000 and Schrifthoehe in 1..1000; text values are taken as they
    // stand.
    return {
        {"Titel", [&e](std::string_view t) { e.Titel = t; }},
        {"Fehlertext", [&e](std::string_view t) { e.Fehlertext = t; }},
        {"XFormat", [&e](std::string_view t) { e.XFormat = t; }},
        {"Fadenkreuz", [&](std::string_view t) { e.Fadenkreuz = l.Schalter(t); }},
        {"Legende", [&](std::string_view t) { e.Legende = l.Schalter(t); }},
        {"Hintergrund", [&](std::string_view t) { e.Hintergrund = l.Farbe(t); }},
        {"Rand", [&](std::string_view t) { e.Rand = l.Farbe(t); }},
        {"Gitterfarbe", [&](std::string_view t) { e.Gitterfarbe = l.Farbe(t); }},
        {"RandRechts", [&](std::string_view t) { e.RandRechts = static_cast<int>(l.Ganz(t, 0, 10000)); }},
        {"Schrift", [&e](std::string_view t) { e.Schrift = t; }},
        {"Schrifthoehe", [&](std::string_view t) { e.Schrifthoehe = static_cast<int>(l.Ganz(t, 1, 1000)); }},
    };
}

// The points behind "Daten=n".
void LiesDaten(TLeser& l, std::string_view anzahlText, TGraphSerie& serie)
{
    // The count allows up to 2^40 points; running out of lines before the count is reached is an
    // error.
    const auto anzahl = static_cast<std::size_t>(l.Ganz(anzahlText, 0, 1LL << 40));
    serie.Daten.clear();
    // The count comes from the file: reserve no more than the lines can hold.
    serie.Daten.reserve(std::min<std::size_t>(anzahl, 1 << 20));
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (l.Ende()) {
            l.Fehler();
        }
        const std::string_view zeile = l.Zeile();
        // Splits at the first ';' and reads the rest as y; an empty line inside the block has no
        // ';' and fails.
        const std::size_t trenner = zeile.find(';');
        if (trenner == std::string_view::npos) {
            l.Fehler();
        }
        serie.Daten.push_back({l.Zahl(zeile.substr(0, trenner)), l.Zahl(zeile.substr(trenner + 1))});
    }
}

TFelder SerienFelder(TLeser& l, TGraphSerie& s)
{
    return {
        {"Aktiv", [&](std::string_view t) { s.Aktiv = l.Schalter(t); }},
        {"Farbe", [&](std::string_view t) { s.Farbe = l.Farbe(t); }},
        {"Punktmarken", [&](std::string_view t) { s.Punktmarken = l.Schalter(t); }},
        {"Linie", [&](std::string_view t) { s.Linie = static_cast<TLinienStil>(l.Ganz(t, 0, 3)); }},
        {"Name", [&s](std::string_view t) { s.Name = t; }},
        {"Legende",
         [&](std::string_view t) {
             // Any value 0..3 other than LegendeGezeigt is read as LegendeVerborgen.
             s.Legende =
                 static_cast<int>(l.Ganz(t, 0, 3)) == LegendeGezeigt ? LegendeGezeigt : LegendeVerborgen;
         }},
        {"YAchse", [&](std::string_view t) { s.YAchse = static_cast<int>(l.Ganz(t, 1, 2)); }},
        {"Daten", [&](std::string_view t) { LiesDaten(l, t, s); }},
    };
}

} // namespace

std::string GraphText(const TGraphModell& modell)
{
    const TGraphEinstellungen& e = modell.Einstellungen;
    TSchreiber s;
    s.Ergebnis() += std::string(Kennung) + "\r\n";
    s.Abschnitt("Graph");
    s.Wert("Titel", Text(e.Titel));
    s.Wert("Fehlertext", Text(e.Fehlertext));
    s.Wert("XFormat", Text(e.XFormat));
    s.Wert("Fadenkreuz", e.Fadenkreuz);
    s.Wert("Legende", e.Legende);
    s.Wert("Hintergrund", e.Hintergrund);
    s.Wert("Rand", e.Rand);
    s.Wert("Gitterfarbe", e.Gitterfarbe);
    s.Wert("RandRechts", e.RandRechts);
    s.Wert("Schrift", Text(e.Schrift));
    s.Wert("Schrifthoehe", e.Schrifthoehe);
    SchreibeAchse(s, "X-Achse", e.X);
    SchreibeAchse(s, "Y-Achse", e.Y);
    SchreibeAchse(s, "Y2-Achse", e.Y2);
    // Series are written numbered from 1 in vector order, which is the order GraphAusText
    // requires.
    for (int n = 1; n <= modell.Anzahl(); ++n) {
        const TGraphSerie& serie = modell.Serien[static_cast<std::size_t>(n) - 1];
        s.Abschnitt("Serie " + std::to_string(n));
        s.Wert("Aktiv", serie.Aktiv);
        s.Wert("Farbe", serie.Farbe);
        s.Wert("Punktmarken", serie.Punktmarken);
        s.Wert("Linie", static_cast<int>(serie.Linie));
        s.Wert("Name", Text(serie.Name));
        s.Wert("Legende", serie.Legende);
        s.Wert("YAchse", serie.YAchse);
        s.Wert("Daten", static_cast<int>(serie.Daten.size()));
        for (const TGraphPunkt& p : serie.Daten) {
            s.Punkt(p);
        }
    }
    return std::move(s.Ergebnis());
}

TGraphModell GraphAusText(std::string_view text)
{
    TLeser l(text);
    if (l.Ende() || l.Zeile() != Kennung) {
        l.Fehler();
    }
    TGraphModell modell;
    // Empty until the first section header, so key lines before it are ignored but still need an
    // '='.
    TFelder felder;
    while (!l.Ende()) {
        const std::string_view zeile = l.Zeile();
        // Empty lines are skipped anywhere outside a Daten block.
        if (zeile.empty()) {
            continue;
        }
        if (zeile.front() == '[') {
            if (zeile.back() != ']') {
                l.Fehler();
            }
            // "[]" gives an empty name and fails like any unknown section; a repeated [Graph] or
            // axis section is allowed, and its keys overwrite earlier ones.
            const std::string_view name = zeile.substr(1, zeile.size() - 2);
            if (name == "Graph") {
                felder = GraphFelder(l, modell.Einstellungen);
            } else if (name == "X-Achse") {
                felder = AchsenFelder(l, modell.Einstellungen.X);
            } else if (name == "Y-Achse") {
                felder = AchsenFelder(l, modell.Einstellungen.Y);
            } else if (name == "Y2-Achse") {
                felder = AchsenFelder(l, modell.Einstellungen.Y2);
            } else if (name.starts_with("Serie ") &&
                       l.Ganz(name.substr(6), 1, MaxKurven) == modell.Anzahl() + 1) {
                // Serie may reallocate the vector, but the map bound to the earlier series is
                // replaced in this same step, before any of its lambdas can run again.
                felder = SerienFelder(l, modell.Serie(modell.Anzahl() + 1));
            } else {
                l.Fehler();
            }
            continue;
        }
        const std::size_t gleich = zeile.find('=');
        if (gleich == std::string_view::npos) {
            l.Fehler();
        }
        // The key runs up to the first '=' and the value may contain more; when a key repeats, its
        // last value wins.
        const auto feld = felder.find(zeile.substr(0, gleich));
        if (feld != felder.end()) {
            feld->second(zeile.substr(gleich + 1));
        }
    }
    return modell;
}

void SpeichereGraph(const TGraphModell& modell, const std::string& datei)
{
    const std::string text = GraphText(modell);
    SchreibeDatei(datei, text.data(), text.size());
}

TGraphModell LiesGraph(const std::string& datei)
{
    const std::vector<std::uint8_t> inhalt = LiesDatei(datei);
    try {
        // Parses the file bytes in place as characters; the vector lives until parsing ends, and
        // text fields are copied into the model's strings.
        return GraphAusText(std::string_view(reinterpret_cast<const char*>(inhalt.data()), inhalt.size()));
    } catch (const EGraphDateiFehler& fehler) {
        // Only format errors are rewrapped with the file name; errors from LiesDatei pass through
        // unchanged.
        throw EQvrFehler("Die Datei " + datei + " ist keine gültige Graphen-Datei (Zeile " +
                         std::to_string(fehler.Zeile) + ").");
    }
}

} // namespace qvr
