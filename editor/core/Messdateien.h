// Reading back the measurement files of one day: per signal kind a series of rows, each a time
// stamp and the values of every signal of the kind. The logger writes E, A, I, Q and H; files of
// the kinds M, V and F have the same layout and are read when they are there.
#pragma once

#include "Messspalte.h"
#include "typen.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qvr {

// The kinds of a day, in the order they are loaded.
inline constexpr std::array<char, 8> MessArten = {'E', 'A', 'H', 'I', 'Q', 'M', 'V', 'F'};

// True for the digital kinds, whose values are 0 or 1.
constexpr bool DigitaleArt(char art)
{
    return art == 'I' || art == 'Q' || art == 'M';
}

// The rows of one kind. Most signals of a plant are unused and logged as 0, so a signal's
// column is only stored once a row gives it another value; analog columns are packed
// (TMessspalte).
class TMessreihe
{
public:
    explicit TMessreihe(char art = 'E');

    char Art() const { return art_; }
    bool Digital() const { return DigitaleArt(art_); }
    // Signals per row: 256, for V 9216.
    int Signale() const { return signale_; }

    int Anzahl() const { return static_cast<int>(zeit_.size()); }
    // Time stamp of row r (0-based) as a day number.
    double Zeit(int r) const { return zeit_[static_cast<std::size_t>(r)]; }
    // Value of signal `nummer` (1-based) in row r; 0 for a signal out of range or without data.
    // An analog row is read from the start of its block, up to 1,024 rows: for a curve take Werte.
    double Wert(int r, int nummer) const;
    // The values of signal `nummer` in every row, in one pass.
    std::vector<double> Werte(int nummer) const;

    void Leere();
    // Reads the rows of a file's text whose lines have the time of day in field 0 and the
    // values after it, separated by ";"; `datum` is the day number of the file's date. A field
    // that is no number throws EConvertError and leaves the series empty.
    void LiesText(std::string_view text, double datum);
    // The same in pieces: Beginne empties the series for a file of about `zeilen` rows, then
    // each LiesZeilen reads a piece of whole lines.
    void Beginne(double datum, std::size_t zeilen);
    void LiesZeilen(std::string_view text);

private:
    void Platz(std::size_t zeilen);
    // Reads the line at p; returns where it ends.
    const char* LiesZeile(const char* p, const char* ende);
    void SetzeWert(std::size_t zeile, int nummer, std::string_view feld);
    // The values of signal `nummer`; nullptr for a signal out of range or without data.
    const TMessspalte* AnalogSpalte(int nummer) const;
    const std::vector<std::uint64_t>* DigitalSpalte(int nummer) const;

    char art_;
    int signale_;
    double datum_ = 0.0;
    std::size_t kapazitaet_ = 0;
    std::vector<double> zeit_;
    // By signal number; an empty column means all zero.
    std::vector<TMessspalte> analog_;
    std::vector<std::vector<std::uint64_t>> digital_; // a bit a row
};

// The rows of every kind of one day.
class TMessdaten
{
public:
    // Files are read in pieces of `puffer` bytes, or of a line where a line is longer.
    explicit TMessdaten(std::size_t puffer = 4 << 20);

    TMessreihe& Reihe(char art);
    const TMessreihe& Reihe(char art) const;
    void Leere();
    // See LadeMesstag.
    bool LadeTag(const std::string& datei);

private:
    // Reads a file in pieces through one buffer, which stays for the next file.
    void LiesDatei(const std::string& pfad, TMessreihe& reihe, double datum);

    std::size_t pufferGroesse_;
    std::array<TMessreihe, MessArten.size()> reihen_;
    std::vector<char> puffer_;
};

// Loads the day of the chosen measurement file `datei` ("<folder>/E_14.12.2026.csv"): the files
// of every kind with the same name behind its kind letter, from the same folder; a kind without
// a file stays empty. False, with nothing loaded, when the name holds no "_". A file that cannot
// be read or a field that is no number throws; the kinds read before keep their rows.
bool LadeMesstag(const std::string& datei, TMessdaten& daten);

} // namespace qvr
