/*
 * Checks the time program of switching channels: the byte layout of its points, the text forms of
 * a weekday mask and of a whole point, parsing those texts back, and how a channel packs its
 * points on delete.
 */
#include "UnitS.h"

#include "Fehler.h"

#include "Schaltpunkte.h"

#include <gtest/gtest.h>

using namespace qvr;

TEST(UnitS, LayoutOfTheTimeProgram)
{
    TSchaltprogramm programm{};
    const auto* basis = reinterpret_cast<const std::uint8_t*>(&programm);
    // Both offsets fit channel c, point p at (c−1)·160 + (p−1)·16: (2−1)·160 + 2·16 = 192 and
    // 31·160 + 9·16 = 5104.
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&programm.Punkt(32, 10)) - basis, 5104);
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&programm.Punkt(2, 3)) - basis, 160 + 32);
}

TEST(UnitS, WeekdayText)
{
    // Bit 1 is Mo up to bit 64 for So. Each day takes two characters, or "__" when unset, after
    // "Ein " or "Aus ", so the text is always 18 characters.
    EXPECT_EQ(SetWTString(1, 1 | 4 | 64), "Ein Mo__Mi______So");
    EXPECT_EQ(SetWTString(0, 127), "Aus MoDiMiDoFrSaSo");
    EXPECT_EQ(SetWTString(0, 0), "Aus ______________");
    EXPECT_EQ(SetWTString(5, 0).size(), 18u);
}

TEST(UnitS, ListText)
{
    EXPECT_EQ(BuildTimeString(Punkt(1, 31, 6, 5)), "Ein MoDiMiDoFr____  06:05");
    EXPECT_EQ(BuildTimeString(Punkt(0, 1, 7, 0)), "Aus Mo____________  07:00");
    EXPECT_EQ(BuildTimeString(Punkt(1, 64, 23, 59)), "Ein ____________So  23:59");
    // A point without days gets no time: the weekday text and two spaces end the string.
    EXPECT_EQ(BuildTimeString(Punkt(1, 0, 12, 30)), "Ein ______________  ");
}

TEST(UnitS, ParsingGivesBackTheListedPoint)
{
    bool ein = true;
    int stunde = 0;
    int minute = 0;
    const std::string text = BuildTimeString(Punkt(0, 65, 18, 30));
    EXPECT_EQ(GetWTFromString(text, ein), 65);
    EXPECT_FALSE(ein);
    GetTimeFromString(text, stunde, minute);
    EXPECT_EQ(stunde, 18);
    EXPECT_EQ(minute, 30);

    // Every one of the 127 non-empty masks, with on/off, hour and minute varied, must parse back
    // to the same point.
    for (int tage = 1; tage <= 127; ++tage) {
        const TSchaltpunkt p = Punkt(tage % 2, tage, tage % 24, tage % 60);
        const std::string t = BuildTimeString(p);
        EXPECT_EQ(GetWTFromString(t, ein), tage);
        EXPECT_EQ(ein, p.Ein != 0);
        GetTimeFromString(t, stunde, minute);
        EXPECT_EQ(stunde, p.Stunde);
        EXPECT_EQ(minute, p.Minute);
    }
    // With no days the text has no time, so reading the time throws EConvertError.
    EXPECT_THROW(GetTimeFromString(BuildTimeString(Punkt(1, 0, 0, 0)), stunde, minute), EConvertError);
}

TEST(UnitS, PackingOfAChannel)
{
    TSchaltprogramm programm{};
    EXPECT_EQ(AnzahlPunkte(programm, 3), 0);
    EXPECT_EQ(ErsterFreierPunkt(programm, 3), 1);
    for (int p = 1; p <= 3; ++p) {
        programm.Punkt(3, p) = Punkt(1, p, p, p);
    }
    EXPECT_EQ(AnzahlPunkte(programm, 3), 3);
    EXPECT_EQ(ErsterFreierPunkt(programm, 3), 4);

    // Deleting point 1 moves points 2 and 3 down one slot and zeroes the slot left at the end.
    LoeschePunkt(programm, 3, 1);
    EXPECT_EQ(programm.Punkt(3, 1).Wochentage, 2);
    EXPECT_EQ(programm.Punkt(3, 2).Wochentage, 3);
    const TSchaltpunkt& frei = programm.Punkt(3, 3);
    EXPECT_EQ(frei.Ein + frei.Wochentage + frei.Stunde + frei.Minute, 0);
    EXPECT_EQ(AnzahlPunkte(programm, 3), 2);

    for (int p = 1; p <= 10; ++p) {
        programm.Punkt(5, p) = Punkt(1, 1, 0, 0);
    }
    // All 10 slots taken: ErsterFreierPunkt answers 0 for no free slot.
    EXPECT_EQ(ErsterFreierPunkt(programm, 5), 0);
    EXPECT_EQ(AnzahlPunkte(programm, 5), 10);
}
