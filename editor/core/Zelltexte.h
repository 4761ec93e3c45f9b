// Free text labels on grid cells. Each label is one entry of the editor's list `Texte`, and the
// ".txl" file stores the entries as they stand:
//
//     line1 "|" line2 "|" line3 "=" key        key = loop x 10000 + column x 100 + row
//
// with every "=" inside a line written as "~", so that the first "=" separates text and key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qvr {

// The three lines of a label as typed (code page 1252), each possibly empty.
struct TZellText
{
    std::array<std::string, 3> Zeilen;

    bool Leer() const { return Zeilen[0].empty() && Zeilen[1].empty() && Zeilen[2].empty(); }
    bool operator==(const TZellText&) const = default;
};

struct TZellOrt
{
    std::int32_t Kreis;
    std::int32_t Spalte;
    std::int32_t Zeile;

    bool operator==(const TZellOrt&) const = default;
};

std::int32_t TextSchluessel(const TZellOrt& ort);
TZellOrt OrtAusSchluessel(std::int32_t schluessel);

// The entry of a label: its lines with "=" as "~", always both "|", then "=" and the key.
std::string KodiereZellText(const TZellText& text, const TZellOrt& ort);
// The key behind the first "="; nothing when there is no "=" or no number behind it (a
// hand-edited file): such an entry belongs to no cell.
std::optional<std::int32_t> ZellTextSchluessel(const std::string& eintrag);
// The lines of an entry: the text before its first "=" (the whole entry when it begins with
// "=" or has none) split at the first two "|"; text behind a third "|" stays in line 3. Every
// "~" becomes "=" again.
TZellText DekodiereZellText(const std::string& eintrag);

// A label taken out of the list, with where it stood.
struct TEntnommenerZellText
{
    std::size_t Index;
    std::string Eintrag;
    TZellText Text;
};

// Takes the first label of the cell out of the list; nothing when the cell has none. Further
// entries of the same cell stay.
std::optional<TEntnommenerZellText> NimmZellText(std::vector<std::string>& texte, const TZellOrt& ort);
// Puts a label taken out back where it stood (at the end when the list has become shorter).
void LegeZellTextZurueck(std::vector<std::string>& texte, const TEntnommenerZellText& entnommen);
// Appends the cell's label to the list; a label of three empty lines adds nothing.
void SetzeZellText(std::vector<std::string>& texte, const TZellText& text, const TZellOrt& ort);

} // namespace qvr
