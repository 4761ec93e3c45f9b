// The keys of the grid: while the mouse rests on the grid, keys act on the cell under it.
// Keys are the platform's virtual key codes; the main window converts its key events to them.
#pragma once

#include <cstdint>

namespace qvr {

inline constexpr std::uint16_t TasteEsc = 27;
inline constexpr std::uint16_t TasteBildHoch = 33;
inline constexpr std::uint16_t TasteBildRunter = 34;
inline constexpr std::uint16_t TasteLinks = 37;
inline constexpr std::uint16_t TasteHoch = 38;
inline constexpr std::uint16_t TasteRechts = 39;
inline constexpr std::uint16_t TasteRunter = 40;
inline constexpr std::uint16_t TasteEntf = 46;
inline constexpr std::uint16_t Taste0 = 48; // the digits of the main keyboard, 48..57
inline constexpr std::uint16_t TasteA = 65; // the letters, 65..90
inline constexpr std::uint16_t TasteF1 = 112;
inline constexpr std::uint16_t TasteF2 = 113;
inline constexpr std::uint16_t TasteF3 = 114;

enum class TTastenAktion
{
    Keine,
    Werkzeug,    // the tool becomes Werkzeug, then the click handler runs on the cell
    Hilfe,       // the help of the module under the mouse
    Parameter,   // the parameter dialog of the module under the mouse
    Abbrechen,   // cancel the wire being drawn
    KreisLeeren, // empty the current loop, without a question
};

struct TGridTaste
{
    TTastenAktion Aktion = TTastenAktion::Keine;
    char Werkzeug = 0;       // for TTastenAktion::Werkzeug
    bool Verbraucht = false; // the focused control does not get the key

    bool operator==(const TGridTaste&) const = default;
};

// What a key does over the grid. F3 is the delete-module tool "#" applied by a key.
TGridTaste GridTaste(std::uint16_t taste);

// PageUp, PageDown and the arrows do not move the focus between the window's controls while
// the mouse is over the grid.
bool IstFokusTaste(std::uint16_t taste);

} // namespace qvr
