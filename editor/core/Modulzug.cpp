#include "Modulzug.h"

#include "Editor.h"
#include "WireNetze.h"

#include <span>

namespace qvr {
namespace {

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

} // namespace

bool TModulzug::Starte(const TQVR& qvr, int kreis, int spalte, int zeile)
{
    const TCell& zelle = qvr.Zellen(kreis, spalte, zeile);
    // The cells of one module agree on height and index; a cell read from a file that does
    // not fit into the grid that way is no module that could be dragged.
    const int kopf = zeile - zelle.Teil + 1;
    if (zelle.IstLeer() || zelle.Teil < 1 || zelle.Hoehe < zelle.Teil || zelle.Hoehe > GroessteModulHoehe ||
        kopf < 0 || kopf + zelle.Hoehe > AnzahlZeilen) {
        return false;
    }
    ZugSpalte = static_cast<std::uint8_t>(spalte);
    ZugZeile = static_cast<std::uint8_t>(kopf);
    ZugHoehe = zelle.Hoehe;
    for (int i = 0; i < ZugHoehe; ++i) {
        ZugPuffer[static_cast<std::size_t>(i)] = qvr.Zellen(kreis, ZugSpalte, kopf + i);
    }
    return true;
}

bool TModulzug::Ziehe(TEditor& ed)
{
    const int c = ed.AktSpalte;
    const int r = ed.AktZeile;
    if (c < 0 || r < 0 || (c == ZugSpalte && r == ZugZeile) || !Passt(ed.QVR, ed.AktRKreis, c, r)) {
        return false;
    }
    Verschiebe(ed, c, r);
    return true;
}

bool TModulzug::GehoertZumModul(int c, int r) const
{
    return c == ZugSpalte && r >= ZugZeile && r < ZugZeile + ZugHoehe;
}

bool TModulzug::Passt(const TQVR& qvr, int kreis, int c, int r) const
{
    if (r + ZugHoehe - 1 >= AnzahlZeilen) {
        return false;
    }
    for (int i = 0; i < ZugHoehe; ++i) {
        if (!qvr.Zellen(kreis, c, r + i).IstLeer() && !GehoertZumModul(c, r + i)) {
            return false;
        }
    }
    return true;
}

// Moves the module with its head to (c, r), which the caller found to fit.
void TModulzug::Verschiebe(TEditor& ed, int c, int r)
{
    const int kreis = ed.AktRKreis;
    const int h = ZugHoehe;
    ed.Modified = true;
    for (int i = 0; i < h; ++i) {
        TCell& alt = ed.QVR.Zellen(kreis, ZugSpalte, ZugZeile + i);
        alt.Leeren();
        alt.Teil = 0; // the cell a module left is empty through and through
    }
    // Moving down within its own column, a cell's new place is the old place of the cell below
    // it: going from the bottom up, an end already moved is never taken for one still to move.
    const bool abwaerts = c == ZugSpalte && r > ZugZeile;
    for (int k = 0; k < h; ++k) {
        const int i = abwaerts ? h - 1 - k : k;
        const TWirePunkt alt{ZugSpalte, ZugZeile + i};
        const TWirePunkt neu{c, r + i};
        VerschiebeDrahtenden(ed, ZugPuffer[static_cast<std::size_t>(i)], alt, neu);
    }
    ZugSpalte = static_cast<std::uint8_t>(c);
    ZugZeile = static_cast<std::uint8_t>(r);
    for (int i = 0; i < h; ++i) {
        ed.QVR.Zellen(kreis, c, r + i) = ZugPuffer[static_cast<std::size_t>(i)];
    }
    BildeBelegung(ed);
    BildeWireArray(ed);
}

} // namespace qvr
