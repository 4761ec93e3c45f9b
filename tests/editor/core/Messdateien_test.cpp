/*
 * Tests loading one logged day into TMessdaten. LadeMesstag takes the path of any one file of a
 * day and reads the file of each kind with the same date from that folder into a TMessreihe per
 * kind. In each TMessreihe, a row's time is the day number plus the fraction of the day, and each
 * signal's value is read from its field. The tests cover mixed line ends, short and long lines,
 * read buffers that cut lines anywhere, and numbers that must equal std::from_chars. They also
 * cover values written by WriteMesswerte, out-of-range numbers, malformed names and dates, and
 * which kinds stay loaded when a field is not a number.
 */
#include "Messdateien.h"

#include "Editor.h"
#include "Fehler.h"
#include "Messung.h"
#include "Prozessabbild.h"
#include "Tageszahl.h"
#include "TempOrdner.h"
#include "Zahlen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace qvr;

namespace {

// One measurement line: the time and the values of signals 1..n.
std::string Zeile(const std::string& zeit, const std::vector<std::string>& werte)
{
    // Fields are joined by ';' after the time, and the line ends in CR LF.
    std::string zeile = zeit;
    for (const auto& w : werte) {
        zeile += ";" + w;
    }
    return zeile + "\r\n";
}

// The logger's time of day of second `sekunde`: "hh:mm:ss".
std::string Uhrzeit(int sekunde)
{
    char zeit[16];
    // For example, sekunde 3725 gives "01:02:05": 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 %
    // 60 = 5.
    std::snprintf(zeit, sizeof(zeit), "%02d:%02d:%02d", sekunde / 3600, sekunde / 60 % 60, sekunde % 60);
    return zeit;
}

// 256 fields of value "0" with some set: {{nummer, text}, ...}.
std::vector<std::string> Felder(std::initializer_list<std::pair<int, std::string>> gesetzt, int anzahl = 256)
{
    std::vector<std::string> werte(static_cast<std::size_t>(anzahl), "0");
    for (const auto& [n, text] : gesetzt) {
        // Signal numbers are 1-based, so {5, "21.5"} sets index 4, the fifth field after the time.
        werte[static_cast<std::size_t>(n) - 1] = text;
    }
    return werte;
}

class MessdateienTest : public ::testing::Test
{
protected:
    // This is the day number of the date in the file names written below; every expected time is
    // tag plus a fraction of it.
    const double tag = Tageszahl(2026, 12, 14);
    // Gives the fraction of a day, so Sekunden(8, 0, 0) = 28800 / 86400 = 1/3.
    static double Sekunden(int h, int m, int s) { return (h * 3600 + m * 60 + s) / 86400.0; }

    TTempOrdner ordner;
    TMessdaten daten;
};

TEST_F(MessdateienTest, TheChosenFileBringsEveryKindOfItsDay)
{
    // Two E rows: each has the fields that are set and "0" in all the others.
    ordner.Schreibe("E_14.12.2026.csv", Zeile("08:00:00", Felder({{5, "21.5"}, {256, "-0.125"}})) +
                                            Zeile("08:00:01", Felder({{5, "1E-5"}})));
    ordner.Schreibe("A_14.12.2026.csv", Zeile("08:00:00", Felder({{2, "1E20"}})));
    // Kind letters are matched without regard to case.
    ordner.Schreibe("h_14.12.2026.csv", Zeile("08:00:00", Felder({{1, "20"}})));
    ordner.Schreibe("I_14.12.2026.csv", Zeile("08:00:00", Felder({{17, "1"}})));
    ordner.Schreibe("Q_14.12.2026.csv", Zeile("08:00:00", Felder({})));
    // This file belongs to the following day; the E series must hold only the two rows of the
    // chosen day.
    ordner.Schreibe("E_15.12.2026.csv", Zeile("09:00:00", Felder({{5, "99"}})));

    ASSERT_TRUE(LadeMesstag(ordner / "I_14.12.2026.csv", daten));

    const TMessreihe& e = daten.Reihe('E');
    ASSERT_EQ(e.Anzahl(), 2);
    EXPECT_DOUBLE_EQ(e.Zeit(0), tag + Sekunden(8, 0, 0));
    EXPECT_DOUBLE_EQ(e.Zeit(1), tag + Sekunden(8, 0, 1));
    EXPECT_EQ(e.Wert(0, 5), 21.5);
    EXPECT_EQ(e.Wert(0, 256), -0.125);
    EXPECT_EQ(e.Wert(1, 5), 1e-5);
    // Row 1 leaves signal 256 at "0", so it reads 0 even though row 0 had set it.
    EXPECT_EQ(e.Wert(1, 256), 0.0);
    EXPECT_EQ(e.Wert(0, 4), 0.0);
    EXPECT_EQ(daten.Reihe('A').Wert(0, 2), 1e20);
    // The lower-case h file is read as kind H.
    EXPECT_EQ(daten.Reihe('H').Wert(0, 1), 20.0);
    EXPECT_EQ(daten.Reihe('I').Wert(0, 17), 1.0);
    EXPECT_EQ(daten.Reihe('I').Wert(0, 16), 0.0);
    EXPECT_EQ(daten.Reihe('Q').Anzahl(), 1);
    // There are no M, V or F files for the day, so these series stay empty without any error.
    for (char art : {'M', 'V', 'F'}) {
        EXPECT_EQ(daten.Reihe(art).Anzahl(), 0) << art;
    }
}

TEST_F(MessdateienTest, MarkersVariablesAndConstantsAreReadWhenTheirFilesAreThere)
{
    ordner.Schreibe("E_14.12.2026.csv", Zeile("10:00:00", Felder({})));
    ordner.Schreibe("M_14.12.2026.csv", Zeile("10:00:00", Felder({{256, "1"}})));
    // The V file has 9216 fields per line, one per variable, far more than the 256 of the other
    // kinds.
    ordner.Schreibe("V_14.12.2026.csv", Zeile("10:00:00", Felder({{9216, "3.5"}, {1, "-2"}}, 9216)));
    ordner.Schreibe("F_14.12.2026.csv", Zeile("10:00:00", Felder({{1, "55"}})));
    ASSERT_TRUE(LadeMesstag(ordner / "E_14.12.2026.csv", daten));
    EXPECT_EQ(daten.Reihe('M').Wert(0, 256), 1.0);
    EXPECT_EQ(daten.Reihe('V').Wert(0, 9216), 3.5);
    EXPECT_EQ(daten.Reihe('V').Wert(0, 1), -2.0);
    EXPECT_EQ(daten.Reihe('F').Wert(0, 1), 55.0);
}

TEST_F(MessdateienTest, ShortAndLongLinesEmptyLinesAndEveryLineEnd)
{
    // Fields beyond signal 256 are ignored; signals without a field keep 0.
    ordner.Schreibe(
        "E_14.12.2026.csv", "08:00:00;1;2\r\n\r\n08:00:01;7\n\n08:00:02\r08:00:03;" + [] {
            std::string t;
            for (int n = 1; n <= 300; ++n) {
                t += std::to_string(n) + (n < 300 ? ";" : "");
            }
            return t;
        }());
    ASSERT_TRUE(LadeMesstag(ordner / "E_14.12.2026.csv", daten));
    const TMessreihe& e = daten.Reihe('E');
    // Empty lines give no row, so four rows remain from the four lines that hold text.
    ASSERT_EQ(e.Anzahl(), 4);
    EXPECT_EQ(e.Wert(0, 2), 2.0);
    EXPECT_EQ(e.Wert(0, 3), 0.0);
    EXPECT_EQ(e.Wert(1, 1), 7.0);
    EXPECT_EQ(e.Wert(1, 2), 0.0);
    // "08:00:02" has a time and no values, so each of its signals reads 0.
    EXPECT_EQ(e.Wert(2, 1), 0.0);
    EXPECT_DOUBLE_EQ(e.Zeit(2), tag + Sekunden(8, 0, 2));
    EXPECT_EQ(e.Wert(3, 256), 256.0);
    EXPECT_EQ(e.Wert(3, 257), 0.0);
}

TEST_F(MessdateienTest, NumbersReadExactlyAsTheGeneralReaderReadsThem)
{
    // The texts include a trailing point, a missing leading digit, a negative zero, exponents in
    // either case and values with more digits than a double keeps.
    const char* texte[] = {"21.474",
                           "-0.125",
                           "0.1",
                           "0.3",
                           "123456789012345",
                           "12345678901234.5",
                           "0.000000000000001",
                           "1.",
                           "-0",
                           ".5",
                           "9007199254740993",
                           "1E-5",
                           "1e20",
                           "2.2250738585072014E-308",
                           "-1234.5678901234567"};
    std::string zeile = "08:00:00";
    for (const char* t : texte) {
        zeile += std::string(";") + t;
    }
    TMessreihe e('E');
    e.LiesText(zeile + "\r\n", tag);
    for (int n = 1; n <= static_cast<int>(std::size(texte)); ++n) {
        const std::string_view t = texte[n - 1];
        double erwartet = 0.0;
        // std::from_chars provides the reference value for each text, and the loaded value must
        // equal it exactly.
        std::from_chars(t.data(), t.data() + t.size(), erwartet);
        EXPECT_EQ(e.Wert(0, n), erwartet) << t;
        // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is compared separately for "-0".
        EXPECT_EQ(std::signbit(e.Wert(0, n)), std::signbit(erwartet)) << t;
    }
}

TEST_F(MessdateienTest, FilesAreReadInPiecesThatCutLinesAnywhere)
{
    // Read through buffers far smaller than a line and a little larger than one, so that lines,
    // fields and CR LF pairs are cut between pieces.
    std::string text;
    const int zeilen = 300;
    for (int r = 0; r < zeilen; ++r) {
        // Row r has time r seconds, signal 1 = r and signal 256 = "12.5" followed by the last
        // digit of r, so each row differs from its neighbours.
        text += Zeile(Uhrzeit(r), Felder({{1, std::to_string(r)}, {256, "12.5" + std::to_string(r % 10)}}));
    }
    ordner.Schreibe("A_14.12.2026.csv", text);
    for (const std::size_t puffer : {1, 7, 500, 600, 1000, 4096}) {
        // Each buffer size gets a fresh TMessdaten, so nothing carries over from the previous
        // size.
        TMessdaten stueckweise(puffer);
        ASSERT_TRUE(LadeMesstag(ordner / "A_14.12.2026.csv", stueckweise));
        const TMessreihe& a = stueckweise.Reihe('A');
        ASSERT_EQ(a.Anzahl(), zeilen) << puffer;
        for (int r = 0; r < zeilen; ++r) {
            ASSERT_EQ(a.Wert(r, 1), r) << r;
            ASSERT_EQ(a.Wert(r, 256), std::stod("12.5" + std::to_string(r % 10))) << r;
            // Uhrzeit(r) is second r of the day, so its time is tag + r / 86400.
            ASSERT_DOUBLE_EQ(a.Zeit(r), tag + r / 86400.0) << r;
        }
    }
}

// A day is kept in 64-row words (digital) and 1,024-row blocks (analog): a row read alone and the
// curve read whole give the value written, also on either side of each boundary.
TEST_F(MessdateienTest, ARowReadAloneAndTheWholeCurveAgreeAcrossWordsAndBlocks)
{
    constexpr int zeilen = 1100;
    // The list holds the first row, the rows on either side of the 64-row word boundary, the rows
    // on either side of the 1,024-row block boundary, and the last row.
    const int grenzen[] = {0, 63, 64, 1023, 1024, zeilen - 1};
    const auto anGrenze = [&grenzen](int r) {
        return std::find(std::begin(grenzen), std::end(grenzen), r) != std::end(grenzen);
    };
    struct TFall
    {
        char Art;
        std::string (*Text)(int r, bool grenze);
    };
    const TFall faelle[] = {
        // Each row its own value, the boundaries with more decimals than the rows around them.
        {'E',
         [](int r, bool grenze) {
             // For example, boundary row 64 gets "64.125" and row 65 gets "65.2", since 65 % 97 =
             // 65 and 65 % 7 = 2.
             return std::to_string(r % 97) + (grenze ? ".125" : "." + std::to_string(r % 7));
         }},
        {'Q', [](int r, bool grenze) { return std::string(grenze || r % 5 == 0 ? "1" : "0"); }},
    };
    for (const TFall& fall : faelle) {
        std::string text;
        for (int r = 0; r < zeilen; ++r) {
            text += Zeile(Uhrzeit(r), Felder({{3, fall.Text(r, anGrenze(r))}}));
        }
        TMessreihe reihe(fall.Art);
        reihe.LiesText(text, tag);
        ASSERT_EQ(reihe.Anzahl(), zeilen) << fall.Art;
        // Werte reads the whole curve of signal 3 at once; Wert reads one row, and both must
        // match.
        const std::vector<double> kurve = reihe.Werte(3);
        ASSERT_EQ(kurve.size(), static_cast<std::size_t>(zeilen)) << fall.Art;
        for (int r = 0; r < zeilen; ++r) {
            // The expected value is parsed again from the same text that was written.
            const double geschrieben = std::stod(fall.Text(r, anGrenze(r)));
            ASSERT_EQ(reihe.Wert(r, 3), geschrieben) << fall.Art << " row " << r;
            ASSERT_EQ(kurve[static_cast<std::size_t>(r)], geschrieben) << fall.Art << " row " << r;
        }
        // Signal 4 is never set in any row, so its curve is all zeros of full length.
        EXPECT_EQ(reihe.Werte(4), std::vector<double>(zeilen, 0.0)) << fall.Art << ": a signal never set";
    }
}

// Whatever the logger writes, the day reads back: also the values that are no number, which a
// controller's output wire carries after an input was forced to 1e308.
TEST_F(MessdateienTest, EveryValueTheLoggerWritesReadsBack)
{
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    constexpr double groesste = std::numeric_limits<double>::max();
    const double werte[] = {std::numeric_limits<double>::quiet_NaN(),
                            unendlich,
                            -unendlich,
                            1e308,
                            -1e-300,
                            std::numeric_limits<double>::denorm_min(),
                            -0.0,
                            21.5,
                            0.1 + 0.2,
                            groesste,
                            -groesste};
    TTempOrdner programm;
    TEditor ed(programm.Pfad());
    auto abbild = std::make_unique<TProzessabbild>();
    ed.Prozessabbild = abbild.get();
    ed.MessDir = ordner.Pfad();
    // tm_mon counts from 0 and tm_year from 1900, so this is the day of tag at 08:00:00.
    std::tm zeit{};
    zeit.tm_mday = 14;
    zeit.tm_mon = 11;
    zeit.tm_year = 2026 - 1900;
    zeit.tm_hour = 8;
    for (const char art : {'E', 'A', 'H'}) {
        double* signale = art == 'E' ? abbild->E : art == 'A' ? abbild->A : abbild->H;
        // The values go to signals 1 to 11 of each kind; index 0 of the arrays is not used.
        std::copy(std::begin(werte), std::end(werte), signale + 1);
        WriteMesswerte(ed, art, zeit);
    }
    // MessDateiName gives the E file of that day, and loading it brings in the A and H files as
    // well.
    ASSERT_TRUE(LadeMesstag(MessDateiName(ed.MessDir, 'E', zeit), daten));
    for (const char art : {'E', 'A', 'H'}) {
        const TMessreihe& reihe = daten.Reihe(art);
        ASSERT_EQ(reihe.Anzahl(), 1) << art;
        EXPECT_EQ(reihe.Zeit(0), tag + Sekunden(8, 0, 0));
        for (std::size_t n = 1; n <= std::size(werte); ++n) {
            const double geschrieben = werte[n - 1];
            const double gelesen = reihe.Wert(0, static_cast<int>(n));
            if (std::isnan(geschrieben)) {
                // NaN never compares equal, even to itself, so it is checked with isnan.
                EXPECT_TRUE(std::isnan(gelesen)) << art << n;
            } else if (std::isinf(geschrieben)) {
                EXPECT_EQ(gelesen, geschrieben) << art << n;
            } else if (std::abs(geschrieben) == groesste) {
                // Logged with 15 digits, the largest doubles lie beyond every double.
                EXPECT_EQ(gelesen, std::copysign(unendlich, geschrieben)) << art << n;
            } else {
                // The general format keeps 15 digits: 0.1 + 0.2 is logged as 0.3.
                EXPECT_EQ(gelesen, StrToFloat(FloatToStr(geschrieben))) << art << n;
            }
        }
    }
}

TEST_F(MessdateienTest, NumbersBeyondTheRangeOfADoubleReadAsARoundingReaderGivesThem)
{
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    // Texts beyond the largest double read as infinity of their sign; texts below the smallest
    // read as zero that keeps its sign.
    const std::pair<const char*, double> faelle[] = {
        {"1.79769313486232E308", unendlich},
        {"-1.79769313486232E308", -unendlich},
        {"1E400", unendlich},
        {"1E-400", 0.0},
        {"-1E-400", -0.0},
    };
    for (const auto& [text, erwartet] : faelle) {
        ordner.Schreibe("E_14.12.2026.csv", Zeile("08:00:00", Felder({{3, text}})));
        ASSERT_TRUE(LadeMesstag(ordner / "E_14.12.2026.csv", daten)) << text;
        const double gelesen = daten.Reihe('E').Wert(0, 3);
        EXPECT_EQ(gelesen, erwartet) << text;
        // The sign bit separates -0.0 from 0.0, which EXPECT_EQ cannot tell apart.
        EXPECT_EQ(std::signbit(gelesen), std::signbit(erwartet)) << text;
    }
}

TEST_F(MessdateienTest, ANameWithoutUnderscoreLoadsNothingAndClearsTheOldDay)
{
    ordner.Schreibe("E_14.12.2026.csv", Zeile("08:00:00", Felder({{1, "1"}})));
    // This name lacks the underscore between the kind letter and the date.
    ordner.Schreibe("E14.12.2026.csv", Zeile("08:00:00", Felder({{1, "1"}})));
    ASSERT_TRUE(LadeMesstag(ordner / "E_14.12.2026.csv", daten));
    EXPECT_FALSE(LadeMesstag(ordner / "E14.12.2026.csv", daten));
    // The failed load still empties the series, so the E row from the day loaded before is gone.
    EXPECT_EQ(daten.Reihe('E').Anzahl(), 0);
}

TEST_F(MessdateienTest, AFieldThatIsNoNumberEndsTheLoadingAtItsKind)
{
    struct Fall
    {
        const char* datei;
        std::string inhalt;
        const char* meldung;
    };
    // Each case breaks one field or the time in a single kind's file and expects the conversion
    // message quoted with that text.
    const Fall faelle[] = {
        {"H_14.12.2026.csv", Zeile("08:00:00", Felder({{3, "21,5"}})),
         "'21,5' ist kein gültiger Gleitkommawert"},
        {"H_14.12.2026.csv", "08:00:00;;1\r\n", "'' ist kein gültiger Gleitkommawert"},
        {"H_14.12.2026.csv", Zeile("08:00:00", Felder({{3, "inf"}})),
         "'inf' ist kein gültiger Gleitkommawert"},
        {"H_14.12.2026.csv", Zeile("8 Uhr", Felder({})), "'8 Uhr' ist keine gültige Uhrzeit"},
        {"I_14.12.2026.csv", Zeile("08:00:00", Felder({{1, "ja"}})), "'ja' ist kein gültiger Integerwert"},
        // Control bytes are quoted as their pictures: a NUL would end the message.
        {"H_14.12.2026.csv",
         Zeile("08:00:00", Felder({{3, std::string("21\0"
                                                   "5\t",
                                                   5)}})),
         "'21\u24005\u2409' ist kein gültiger Gleitkommawert"},
        {"I_14.12.2026.csv", Zeile("08:00:00", Felder({{1, std::string("\0", 1)}})),
         "'\u2400' ist kein gültiger Integerwert"},
        {"H_14.12.2026.csv", Zeile(std::string("08:00\0:00", 9), Felder({})),
         "'08:00\u2400:00' ist keine gültige Uhrzeit"},
    };
    for (const auto& f : faelle) {
        // Each case has its own folder, so files from one case never reach the next.
        TTempOrdner tag;
        for (const char* name : {"E_14.12.2026.csv", "A_14.12.2026.csv", "H_14.12.2026.csv",
                                 "I_14.12.2026.csv", "Q_14.12.2026.csv"}) {
            // Every kind first gets a valid one-row file; the failing case's file then replaces
            // one of them.
            tag.Schreibe(name, Zeile("08:00:00", Felder({{1, "1"}})));
        }
        tag.Schreibe(f.datei, f.inhalt);
        try {
            // The load must end by throwing EConvertError; reaching the next line counts as a
            // failure.
            LadeMesstag(tag / "E_14.12.2026.csv", daten);
            ADD_FAILURE() << f.meldung;
        } catch (const EConvertError& fehler) {
            EXPECT_EQ(std::string(fehler.what()), f.meldung);
        }
        // The expected counts show that E and A are read before H, and H before I. Every kind
        // outside this list, including the failing one, is left with no rows.
        const std::string kinds = f.datei[0] == 'H' ? "EA" : "EAH";
        for (char art : MessArten) {
            EXPECT_EQ(daten.Reihe(art).Anzahl(), kinds.find(art) != std::string::npos ? 1 : 0)
                << f.meldung << " " << art;
        }
    }
}

TEST_F(MessdateienTest, TheDateOfTheNameMustBeADate)
{
    ordner.Schreibe("E_14.13.2026.csv", Zeile("08:00:00", Felder({})));
    // Month 13 makes the date in the name invalid, so the load throws.
    EXPECT_THROW(LadeMesstag(ordner / "E_14.13.2026.csv", daten), EConvertError);
    // A day whose files are all missing or empty needs no date.
    EXPECT_TRUE(LadeMesstag(ordner / "E_kein.csv", daten));
    ordner.Schreibe("E_x.csv", "");
    // An empty file gives no rows, so its name likewise needs no valid date.
    EXPECT_TRUE(LadeMesstag(ordner / "E_x.csv", daten));
}

} // namespace
