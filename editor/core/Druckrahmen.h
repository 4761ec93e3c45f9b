// The frame of every printed page of the documentation: the two-line page header with the
// project's designation, the page number and the section title, text lines built from segments,
// and the page break at the foot reserve. The sections write only through it, so that every page
// of a job counts on and breaks alike.
//
// It draws on a TDruckflaeche, the printer canvas as the frame sees it: the window side puts a
// QPainter on a QPrinter behind it, tests a recording one. Positions are device units of the
// printer (printer pixels); texts are code page 1252.
#pragma once

#include "Farbe.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qvr {

struct TProjektdaten;

inline constexpr TFarbe Weiss{255, 255, 255};

// The printer canvas: text in its current font, rectangles with its pen and brush, pages.
class TDruckflaeche
{
public:
    virtual ~TDruckflaeche() = default;

    // Extent of `text` in the current font.
    virtual std::int32_t TextHeight(std::string_view text) = 0;
    virtual std::int32_t TextWidth(std::string_view text) = 0;
    // `text` with its top left corner at (x, y), black.
    virtual void TextOut(std::int32_t x, std::int32_t y, std::string_view text) = 0;
    // The same, cut off at the rectangle [links, rechts) x [oben, unten).
    virtual void TextRect(std::int32_t links, std::int32_t oben, std::int32_t rechts, std::int32_t unten,
                          std::int32_t x, std::int32_t y, std::string_view text) = 0;
    // Ends the page and begins the next one.
    virtual void NewPage() = 0;
    // The title under which the printer names its jobs.
    virtual void SetzeJobTitel(std::string_view titel) = 0;

    // The current font from now on; `punkte` in points (1/72 inch).
    virtual void SetzeSchrift(std::string_view name, std::int32_t punkte) = 0;
    // The rectangle [links, rechts) x [oben, unten) filled with `fuellung`, outlined with a
    // solid pen of one device unit in `linie` unless `linie` is absent (no pen).
    virtual void Rechteck(std::int32_t links, std::int32_t oben, std::int32_t rechts, std::int32_t unten,
                          TFarbe fuellung, const TFarbe* linie) = 0;

    // Printer facts: pixels per inch and the offset of the printable area on the sheet.
    virtual std::int32_t DpiX() const = 0;
    virtual std::int32_t DpiY() const = 0;
    virtual std::int32_t PhysicalOffsetX() const = 0;
    virtual std::int32_t PhysicalOffsetY() const = 0;
};

// The section titles that the page headers print.
inline constexpr std::string_view TitelProjektdaten = "Projektdaten";
inline constexpr std::string_view TitelRegelkreise = "Regelkreise";
inline constexpr std::string_view TitelQuerverweise = "Quervereise";
inline constexpr std::string_view TitelSignallisten = "Signallisten";

// A line of entries that would run off the paper goes on in the next line instead, indented to
// `einzug`, where its first entry began: true when an entry of `breite` printed at `x` would pass
// `rechts`. The first entry of a line always stays on it.
inline bool BrichtUm(std::int32_t x, std::int32_t breite, std::int32_t einzug, std::int32_t rechts)
{
    return x > einzug && x + breite > rechts;
}

// The print state of one job and the operations on it.
class TDruckrahmen
{
public:
    // `daten`: the project data whose designation every header prints, read at each header.
    TDruckrahmen(TDruckflaeche& flaeche, const TProjektdaten& daten);

    TDruckflaeche& Flaeche() { return flaeche_; }

    // The geometry of a job begun on a page of `breite` x `hoehe` device units: the margin is a
    // tenth of the width, the title that of the project data. The page counter is the run's.
    void PrinterInit(std::int32_t breite, std::int32_t hoehe);
    // One line advance in the current font: TextHeight("J") + 40.
    std::int32_t LH();
    // The page header at x = X from y = Rand: "Projekt: " + designation + "  Seite: " + page,
    // then the title, then an empty line; the page counter counts on.
    void DruckeHeader(std::int32_t X);
    // One segment of a line at (X, PosY); a line that would begin inside the foot reserve goes
    // to a new page with its header first. With `Advance` the next line follows. Returns the x
    // behind the segment, also kept in PosX.
    std::int32_t DruckeText(std::int32_t X, std::string_view S, bool Advance);
    // A line of one segment at the margin, with advance.
    void DruckeZeile(std::string_view S) { DruckeText(Rand, S, true); }
    // Ends the line without a further segment: the next one begins below it.
    void NeueZeile() { PosY += LH(); }
    // The x that no text passes: a margin inside the page's right edge.
    std::int32_t RechterRand() const { return Seitenbreite - Rand; }
    // Begins a new page unless `Last`.
    void NeueSeite(bool Last);
    // Begins a new page and prints its header at the margin.
    void NeueSeiteMitKopf();

    std::int32_t Seite = 1; // the number that the next header prints
    std::int32_t PosX = 0;  // x behind the segment printed last
    std::int32_t PosY = 0;  // y of the next line
    std::int32_t Seitenbreite = 0;
    std::int32_t Seitenhoehe = 0;
    std::int32_t Rand = 0; // x of every line start, y of the header; the foot reserve is twice it
    std::string Titel{TitelProjektdaten};

private:
    TDruckflaeche& flaeche_;
    const TProjektdaten& daten_;
};

} // namespace qvr
