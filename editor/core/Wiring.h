// The wire router. Wires are never drawn by hand: the loop stores only which output feeds which
// inputs, and the router lays every wire on a grid five times finer than the editor grid. It marks
// the modules as obstacles and finds one path at a time with an A* search whose costs favour
// straight runs and the re-use of wire already laid for the same net. A path is written into the
// grid as the net's id on the sides of the routing cells it crosses; the loop drawing draws the
// wires from the grid alone.
//
// The open and closed lists keep exactly the order in which nodes were appended and removed: that
// order breaks ties between paths of equal cost, so it decides which of them is drawn. Only the
// look-up of a position in the lists goes through an index, which the lists' order never sees.
#pragma once

#include "RoutingGrid.h"

#include <cstdint>
#include <vector>

namespace qvr {

// One search node.
struct TFieldData
{
    std::int32_t X;
    std::int32_t Y;
    std::int32_t G; // path cost from the start
    std::int32_t H; // estimate to the target
    std::int32_t F; // G + H
    std::int32_t ParentX;
    std::int32_t ParentY;
};

using TOpenListArray = std::vector<TFieldData>;

struct TRoutingPunkt
{
    std::int32_t X;
    std::int32_t Y;
};

// What FindeWeg made of a wire. The callers lay what they can and never report the rest: a wire
// that is not routed stays in its net and is simply not drawn.
enum class TWegErgebnis : std::int32_t
{
    Verlegt = 0,
    QuelleUngueltig = 1, // the source point lies on no module, or has no room to its right
    ZielUngueltig = 2,   // the sink point lies on no module, or has no room to its left
    AusgangBelegt = 3,   // another net already leaves the output
    EingangBelegt = 4,   // the input already takes a wire
    KeinWeg = 5,         // the search found no way
};

// The router works on the editor's one routing grid, which it does not own: the grid belongs to
// the project's editor state, which empties it with the project. The router keeps only what a
// search needs between its steps.
class TWiring
{
public:
    explicit TWiring(TRoutingGrid& grid);
    TWiring(const TWiring&) = delete;
    TWiring& operator=(const TWiring&) = delete;

    TRoutingGrid& RoutingGrid;
    TOpenListArray OpenList;
    TOpenListArray ClosedList;

    // Marks the rectangle as covered by a module; its sides stay as they are. Parts of the
    // rectangle outside the grid are ignored.
    void Belege(std::int16_t X, std::int16_t Y, std::uint16_t W, std::uint16_t H);
    // Frees the rectangle and clears its sides. Loesche(0, 0, 75, 75) empties the grid.
    void Loesche(std::int16_t X, std::int16_t Y, std::uint16_t W, std::uint16_t H);

    // Lays one wire of net `Net` from the source pin point (X1, Y1), the right edge of an output's
    // cell, to the sink pin point (X2, Y2), the left edge of an input's cell. The grid is left
    // unchanged unless the result is Verlegt.
    TWegErgebnis FindeWeg(std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2,
                          std::uint8_t Net);
    // The search from the start to the target with the write-back of the path found.
    bool FindPath(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::uint8_t Net);

    // The side of the node that faces its parent: 'L', 'R', 'O' (upper) or 'U' (lower).
    static char GetRichtung(const TFieldData& Field);
    static void ListAdd(TOpenListArray& List, const TFieldData& Field);
    // Takes OpenList[Index] out into Field (the last open node fills its slot) and appends it to
    // the closed list.
    void MoveToClosedList(std::int32_t Index, TFieldData& Field);
    // The open node to expand next: the smallest F; entry 0 when it holds the smallest F,
    // otherwise the highest index that does.
    std::int32_t ClosestField() const;
    // Scans List from its last entry down and gives the index of the first node at Pos.
    static bool Exists(const TOpenListArray& List, TRoutingPunkt Pos, std::int32_t& Index);

private:
    // Where a position stands in the lists of the running search. A position enters the lists
    // at most once per search (the open list is asked before a node is added, the closed list
    // receives only open nodes), so this index gives what a scan of the list would give.
    struct TListenOrt
    {
        std::uint32_t Suche; // the search that wrote the entry; older entries mean "in no list"
        std::int32_t Index;
        bool Geschlossen;
    };

    // The node being expanded and what the search needs to price a step from it.
    struct TSchritt
    {
        TFieldData Current;
        bool Horizontal; // Current was entered from the left or the right
        std::int32_t Xt;
        std::int32_t Yt;
    };

    void AddNewField(const TSchritt& schritt, std::int32_t NX, std::int32_t NY);
    void AdjustFieldData(const TSchritt& schritt, std::int32_t Index);
    bool Zugelassen(const TFieldData& Current, int Richtung, std::uint8_t Net) const;
    void SchreibeWeg(std::int32_t Xs, std::int32_t Ys, std::uint8_t Net);
    void NeueSuche();
    const TListenOrt* Ort(std::int32_t X, std::int32_t Y) const;

    TListenOrt Orte[RoutingGroesse][RoutingGroesse];
    std::uint32_t Suche = 0;
};

} // namespace qvr
