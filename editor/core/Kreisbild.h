// What the loop drawing shows, decided without drawing: the wire tile of a routing cell, the
// picture variant and the texts of a module, the picture files, and the text labels of a loop.
// The main window copies the pictures and writes the texts where these functions say.
#pragma once

#include "RoutingGrid.h"
#include "Zelltexte.h"
#include "typen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qvr {

// Pixels of an editor cell and of a routing cell on the grid picture.
inline constexpr int ZellPixel = 35;
inline constexpr int RoutingPixel = 7;
static_assert(ZellPixel == RoutingPixel * RoutingZellenProZelle);
// Width and height of the grid picture.
inline constexpr int GridPixel = ZellPixel * AnzahlSpalten;

// The file name of the tile that draws a routing cell carrying a wire, chosen by the nets on
// its four sides: "v0.bmp" .. "v12.bmp", "V13.bmp", "V14.bmp", with an "r" in front when no
// side carries a digital net.
std::string VBindKachel(const TRoutingCell& zelle);

// A module as the grid labels it: the inverted picture or the normal one, and up to two texts.
struct TModulBeschriftung
{
    bool Invers = false;
    std::string Text1; // empty: none
    std::string Text2; // F only: its value

    bool operator==(const TModulBeschriftung&) const = default;
};

// Where the grid writes a module's texts, from the top left corner of its head cell: the
// pictures keep these places clear.
struct TTextPos
{
    int X;
    int Y;
};
inline constexpr TTextPos TextPos{10, 16};    // the one text of a signal module
inline constexpr TTextPos FNummerPos{10, 13}; // F: its number
inline constexpr TTextPos FWertPos{4, 24};    // F: its value

// From the head cell's parameter record (ParamGroesse bytes) of a module of letter `typ`.
// Letters without a record of their own, and digits, get the plain picture and no text.
TModulBeschriftung ModulBeschriftung(char typ, const std::uint8_t* param);

// Whether the grid draws a picture for a head cell of letter `typ`: the module letters and the
// digits have one.
constexpr bool ZeichnetBild(char typ)
{
    return IstModulBuchstabe(typ) || (typ >= '0' && typ <= '9');
}

// "Designs/<design>/Mod<letter>.bmp" or ".../IMod<letter>.bmp" in the program folder (ending in
// "/"), as the drawing names the file; the file on disk may differ in case.
std::string ModulBildDatei(const std::string& progDir, const std::string& design, char typ, bool invers);

// A text label of the loop, with the cell it belongs to.
struct TKreisText
{
    std::int32_t Spalte;
    std::int32_t Zeile;
    TZellText Text;
};

// The labels of loop `kreis` in list order; entries of other loops and entries without a key
// are left out. Two entries of one cell are both given.
std::vector<TKreisText> KreisTexte(const std::vector<std::string>& texte, int kreis);

} // namespace qvr
