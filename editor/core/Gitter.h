// A table of texts as a string grid holds it: columns of given widths, rows of one height, the
// first rows and columns fixed (headings that neither scroll nor take input). The signal editor
// fills one for its window, and the printed signal lists print the same one, cell by cell with
// its geometry, so that paper and screen cannot differ.
//
// Texts are code page 1252, like the tables they come from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qvr {

class TGitter
{
public:
    // `spaltenBreiten` in pixels, one per column.
    TGitter(std::vector<int> spaltenBreiten, int zeilen, int festeZeilen, int festeSpalten);

    int Spalten() const { return static_cast<int>(spaltenBreiten_.size()); }
    int Zeilen() const { return zeilen_; }
    // Rows that stay keep their texts; new rows start empty.
    void SetzeZeilen(int zeilen);

    // Cells[spalte, zeile]; a cell outside the grid reads as empty and is not written.
    const std::string& Zelle(int spalte, int zeile) const;
    void Setze(int spalte, int zeile, std::string_view text);

    int SpaltenBreite(int spalte) const { return spaltenBreiten_.at(static_cast<std::size_t>(spalte)); }
    int ZeilenHoehe(int /*zeile*/) const { return ZeilenHoeheStandard; }
    int FesteZeilen() const { return festeZeilen_; }
    int FesteSpalten() const { return festeSpalten_; }
    bool IstFest(int spalte, int zeile) const { return spalte < festeSpalten_ || zeile < festeZeilen_; }

    // Look of the grid, as the window shows it and the printer prints it.
    int ZeilenHoeheStandard = 18; // pixels
    int Linienbreite = 1;         // grid lines; 0 draws none
    std::string Schriftart = "Tahoma";
    int Schriftgroesse = 8; // points
    // Cell colours as 0xRRGGBB: the fixed cells in the colour of buttons, the others white.
    std::uint32_t FesteFarbe = 0xF0F0F0;
    std::uint32_t Farbe = 0xFFFFFF;

private:
    bool Innen(int spalte, int zeile) const;

    std::vector<int> spaltenBreiten_;
    int zeilen_;
    int festeZeilen_;
    int festeSpalten_;
    std::vector<std::string> zellen_; // row by row
};

} // namespace qvr
