// What each kind of element paints, and the button group.
#include "Bildaufbau.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qvr::pano;

namespace {

// Builds an element of the given kind at (x, y) with colour 3. A nonzero colour is needed, because
// colour 0 draws nothing. The parameters go into Param from index 1 upward, as the settings file's
// Param1, Param2 keys do, and ParamAnzahl counts them, so an empty list gives 0.
TVar Element(char objekt, int x, int y, std::initializer_list<int> param)
{
    TVar var;
    var.Objekt = objekt;
    var.XPos = x;
    var.YPos = y;
    var.Farbe = 3;
    int k = 0;
    for (int p : param) {
        var.Param[static_cast<std::size_t>(++k)] = p;
    }
    var.ParamAnzahl = k;
    return var;
}

// Returns the frame of the figure that Figur builds with '.' as the decimal separator. If there is
// no figure, the expectation fails and a default TRechteck comes back, so the caller's comparison
// still runs.
TRechteck Rahmen(const TVar& var, double wert)
{
    const auto figur = Figur(var, wert, '.');
    EXPECT_TRUE(figur.has_value());
    return figur ? figur->Rahmen : TRechteck{};
}

TEST(Figur, BarsGrowFromTheirLengthAtZeroToTheirLengthAtHundred)
{
    // Corners as given: (100, 300) to (120, 240) and (100, 300) to (160, 320).
    const TVar senkrecht = Element('B', 100, 300, {10, 110, 20});
    // Parameters {10, 110, 20} are the length at 0, the length at 100 and the thickness. At 50 the
    // length is 10 + (110 − 10) × 50 / 100 = 60. The vertical bar therefore rises from y 300 to
    // 240 and is 20 wide; the horizontal one reaches x 160 and is 20 high.
    EXPECT_EQ(Rahmen(senkrecht, 50.0), (TRechteck{100, 240, 120, 300}));
    const TVar waagrecht = Element('b', 100, 300, {10, 110, 20});
    EXPECT_EQ(Rahmen(waagrecht, 50.0), (TRechteck{100, 300, 160, 320}));

    // At 0 the length is Param1 (10, right edge 110) and at 100 it is Param2 (110, right edge
    // 210). There is no clamp: 150 gives 160 and −5 gives 5.
    EXPECT_EQ(Rahmen(waagrecht, 0.0), (TRechteck{100, 300, 110, 320}));
    EXPECT_EQ(Rahmen(waagrecht, 100.0), (TRechteck{100, 300, 210, 320}));
    EXPECT_EQ(Rahmen(waagrecht, 150.0), (TRechteck{100, 300, 260, 320})); // longer than Param2
    EXPECT_EQ(Rahmen(waagrecht, -5.0), (TRechteck{100, 300, 105, 320}));  // shorter than Param1
    // Truncated, not rounded: 100 x 33.9 / 100 = 33.9.
    EXPECT_EQ(Rahmen(waagrecht, 33.9), (TRechteck{100, 300, 143, 320}));
    // 10 − 33.9 = −23.9 is cut toward zero to −23, so the bar runs left from x 100 to 77. The
    // frame still lists the smaller x first.
    EXPECT_EQ(Rahmen(waagrecht, -33.9), (TRechteck{77, 300, 100, 320}));
    // Past its start the bar turns round.
    EXPECT_EQ(Rahmen(senkrecht, -20.0), (TRechteck{100, 300, 120, 310}));
}

TEST(Figur, AbsurdValuesGiveLongBarsNotOverflows)
{
    // 1e300 scaled by a length range of INT_MAX cannot fit an int; only a long bar is required.
    // NaN gives length 0 but keeps the thickness 5.
    const TVar balken = Element('b', 0, 0, {0, std::numeric_limits<int>::max(), 5});
    const TRechteck lang = Rahmen(balken, 1e300);
    EXPECT_GT(lang.Rechts, 10000);
    EXPECT_EQ(Rahmen(balken, std::numeric_limits<double>::quiet_NaN()), (TRechteck{0, 0, 0, 5}));
    // Position and parameters sit at the int limits and the value is huge and negative; the only
    // demand is a frame whose corners stay ordered.
    const TVar weit = Element('B', std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                              {std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()});
    const TRechteck r = Rahmen(weit, -1e300);
    EXPECT_LE(r.Links, r.Rechts);
    EXPECT_LE(r.Oben, r.Unten);
}

TEST(Figur, EllipseFillsTheRectangleOfItsWidthAndHeight)
{
    // Param1 is the width and Param2 the height, measured from the position: (40, 50) plus 30 × 20
    // gives (70, 70). The value plays no part.
    const auto figur = Figur(Element('e', 40, 50, {30, 20}), 0.0, '.');
    ASSERT_TRUE(figur);
    EXPECT_EQ(figur->Art, TFigurArt::Ellipse);
    EXPECT_EQ(figur->Rahmen, (TRechteck{40, 50, 70, 70}));
}

TEST(Figur, PolygonWalksItsOffsetsFromItsPosition)
{
    // Parameters are taken in pairs as steps added to the last point: (100,100) → (110,100) →
    // (110,110) → (100,110).
    const auto figur = Figur(Element('p', 100, 100, {10, 0, 0, 10, -10, 0}), 0.0, '.');
    ASSERT_TRUE(figur);
    EXPECT_EQ(figur->Art, TFigurArt::Polygon);
    EXPECT_EQ(figur->Punkte, (std::vector<TPunkt>{{100, 100}, {110, 100}, {110, 110}, {100, 110}}));
    // An odd parameter is no point; without parameters only the start point is left.
    EXPECT_EQ(Figur(Element('P', 5, 6, {1, 2, 3}), 0.0, '.')->Punkte, (std::vector<TPunkt>{{5, 6}, {6, 8}}));
    EXPECT_EQ(Figur(Element('P', 5, 6, {}), 0.0, '.')->Punkte, (std::vector<TPunkt>{{5, 6}}));
}

TEST(Figur, TextsAndNumbers)
{
    // Param1 is the font height, and a text ignores the value passed in.
    TVar text = Element('t', 7, 8, {16});
    text.Text = "Vorlauf";
    const auto t = Figur(text, 99.0, '.');
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Art, TFigurArt::Text);
    EXPECT_EQ(t->Text, "Vorlauf");
    EXPECT_EQ(t->Ort, (TPunkt{7, 8}));
    EXPECT_EQ(t->Schrifthoehe, 16);

    // For 'V' the parameters are height 14, precision 6 and 1 decimal. 12.345 prints as 12.3 with
    // the separator passed in. −0.04 prints without a minus sign, and 1234567 needs 7 digits, more
    // than 6, so it turns to exponent form.
    const TVar zahl = Element('V', 1, 2, {14, 6, 1});
    EXPECT_EQ(Figur(zahl, 12.345, '.')->Text, "12.3");
    EXPECT_EQ(Figur(zahl, 12.345, ',')->Text, "12,3");
    EXPECT_EQ(Figur(zahl, -0.04, '.')->Text, "0.0");
    EXPECT_EQ(Figur(zahl, 1234567.0, ',')->Text.find('E') != std::string::npos, true) << "more digits than 6";
    EXPECT_EQ(Figur(Element('v', 1, 2, {14, 3, 2}), 12.345, '.')->Text, "12.30");
    // Precision and decimals out of their range are taken at their nearest bound.
    EXPECT_EQ(Figur(Element('v', 1, 2, {14, 0, -3}), 7.0, '.')->Text, "7");
    // 1000 decimals are cut to the 18 the string shows, and 0 precision with −3 decimals gives
    // plain "7".
    EXPECT_EQ(Figur(Element('v', 1, 2, {14, 1000, 1000}), 0.5, '.')->Text, "0.500000000000000000");
}

TEST(Figur, TextsFarOffOrOfAbsurdHeightsStayInTheRangeOfTheOtherFigures)
{
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    // Position and height are clamped to ±100000, so INT_MAX and INT_MIN land on 100000 and
    // −100000.
    const auto weit = Figur(Element('T', Max, Min, {Max}), 0.0, '.');
    ASSERT_TRUE(weit);
    EXPECT_EQ(weit->Ort, (TPunkt{100000, -100000}));
    EXPECT_EQ(weit->Schrifthoehe, 100000);
    EXPECT_EQ(Figur(Element('V', 0, 0, {Min, 6, 1}), 0.0, '.')->Schrifthoehe, -100000);
    EXPECT_EQ(Figur(Element('t', 0, 0, {-30}), 0.0, '.')->Schrifthoehe, -30) << "a letter height stays";
}

TEST(Bedienfeld, PlaceSizeAndFontStayInsideTheAreaOfPictureOrScreen)
{
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    struct TFall
    {
        const char* Name;
        TVar Var;
        TRechteck Rahmen;
        int Schrifthoehe;
    };
    const TFall faelle[] = {
        {"as the element says", Element('S', 10, 20, {60, 30}), {10, 20, 70, 50}, 30},
        {"up to the area's edge", Element('I', 700, 500, {200, 150}), {700, 500, 800, 600}, 150},
        {"of the largest sizes", Element('S', 10, 10, {Max, Max}), {10, 10, 800, 600}, 600},
        {"at the largest place", Element('I', Max, Max, {Max, Max}), {800, 600, 800, 600}, 600},
        {"at the smallest place", Element('I', Min, Min, {Max, Max}), {-800, -600, 800, 600}, 600},
        {"of negative sizes", Element('S', 10, 10, {Min, -30}), {10, 10, 10, 10}, -30},
        {"of the smallest height", Element('S', 10, 10, {60, Min}), {10, 10, 70, 10}, -600},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const TBedienfeld feld = Bedienfeld(fall.Var, 800, 600);
        EXPECT_EQ(feld.Rahmen, fall.Rahmen);
        EXPECT_EQ(feld.Schrifthoehe, fall.Schrifthoehe);
    }
}

TEST(Figur, ControlsUnknownKindsAndTheColourNoneDrawNothing)
{
    // 'S' buttons and 'I' edit fields are controls drawn by Bedienfeld, not by Figur. 'X', '\0'
    // and '#' are no kind at all.
    for (char objekt : {'S', 'I', 'X', '\0', '#'}) {
        EXPECT_FALSE(Figur(Element(objekt, 0, 0, {10, 10, 10}), 50.0, '.')) << objekt;
    }
    TVar ohneFarbe = Element('B', 0, 0, {10, 10, 10});
    ohneFarbe.Farbe = 0;
    EXPECT_FALSE(Figur(ohneFarbe, 50.0, '.'));
    // 19 is the largest colour the settings reader lets through, and it is kept as given.
    ohneFarbe.Farbe = 19;
    EXPECT_EQ(Figur(ohneFarbe, 50.0, '.')->Farbe, 19);
}

TEST(KnopfGruppe, AtMostOneButtonIsPressed)
{
    // Buttons count from 1 to 3. Klick returns whether its button is down afterwards, so a second
    // click on the pressed button lifts it and returns false.
    TKnopfGruppe gruppe(3);
    EXPECT_TRUE(gruppe.Klick(1));
    EXPECT_TRUE(gruppe.Klick(2)); // releases 1
    EXPECT_FALSE(gruppe.Gedrueckt(1));
    EXPECT_FALSE(gruppe.Klick(2)); // all may be up
    EXPECT_FALSE(gruppe.Gedrueckt(2));

    // Setze with true presses one button and lifts any other. With false it lifts only its own.
    gruppe.Setze(3, true);
    gruppe.Setze(1, false); // releasing one leaves the others
    EXPECT_TRUE(gruppe.Gedrueckt(3));
    gruppe.Setze(1, true);
    EXPECT_FALSE(gruppe.Gedrueckt(3));
    EXPECT_TRUE(gruppe.Gedrueckt(1));

    // Numbers outside 1..3 are ignored by Setze and Klick, and button 1 stays down.
    gruppe.Setze(4, true); // no such button
    EXPECT_FALSE(gruppe.Klick(0));
    EXPECT_TRUE(gruppe.Gedrueckt(1));
}

} // namespace
