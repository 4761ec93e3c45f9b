#include "Modulzug.h"

#include "Editor.h"
#include "EditorKreis.h"
#include "Module.h"
#include "TestProjekt.h"
#include "Verbindung.h"
#include "WireNetze.h"
#include "Zugriff.h"

#include <gtest/gtest.h>

using namespace qvr;

namespace {

constexpr int Kreis = 2;

// Loop 2 with the move tool chosen and an R module at column 4, rows 3 to 5, that is wired on
// all its pins: E (0, 3) to its set point (cell 1), E (0, 4) to its actual value (cell 2),
// I (0, 5) to its reset (cell 3) and its output to A (8, 3).
class ModulzugTest : public test::TGridMausTest
{
protected:
    ModulzugTest() : TGridMausTest(Kreis, '2') {}

    // The wire numbers of set point and actual value decide which of the two nets a search
    // over the nets meets first.
    void BaueKreis(int sollNetz = 1, int istNetz = 2)
    {
        TCell& r = test::Setze(ed.QVR, Kreis, 4, 3, 'R');
        r.Beschreibung.Setze("Regler");
        TRModul param{};
        param.PBand = 12.5;
        SchreibeModul(r.Param, param);
        test::Setze(ed.QVR, Kreis, 0, 3, 'E');
        test::Setze(ed.QVR, Kreis, 0, 4, 'E');
        test::Setze(ed.QVR, Kreis, 0, 5, 'I');
        test::Setze(ed.QVR, Kreis, 8, 3, 'A');
        test::Verbinde(ed.QVR, Kreis, true, sollNetz, 0, 3, 4, 3);
        test::Verbinde(ed.QVR, Kreis, true, istNetz, 0, 4, 4, 4);
        test::Verbinde(ed.QVR, Kreis, false, 1, 0, 5, 4, 5);
        test::Verbinde(ed.QVR, Kreis, true, 3, 4, 3, 8, 3);
        BildeBelegung(ed);
        BildeWireArray(ed);
        ed.Modified = false;
    }

    // The loop built again from scratch, with no drag running.
    void NeuerKreis(int sollNetz = 1, int istNetz = 2)
    {
        ed.LeereProjekt();
        ed.AktRKreis = Kreis;
        test::TZugriff::Verbindung(ed).VerbStatus = verb::Leerlauf;
        BaueKreis(sollNetz, istNetz);
    }

    // Presses the button on cell (c, r), moves a pixel to start the drag, then into (zc, zr).
    bool Ziehe(int c, int r, int zc, int zr)
    {
        Maus(c, r, true);
        if (ed.Verbindung.VerbStatus() != verb::Ziehen) {
            return false;
        }
        return Maus(zc, zr, true).NeuZeichnen;
    }

    // Where the R module stands: the column and head row of the cells holding it.
    std::pair<int, int> RKopf()
    {
        for (int c = 0; c < AnzahlSpalten; ++c) {
            for (int r = 0; r < AnzahlZeilen; ++r) {
                if (Zelle(c, r).Typ == 'R' && Zelle(c, r).IstKopf()) {
                    return {c, r};
                }
            }
        }
        return {-1, -1};
    }
};

TEST_F(ModulzugTest, ADragStartsWithTheMoveToolAndTheButtonOnAnyCellOfAModule)
{
    BaueKreis();
    Maus(4, 5, false);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Leerlauf);
    ed.Werkzeug = '0';
    Maus(4, 5, true);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Leerlauf);
    ed.Werkzeug = '2';
    Maus(6, 6, true);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Leerlauf); // empty cell

    // On the third cell: the drag holds the whole module from its head cell.
    const TMausSchritt s = Maus(4, 5, true);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Ziehen);
    EXPECT_FALSE(s.NeuZeichnen);
    EXPECT_EQ(ed.Verbindung.Zug().ZugSpalte, 4);
    EXPECT_EQ(ed.Verbindung.Zug().ZugZeile, 3);
    EXPECT_EQ(ed.Verbindung.Zug().ZugHoehe, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(std::memcmp(&ed.Verbindung.Zug().ZugPuffer[static_cast<std::size_t>(i)], &Zelle(4, 3 + i),
                              sizeof(TCell)),
                  0)
            << i;
    }
    EXPECT_FALSE(ed.Modified);
}

TEST_F(ModulzugTest, CellsThatAreNoWholeModuleAreNotDragged)
{
    struct TFall
    {
        std::uint8_t Hoehe, Teil;
        int Zeile;
    };
    // Read from a damaged file: taller than any module, an index beyond the height, a head
    // that would lie above the grid, a module running out of the grid at the bottom.
    const TFall faelle[] = {{9, 1, 0}, {2, 3, 5}, {0, 0, 5}, {5, 3, 1}, {5, 1, 12}};
    for (const TFall& f : faelle) {
        TCell& z = Zelle(7, f.Zeile);
        z.Typ = 'W';
        z.Hoehe = f.Hoehe;
        z.Teil = f.Teil;
        Maus(7, f.Zeile, true);
        EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Leerlauf) << int(f.Hoehe) << "/" << int(f.Teil);
        z.Typ = LeereZelle;
    }
}

TEST_F(ModulzugTest, WireEndsFollowTheModuleWithinItsOwnColumn)
{
    // Moving down, the cells are visited from the bottom up; moving up, from the top down.
    // The net numbers are chosen so that the other order would move an end twice.
    struct TFall
    {
        const char* Name;
        int SollNetz, IstNetz;
        int NachZeile;
    };
    const TFall faelle[] = {{"down", 1, 2, 4}, {"up", 2, 1, 2}, {"three down", 1, 2, 6}, {"left", 1, 2, 3}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        NeuerKreis(f.SollNetz, f.IstNetz);
        const int c = f.Name[0] == 'l' ? 3 : 4;
        const int r = f.NachZeile;
        ASSERT_TRUE(Ziehe(4, 3, c, r));
        EXPECT_EQ(RKopf(), std::make_pair(c, r));
        EXPECT_EQ(ed.Verbindung.Zug().ZugSpalte, c);
        EXPECT_EQ(ed.Verbindung.Zug().ZugZeile, r);
        EXPECT_TRUE(ed.Modified);

        EXPECT_EQ(Netz(true, f.SollNetz).Ziel[0], (TWirePunkt{c, r}));
        EXPECT_EQ(Netz(true, f.IstNetz).Ziel[0], (TWirePunkt{c, r + 1}));
        EXPECT_EQ(Netz(false, 1).Ziel[0], (TWirePunkt{c, r + 2}));
        EXPECT_EQ(Netz(true, 3).Quelle, (TWirePunkt{c, r}));
        EXPECT_EQ(Netz(true, 3).Ziel[0], (TWirePunkt{8, 3}));
        // The cells carry their wire numbers, parameters and text to the new place.
        EXPECT_EQ(Zelle(c, r).XE, f.SollNetz);
        EXPECT_EQ(Zelle(c, r).XA, 3);
        EXPECT_EQ(Zelle(c, r + 1).XE, f.IstNetz);
        EXPECT_EQ(Zelle(c, r + 2).YE, 1);
        EXPECT_EQ(Zelle(c, r + 2).Teil, 3);
        EXPECT_EQ(Zelle(c, r).Beschreibung.Text(), "Regler");
        EXPECT_EQ(LiesModul<TRModul>(Zelle(c, r).Param).PBand, 12.5);
        // The cells it left are empty, unless it stands on them again.
        for (int i = 0; i < 3; ++i) {
            const TCell& alt = Zelle(4, 3 + i);
            if (c == 4 && 3 + i >= r && 3 + i < r + 3) {
                continue;
            }
            EXPECT_TRUE(alt.IstLeer()) << i;
            EXPECT_EQ(alt.Hoehe + alt.Teil + alt.Beschreibung.Laenge + alt.Fehler, 0);
            EXPECT_EQ(alt.XE + alt.XA + alt.YE + alt.YA, 0);
            EXPECT_EQ(LiesModul<TRModul>(alt.Param).PBand, 0.0);
        }
        // The loop was routed anew around the module where it stands now.
        EXPECT_EQ(
            ed.RoutingGrid[static_cast<std::size_t>(5 * c + 2)][static_cast<std::size_t>(5 * r + 2)].Zustand,
            TZustand::Modul);
        EXPECT_NE(
            ed.RoutingGrid[static_cast<std::size_t>(5 * c + 2)][static_cast<std::size_t>(5 * (r + 3) + 2)]
                .Zustand,
            TZustand::Modul);
    }
}

TEST_F(ModulzugTest, TheModuleGoesWhereverItFitsWithoutThePlacementRules)
{
    struct TFall
    {
        int C, R;
        bool Bewegt;
    };
    const TFall faelle[] = {
        {0, 0, true},    {14, 12, true}, // the edge columns, down to the last row
        {14, 13, false},                 // its last cell would leave row 14
        {7, 3, true},                    // right beside A (8, 3)
        {8, 1, false},                   // onto A
        {0, 6, true},    {1, 5, true},   // beside the E and I modules
        {4, 4, true},                    // partly onto its own cells
        {4, 3, false},                   // where it stands
    };
    for (const TFall& f : faelle) {
        NeuerKreis();
        EXPECT_EQ(Ziehe(4, 3, f.C, f.R), f.Bewegt) << f.C << "," << f.R;
        EXPECT_EQ(RKopf(), f.Bewegt ? std::make_pair(f.C, f.R) : std::make_pair(4, 3)) << f.C << "," << f.R;
        EXPECT_EQ(ed.Modified, f.Bewegt);
        // A refused place ends nothing: the drag goes on.
        EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Ziehen);
    }
}

TEST_F(ModulzugTest, TheModuleFollowsTheMouseCellByCellUntilTheButtonIsReleased)
{
    BaueKreis();
    ASSERT_TRUE(Ziehe(4, 3, 5, 3));
    EXPECT_TRUE(Maus(6, 3, true).NeuZeichnen);
    EXPECT_FALSE(Maus(8, 3, true).NeuZeichnen); // A stands there
    EXPECT_EQ(RKopf(), std::make_pair(6, 3));
    // Moves outside the grid arrive while the button is held; they change nothing.
    VerfolgeMaus(ed, 600, 40);
    EXPECT_FALSE(ed.Verbindung.Schritt(600, 40, true).NeuZeichnen);
    EXPECT_EQ(RKopf(), std::make_pair(6, 3));

    // Released: the first move goes once more where the module fits, and the drag ends.
    EXPECT_TRUE(Maus(10, 6, false).NeuZeichnen);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Leerlauf);
    EXPECT_EQ(RKopf(), std::make_pair(10, 6));
    EXPECT_FALSE(Maus(11, 6, false).NeuZeichnen);
    EXPECT_EQ(RKopf(), std::make_pair(10, 6));
    EXPECT_EQ(Netz(true, 3).Quelle, (TWirePunkt{10, 6}));
    EXPECT_EQ(Netz(false, 1).Ziel[0], (TWirePunkt{10, 8}));

    // Released over a place where it does not fit: it stays, and the drag ends all the same.
    ASSERT_TRUE(Ziehe(10, 6, 10, 7));
    EXPECT_FALSE(Maus(10, 13, false).NeuZeichnen);
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Leerlauf);
    EXPECT_EQ(RKopf(), std::make_pair(10, 7));
}

TEST_F(ModulzugTest, EscEndsADragWhereTheModuleStands)
{
    BaueKreis();
    ASSERT_TRUE(Ziehe(4, 3, 4, 6));
    EXPECT_FALSE(ed.Verbindung.BrichAb()); // no rubber band to erase
    EXPECT_EQ(ed.Verbindung.VerbStatus(), verb::Leerlauf);
    EXPECT_FALSE(Maus(4, 9, true).NeuZeichnen); // the button is still held, but no drag runs
    EXPECT_EQ(RKopf(), std::make_pair(4, 6));
}

} // namespace
