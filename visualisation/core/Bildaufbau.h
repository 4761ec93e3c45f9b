// One redraw of the visualisation, drawn by nobody yet: what each element paints over the
// background, in element order (later ones over earlier ones), and which buttons and edit
// fields are shown. The window paints the figures; tests read them.
#pragma once

#include "Elemente.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qvr::pano {

struct TPunkt
{
    int X = 0;
    int Y = 0;
    bool operator==(const TPunkt&) const = default;
};

// The pixels from (Links, Oben) up to but not including (Rechts, Unten), as the class
// library's canvas fills the rectangle between two corners given in any order.
struct TRechteck
{
    int Links = 0;
    int Oben = 0;
    int Rechts = 0;
    int Unten = 0;
    bool operator==(const TRechteck&) const = default;
};

enum class TFigurArt
{
    Rechteck, // bars
    Ellipse,  // filled, inside `Rahmen`
    Polygon,  // filled, through `Punkte`
    Text      // `Text` with its top left corner at `Ort`, background left as it is
};

struct TFigur
{
    TFigurArt Art = TFigurArt::Rechteck;
    int Farbe = 1; // palette index, never the "none" colour
    TRechteck Rahmen;
    std::vector<TPunkt> Punkte;
    TPunkt Ort;
    std::string Text; // code page 1252
    // The text's height in pixels: its line's above 0, its letters' below 0 (as a negative
    // font height means); 0: the window's font.
    int Schrifthoehe = 0;
};

// What one element paints when it is visible and shows the value `wert`; nothing for buttons,
// edit fields, unknown kinds and the colour "none".
std::optional<TFigur> Figur(const TVar& var, double wert, char dezimal);

// A button or edit field as the window places it.
struct TBedienfeld
{
    TRechteck Rahmen;
    int Schrifthoehe = 0; // as TFigur's
};

// The button or edit field of an S or I element: from (XPos, YPos), `Param1` wide and `Param2`
// high, with a font of height `Param2`, kept inside the area `breite` x `hoehe` from the window's
// origin (the picture or the screen, whichever reaches further): the window grows with its
// controls, and a control beyond that area makes no sense, nor a font taller than it.
TBedienfeld Bedienfeld(const TVar& var, int breite, int hoehe);

// The buttons of the window: one group in which every button may be up, and at most one is
// pressed. Buttons count from 1.
class TKnopfGruppe
{
public:
    explicit TKnopfGruppe(int anzahl = 0) : gedrueckt_(static_cast<std::size_t>(anzahl) + 1, false) {}

    int Anzahl() const { return static_cast<int>(gedrueckt_.size()) - 1; }
    bool Gedrueckt(int knopf) const { return Gueltig(knopf) && gedrueckt_[static_cast<std::size_t>(knopf)]; }
    // Pressing a button releases the one pressed before; releasing touches no other button.
    void Setze(int knopf, bool gedrueckt);
    // A click presses a button that is up and releases one that is pressed; its new state.
    bool Klick(int knopf);

private:
    bool Gueltig(int knopf) const { return knopf >= 1 && knopf <= Anzahl(); }
    std::vector<bool> gedrueckt_;
};

struct TBildAufbau
{
    std::vector<TFigur> Figuren;
    std::array<bool, MaxBedienelemente + 1> KnopfSichtbar{};   // per button 1..50
    std::array<bool, MaxBedienelemente + 1> EingabeSichtbar{}; // per edit field 1..50
};

} // namespace qvr::pano
