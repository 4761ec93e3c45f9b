// The printed documentation, every page through the page frame: the project data, the loop
// pages, the cross references of every used signal and the signal lists, printed as the signal
// editor's table, in this order and each section after the first on a new page.
#pragma once

#include "Druckrahmen.h"

#include <cstdint>
#include <functional>

namespace qvr {

class TEditor;
class TGitter;
class TKreisAnzeige;

// The sections and options the user chose for one print run.
struct TDruckAuswahl
{
    bool Projekt = false;
    bool Regelkreise = false;
    bool AlleKreise = false; // all loops, not only the current one
    bool XYSignale = false;  // the wire numbers of the module pins
    bool Querverweise = false;
    bool Signale = false;
};

class TDokumentation
{
public:
    // Selects signal group g (index of SignalGruppen) in the signal editor for printing.
    using TGruppenwahl = std::function<void(std::int32_t g)>;

    // Without `waehle`, the groups are selected in the editor's signal table directly.
    TDokumentation(TDruckrahmen& rahmen, TEditor& ed, TGruppenwahl waehle = {});

    // The chosen sections of one job; the loop pages print the loops through `anzeige`. The
    // loop pages regenerate the module table in memory first, so that the pins print the
    // project's wire numbers.
    void Drucke(const TDruckAuswahl& wahl, TKreisAnzeige& anzeige);

    // Its own header with the title "Projektdaten", ten empty lines, then the seven lines.
    void PrintProjektDaten();
    // Per kind E, A, I, Q, V, H, M, S and used number one line: the letter, the number, ": "
    // and "loop:column:row  " per module, in the order of the cells, going on in further lines
    // under the first place where the places pass the right margin; behind a kind with any line
    // an empty line and the separator.
    void PrintQuerverweis();
    // One table per group of the signal editor but the variables V whose highest used number
    // is above 0, rows up to that number.
    void PrintSignale();
    // Rows 0..Zeilen of the grid in blocks of 50 at a fixed place of the page, offsets in
    // points scaled by `Faktor`; every block but the first of the section begins a new page
    // with its header.
    void GridDruck(const TGitter& Grid, std::uint16_t AbstandLinks, std::uint16_t AbstandOben, double Faktor,
                   std::int32_t Zeilen);

private:
    void DruckeBlock(const TGitter& grid, std::int32_t von, std::int32_t bis, std::uint16_t left,
                     std::uint16_t top, double faktor);

    TDruckrahmen& rahmen_;
    TEditor& ed_;
    TGruppenwahl waehle_;
    bool blockGedruckt_ = false; // a table block of this section is on paper
};

// The highest signal number of the letter among the first Int32 of the records of all cells
// that carry it; 0 when none is above 0.
std::int32_t HoechsteNummer(const TEditor& ed, char art);

// Points to printer pixels: Round(v x dpi / 72 x faktor), ties to even.
std::int32_t rech(std::int32_t v, std::int32_t dpi, double faktor);

} // namespace qvr
