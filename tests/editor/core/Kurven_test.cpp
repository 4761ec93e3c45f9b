/*
 * Tests the curve helpers. It checks which y axis each signal kind is drawn on and how one
 * process-image sample becomes a curve value. It also checks how a loaded measurement series turns
 * into offline points and how the curve list limits its entries by count and by text.
 */
#include "Kurven.h"

#include "Messdateien.h"
#include "Prozessabbild.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qvr;

TEST(Kurven, EachKindHasItsAxis)
{
    for (char art : {'E', 'I', 'Q', 'M'}) {
        // Kinds E, I, Q and M share axis 1; kinds A, H, V and F go on axis 2.
        EXPECT_EQ(YAchseVonArt(art), 1) << art;
    }
    for (char art : {'A', 'H', 'V', 'F'}) {
        EXPECT_EQ(YAchseVonArt(art), 2) << art;
    }
}

TEST(Kurven, SamplesTakeAnalogValuesAsTheyAreAndDigitalOnesAsFiveOrZero)
{
    auto abbild = std::make_unique<TProzessabbild>();
    abbild->E[5] = 21.5;
    abbild->A[256] = -3.25;
    abbild->F[1] = 55.0;
    abbild->H[7] = 1e20;
    // V is set at AnzahlVariablen and read back below as number 9216, so 9217, just past it, gives
    // nothing.
    abbild->V[AnzahlVariablen] = 0.5;
    // The digital kinds I, M and Q read as 5.0 for any non-zero byte and 0.0 for zero, so M[256] =
    // 2 still gives 5.0.
    abbild->I[17] = 1;
    abbild->M[256] = 2;
    abbild->Q[4] = 0;
    struct Fall
    {
        char art;
        int nummer;
        std::optional<double> wert;
    };
    // Numbers 0 and 257 of kind E and the unknown kind 'S' give no value at all, not 0.
    const Fall faelle[] = {
        {'E', 5, 21.5},
        {'A', 256, -3.25},
        {'F', 1, 55.0},
        {'H', 7, 1e20},
        {'V', 9216, 0.5},
        {'I', 17, 5.0},
        {'M', 256, 5.0},
        {'Q', 4, 0.0},
        {'E', 0, std::nullopt},
        {'E', 257, std::nullopt},
        {'V', 9217, std::nullopt},
        {'S', 1, std::nullopt},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(KurvenWert(*abbild, f.art, f.nummer), f.wert) << f.art << f.nummer;
    }
}

TEST(Kurven, OfflinePointsFollowTheRows)
{
    TMessreihe q('Q');
    // The second argument is the day number, and "08:00:00" adds 8/24 of a day, so the first
    // point's X is 46370 + 0.333….
    q.LiesText("08:00:00;0;1\r\n08:00:01;0;0\r\n", 46370.0);
    // Signal 2 of a Q series: a 1 in the file becomes the digital 5.0 and a 0 stays 0.0.
    const auto punkte = OfflinePunkte(q, 2);
    ASSERT_EQ(punkte.size(), 2u);
    EXPECT_EQ(punkte[0], (TGraphPunkt{46370.0 + 8.0 / 24.0, 5.0}));
    EXPECT_EQ(punkte[1].Y, 0.0);
    // A series with no rows gives no points.
    EXPECT_TRUE(OfflinePunkte(TMessreihe('E'), 1).empty());
}

TEST(Kurven, SixteenCurvesOfDistinctTextsAtMost)
{
    TKurvenliste liste;
    for (int i = 1; i <= MaxKurven; ++i) {
        const std::string text = "Signal " + std::to_string(i);
        ASSERT_TRUE(liste.KannHinzufuegen(text));
        // Fuege returns the 1-based position of the curve it added.
        EXPECT_EQ(liste.Fuege(text, {{}, 'E', i}), i);
        EXPECT_FALSE(liste.KannHinzufuegen(text));
    }
    EXPECT_FALSE(liste.KannHinzufuegen("Signal 17"));
    // Removing position 2 moves each later curve down by one, so position 2 now holds "Signal 3".
    liste.Entferne(2);
    EXPECT_EQ(liste.Anzahl(), 15);
    EXPECT_EQ(liste.Text(2), "Signal 3");
    EXPECT_EQ(liste.Kurve(2).Nummer, 3);
    EXPECT_TRUE(liste.KannHinzufuegen("Signal 2"));
    EXPECT_TRUE(liste.KannHinzufuegen(""));
    // This addition brings the list back to sixteen curves.
    liste.Fuege("", {});
    EXPECT_FALSE(liste.KannHinzufuegen("")); // two signals without a text
}
