/*
 * Holds the table of tool buttons and what choosing one does. WaehleWerkzeug informs the connect
 * machine and the area selection, then makes the button's code the editor's current tool; a tool's
 * help text is read from a file named after its code.
 */
#include "Werkzeuge.h"

#include "Datei.h"
#include "Dateien.h"
#include "Editor.h"

namespace qvr {

// Numbers are unique in this table, so the first match WerkzeugKnopf finds is the only one; button
// 28 stands last.
const std::array<TWerkzeugKnopf, 36> WerkzeugKnoepfe = {{
    {1, 'E', true, true},   {2, 'I', true, true},    {3, 'V', true, true},    {4, 'S', true, true},
    {5, 'H', true, true},   {6, 'M', true, true},    {7, 'A', true, true},    {8, 'Q', true, true},
    {9, 'B', true, true},   {10, 'G', true, true},   {11, 'K', true, true},   {12, 'D', true, true},
    {13, 'Y', true, true},  {14, 'R', true, true},   {15, 'C', true, true},   {16, 'W', true, true},
    {17, 'N', true, true},  {18, 'T', true, true},   {19, 'P', true, true},   {20, 'Z', true, true},
    {21, 'U', true, true},  {22, 'O', true, true},   {23, 'X', true, true},   {24, '0', true, false},
    {25, '1', true, false}, {26, '2', true, false},  {27, '3', false, false}, {30, '6', false, false},
    {31, '7', true, false}, {32, '8', false, false}, {33, '9', true, false},  {35, '+', true, false},
    {36, '#', true, false}, {38, 'J', true, false},  {39, 'F', true, false},  {28, 'L', true, false},
}};

const TWerkzeugKnopf* WerkzeugKnopf(int nummer)
{
    for (const auto& knopf : WerkzeugKnoepfe) {
        if (knopf.Nummer == nummer) {
            return &knopf;
        }
    }
    return nullptr;
}

void WaehleWerkzeug(TEditor& ed, const TWerkzeugKnopf& knopf)
{
    ed.Verbindung.WerkzeugGewaehlt(knopf.Nummer == VerbindenKnopf);
    // Only the constants button leaves a started area selection running.
    if (knopf.Nummer != FestwertKnopf) {
        ed.Bereichswahl.Abbrechen();
    }
    ed.Werkzeug = knopf.Code;
}

std::string HilfeDatei(char code)
{
    // For code 'E' this gives modE.hlp.
    return std::string("mod") + code + ".hlp";
}

std::vector<std::string> LiesHilfe(const std::string& progDir, char code)
{
    return LiesZeilen(FindeOhneFall(progDir + HilfeDatei(code)));
}

} // namespace qvr
