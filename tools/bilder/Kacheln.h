// The wire tiles: one routing cell of 7 x 7 pixels each, drawn from the sides of the cell its
// wires cross. "v" tiles carry at least one digital net, "rv" tiles only analog ones.
#pragma once

#include <QImage>

#include <array>

namespace qvr::bilder {

inline constexpr int KachelGroesse = 7;

enum class TKachelForm
{
    Gerade,    // the named sides meet in the middle
    Abzweig,   // the same with a junction dot: three or four sides of one net
    Kreuzung,  // a horizontal and a vertical net crossing without contact
    EckenLOUR, // two nets: corner left-up and corner right-down
    EckenLURO, // two nets: corner left-down and corner right-up
    Punkt,     // none of the shapes above
};

struct TKachel
{
    const char* Name; // file name without the "r" of the analog variant
    bool Links, Rechts, Oben, Unten;
    TKachelForm Form;
};

extern const std::array<TKachel, 15> Kacheln;

QImage KachelBild(const TKachel& kachel, bool analog);

} // namespace qvr::bilder
