// The text tables of the signals: per kind one text of at most 21 characters (code page 1252)
// per signal number, and the signal files they are filled from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvr {

class TTextTabelle
{
public:
    // Signals 1..anzahl; entry 0 exists but carries no text.
    explicit TTextTabelle(int anzahl) : texte_(static_cast<std::size_t>(anzahl) + 1) {}

    int Anzahl() const { return static_cast<int>(texte_.size()) - 1; }
    bool Gueltig(int nummer) const { return nummer >= 1 && nummer <= Anzahl(); }

    // The text of signal `nummer`; empty for a number outside the table.
    const std::string& operator[](int nummer) const;
    // Stores at most the first 21 characters; a number outside the table is ignored.
    void Setze(int nummer, std::string_view text);
    void Leeren();

private:
    std::vector<std::string> texte_;
};

// The signal file of a signal letter ("ASignale.txt" for 'A'): line n names signal n.
std::string SignalDatei(char typ);

// Reads a signal file: line i (from 1) becomes entry i of `texte` (and of `namen`, when given),
// cut to 21 characters. Lines beyond the table are ignored; entries behind the file's last
// line keep their text. Throws EFOpenError when the file cannot be read; nothing is changed then.
void LeseSignalDatei(const std::string& datei, TTextTabelle& texte, TTextTabelle* namen = nullptr);

} // namespace qvr
