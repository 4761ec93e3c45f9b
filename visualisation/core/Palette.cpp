/*
 * Builds the 20-colour table that an element's Farbe indexes. Entries 10 and 11 come from the
 * window's system colours, and the rest are fixed.
 */
#include "Palette.h"

namespace qvr::pano {

TPalette Palette(TFarbe fensterHintergrund, TFarbe fensterText)
{
    // The entries are listed in index order: 0 is a placeholder that is never painted, and the
    // line holding the window colours also holds index 12 (gray), so silver appears at both 7 and
    // 13.
    return {{
        {0x00, 0x00, 0x00},                                  // none
        {0x00, 0x00, 0x00},                                  // black
        {0xFF, 0xFF, 0xFF},                                  // white
        {0xFF, 0x00, 0x00},                                  // red
        {0x00, 0x80, 0x00},                                  // green
        {0x00, 0x00, 0xFF},                                  // blue
        {0xFF, 0xFF, 0x00},                                  // yellow
        {0xC0, 0xC0, 0xC0},                                  // silver
        {0x80, 0x00, 0x80},                                  // purple
        {0x80, 0x00, 0x00},                                  // maroon
        fensterHintergrund, fensterText, {0x80, 0x80, 0x80}, // gray
        {0xC0, 0xC0, 0xC0},                                  // silver
        {0xA0, 0xA0, 0xA4},                                  // medium gray
        {0x00, 0x00, 0x80},                                  // navy
        {0x00, 0xFF, 0xFF},                                  // aqua
        {0x00, 0xFF, 0x00},                                  // lime
        {0xFF, 0x00, 0xFF},                                  // fuchsia
        {0x80, 0x80, 0x00},                                  // olive
    }};
}

} // namespace qvr::pano
