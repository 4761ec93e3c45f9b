/*
 * Tests the print frame that lays out pages on a recording canvas. It covers the geometry
 * PrinterInit derives from the page size, the two-line header with designation, page number and
 * title, segments that build one line, and the break to a new page before the foot reserve. The
 * fixture empties the project data, so the designation stays blank unless a test sets it. On this
 * canvas a line advances 140 and each character 10.
 */
#include "Druckrahmen.h"

#include "Druckprotokoll.h"
#include "Projektdaten.h"

#include <gtest/gtest.h>

using namespace qvr;

namespace {

class DruckrahmenTest : public ::testing::Test, protected test::TDruckjob
{
protected:
    DruckrahmenTest() : TDruckjob(Breite, Hoehe) { LeereProjektdaten(daten); }

    static constexpr std::int32_t Breite = 5000;
    static constexpr std::int32_t Hoehe = 7000;
    static constexpr std::int32_t LH = 140; // the canvas's text height 100 + 40
};

TEST_F(DruckrahmenTest, GeometryOfTheJob)
{
    rahmen.Titel = "Signallisten";
    rahmen.PrinterInit(4961, 7016);
    EXPECT_EQ(rahmen.Seitenbreite, 4961);
    EXPECT_EQ(rahmen.Seitenhoehe, 7016);
    // PrinterInit also replaces the title set just before with "Projektdaten".
    EXPECT_EQ(rahmen.Rand, 496); // a tenth, truncated
    EXPECT_EQ(rahmen.Titel, "Projektdaten");
    EXPECT_EQ(rahmen.LH(), LH);
}

TEST_F(DruckrahmenTest, HeaderPrintsDesignationPageAndTitleAndCountsOn)
{
    SetzeFeld(daten, 1,
              "Schule S\xFC"
              "d");
    rahmen.Titel = "Regelkreise";
    rahmen.Seite = 3;
    rahmen.DruckeHeader(rahmen.Rand);
    ASSERT_EQ(flaeche.Texte.size(), 2u);
    EXPECT_EQ(flaeche.Texte[0].Text, "Projekt: Schule S\xFC"
                                     "d  Seite: 3");
    EXPECT_EQ(flaeche.Texte[0].X, 500);
    EXPECT_EQ(flaeche.Texte[0].Y, 500);
    EXPECT_EQ(flaeche.Texte[1].Text, "Regelkreise");
    EXPECT_EQ(flaeche.Texte[1].Y, 500 + LH);
    // The first text of the page lands three line advances below the margin.
    EXPECT_EQ(rahmen.PosY, 500 + 3 * LH);
    // Printing a header counts the page on, so Seite names the page that comes next.
    EXPECT_EQ(rahmen.Seite, 4);
}

TEST_F(DruckrahmenTest, EmptyDesignationLeavesTheBlanksBeforeThePage)
{
    rahmen.DruckeHeader(rahmen.Rand);
    EXPECT_EQ(flaeche.Texte[0].Text, "Projekt:   Seite: 1");
}

TEST_F(DruckrahmenTest, SegmentsBuildOneLineAndOnlyTheLastAdvances)
{
    rahmen.DruckeHeader(rahmen.Rand);
    const std::int32_t y = rahmen.PosY;
    std::int32_t x = rahmen.DruckeText(rahmen.Rand, "E5: ", false);
    // "E5: " has four characters at 10 each: 500 + 40 = 540.
    EXPECT_EQ(x, 540);
    x = rahmen.DruckeText(x, "2:3:4  ", false);
    EXPECT_EQ(rahmen.PosY, y);
    x = rahmen.DruckeText(x, " ", true);
    // Only the segment passed true ends the line: x reaches 610 + 10 = 620, PosX takes it, and
    // PosY moves down one advance.
    EXPECT_EQ(x, 540 + 70 + 10);
    EXPECT_EQ(rahmen.PosX, x);
    EXPECT_EQ(rahmen.PosY, y + LH);
    ASSERT_EQ(flaeche.Texte.size(), 5u);
    EXPECT_EQ(flaeche.Texte[3].X, 540);
    EXPECT_EQ(flaeche.Texte[3].Y, y);
}

TEST_F(DruckrahmenTest, LineThatReachesTheFootReserveGoesToANewPageWithTheHeader)
{
    rahmen.Titel = "Quervereise";
    rahmen.DruckeHeader(rahmen.Rand);
    // Lines fit while they begin above the page height less twice the margin (6000).
    int zeilen = 0;
    while (rahmen.PosY < Hoehe - 2 * rahmen.Rand) {
        rahmen.DruckeZeile("x");
        ++zeilen;
    }
    // The first line starts at 920, and lines print while PosY < 6000, which makes ceil((6000 -
    // 920) / 140) = 37 lines.
    EXPECT_EQ(zeilen, (6000 - (500 + 3 * LH) + LH - 1) / LH);
    EXPECT_EQ(flaeche.Seiten, 1);
    rahmen.DruckeZeile("passt nicht");
    EXPECT_EQ(flaeche.Seiten, 2);
    const auto seite2 = flaeche.TexteDerSeite(2);
    ASSERT_EQ(seite2.size(), 3u);
    EXPECT_EQ(seite2[0], "Projekt:   Seite: 2");
    EXPECT_EQ(seite2[1], "Quervereise");
    EXPECT_EQ(seite2[2], "passt nicht");
    // On the new page the line takes the first line below the new header, 920.
    EXPECT_EQ(flaeche.Texte.back().Y, 500 + 3 * LH);
}

TEST_F(DruckrahmenTest, NewPageUnlessLast)
{
    rahmen.NeueSeite(true);
    EXPECT_EQ(flaeche.Seiten, 1);
    // NeueSeite(true) marks the last page and starts none; false starts a new page.
    rahmen.NeueSeite(false);
    EXPECT_EQ(flaeche.Seiten, 2);
    EXPECT_TRUE(flaeche.Texte.empty()); // a new page prints no header by itself
}

} // namespace
