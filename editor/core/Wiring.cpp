#include "Wiring.h"

#include <algorithm>
#include <cstdlib>

namespace qvr {

namespace {

constexpr std::int32_t SchrittKosten = 10; // a step onto a free side
constexpr std::int32_t WireKosten = 2;     // a step along a wire of the same net laid earlier
constexpr std::int32_t KnickKosten = 5;    // added when the step changes direction
constexpr std::int32_t LetzteZelle = RoutingGroesse - 1;

bool ImGrid(std::int32_t x, std::int32_t y)
{
    return x >= 0 && x <= LetzteZelle && y >= 0 && y <= LetzteZelle;
}

// The four neighbours in the order they are visited: right, up, down, left.
struct TNachbar
{
    std::int32_t DX;
    std::int32_t DY;
    bool Waagrecht;
    // The side of the current cell that faces the neighbour, and the neighbour's side facing back.
    std::uint8_t TRoutingCell::*EigeneSeite;
    std::uint8_t TRoutingCell::*GegenSeite;
};

constexpr TNachbar Nachbarn[4] = {
    {1, 0, true, &TRoutingCell::Rechts, &TRoutingCell::Links},
    {0, -1, false, &TRoutingCell::Oben, &TRoutingCell::Unten},
    {0, 1, false, &TRoutingCell::Unten, &TRoutingCell::Oben},
    {-1, 0, true, &TRoutingCell::Links, &TRoutingCell::Rechts},
};

bool IstFrei(std::uint8_t seite, std::uint8_t net)
{
    return seite == 0 || seite == net;
}

// Every routing cell of the W x H rectangle at (X, Y) that lies on the grid; the rest of the
// rectangle is cut off.
template <class F> void JedeZelle(std::int16_t X, std::int16_t Y, std::uint16_t W, std::uint16_t H, F tue)
{
    const int x0 = std::max<int>(X, 0);
    const int y0 = std::max<int>(Y, 0);
    const int x1 = std::min<int>(X + W - 1, LetzteZelle);
    const int y1 = std::min<int>(Y + H - 1, LetzteZelle);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            tue(x, y);
        }
    }
}

} // namespace

TWiring::TWiring(TRoutingGrid& grid) : RoutingGrid(grid)
{
    for (auto& spalte : Orte) {
        for (auto& ort : spalte) {
            ort = {0, 0, false};
        }
    }
}

void TWiring::Belege(std::int16_t X, std::int16_t Y, std::uint16_t W, std::uint16_t H)
{
    JedeZelle(X, Y, W, H, [this](int x, int y) { RoutingGrid[x][y].Zustand = TZustand::Modul; });
}

void TWiring::Loesche(std::int16_t X, std::int16_t Y, std::uint16_t W, std::uint16_t H)
{
    JedeZelle(X, Y, W, H, [this](int x, int y) { RoutingGrid[x][y] = {TZustand::Frei, 0, 0, 0, 0}; });
}

TWegErgebnis TWiring::FindeWeg(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2,
                               std::uint8_t Net)
{
    // All four checks run, in this order, so the last one that fails names the result.
    TWegErgebnis ergebnis = TWegErgebnis::Verlegt;
    if (!ImGrid(X1, Y1) || RoutingGrid[X1][Y1].Zustand != TZustand::Modul || X1 >= LetzteZelle) {
        ergebnis = TWegErgebnis::QuelleUngueltig;
    }
    if (!ImGrid(X2, Y2) || RoutingGrid[X2][Y2].Zustand != TZustand::Modul || X2 <= 0) {
        ergebnis = TWegErgebnis::ZielUngueltig;
    }
    // The same net may leave an output many times; another net may not.
    TRoutingCell* const s = ImGrid(X1 + 1, Y1) ? &RoutingGrid[X1 + 1][Y1] : nullptr;
    if (s != nullptr && s->Links > 0 && s->Links != Net) {
        ergebnis = TWegErgebnis::AusgangBelegt;
    }
    // An input takes one wire, whichever net it belongs to.
    TRoutingCell* const t = ImGrid(X2 - 1, Y2) ? &RoutingGrid[X2 - 1][Y2] : nullptr;
    if (t != nullptr && t->Rechts > 0) {
        ergebnis = TWegErgebnis::EingangBelegt;
    }
    if (ergebnis != TWegErgebnis::Verlegt) {
        return ergebnis;
    }

    // The pin sides are reserved before the search so that it leaves the output rightwards and
    // enters the input from the left. A failed search gives them back as they were: clearing the
    // output's side would take its mark from a wire of the same net laid earlier from there.
    const std::uint8_t ausgangVorher = s->Links;
    s->Links = Net;
    t->Rechts = Net;
    if (!FindPath(X1 + 1, Y1, X2 - 1, Y2, Net)) {
        s->Links = ausgangVorher;
        t->Rechts = 0;
        return TWegErgebnis::KeinWeg;
    }
    return TWegErgebnis::Verlegt;
}

char TWiring::GetRichtung(const TFieldData& Field)
{
    if (Field.X > Field.ParentX) {
        return 'L';
    }
    if (Field.ParentX > Field.X) {
        return 'R';
    }
    if (Field.Y > Field.ParentY) {
        return 'O';
    }
    return 'U';
}

void TWiring::ListAdd(TOpenListArray& List, const TFieldData& Field)
{
    List.push_back(Field);
}

void TWiring::MoveToClosedList(std::int32_t Index, TFieldData& Field)
{
    Field = OpenList[static_cast<std::size_t>(Index)];
    const std::int32_t letzter = static_cast<std::int32_t>(OpenList.size()) - 1;
    if (Index != letzter) {
        const TFieldData& nachgerueckt = OpenList[static_cast<std::size_t>(letzter)];
        OpenList[static_cast<std::size_t>(Index)] = nachgerueckt;
        Orte[nachgerueckt.X][nachgerueckt.Y].Index = Index;
    }
    OpenList.pop_back();
    ListAdd(ClosedList, Field);
    Orte[Field.X][Field.Y] = {Suche, static_cast<std::int32_t>(ClosedList.size()) - 1, true};
}

std::int32_t TWiring::ClosestField() const
{
    std::int32_t best = 0;
    for (std::int32_t j = static_cast<std::int32_t>(OpenList.size()) - 1; j >= 1; --j) {
        if (OpenList[static_cast<std::size_t>(j)].F < OpenList[static_cast<std::size_t>(best)].F) {
            best = j;
        }
    }
    return best;
}

bool TWiring::Exists(const TOpenListArray& List, TRoutingPunkt Pos, std::int32_t& Index)
{
    for (std::int32_t i = static_cast<std::int32_t>(List.size()) - 1; i >= 0; --i) {
        const TFieldData& f = List[static_cast<std::size_t>(i)];
        if (f.X == Pos.X && f.Y == Pos.Y) {
            Index = i;
            return true;
        }
    }
    return false;
}

void TWiring::NeueSuche()
{
    OpenList.clear();
    ClosedList.clear();
    ++Suche;
    if (Suche == 0) {
        // After four billion searches the stamps wrap: forget them all once.
        for (auto& spalte : Orte) {
            for (auto& ort : spalte) {
                ort.Suche = 0;
            }
        }
        Suche = 1;
    }
}

const TWiring::TListenOrt* TWiring::Ort(std::int32_t X, std::int32_t Y) const
{
    const TListenOrt& ort = Orte[X][Y];
    return ort.Suche == Suche ? &ort : nullptr;
}

bool TWiring::Zugelassen(const TFieldData& Current, int Richtung, std::uint8_t Net) const
{
    const TNachbar& n = Nachbarn[Richtung];
    const std::int32_t nx = Current.X + n.DX;
    const std::int32_t ny = Current.Y + n.DY;
    if (!ImGrid(nx, ny)) {
        return false;
    }
    const TRoutingCell& nachbar = RoutingGrid[nx][ny];
    if (nachbar.Zustand == TZustand::Modul) {
        return false;
    }
    if (!IstFrei(RoutingGrid[Current.X][Current.Y].*n.EigeneSeite, Net) ||
        !IstFrei(nachbar.*n.GegenSeite, Net)) {
        return false;
    }
    const TListenOrt* ort = Ort(nx, ny);
    return ort == nullptr || !ort->Geschlossen;
}

void TWiring::AddNewField(const TSchritt& schritt, std::int32_t NX, std::int32_t NY)
{
    const TFieldData& current = schritt.Current;
    TFieldData neu{NX, NY, current.G, 0, 0, current.X, current.Y};
    const TRoutingCell& n = RoutingGrid[NX][NY];
    const TRoutingCell& c = RoutingGrid[current.X][current.Y];
    std::uint8_t seiteN = 0;
    std::uint8_t seiteC = 0;
    bool knick = false;
    switch (GetRichtung(neu)) {
    case 'L': // moved right
        seiteN = n.Links;
        seiteC = c.Rechts;
        knick = !schritt.Horizontal;
        break;
    case 'R': // moved left
        seiteN = n.Rechts;
        seiteC = c.Links;
        knick = !schritt.Horizontal;
        break;
    case 'U': // moved up
        seiteN = n.Unten;
        seiteC = c.Oben;
        knick = schritt.Horizontal;
        break;
    default: // 'O', moved down
        seiteN = n.Oben;
        seiteC = c.Unten;
        knick = schritt.Horizontal;
        break;
    }
    neu.G += (seiteN != 0 && seiteN == seiteC) ? WireKosten : SchrittKosten;
    if (knick) {
        neu.G += KnickKosten;
    }
    neu.H = SchrittKosten * (std::abs(NX - schritt.Xt) + std::abs(NY - schritt.Yt));
    neu.F = neu.G + neu.H;
    ListAdd(OpenList, neu);
    Orte[NX][NY] = {Suche, static_cast<std::int32_t>(OpenList.size()) - 1, false};
}

void TWiring::AdjustFieldData(const TSchritt& schritt, std::int32_t Index)
{
    // A flat step: a shorter way to an open node is taken without pricing re-use or bends.
    TFieldData& f = OpenList[static_cast<std::size_t>(Index)];
    const std::int32_t g = schritt.Current.G + SchrittKosten;
    if (g < f.G) {
        f.G = g;
        f.F = g + f.H;
        f.ParentX = schritt.Current.X;
        f.ParentY = schritt.Current.Y;
    }
}

bool TWiring::FindPath(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::uint8_t Net)
{
    NeueSuche();
    if (!ImGrid(X1, Y1) || !ImGrid(X2, Y2)) {
        return false;
    }
    // The start's parent is the source pin point: the start counts as entered from the left.
    ListAdd(OpenList, TFieldData{X1, Y1, 0, 0, 0, X1 - 1, Y1});
    Orte[X1][Y1] = {Suche, 0, false};

    TSchritt schritt{};
    schritt.Xt = X2;
    schritt.Yt = Y2;
    bool gefunden = false;
    do {
        const std::int32_t i = ClosestField();
        const char r = GetRichtung(OpenList[static_cast<std::size_t>(i)]);
        schritt.Horizontal = r == 'L' || r == 'R';
        MoveToClosedList(i, schritt.Current);
        for (int richtung = 0; richtung < 4; ++richtung) {
            if (!Zugelassen(schritt.Current, richtung, Net)) {
                continue;
            }
            const std::int32_t nx = schritt.Current.X + Nachbarn[richtung].DX;
            const std::int32_t ny = schritt.Current.Y + Nachbarn[richtung].DY;
            if (const TListenOrt* ort = Ort(nx, ny)) {
                AdjustFieldData(schritt, ort->Index);
            } else {
                AddNewField(schritt, nx, ny);
            }
        }
        gefunden = schritt.Current.X == X2 && schritt.Current.Y == Y2;
    } while (!gefunden && !OpenList.empty());

    if (gefunden) {
        SchreibeWeg(X1, Y1, Net);
    }
    return gefunden;
}

void TWiring::SchreibeWeg(std::int32_t Xs, std::int32_t Ys, std::uint8_t Net)
{
    auto betrete = [this](std::int32_t x, std::int32_t y) {
        TRoutingCell& zelle = RoutingGrid[x][y];
        if (zelle.Zustand != TZustand::Modul) {
            zelle.Zustand = TZustand::Wire;
        }
    };
    // From the target back along the parents; every parent of a closed node is closed.
    TFieldData node = ClosedList.back();
    betrete(node.X, node.Y);
    while (node.X != Xs || node.Y != Ys) {
        const TListenOrt* ort = Ort(node.ParentX, node.ParentY);
        if (ort == nullptr || !ort->Geschlossen) {
            return;
        }
        const TFieldData& parent = ClosedList[static_cast<std::size_t>(ort->Index)];
        TRoutingCell& n = RoutingGrid[node.X][node.Y];
        TRoutingCell& p = RoutingGrid[parent.X][parent.Y];
        betrete(parent.X, parent.Y);
        switch (GetRichtung(node)) {
        case 'L':
            n.Links = Net;
            p.Rechts = Net;
            break;
        case 'R':
            n.Rechts = Net;
            p.Links = Net;
            break;
        case 'O':
            n.Oben = Net;
            p.Unten = Net;
            break;
        default:
            n.Unten = Net;
            p.Oben = Net;
            break;
        }
        node = parent;
    }
}

} // namespace qvr
