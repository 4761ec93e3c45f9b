#include "Modulzug.h"

#include "Editor.h"
#include "Verbindung.h"
#include "WireNetze.h"
#include "typen.h"

#include <cstring>

namespace qvr {
namespace {

bool IstNetz(std::int32_t nr)
{
    return nr >= 1 && nr <= WiresProKreis;
}

// Whether (c, r) is a cell of the dragged module where it stands now.
bool GehoertZumModul(const TEditor& ed, int c, int r)
{
    return c == ed.ZugSpalte && r >= ed.ZugZeile && r < ed.ZugZeile + ed.ZugHoehe;
}

// The module fits with its head at (c, r) when it ends inside the grid and each of its cells
// there is empty or its own. Placement classes and neighbours do not matter when dragging.
bool Passt(const TEditor& ed, int c, int r)
{
    if (r + ed.ZugHoehe - 1 >= AnzahlZeilen) {
        return false;
    }
    for (int i = 0; i < ed.ZugHoehe; ++i) {
        if (!ed.QVR.Zellen(ed.AktRKreis, c, r + i).IstLeer() && !GehoertZumModul(ed, c, r + i)) {
            return false;
        }
    }
    return true;
}

void LeereZelle(TCell& zelle)
{
    zelle.Typ = qvr::LeereZelle;
    zelle.Hoehe = 0;
    zelle.Teil = 0;
    zelle.Beschreibung.Laenge = 0;
    zelle.Fehler = 0;
    std::memset(zelle.Param, 0, sizeof(zelle.Param));
    zelle.XE = zelle.XA = zelle.YE = zelle.YA = 0;
}

// The first sink entry of any net of the kind that names the old place moves to the new one.
void VerschiebeEingang(std::span<TWire, WiresProKreis> netze, const TWirePunkt& alt, const TWirePunkt& neu)
{
    for (TWire& netz : netze) {
        for (TWirePunkt& ziel : netz.Ziel) {
            if (ziel == alt) {
                ziel = neu;
                return;
            }
        }
    }
}

void VerschiebeDrahtenden(TEditor& ed, const TCell& zelle, const TWirePunkt& alt, const TWirePunkt& neu)
{
    const int kreis = ed.AktRKreis;
    if (zelle.XE > 0) {
        VerschiebeEingang(ed.QVR.XWireBlock(kreis), alt, neu);
    }
    if (zelle.YE > 0) {
        VerschiebeEingang(ed.QVR.YWireBlock(kreis), alt, neu);
    }
    if (IstNetz(zelle.XA)) {
        ed.QVR.XWires(kreis, zelle.XA).Quelle = neu;
    }
    if (IstNetz(zelle.YA)) {
        ed.QVR.YWires(kreis, zelle.YA).Quelle = neu;
    }
}

// Moves the module with its head to (c, r), which the caller found to fit.
void Verschiebe(TEditor& ed, int c, int r)
{
    const int kreis = ed.AktRKreis;
    const int h = ed.ZugHoehe;
    ed.Modified = true;
    for (int i = 0; i < h; ++i) {
        LeereZelle(ed.QVR.Zellen(kreis, ed.ZugSpalte, ed.ZugZeile + i));
    }
    // Moving down within its own column, a cell's new place is the old place of the cell below
    // it: going from the bottom up, an end already moved is never taken for one still to move.
    const bool abwaerts = c == ed.ZugSpalte && r > ed.ZugZeile;
    for (int k = 0; k < h; ++k) {
        const int i = abwaerts ? h - 1 - k : k;
        const TWirePunkt alt{ed.ZugSpalte, ed.ZugZeile + i};
        const TWirePunkt neu{c, r + i};
        VerschiebeDrahtenden(ed, ed.ZugPuffer[static_cast<std::size_t>(i)], alt, neu);
    }
    ed.ZugSpalte = static_cast<std::uint8_t>(c);
    ed.ZugZeile = static_cast<std::uint8_t>(r);
    for (int i = 0; i < h; ++i) {
        ed.QVR.Zellen(kreis, c, r + i) = ed.ZugPuffer[static_cast<std::size_t>(i)];
    }
    BildeBelegung(ed);
    BildeWireArray(ed);
}

} // namespace

bool StarteZug(TEditor& ed, bool linkeTaste)
{
    if (ed.Werkzeug != '2' || !linkeTaste || ed.AktSpalte < 0 || ed.AktZeile < 0) {
        return false;
    }
    const TCell& zelle = ed.QVR.Zellen(ed.AktRKreis, ed.AktSpalte, ed.AktZeile);
    // The cells of one module agree on height and index; a cell read from a file that does
    // not fit into the grid that way is no module that could be dragged.
    const int kopf = ed.AktZeile - zelle.Teil + 1;
    if (zelle.IstLeer() || zelle.Teil < 1 || zelle.Hoehe < zelle.Teil || zelle.Hoehe > GroessteModulHoehe ||
        kopf < 0 || kopf + zelle.Hoehe > AnzahlZeilen) {
        return false;
    }
    ed.ZugSpalte = static_cast<std::uint8_t>(ed.AktSpalte);
    ed.ZugZeile = static_cast<std::uint8_t>(kopf);
    ed.ZugHoehe = zelle.Hoehe;
    for (int i = 0; i < ed.ZugHoehe; ++i) {
        ed.ZugPuffer[static_cast<std::size_t>(i)] = ed.QVR.Zellen(ed.AktRKreis, ed.ZugSpalte, kopf + i);
    }
    ed.VerbStatus = verb::Ziehen;
    return true;
}

bool ZieheModul(TEditor& ed, bool linkeTaste)
{
    if (!linkeTaste) {
        ed.VerbStatus = verb::Leerlauf; // the module may still move this once
    }
    const int c = ed.AktSpalte;
    const int r = ed.AktZeile;
    if (c < 0 || r < 0 || (c == ed.ZugSpalte && r == ed.ZugZeile) || !Passt(ed, c, r)) {
        return false;
    }
    Verschiebe(ed, c, r);
    return true;
}

} // namespace qvr
