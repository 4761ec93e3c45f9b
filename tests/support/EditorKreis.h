// Editor fixtures without a window: an editor over an empty project in a temporary program
// folder with one loop current, and the mouse moved over its grid from cell to cell as the
// grid's mouse handler moves it.
#pragma once

#include "Editor.h"
#include "Fehler.h"
#include "Kreisbild.h"
#include "TempOrdner.h"
#include "TestProjekt.h"
#include "Verbindung.h"
#include "typen.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qvr::test {

class TEditorKreisTest : public ::testing::Test
{
protected:
    explicit TEditorKreisTest(int kreis) : kreis_(kreis)
    {
        ed.InitRKreise([](const EQvrFehler&) {}); // no signal files needed here
        ed.AktRKreis = kreis;
    }

    TCell& Zelle(int c, int r) { return ed.QVR.Zellen(kreis_, c, r); }
    TWire& Netz(bool analog, int w) { return analog ? ed.QVR.XWires(kreis_, w) : ed.QVR.YWires(kreis_, w); }
    // A module of letter `typ` with its head cell at (c, r), without the placement rules.
    TCell& Setze(int c, int r, char typ) { return test::Setze(ed.QVR, kreis_, c, r, typ); }

    TTempOrdner ordner;
    TEditor ed{ordner.Pfad()};

private:
    int kreis_;
};

// The pixel in the middle of cell `zelle` along one axis of the grid picture.
constexpr std::int32_t Mitte(int zelle)
{
    return ZellPixel * zelle + ZellPixel / 2;
}

// The loop with tool `werkzeug` chosen.
class TGridMausTest : public TEditorKreisTest
{
protected:
    TGridMausTest(int kreis, char werkzeug) : TEditorKreisTest(kreis) { ed.Werkzeug = werkzeug; }

    // The mouse moves into the middle of cell (c, r), the left button held or not.
    TMausSchritt Maus(int c, int r, bool links = false)
    {
        VerfolgeMaus(ed, Mitte(c), Mitte(r));
        return ed.Verbindung.Schritt(Mitte(c), Mitte(r), links);
    }
};

} // namespace qvr::test
