// The area tool ("9"): the first click chooses one corner, the second the opposite one; the
// window then asks whether to delete the modules of the area. BereichStatus runs 0 -> 1 -> 2
// -> 0 with the clicks (state 2 lasts only while the question is open); the tool buttons drop
// a started selection. The loop drawing frames the first corner in state 1 and the whole area
// in state 2.
#pragma once

#include "Platzierung.h"

#include <cstdint>

namespace qvr {

class TEditor;

namespace test {
struct TZugriff;
}

namespace bereich {
inline constexpr std::uint8_t Keiner = 0;
inline constexpr std::uint8_t ErsteEcke = 1;
inline constexpr std::uint8_t Gewaehlt = 2;
} // namespace bereich

// What the window does after a click with the area tool.
enum class TBereichsKlick
{
    Nichts,   // a selection left over from a question that never ended was dropped
    Zeichnen, // redraw: the first corner is framed
    Fragen,   // redraw with the area framed, ask "Bereich löschen?", pass on the answer
};

class TBereichsAutomat
{
public:
    std::uint8_t BereichStatus() const { return status_; }
    // The corners, sorted once the area is chosen.
    const TBereich& Bereich() const { return bereich_; }

    // A click with the area tool on cell (spalte, zeile).
    TBereichsKlick Klick(int spalte, int zeile);
    // The answer to the question: with `loeschen` every module whose head cell lies in the
    // area is deleted (LoescheBereich). Either way the selection ends. True when a module was
    // deleted.
    bool Beantworte(TEditor& ed, bool loeschen);
    // A tool button drops a started selection.
    void Abbrechen() { status_ = bereich::Keiner; }

private:
    friend struct test::TZugriff;

    std::uint8_t status_ = bereich::Keiner;
    TBereich bereich_;
};

} // namespace qvr
