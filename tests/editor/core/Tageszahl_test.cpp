/*
 * Tests the day numbers used for dates: whole days counted from 30 December 1899, with the time of
 * day as the fraction. They are converted both ways by Tageszahl and Zerlege, read from German
 * date and time texts by DatumAusText and ZeitAusText, and taken from the local clock by
 * JetztTageszahl.
 */
#include "Tageszahl.h"

#include "Fehler.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ctime>

using namespace qvr;

TEST(Tageszahl, DatesCountDaysFromThe30thOfDecember1899)
{
    struct Fall
    {
        int jahr, monat, tag;
        double zahl;
    };
    // Day 0 is 30 December 1899, so 1 January 1900 is 2 and earlier dates go negative. Each date
    // must also come back unchanged from Zerlege.
    const Fall faelle[] = {
        {1899, 12, 30, 0.0},
        {1900, 1, 1, 2.0},
        {1970, 1, 1, 25569.0},
        {2000, 2, 29, 36585.0},
        {2026, 12, 14, 46370.0},
        {1899, 12, 29, -1.0},
        // The dates a chart's time axis shows begin and end here.
        {100, 1, 1, KleinsteTageszahl},
        {10000, 1, 1, TageszahlNach9999},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Tageszahl(f.jahr, f.monat, f.tag), f.zahl) << f.jahr << "-" << f.monat << "-" << f.tag;
        const TZeitpunkt z = Zerlege(f.zahl);
        EXPECT_EQ((std::array{z.Jahr, z.Monat, z.Tag}), (std::array{f.jahr, f.monat, f.tag}));
    }
}

TEST(Tageszahl, TimeOfDayIsTheFractionAndSurvivesTheRoundTrip)
{
    const TZeitpunkt zeit{2026, 12, 14, 23, 59, 58, 250};
    const double zahl = Tageszahl(zeit);
    // 23:59:58.250 is 86398.25 seconds of an 86400-second day.
    EXPECT_NEAR(zahl - 46370.0, (86398.25) / 86400.0, 1e-12);
    const TZeitpunkt zurueck = Zerlege(zahl);
    EXPECT_EQ((std::array{zurueck.Stunde, zurueck.Minute, zurueck.Sekunde, zurueck.Millisekunde}),
              (std::array{23, 59, 58, 250}));
    // The text form drops the milliseconds.
    EXPECT_EQ(TageszahlText(zahl), "14.12.2026 23:59:58");
}

TEST(Tageszahl, DateAndTimeTextsAreRead)
{
    EXPECT_EQ(DatumAusText("14.12.2026"), 46370.0);
    EXPECT_EQ(DatumAusText("1.2.2027"), Tageszahl(2027, 2, 1));
    EXPECT_EQ(DatumAusText("29.02.2028"), Tageszahl(2028, 2, 29));
    EXPECT_DOUBLE_EQ(ZeitAusText("12:00:00"), 0.5);
    EXPECT_DOUBLE_EQ(ZeitAusText("06:30"), 6.5 / 24.0);
    EXPECT_DOUBLE_EQ(ZeitAusText("7:05:30"), (7 * 3600 + 5 * 60 + 30) / 86400.0);
}

TEST(Tageszahl, TextsThatAreNoDateOrTimeGiveTheConversionError)
{
    // Two-digit years, impossible days such as 29 February 2027, other separators, extra parts and
    // a three-digit day all fail, with the text quoted in the message.
    for (const char* text : {"", "14.12.26", "32.12.2026", "29.02.2027", "14-12-2026", "14.13.2026",
                             "x.12.2026", "14.12.2026.1", "114.12.2026"}) {
        try {
            DatumAusText(text);
            ADD_FAILURE() << text;
        } catch (const EConvertError& fehler) {
            EXPECT_EQ(fehler.what(), "'" + std::string(text) + "' ist kein gültiges Datum");
        }
    }
    // Hours must stay below 24 and minutes and seconds below 60. A lone hour, four parts, letters
    // and a sign are refused.
    for (const char* text : {"", "24:00:00", "12:60:00", "12:00:60", "12", "12:00:00:00", "ab:cd", "-1:00"}) {
        try {
            ZeitAusText(text);
            ADD_FAILURE() << text;
        } catch (const EConvertError& fehler) {
            EXPECT_EQ(fehler.what(), "'" + std::string(text) + "' ist keine gültige Uhrzeit");
        }
    }
}

TEST(Tageszahl, NowIsTheLocalTime)
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm lokal{};
    ::localtime_r(&jetzt, &lokal);
    // Milliseconds are left at 0, and the two-second tolerance covers the clock moving between the
    // two reads.
    const double erwartet = Tageszahl({lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday, lokal.tm_hour,
                                       lokal.tm_min, lokal.tm_sec, 0});
    EXPECT_NEAR(JetztTageszahl(), erwartet, 2.0 / 86400.0);
}
