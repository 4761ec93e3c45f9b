/*
 * Tests the table of toolbar buttons, the choice of a tool and the help files. Choosing a tool
 * resets the connection and area-selection states of a TEditor depending on the button, and it
 * sets the editor's current tool code. Help for a code is read line by line from a file named
 * after that code.
 */
#include "Werkzeuge.h"

#include "Editor.h"
#include "Fehler.h"
#include "TempOrdner.h"
#include "Zugriff.h"

#include <gtest/gtest.h>

#include <set>

using namespace qvr;

namespace {

TEST(Werkzeuge, ThirtySixButtonsWithDistinctNumbersAndCodes)
{
    // Sets drop duplicates, so a size of 36 proves that the numbers are pairwise distinct, and so
    // are the codes.
    std::set<int> nummern;
    std::set<char> codes;
    int oben = 0;
    for (const auto& knopf : WerkzeugKnoepfe) {
        nummern.insert(knopf.Nummer);
        codes.insert(knopf.Code);
        oben += knopf.Oben ? 1 : 0;
    }
    EXPECT_EQ(nummern.size(), 36u);
    EXPECT_EQ(codes.size(), 36u);
    EXPECT_EQ(oben, 23);
    // These numbers lie inside the range but have no button, so the lookup returns nullptr instead
    // of a neighbour.
    for (const int fehlt : {0, 29, 34, 37, 40}) {
        EXPECT_EQ(WerkzeugKnopf(fehlt), nullptr) << fehlt;
    }
    EXPECT_EQ(WerkzeugKnopf(28)->Code, 'L');
    EXPECT_EQ(WerkzeugKnopf(23)->Code, 'X');
    // The three codes without an operation of their own have no help.
    for (const int ohne : {27, 30, 32}) {
        EXPECT_FALSE(WerkzeugKnopf(ohne)->Hilfe) << ohne;
    }
}

TEST(Werkzeuge, ChoosingAToolResetsTheEditingStates)
{
    struct Fall
    {
        int knopf;
        int verbVorher, bereichVorher;
        int verbNachher, bereichNachher;
    };
    // Each case gives the button number, VerbStatus and BereichStatus before the choice, and both
    // states expected after it.
    const Fall faelle[] = {
        {1, 2, 1, 3, 0},                     // a rubber band is cancelled, a first corner dropped
        {1, 1, 2, 1, 0},                     // a chosen source without band stays
        {1, 4, 0, 4, 0},   {24, 2, 1, 3, 0}, // the connect button cancels a band ...
        {24, 1, 0, 0, 0},                    // ... and resets every other state
        {24, 10, 0, 0, 0}, {39, 2, 1, 3, 1}, // "F" keeps a started area selection
        {39, 0, 2, 0, 2},  {33, 0, 1, 0, 0},
    };
    TTempOrdner ordner;
    TEditor ed(ordner.Pfad());
    for (const auto& fall : faelle) {
        // Both states are forced before every case, so no case depends on what the one before it
        // left behind.
        test::TZugriff::Verbindung(ed).VerbStatus = static_cast<std::uint8_t>(fall.verbVorher);
        test::TZugriff::BereichStatus(ed) = static_cast<std::uint8_t>(fall.bereichVorher);
        const TWerkzeugKnopf& knopf = *WerkzeugKnopf(fall.knopf);
        WaehleWerkzeug(ed, knopf);
        EXPECT_EQ(ed.Verbindung.VerbStatus(), fall.verbNachher) << fall.knopf << " " << fall.verbVorher;
        EXPECT_EQ(ed.Bereichswahl.BereichStatus(), fall.bereichNachher)
            << fall.knopf << " " << fall.bereichVorher;
        EXPECT_EQ(ed.Werkzeug, knopf.Code);
    }
}

TEST(Werkzeuge, HelpFiles)
{
    TTempOrdner ordner;
    // The lines end in CRLF; the expected vectors show that the line ends are stripped and that
    // each line becomes one entry.
    ordner.Schreibe("mod+.hlp", "Bearbeiten\r\nDoppelklick\r\n");
    ordner.Schreibe("modE.hlp", "Analogeingang\r\n");
    // The file name is "mod", the code character and ".hlp", so '#' gives "mod#.hlp".
    EXPECT_EQ(HilfeDatei('#'), "mod#.hlp");
    EXPECT_EQ(LiesHilfe(ordner.Pfad(), '+'), (std::vector<std::string>{"Bearbeiten", "Doppelklick"}));
    EXPECT_EQ(LiesHilfe(ordner.Pfad(), 'E'), std::vector<std::string>{"Analogeingang"});
    // No modZ.hlp exists in the folder, so reading fails with EFOpenError.
    EXPECT_THROW(LiesHilfe(ordner.Pfad(), 'Z'), EFOpenError);
}

} // namespace
