/*
 * Checks the chart model and its text file format. The tests cover series created on first use,
 * save and load round trips, the exact layout (header line, sections, CRLF line ends, bytes
 * written unchanged), line breaks replaced inside texts, unknown keys skipped, a cap of 16 series,
 * and the line number that EGraphDateiFehler reports for bad input. VollerGraph supplies a chart
 * with every setting away from its default for the round-trip and layout tests.
 */
#include "Graphmodell.h"

#include "Fehler.h"
#include "Fehlermeldung.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qvr;

namespace {

// A chart with every setting changed from its default and series of awkward points.
TGraphModell VollerGraph()
{
    TGraphModell m;
    TGraphEinstellungen& e = m.Einstellungen;
    e.Titel = "Vorlauf HK2 \xB0"
              "C";
    e.Fehlertext = "falsch";
    e.XFormat = "hh:mm:ss";
    e.X = {"Uhrzeit", 46370.25, 46371.0, false, false, false};
    e.Y = {"K", -5.5, 5.5, false, true, true};
    e.Y2 = {"%", 0.0, 100.0, true, true, false};
    e.Fadenkreuz = true;
    e.Legende = true;
    e.Hintergrund = {1, 2, 3};
    e.Rand = {250, 251, 252};
    e.Gitterfarbe = {0, 128, 255};
    e.RandRechts = 12;
    e.Schrift = "DejaVu Sans";
    e.Schrifthoehe = 11;
    // The brace order follows TGraphSerie's members. The text test shows the same order as Aktiv,
    // Farbe, Punktmarken, Linie, Name, Legende, YAchse and Daten.
    TGraphSerie& s1 = m.Serie(1);
    s1 = {true,
          {255, 0, 0},
          true,
          TLinienStil::Gepunktet,
          "Au\xDF"
          "entemperatur",
          LegendeGezeigt,
          1,
          {}};
    // These points stress number formatting: a long fraction, 1e-300, a sum that is not exactly
    // representable, and the largest double. The round trip must reproduce each bit for bit.
    s1.Daten = {{46370.000011574, 21.5},
                {46370.1, -0.125},
                {46370.2, 1e-300},
                {0.1, 0.30000000000000004},
                {46370.3, std::numeric_limits<double>::max()}};
    m.Serie(3).YAchse = 2; // series 2 stays as first use created it
    m.Serie(3).Name = "";
    m.Serie(3).Daten = {{1.0, 5.0}};
    return m;
}

TEST(Graphmodell, SeriesAreCreatedEmptyOnFirstUse)
{
    TGraphModell m;
    EXPECT_EQ(m.Anzahl(), 0);
    // Serie is 1-based and grows the list up to n, so asking for series 3 also creates empty
    // series 1 and 2.
    m.Serie(3).Name = "drei";
    EXPECT_EQ(m.Anzahl(), 3);
    EXPECT_EQ(m.Serien[0], TGraphSerie{});
    EXPECT_EQ(m.Serie(3).Name, "drei");
    // 0 is no series number and throws instead of growing the list.
    EXPECT_THROW(m.Serie(0), EQvrFehler);
}

TEST(Graphmodell, AChartFileReadsBackEqual)
{
    TTempOrdner ordner;
    // Both an untouched model and the full one must load back equal to what was saved.
    for (const TGraphModell& m : {TGraphModell{}, VollerGraph()}) {
        SpeichereGraph(m, ordner / "ubso.gra");
        EXPECT_EQ(LiesGraph(ordner / "ubso.gra"), m);
    }
}

TEST(Graphmodell, TheFileIsTextWithCrLfLinesInCodePage1252)
{
    const std::string text = GraphText(VollerGraph());
    EXPECT_TRUE(text.starts_with("QVRGRAPH 1\r\n[Graph]\r\nTitel=Vorlauf HK2 \xB0"
                                 "C\r\n"));
    // Gepunktet is written as Linie=2 and LegendeGezeigt as Legende=3. Daten gives the point
    // count, and the points follow as x;y lines.
    EXPECT_NE(text.find("[Serie 1]\r\nAktiv=1\r\nFarbe=255 0 0\r\nPunktmarken=1\r\nLinie=2\r\n"
                        "Name=Au\xDF"
                        "entemperatur\r\nLegende=3\r\nYAchse=1\r\nDaten=5\r\n46370.000011574;21.5\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("[Y2-Achse]\r\nTitel=%\r\nMin=0\r\nMax=100\r\nAutomatisch=1\r\nGitter=1\r\n"),
              std::string::npos);
    // Only the first line is checked here: its LF must come straight after a CR.
    EXPECT_EQ(text.find('\n', 0), text.find("\r\n", 0) + 1);
}

TEST(Graphmodell, LineBreaksInTextsDoNotBreakTheFile)
{
    TGraphModell m;
    m.Einstellungen.Titel = "zwei\r\nZeilen";
    m.Serie(1).Name = "a\nb";
    const TGraphModell zurueck = GraphAusText(GraphText(m));
    // CR and LF each become a space, so "\r\n" turns into two spaces and "\n" into one.
    EXPECT_EQ(zurueck.Einstellungen.Titel, "zwei  Zeilen");
    EXPECT_EQ(zurueck.Serien.at(0).Name, "a b");
}

TEST(Graphmodell, UnknownKeysAreSkippedAndMissingOnesKeepTheirDefaults)
{
    // Neu is not a known key and is skipped; every key not given keeps the value a default model
    // has.
    const TGraphModell m = GraphAusText("QVRGRAPH 1\n[Graph]\nTitel=T\nNeu=1\n[Serie 1]\nName=x\n");
    TGraphModell erwartet;
    erwartet.Einstellungen.Titel = "T";
    erwartet.Serie(1).Name = "x";
    EXPECT_EQ(m, erwartet);
}

// A chart shows at most 16 curves: a 17th series is refused as any other bad line, before it
// costs anything, however many follow.
TEST(Graphmodell, AFileWithMoreThanSixteenSeriesIsRefusedAtTheSeventeenth)
{
    std::string text = "QVRGRAPH 1\r\n";
    for (int n = 1; n <= MaxKurven; ++n) {
        text += "[Serie " + std::to_string(n) + "]\r\nName=Kurve " + std::to_string(n) + "\r\n";
    }
    const TGraphModell sechzehn = GraphAusText(text);
    ASSERT_EQ(sechzehn.Anzahl(), MaxKurven);
    EXPECT_EQ(sechzehn.Serien.back().Name, "Kurve 16");
    for (int n = MaxKurven + 1; n <= 100'000; ++n) {
        text += "[Serie " + std::to_string(n) + "]\r\n";
    }
    try {
        GraphAusText(text);
        ADD_FAILURE();
    } catch (const EGraphDateiFehler& fehler) {
        EXPECT_EQ(fehler.Zeile, 2 * MaxKurven + 2);
    }
}

TEST(Graphmodell, TextsThatAreNoChartFileNameTheLine)
{
    struct Fall
    {
        std::string text;
        int zeile;
    };
    const Fall faelle[] = {
        {"", 0},
        {"QVRGRAPH 2\r\n", 1},
        {"QVRGRAPH 1\r\n[Graph]\r\nLegende=ja\r\n", 3},
        {"QVRGRAPH 1\r\n[Graph]\r\nHintergrund=1 2\r\n", 3},
        {"QVRGRAPH 1\r\n[Graph]\r\nHintergrund=1 2 256\r\n", 3},
        {"QVRGRAPH 1\r\n[X-Achse]\r\nMin=1,5\r\n", 3},
        {"QVRGRAPH 1\r\n[Serie 2]\r\n", 2},
        {"QVRGRAPH 1\r\n[Serie 1]\r\nYAchse=3\r\n", 3},
        {"QVRGRAPH 1\r\n[Serie 1]\r\nDaten=3\r\n1;2\r\n3;4\r\n", 5},
        {"QVRGRAPH 1\r\n[Serie 1]\r\nDaten=1\r\n1 2\r\n", 4},
        {"QVRGRAPH 1\r\n[Serie 1]\r\nDaten=99999999999999\r\n", 3},
        {"QVRGRAPH 1\r\n[Achse\r\n", 2},
        {"QVRGRAPH 1\r\n[Graph]\r\nohne Gleichheitszeichen\r\n", 3},
    };
    for (const auto& f : faelle) {
        try {
            GraphAusText(f.text);
            ADD_FAILURE() << f.text;
        } catch (const EGraphDateiFehler& fehler) {
            EXPECT_EQ(fehler.Zeile, f.zeile) << f.text;
        }
    }
    TTempOrdner ordner;
    ordner.Schreibe("kaputt.gra", "QVRGRAPH 1\r\n[Serie 5]\r\n");
    // When reading from a file, the parse error is rethrown as EQvrFehler, with a message naming
    // the path and the line.
    EXPECT_TRUE(test::WirftMitMeldung<EQvrFehler>([&] { LiesGraph(ordner / "kaputt.gra"); },
                                                  "Die Datei " + ordner / "kaputt.gra" +
                                                      " ist keine gültige Graphen-Datei (Zeile 2)."));
    EXPECT_THROW(LiesGraph(ordner / "fehlt.gra"), EFOpenError);
}

} // namespace
