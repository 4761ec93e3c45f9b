/*
 * Tests the printed documentation: the project data, cross references per signal letter, signal
 * tables split into blocks of fifty rows, the choice of sections in one print run, and the
 * geometry of one table block. Each test prints through a frame onto a recording canvas set up for
 * a 5000 by 7000 page. It then reads back the texts by page and y, the rectangles and the page
 * count. Table cell texts are the ones recorded as clipped, which is how Zeilen and Zellen tell
 * header and body lines apart from cells.
 */
#include "Dokumentation.h"

#include "Druckprotokoll.h"
#include "Editor.h"
#include "Kreisseite.h"
#include "TempOrdner.h"
#include "TestProjekt.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

using namespace qvr;
using qvr::test::TDruckprotokoll;

namespace {

constexpr std::int32_t Breite = 5000;
constexpr std::int32_t Hoehe = 7000;
// One line advance on this canvas: text height 100 plus 40.
constexpr std::int32_t LH = 140;
// The header puts the first text three advances below the margin of 500: 500 + 3 * 140 = 920.
constexpr std::int32_t ErsteZeile = 500 + 3 * LH;

class DokumentationTest : public ::testing::Test
{
protected:
    DokumentationTest()
    {
        ed.LeereProjekt();
        // The margin becomes a tenth of the width, 500, which is where the texts below start in x.
        rahmen.PrinterInit(Breite, Hoehe);
    }

    void Setze(int kreis, int spalte, int zeile, char typ, std::int32_t nummer)
    {
        test::SetzeKopf(ed.QVR, kreis, spalte, zeile, typ, nummer);
    }

    // The lines of a page as read: the texts at one y joined in printing order.
    std::vector<std::string> Zeilen(int seite) const
    {
        // The map orders lines by y from the top down; texts at the same y are appended in the
        // order they were printed.
        std::map<std::int32_t, std::string> zeilen;
        for (const auto& t : flaeche.Texte) {
            if (t.Seite == seite && !t.Beschnitten) {
                zeilen[t.Y] += t.Text;
            }
        }
        std::vector<std::string> ergebnis;
        for (const auto& [y, text] : zeilen) {
            ergebnis.push_back(text);
        }
        return ergebnis;
    }
    // The cell texts of the table blocks on a page, column by column as printed.
    std::vector<std::string> Zellen(int seite) const
    {
        std::vector<std::string> texte;
        for (const auto& t : flaeche.Texte) {
            if (t.Seite == seite && t.Beschnitten) {
                texte.push_back(t.Text);
            }
        }
        return texte;
    }
    // The texts of column 0 (the numbers) of the table on a page.
    std::vector<std::string> Nummern(int seite) const
    {
        const auto texte = Zellen(seite);
        // The table's three columns print one after another, so the first third of the cells is
        // the number column, header "Nr." included.
        return {texte.begin(), texte.begin() + static_cast<std::ptrdiff_t>(texte.size() / 3)};
    }
    void Kopf(std::string_view titel)
    {
        rahmen.Titel = titel;
        // Printing the header also moves PosY to the first text line and counts the page on, as a
        // section's own pages would.
        rahmen.DruckeHeader(rahmen.Rand);
    }

    // Members are built in declaration order, and each uses ones above it: the editor the folder's
    // path, the frame the canvas and project data, the documentation the frame and editor.
    // Reordering them would hand over unbuilt objects.
    TTempOrdner ordner;
    TEditor ed{ordner.Pfad()};
    TDruckprotokoll flaeche;
    TDruckrahmen rahmen{flaeche, ed.Projektdaten};
    TDokumentation doku{rahmen, ed};
};

TEST_F(DokumentationTest, ProjectDataTenLinesBelowTheirHeader)
{
    SetzeFeld(ed.Projektdaten, 0, "Schule am Markt");
    SetzeFeld(ed.Projektdaten, 1, "SAM-01");
    SetzeFeld(ed.Projektdaten, 2, "M\xFCller");
    SetzeFeld(ed.Projektdaten, 3, "14.12.2026");
    SetzeFeld(ed.Projektdaten, 4, "Stadt");
    SetzeFeld(ed.Projektdaten, 5, "Marktplatz 1");
    SetzeFeld(ed.Projektdaten, 6, "12345");
    SetzeFeld(ed.Projektdaten, 7, "Neustadt");
    rahmen.Titel = "Signallisten";
    doku.PrintProjektDaten();
    EXPECT_EQ(Zeilen(1), (std::vector<std::string>{"Projekt: SAM-01  Seite: 1", "Projektdaten",
                                                   "Projektname: Schule am Markt", "Bezeichnung: SAM-01",
                                                   "Bearbeiter : M\xFCller", "Datum      : 14.12.2026",
                                                   "Kunde      : Stadt", "Strasse    : Marktplatz 1",
                                                   "Plz, Ort   : 12345  Neustadt"}));
    // The third text, the first data line, stands ten advances below the first line: 920 + 10 *
    // 140 = 2320.
    EXPECT_EQ(flaeche.Texte[2].Y, ErsteZeile + 10 * LH);
    EXPECT_EQ(flaeche.Texte[2].X, 500);
    // Eight fields make seven lines, since postcode and place share one. They take advances 10 to
    // 16, so the next line would start at 17.
    EXPECT_EQ(rahmen.PosY, ErsteZeile + 17 * LH);
}

TEST_F(DokumentationTest, CrossReferencesOfOneSignalStandOnOneLineInCellOrder)
{
    // Set in the opposite loop order, so the line can only show loop 2 first if references are
    // sorted rather than kept in insertion order.
    Setze(7, 0, 0, 'E', 5);
    Setze(2, 3, 4, 'E', 5);
    Kopf("Quervereise");
    doku.PrintQuerverweis();
    EXPECT_EQ(Zeilen(1),
              (std::vector<std::string>{"Projekt:   Seite: 1", "Quervereise", "E5: 2:3:4  7:0:0   ", " ",
                                        "-------------------------------"}));
    // The segments follow one another on the line.
    ASSERT_GE(flaeche.Texte.size(), 6u);
    EXPECT_EQ(flaeche.Texte[2].Text, "E5: ");
    // Each segment starts where the previous one ended; at 10 per character "E5: " ends at 540 and
    // "2:3:4  " at 610.
    EXPECT_EQ(flaeche.Texte[3].X, 500 + 40);
    EXPECT_EQ(flaeche.Texte[4].X, 500 + 40 + 70);
}

TEST_F(DokumentationTest, CrossReferenceKindsInTheirOrderEachWithItsSeparator)
{
    Setze(1, 0, 0, 'S', 32);
    Setze(1, 1, 0, 'M', 3);
    Setze(1, 2, 0, 'V', 9216);
    Setze(1, 3, 0, 'H', 1);
    Setze(1, 4, 0, 'Q', 256);
    Setze(1, 5, 0, 'I', 2);
    Setze(1, 6, 0, 'A', 1);
    Setze(1, 7, 0, 'E', 1);
    Setze(1, 8, 0, 'E', -1);  // no signal: numbers are taken as they stand
    Setze(1, 9, 0, 'F', 1);   // constants have no cross references on paper
    Setze(1, 10, 0, 'R', 1);  // nor other modules
    Setze(1, 11, 0, 'S', 33); // beyond the channels
    // Letters print in the order E, A, I, Q, V, H, M, S, not the order set. Each signal's line is
    // followed by a blank line and a rule of 31 dashes. Q256 and V9216 appear while S33 does not,
    // so the upper bound depends on the letter.
    doku.PrintQuerverweis();
    const std::string trenner(31, '-');
    EXPECT_EQ(Zeilen(1),
              (std::vector<std::string>{"E1: 1:7:0   ",    " ", trenner, "A1: 1:6:0   ",   " ", trenner,
                                        "I2: 1:5:0   ",    " ", trenner, "Q256: 1:4:0   ", " ", trenner,
                                        "V9216: 1:2:0   ", " ", trenner, "H1: 1:3:0   ",   " ", trenner,
                                        "M3: 1:1:0   ",    " ", trenner, "S32: 1:0:0   ",  " ", trenner}));
}

TEST_F(DokumentationTest, ProjectWithoutSignalModulesPrintsNoCrossReference)
{
    Setze(1, 0, 0, 'R', 5);
    // With no signal module nothing is printed at all, not even a header.
    doku.PrintQuerverweis();
    EXPECT_TRUE(flaeche.Texte.empty());
}

// The loop pages of an empty project print no loop, so nothing is asked of the main window.
class TOhneKreise : public TKreisAnzeige
{
public:
    void NeuAufbauen() override {}
    void Zurueck(bool) override {}
    std::vector<std::string> Beschreibungszeilen() override { return {}; }
    void Bild(std::int32_t, std::int32_t, std::int32_t) override { ADD_FAILURE() << "a loop picture"; }
};

// The sections in their fixed order, whatever the order of the check boxes: each but the first
// on a new page, each with its title in the header.
TEST_F(DokumentationTest, ChosenSectionsInTheirOrderEachAfterTheFirstOnANewPage)
{
    struct Fall
    {
        TDruckAuswahl wahl;
        std::vector<std::string_view> titel; // the header title of each page
    };
    // The third case picks the loop section alone; the empty project has no loops, so only that
    // section's titled page appears.
    const Fall faelle[] = {
        {{.Projekt = true, .Regelkreise = true, .Querverweise = true, .Signale = true},
         {TitelProjektdaten, TitelRegelkreise, TitelQuerverweise, TitelSignallisten}},
        {{.Querverweise = true, .Signale = true}, {TitelQuerverweise, TitelSignallisten}},
        {{.Regelkreise = true, .AlleKreise = true}, {TitelRegelkreise}},
    };
    for (const Fall& fall : faelle) {
        // A fresh job for each case, so page numbers and the page count start again from 1.
        test::TDruckjob job(Breite, Hoehe);
        TDokumentation lauf(job.rahmen, ed);
        TOhneKreise anzeige;
        lauf.Drucke(fall.wahl, anzeige);
        ASSERT_EQ(job.flaeche.Seiten, static_cast<int>(fall.titel.size())) << fall.titel.front();
        for (std::size_t seite = 1; seite <= fall.titel.size(); ++seite) {
            const auto texte = job.flaeche.TexteDerSeite(static_cast<int>(seite));
            ASSERT_GE(texte.size(), 2u);
            EXPECT_EQ(texte[0], "Projekt:   Seite: " + std::to_string(seite));
            EXPECT_EQ(texte[1], fall.titel[seite - 1]);
        }
    }
}

TEST_F(DokumentationTest, HighestNumberPerLetter)
{
    // Without any A module the result is 0. The negative A and the E below show that negative
    // numbers never raise it and each letter is counted apart.
    EXPECT_EQ(HoechsteNummer(ed, 'A'), 0);
    Setze(3, 0, 0, 'A', 7);
    Setze(200, 14, 14, 'A', 120);
    Setze(1, 0, 0, 'A', -5);
    Setze(1, 1, 0, 'E', 300);
    EXPECT_EQ(HoechsteNummer(ed, 'A'), 120);
    EXPECT_EQ(HoechsteNummer(ed, 'E'), 300);
    EXPECT_EQ(HoechsteNummer(ed, 'F'), 0);
}

TEST(Rech, PointsToPixelsRoundedToEven)
{
    struct Fall
    {
        std::int32_t v, dpi;
        double faktor;
        std::int32_t pixel;
    };
    for (const Fall& f :
         {Fall{100, 600, 0.7, 583}, Fall{150, 600, 0.7, 875}, Fall{3, 600, 0.7, 18}, Fall{19, 1200, 0.7, 222},
          Fall{9, 4, 1.0, 0}, Fall{27, 4, 1.0, 2}, Fall{45, 4, 1.0, 2}, Fall{100, 72, 1.0, 100}}) {
        EXPECT_EQ(rech(f.v, f.dpi, f.faktor), f.pixel) << f.v << " " << f.dpi << " " << f.faktor;
    }
}

// The blocks of a signal table: which rows land on which page, and each block after the first
// on a new page with its header.
struct BlockFall
{
    // Number of the single A module set, which decides the table's last row.
    std::int32_t Hoechste;
    std::vector<std::vector<std::string>> NummernJeSeite;
};

// Lets gtest print a failing case by its highest number and page count instead of its raw bytes.
void PrintTo(const BlockFall& f, std::ostream* os)
{
    const std::size_t seiten = f.NummernJeSeite.size();
    *os << "highest number " << f.Hoechste << " on " << seiten << (seiten == 1 ? " page" : " pages");
}

class SignallistenBloecke : public DokumentationTest, public ::testing::WithParamInterface<BlockFall>
{
};

// Expected cells of the number column from von to bis; row 0 is the header and prints as "Nr.".
std::vector<std::string> Reihe(int von, int bis)
{
    std::vector<std::string> r;
    for (int n = von; n <= bis; ++n) {
        r.push_back(n == 0 ? "Nr." : std::to_string(n));
    }
    return r;
}

TEST_P(SignallistenBloecke, RowsInBlocksOfFifty)
{
    Setze(1, 0, 0, 'A', GetParam().Hoechste);
    Kopf("Signallisten");
    doku.PrintSignale();
    const auto& erwartet = GetParam().NummernJeSeite;
    ASSERT_EQ(flaeche.Seiten, static_cast<int>(erwartet.size()));
    for (std::size_t s = 0; s < erwartet.size(); ++s) {
        const int seite = static_cast<int>(s) + 1;
        EXPECT_EQ(Nummern(seite), erwartet[s]) << "page " << seite;
        EXPECT_EQ(Zeilen(seite),
                  (std::vector<std::string>{"Projekt:   Seite: " + std::to_string(seite), "Signallisten"}));
    }
    // The signal editor is left on the group printed last, here the A group, 0.
    EXPECT_EQ(ed.Signaleditor.Gruppe(), 0);
}

// A page holds rows 0 to 49, so 50 spills one row onto a second page. 256 is the A table's last
// row: 400 prints the same six pages.
INSTANTIATE_TEST_SUITE_P(Hoechste, SignallistenBloecke,
                         ::testing::Values(BlockFall{7, {Reihe(0, 7)}}, BlockFall{49, {Reihe(0, 49)}},
                                           BlockFall{50, {Reihe(0, 49), Reihe(50, 50)}},
                                           BlockFall{120, {Reihe(0, 49), Reihe(50, 99), Reihe(100, 120)}},
                                           BlockFall{256,
                                                     {Reihe(0, 49), Reihe(50, 99), Reihe(100, 149),
                                                      Reihe(150, 199), Reihe(200, 249), Reihe(250, 256)}},
                                           // A number beyond the table prints what the table holds.
                                           BlockFall{400,
                                                     {Reihe(0, 49), Reihe(50, 99), Reihe(100, 149),
                                                      Reihe(150, 199), Reihe(200, 249), Reihe(250, 256)}}),
                         [](const auto& info) { return "Hoechste" + std::to_string(info.param.Hoechste); });

TEST_F(DokumentationTest, EachGroupBeginsANewPageAndTheEditorKeepsTheLastOne)
{
    ed.ATexte.Setze(2, "Pumpe");
    ed.ETexte.Setze(1, "Aussen");
    Setze(1, 0, 0, 'E', 1);
    Setze(4, 0, 0, 'A', 2);
    Setze(4, 1, 0, 'V', 5); // never printed
    std::vector<std::int32_t> gewaehlt;
    // The callback records each group as it is printed and switches the signal editor to it before
    // the group's table is read.
    TDokumentation mitWahl(rahmen, ed, [&](std::int32_t g) {
        gewaehlt.push_back(g);
        ed.Signaleditor.WaehleZumDruck(g);
    });
    Kopf("Signallisten");
    mitWahl.PrintSignale();
    // A is printed before E, each group once; the V module adds no group.
    EXPECT_EQ(gewaehlt, (std::vector<std::int32_t>{0, 1}));
    ASSERT_EQ(flaeche.Seiten, 2);
    EXPECT_EQ(Zellen(1), (std::vector<std::string>{"Nr.", "1", "2", "Signal", "", "", "Beschreibung",
                                                   ed.ATexte[1], "Pumpe"}));
    EXPECT_EQ(Zellen(2),
              (std::vector<std::string>{"Nr.", "1", "Signal", ed.ENamen[1], "Beschreibung", "Aussen"}));
    EXPECT_EQ(Zeilen(2), (std::vector<std::string>{"Projekt:   Seite: 2", "Signallisten"}));
    EXPECT_EQ(ed.Signaleditor.Gruppe(), 1);
    EXPECT_EQ(ed.ATexte[2], "Pumpe");
}

TEST_F(DokumentationTest, OnlyVariablesPrintNoTable)
{
    Setze(1, 0, 0, 'V', 5);
    doku.PrintSignale();
    EXPECT_TRUE(flaeche.Texte.empty());
    EXPECT_TRUE(flaeche.Rechtecke.empty());
    // With no group printed the editor reports KeineGruppe rather than a group number.
    EXPECT_EQ(ed.Signaleditor.Gruppe(), KeineGruppe);
}

TEST_F(DokumentationTest, TableGeometryPenColoursAndFont)
{
    TGitter grid({32, 147}, 3, 1, 1);
    grid.Setze(0, 0, "Nr.");
    grid.Setze(1, 2, "Pumpe");
    flaeche.Dpi = 72; // one pixel per point: rech is the product with the factor
    flaeche.OffsetX = 10;
    flaeche.OffsetY = 20;
    flaeche.Hoehe = 8;
    doku.GridDruck(grid, 100, 150, 1.0, 2);
    EXPECT_EQ(flaeche.JobTitel, "Grid-Druck");
    EXPECT_EQ(flaeche.Schrift, "Tahoma");
    // Points from the canvas height at this dpi: 8 / 0.72 = 11.1, truncated.
    EXPECT_EQ(flaeche.Punkte, 11); // 8 / 0.72
    // Per column its rows 0..2 and the white strip below them.
    ASSERT_EQ(flaeche.Rechtecke.size(), 8u);
    using R = TDruckprotokoll::TRechteck;
    const auto pruefe = [](const R& r, std::int32_t l, std::int32_t o, std::int32_t re, std::int32_t u,
                           std::uint32_t farbe, bool stift) {
        EXPECT_EQ(r.Links, l);
        EXPECT_EQ(r.Oben, o);
        EXPECT_EQ(r.Rechts, re);
        EXPECT_EQ(r.Unten, u);
        EXPECT_EQ(r.Fuellung, FarbeAus(farbe));
        EXPECT_EQ(r.Linie.has_value(), stift);
        if (stift) {
            EXPECT_EQ(*r.Linie, FarbeAus(0x333333));
        }
    };
    // Cells start one pixel inside the canvas offset plus the given position: 10 + 1 + 100 = 111
    // in x and 20 + 1 + 150 = 171 in y.
    const std::int32_t x0 = 10 + 1 + 100;
    const std::int32_t y0 = 20 + 1 + 150;
    // A cell is its column width plus 1 wide (32 + 1 = 33) and 19 high, so row 2 runs from 38 to
    // 57. Fixed cells are filled F0F0F0, the others white, and all are outlined in 333333.
    pruefe(flaeche.Rechtecke[0], x0, y0, x0 + 33, y0 + 19, 0xF0F0F0, true);
    pruefe(flaeche.Rechtecke[2], x0, y0 + 38, x0 + 33, y0 + 57, 0xF0F0F0, true); // fixed column
    // The strip under a column has no pen and starts one pixel below the column's last row.
    pruefe(flaeche.Rechtecke[3], x0, y0 + 57 + 1, x0 + 33, y0 + 57 + 8, 0xFFFFFF, false);
    pruefe(flaeche.Rechtecke[4], x0 + 33, y0, x0 + 33 + 148, y0 + 19, 0xF0F0F0, true); // fixed row
    pruefe(flaeche.Rechtecke[5], x0 + 33, y0 + 19, x0 + 181, y0 + 38, 0xFFFFFF, true);
    // The text 3 points inside the cell, centred in its height.
    const auto& pumpe = flaeche.Texte[5];
    EXPECT_EQ(pumpe.Text, "Pumpe");
    EXPECT_EQ(pumpe.X, x0 + 33 + 3);
    // Centring with the canvas text height 8 puts the text (19 - 8) / 2 = 5 pixels below the
    // cell's top.
    EXPECT_EQ(pumpe.Y, y0 + 38 + (19 - 8) / 2);
    // A table draws no line of the frame and leaves the next line where it was.
    EXPECT_EQ(rahmen.PosY, 0);
}

TEST_F(DokumentationTest, TableWithoutGridLinesHasNoPenAndNothingWithoutRowsOrFactor)
{
    TGitter grid({32}, 3, 1, 1);
    grid.Linienbreite = 0;
    doku.GridDruck(grid, 100, 150, 0.0, 2);
    doku.GridDruck(grid, 100, 150, 0.7, 0);
    // A factor of 0 draws nothing, and neither does 0 as the last argument.
    EXPECT_TRUE(flaeche.Rechtecke.empty());
    doku.GridDruck(grid, 100, 150, 0.7, 1);
    // With a line width of 0, the rectangles are drawn without a pen.
    ASSERT_EQ(flaeche.Rechtecke.size(), 3u);
    EXPECT_FALSE(flaeche.Rechtecke[0].Linie.has_value());
    // The table prints on the current page and starts no other.
    EXPECT_EQ(flaeche.Seiten, 1);
}

} // namespace
