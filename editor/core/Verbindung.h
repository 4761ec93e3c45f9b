// The connect tool and the dragging of modules: one state machine (VerbStatus) driven by the
// clicks of the connect tool, by the mouse moves over the grid, by the tool buttons and by Esc.
//
//   0  idle                          3  cancel: the rubber band is to be erased
//   1  a source has been chosen      4  a target has been accepted: enter the connection
//   2  the rubber band is drawn     10  a module is being dragged with the move tool
//
// A click on an output chooses the source and the net; a click on a free input of the same
// kind accepts the target, any other input cancels. The connection is entered on the next
// mouse move, wherever the mouse then is. Refusals are silent.
//
// Everything here draws nothing: a mouse step says which rubber-band lines the window draws
// (in exclusive-or mode, so drawing a line again erases it) and whether it redraws the loop.
// The cell under the mouse (AktSpalte, AktZeile) is the editor's, which every tool shares.
#pragma once

#include "Modulzug.h"

#include <cstdint>
#include <optional>

namespace qvr {

class TEditor;

namespace test {
struct TZugriff;
}

namespace verb {
inline constexpr std::uint8_t Leerlauf = 0;
inline constexpr std::uint8_t QuelleGewaehlt = 1;
inline constexpr std::uint8_t Gummiband = 2;
inline constexpr std::uint8_t Abbruch = 3;
inline constexpr std::uint8_t ZielAngenommen = 4;
inline constexpr std::uint8_t Ziehen = 10;
} // namespace verb

// A rubber-band line in pixels of the grid picture.
struct TBandLinie
{
    std::int32_t X1;
    std::int32_t Y1;
    std::int32_t X2;
    std::int32_t Y2;

    bool operator==(const TBandLinie&) const = default;
};

// What the window does after a mouse step, in this order: draw `Loeschen` again (erasing the
// band last drawn), draw `Zeichnen`, then redraw the whole loop when `NeuZeichnen` is set.
struct TMausSchritt
{
    std::optional<TBandLinie> Loeschen;
    std::optional<TBandLinie> Zeichnen;
    bool NeuZeichnen = false;
};

// The data of the machine besides the drag.
struct TVerbindungsDaten
{
    std::uint8_t VerbStatus = verb::Leerlauf;
    // The connection being drawn: the net it joins, the source and the target with their pin
    // points on the routing grid, and the band's start in pixels.
    std::uint8_t VerbNetz = 0;
    bool VerbAnalog = false;
    std::int32_t QuellSpalte = 0;
    std::int32_t QuellZeile = 0;
    std::int32_t QuellX = 0;
    std::int32_t QuellY = 0;
    std::int32_t QuellPixelX = 0;
    std::int32_t QuellPixelY = 0;
    std::int32_t ZielSpalte = 0;
    std::int32_t ZielZeile = 0;
    std::int32_t ZielX = 0;
    std::int32_t ZielY = 0;
    // The rubber band as last drawn, in grid pixels, so that drawing it once more in
    // exclusive-or mode erases it; and whether it is on the picture now: only a band that was
    // drawn is drawn again to erase it, and a redraw of the loop takes it away.
    std::int32_t BandX1 = 0;
    std::int32_t BandY1 = 0;
    std::int32_t BandX2 = 0;
    std::int32_t BandY2 = 0;
    bool BandSichtbar = false;
};

class TVerbindungsAutomat
{
public:
    explicit TVerbindungsAutomat(TEditor& ed) : ed_(ed) {}
    TVerbindungsAutomat(const TVerbindungsAutomat&) = delete;
    TVerbindungsAutomat& operator=(const TVerbindungsAutomat&) = delete;

    std::uint8_t VerbStatus() const { return d_.VerbStatus; }
    const TVerbindungsDaten& Daten() const { return d_; }
    const TModulzug& Zug() const { return zug_; }

    // A click with the connect tool on the cell under the mouse: in state 0 it chooses the
    // source, in every other state the target.
    void Klick();
    // The step for a mouse move to pixel (X, Y) of the grid picture; `linkeTaste` tells whether
    // the left button is held. The editor has followed the mouse to its cell first.
    TMausSchritt Schritt(std::int32_t X, std::int32_t Y, bool linkeTaste);
    // Ends whatever the machine is doing (Esc over the grid): a wire being drawn, a connection
    // accepted but not entered, a drag. Gives the rubber band to erase when one is on the picture.
    std::optional<TBandLinie> BrichAb();
    // A tool button was chosen: a band being drawn is to be erased at the next move; the
    // connect tool's own button (`verbindenKnopf`) also ends every other state, leaving a band
    // on the picture for the next band to erase.
    void WerkzeugGewaehlt(bool verbindenKnopf);
    // The loop was drawn anew: a rubber band went with the old picture.
    void BildErneuert() { d_.BandSichtbar = false; }

private:
    friend struct test::TZugriff;

    void WaehleQuelle();
    void WaehleZiel();
    bool TrageEin();
    void StarteZug(bool linkeTaste);
    TBandLinie Band() const;
    std::optional<TBandLinie> EntferneBand();
    TBandLinie ZieheBand(std::int32_t X, std::int32_t Y);

    TEditor& ed_;
    TVerbindungsDaten d_;
    TModulzug zug_;
};

// The lowest wire number 1..100 whose analog (X) or digital (Y) net in the current loop is
// free; 0 when all 100 are in use.
std::uint8_t GetNextXNr(const TEditor& ed);
std::uint8_t GetNextYNr(const TEditor& ed);

// The mouse has moved to pixel (X, Y) of the grid picture: remembers the position and, inside
// the 525 x 525 grid, the cell under it. True when the mouse entered another cell than the one
// it was in, or came back into the grid from the window around it.
bool VerfolgeMaus(TEditor& ed, std::int32_t X, std::int32_t Y);
// The mouse is over the window outside the grid and its controls: the next entry into the grid
// counts as entering a new cell, even the one it left.
void VerlasseGrid(TEditor& ed);

} // namespace qvr
