// Reading "QVR_PANO.INI": keys, defaults and clamps, the end of the list, the limit of 50
// buttons and edit fields, parameters and point files.
#include "Elemente.h"

#include "IniFile.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

using namespace qvr;
using namespace qvr::pano;

namespace {

// One "[ElementN]" section with CRLF line ends, as the settings file is written. The keys appended
// must end in "\r\n" too.
std::string Section(int i, const std::string& schluessel)
{
    return "[Element" + std::to_string(i) + "]\r\n" + schluessel;
}

// Buttons von..bis, each on marker M with its own section number as Nummer, so an entry's Nummer
// tells which section filled it.
std::string Knoepfe(int von, int bis)
{
    std::string text;
    for (int i = von; i <= bis; ++i) {
        text += Section(i, "Objekt=S\r\nVariable=M\r\nNummer=" + std::to_string(i) + "\r\n");
    }
    return text;
}

// One settings text, the check run on the list read from it, and the text of an optional point
// file. An empty text writes no file.
struct TFall
{
    const char* Name;
    std::string Ini;
    std::function<void(const TElementListe&)> Pruefe;
    std::string Punkte = ""; // "Punkte.ini" beside the settings file
};

// Lets gtest print a case by its Name instead of dumping the std::function.
void PrintTo(const TFall& f, std::ostream* os)
{
    *os << f.Name;
}

// Entries count from 1, as the sections do, so V(l, 1) is [Element1]. There is no bounds check.
const TVar& V(const TElementListe& l, int i)
{
    return l.Var[static_cast<std::size_t>(i)];
}

const TFall Faelle[] = {
    {"DefaultsOfEveryKey", Section(1, "Objekt=Balken\r\n"),
     [](const TElementListe& l) {
         // Only Objekt is given, so every other field shows its default. "Balken" gives 'B' from
         // its first character.
         ASSERT_EQ(l.Anzahl, 1);
         const TVar& v = V(l, 1);
         EXPECT_EQ(v.Objekt, 'B'); // the first character names the kind
         EXPECT_EQ(v.XPos, 0);
         EXPECT_EQ(v.YPos, 0);
         EXPECT_EQ(v.Farbe, 1);
         EXPECT_EQ(v.EventVar, '#');
         EXPECT_EQ(v.Varnum, 1);
         EXPECT_EQ(v.Event, '=');
         EXPECT_EQ(v.Wert, 1.0);
         EXPECT_EQ(v.Text, "");
         EXPECT_EQ(v.Variable, '#');
         EXPECT_EQ(v.Nummer, 1); // the default 0 reads as 1
         EXPECT_EQ(v.ParamAnzahl, 0);
         EXPECT_EQ(v.Bedienelement, 0);
     }},
    {"EveryKeyAsWritten",
     Section(1, "Objekt=v\r\nXPos=-5\r\nYPos=300\r\nFarbe=19\r\nEventVar=q\r\nVarnum=256\r\nEvent=<\r\n"
                "Wert=20.5\r\nText=Vorlauf \xB0"
                "C\r\nVariable=e\r\nNummer=5\r\nParam1=14\r\nParam2=6\r\nParam3=1\r\n"),
     [](const TElementListe& l) {
         const TVar& v = V(l, 1);
         EXPECT_EQ(v.Objekt, 'v');
         EXPECT_EQ(v.XPos, -5);
         EXPECT_EQ(v.YPos, 300);
         EXPECT_EQ(v.Farbe, 19);
         EXPECT_EQ(v.EventVar, 'q');
         EXPECT_EQ(v.Varnum, 256);
         EXPECT_EQ(v.Event, '<');
         EXPECT_EQ(v.Wert, 20.5);
         EXPECT_EQ(v.Text, "Vorlauf \xB0"
                           "C"); // code page 1252 as in the file
         EXPECT_EQ(v.Variable, 'e');
         EXPECT_EQ(v.Nummer, 5);
         EXPECT_EQ(v.ParamAnzahl, 3);
         EXPECT_EQ(v.Param[1], 14);
         EXPECT_EQ(v.Param[2], 6);
         EXPECT_EQ(v.Param[3], 1);
         // Entries past ParamAnzahl stay 0.
         EXPECT_EQ(v.Param[4], 0);
     }},
    {"ColoursAndNumbersAreClamped",
     Section(1, "Objekt=E\r\nFarbe=25\r\nVarnum=0\r\nNummer=-4\r\n") + Section(2, "Objekt=E\r\nFarbe=-3\r\n"),
     [](const TElementListe& l) {
         // Farbe 25 is cut to 19 and −3 to 0. Varnum 0 and Nummer −4 both rise to the lower bound
         // 1.
         EXPECT_EQ(V(l, 1).Farbe, 19);
         EXPECT_EQ(V(l, 1).Varnum, 1);
         EXPECT_EQ(V(l, 1).Nummer, 1);
         EXPECT_EQ(V(l, 2).Farbe, 0);
     }},
    {"AWertThatIsNoNumberKeepsItsDefault",
     Section(1, "Objekt=E\r\nWert=warm\r\n") + Section(2, "Objekt=E\r\nWert=-0.25\r\n"),
     [](const TElementListe& l) {
         // "warm" is no number, so the default 1.0 stays.
         EXPECT_EQ(V(l, 1).Wert, 1.0);
         EXPECT_EQ(V(l, 2).Wert, -0.25);
     }},
    {"EmptyLettersNameNothing", Section(1, "Objekt=\r\nEvent=\r\nVariable=\r\n") + Section(2, "Objekt=T\r\n"),
     [](const TElementListe& l) {
         ASSERT_EQ(l.Anzahl, 2); // an empty kind does not end the list
         EXPECT_EQ(V(l, 1).Objekt, '\0');
         EXPECT_EQ(V(l, 1).Event, '\0');
         EXPECT_EQ(V(l, 1).Variable, '\0');
     }},
    {"AHashEndsTheList", Section(1, "Objekt=T\r\n") + Section(2, "Objekt=#\r\n") + Section(3, "Objekt=T\r\n"),
     [](const TElementListe& l) { EXPECT_EQ(l.Anzahl, 1); }},
    {"AMissingSectionEndsTheList",
     Section(1, "Objekt=T\r\n") + Section(2, "Objekt=E\r\n") + Section(4, "Objekt=T\r\n"),
     [](const TElementListe& l) { EXPECT_EQ(l.Anzahl, 2); }},
    {"NoFileNoElements", "", [](const TElementListe& l) { EXPECT_EQ(l.Anzahl, 0); }},
    {"TheFiftyFirstButtonIsSkippedAndReadingGoesOn",
     Knoepfe(1, 51) + Section(52, "Objekt=I\r\nVariable=F\r\n") + Section(53, "Objekt=S\r\n"),
     [](const TElementListe& l) {
         // 51 buttons, one edit field and a 53rd button make 53 entries. Only the first 50 buttons
         // get Bedienelement 1..50. The 51st and the 53rd are emptied, and reading continues past
         // them.
         ASSERT_EQ(l.Anzahl, 53);
         EXPECT_EQ(l.Knoepfe, 50);
         EXPECT_EQ(l.Eingaben, 1);
         EXPECT_EQ(V(l, 1).Bedienelement, 1);
         EXPECT_EQ(V(l, 50).Bedienelement, 50);
         EXPECT_EQ(V(l, 50).Nummer, 50);
         EXPECT_EQ(V(l, 51).Objekt, '\0'); // its entry stays empty and draws nothing
         EXPECT_EQ(V(l, 51).Bedienelement, 0);
         EXPECT_EQ(V(l, 52).Objekt, 'I');
         EXPECT_EQ(V(l, 52).Bedienelement, 1); // edit fields count apart from buttons
         EXPECT_EQ(V(l, 53).Objekt, '\0');
     }},
    {"ParametersUpToTheFirstMissingOne",
     Section(1, "Objekt=P\r\nParam1=10\r\nParam2=0\r\nParam4=7\r\n") +
         Section(2, "Objekt=P\r\nParam1=1\r\nParam2=-9999999\r\nParam3=3\r\n") +
         Section(3, "Objekt=P\r\nParam1=-9999998\r\nParam2=zwei\r\nParam3=3\r\n"),
     [](const TElementListe& l) {
         // Element 1 stops at the missing Param3, so its Param4=7 is not read. In element 2,
         // −9999999 counts as missing and ends the list at 1, while −9999998 in element 3 is kept
         // as a value.
         EXPECT_EQ(V(l, 1).ParamAnzahl, 2);
         EXPECT_EQ(V(l, 1).Param[4], 0);
         EXPECT_EQ(V(l, 2).ParamAnzahl, 1);
         EXPECT_EQ(V(l, 2).Param[3], 0);
         EXPECT_EQ(V(l, 3).ParamAnzahl, 1); // a value that is no integer counts as missing
         EXPECT_EQ(V(l, 3).Param[1], -9999998);
     }},
    {"AtMostFiftyParameters",
     [] {
         // 52 parameters are written, two past the limit.
         std::string s = "Objekt=p\r\n";
         for (int k = 1; k <= 52; ++k) {
             s += "Param" + std::to_string(k) + "=" + std::to_string(k) + "\r\n";
         }
         return Section(1, s);
     }(),
     [](const TElementListe& l) {
         EXPECT_EQ(V(l, 1).ParamAnzahl, 50);
         // The first fifty are kept in order.
         EXPECT_EQ(V(l, 1).Param[50], 50);
     }},
    {"APointFileTakesThePlaceOfTheParameters",
     Section(1, "Objekt=p\r\nGDatei=punkte.INI\r\nParam1=99\r\n") +
         Section(2, "Objekt=E\r\nGDatei=Punkte.ini\r\nParam1=40\r\n"),
     [](const TElementListe& l) {
         // "punkte.INI" finds "Punkte.ini", so the name's case does not matter. Param1=99 is not
         // used. Point 3 has no y, so reading stops there and Point4 is never reached; its x stays
         // in Param[5] outside the count.
         const TVar& p = V(l, 1);
         ASSERT_EQ(p.ParamAnzahl, 4); // the third point lacks its y
         EXPECT_EQ(p.Param[1], 10);
         EXPECT_EQ(p.Param[2], 0);
         EXPECT_EQ(p.Param[3], -10);
         EXPECT_EQ(p.Param[4], 10);
         EXPECT_EQ(p.Param[5], 0);
         // Only polygons read point files.
         EXPECT_EQ(V(l, 2).ParamAnzahl, 1);
         EXPECT_EQ(V(l, 2).Param[1], 40);
     },
     "[Point1]\r\nx=10\r\ny=0\r\n[Point2]\r\nx=-10\r\ny=10\r\n[Point3]\r\nx=5\r\n[Point4]\r\nx=1\r\ny=1\r\n"},
    {"AtMostTwentyFivePoints", Section(1, "Objekt=P\r\nGDatei=Punkte.ini\r\n"),
     [](const TElementListe& l) {
         // 30 points are written and 25 are kept, which gives 50 parameters. Point 25 gives
         // Param[49] = 25 and Param[50] = −25.
         EXPECT_EQ(V(l, 1).ParamAnzahl, 50);
         EXPECT_EQ(V(l, 1).Param[49], 25);
         EXPECT_EQ(V(l, 1).Param[50], -25);
     },
     [] {
         // Point p is written as x = p and y = −p, so each kept pair shows which point it came
         // from.
         std::string s;
         for (int p = 1; p <= 30; ++p) {
             s += "[Point" + std::to_string(p) + "]\r\nx=" + std::to_string(p) +
                  "\r\ny=" + std::to_string(-p) + "\r\n";
         }
         return s;
     }()},
    {"AMissingPointFileGivesNoPoints", Section(1, "Objekt=P\r\nGDatei=fehlt.ini\r\nParam1=5\r\nParam2=5\r\n"),
     [](const TElementListe& l) { EXPECT_EQ(V(l, 1).ParamAnzahl, 0); }},
};

class ElementeLesen : public ::testing::TestWithParam<TFall>
{
};

TEST_P(ElementeLesen, Fall)
{
    // Each case gets a fresh temporary folder, so files from one case never reach another.
    const TFall& fall = GetParam();
    TTempOrdner ordner;
    if (!fall.Ini.empty()) {
        ordner.Schreibe(EinstellungsDatei, fall.Ini);
    }
    if (!fall.Punkte.empty()) {
        ordner.Schreibe("Punkte.ini", fall.Punkte);
    }
    const TIniFile ini(ordner / EinstellungsDatei);
    // The folder is passed for finding point files, with ',' as the system's decimal separator.
    fall.Pruefe(LiesElemente(ini, ordner.Pfad(), ','));
}

// The case Name becomes the test name, for example
// QvrPanoIni/ElementeLesen.Fall/DefaultsOfEveryKey, so names must stay letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(QvrPanoIni, ElementeLesen, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.Name); });

// A FIFO in the place of a file kept the visualisation waiting at start for a writer that never
// came; like a folder, it reads as a missing file.
TEST(ElementeLesen, SettingsAndPointFilesThatAreNoRegularFilesReadAsMissing)
{
    TTempOrdner ordner;
    // mkfifo must succeed, or the rest of the test means nothing.
    ASSERT_EQ(::mkfifo((ordner / EinstellungsDatei).c_str(), 0600), 0);
    EXPECT_EQ(LiesElemente(TIniFile(ordner / EinstellungsDatei), ordner.Pfad(), ',').Anzahl, 0);

    // The FIFO is removed before a regular settings file takes its name.
    std::filesystem::remove(ordner / EinstellungsDatei);
    ordner.Schreibe(EinstellungsDatei, Section(1, "Objekt=P\r\nGDatei=fifo.ini\r\nParam1=5\r\n") +
                                           Section(2, "Objekt=p\r\nGDatei=ordner.ini\r\nParam1=5\r\n"));
    ASSERT_EQ(::mkfifo((ordner / "fifo.ini").c_str(), 0600), 0);
    std::filesystem::create_directory(ordner / "ordner.ini");
    const TElementListe liste = LiesElemente(TIniFile(ordner / EinstellungsDatei), ordner.Pfad(), ',');
    ASSERT_EQ(liste.Anzahl, 2);
    // A FIFO or a folder as point file gives no points, and the polygon does not fall back to
    // Param1=5.
    EXPECT_EQ(V(liste, 1).ParamAnzahl, 0);
    EXPECT_EQ(V(liste, 2).ParamAnzahl, 0);
}

TEST(ElementeLesen, TheSystemsDecimalSeparatorIsUnderstoodBesideThePoint)
{
    TTempOrdner ordner;
    ordner.Schreibe(EinstellungsDatei,
                    Section(1, "Objekt=E\r\nWert=20,5\r\n") + Section(2, "Objekt=E\r\nWert=2.5\r\n"));
    const TIniFile ini(ordner / EinstellungsDatei);
    // With ',' both "20,5" and "2.5" parse. With '.' "20,5" is no number, so Wert keeps its
    // default 1.0.
    const TElementListe komma = LiesElemente(ini, ordner.Pfad(), ',');
    EXPECT_EQ(V(komma, 1).Wert, 20.5);
    EXPECT_EQ(V(komma, 2).Wert, 2.5);
    const TElementListe punkt = LiesElemente(ini, ordner.Pfad(), '.');
    EXPECT_EQ(V(punkt, 1).Wert, 1.0);
    EXPECT_EQ(V(punkt, 2).Wert, 2.5);
}

TEST(ElementeLesen, PictureName)
{
    TTempOrdner ordner;
    // ini is built before the settings file exists, yet the second call sees the file written
    // afterwards.
    const TIniFile ini(ordner / EinstellungsDatei);
    // Without a file or key the picture name is empty; with one, it is BILD from [grafik].
    EXPECT_EQ(LiesBildName(ini), "");
    ordner.Schreibe(EinstellungsDatei, "[grafik]\r\nBILD=Anlage.bmp\r\n");
    EXPECT_EQ(LiesBildName(ini), "Anlage.bmp");
}

} // namespace
