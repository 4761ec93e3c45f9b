/*
 * Maps a virtual key code over the grid to an action. Letter and digit keys choose the tool of
 * that character, and F1 to F3, Esc and Delete have fixed actions; Verbraucht marks the keys the
 * focused control must not get.
 */
#include "Tastatur.h"

namespace qvr {

TGridTaste GridTaste(std::uint16_t taste)
{
    if (taste >= TasteA && taste < TasteA + 26) {
        return {TTastenAktion::Werkzeug, static_cast<char>('A' + (taste - TasteA)), true};
    }
    if (taste >= Taste0 && taste < Taste0 + 10) {
        return {TTastenAktion::Werkzeug, static_cast<char>('0' + (taste - Taste0)), true};
    }
    switch (taste) {
    case TasteF1:
        return {TTastenAktion::Hilfe, 0, false};
    case TasteF2:
        return {TTastenAktion::Parameter, 0, true};
    case TasteF3:
        return {TTastenAktion::Werkzeug, '#', true};
    case TasteEsc:
        return {TTastenAktion::Abbrechen, 0, false};
    case TasteEntf:
        return {TTastenAktion::KreisLeeren, 0, false};
    default:
        // Any other key has no action and is not consumed.
        return {};
    }
}

bool IstFokusTaste(std::uint16_t taste)
{
    return taste == TasteBildHoch || taste == TasteBildRunter ||
           (taste >= TasteLinks && taste <= TasteRunter);
}

} // namespace qvr
