// Every file the editor writes, written again on a disk that fills up half-way: the last good
// file stays byte for byte, and nothing is left beside it. Each file is written by the editor's
// own operation, once to have a good file and once more, with other contents, to fail.
#include "Editor.h"
#include "Fehler.h"
#include "Graphmodell.h"
#include "Messung.h"
#include "Projektdateien.h"
#include "Projektdaten.h"
#include "Schreibgrenze.h"
#include "Tabellengenerator.h"
#include "TempOrdner.h"
#include "TestAbbild.h"
#include "TestProjekt.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using namespace qvr;

namespace {

// The names and contents of the files in a folder.
std::map<std::string, std::string> Inhalt(const TTempOrdner& ordner)
{
    std::map<std::string, std::string> inhalt;
    for (const auto& name : ordner.Namen()) {
        inhalt[name] = ordner.Lies(name);
    }
    return inhalt;
}

// What the cases' operations work on.
class SchreibfehlerTest : public ::testing::Test
{
public:
    SchreibfehlerTest()
    {
        // Small, so that the folder written into it on the way to another file fits the room.
        programm.Schreibe("QVR.INI", "[VERZEICHNISSE]\r\nDesign=Standard\r\n");
        ed.LeereProjekt();
        ed.ProjektDir = ordner.Pfad();
    }

    // A project of `kreise` loops with a module each; an empty one for 0.
    void Projekt(int kreise, const std::string& text)
    {
        ed.LeereProjekt();
        for (int kreis = 1; kreis <= kreise; ++kreis) {
            test::SetzeKopf(ed.QVR, kreis, 0, 0, 'E', kreis).Beschreibung.Setze(text);
        }
    }

    std::string Projektdatei() const { return ordner / "Anlage.qvr"; }

    TTempOrdner programm; // "QVR.INI"
    TTempOrdner ordner;   // the files the user chose
    TEditor ed{programm.Pfad()};
    TGraphModell graph;
    const test::TTestAbbild abbild{"schreibfehler"}; // no runtime holds it
};

struct TFall
{
    const char* name;
    // The operation; `mal` is 1 for the good file, 2 for the other contents that fail.
    std::function<void(SchreibfehlerTest&, int mal)> schreibe;
    // The disk's room for a file: less than the file that fails, enough for those written
    // before it, and past the first byte in which the failing file differs from the old one.
    rlim_t platz;
    // Files that stay as they were (in the user's folder, or "QVR.INI" in the program's).
    std::vector<std::string> unveraendert;
};

void PrintTo(const TFall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

} // namespace

class SchreibfehlerFaelle : public SchreibfehlerTest, public ::testing::WithParamInterface<TFall>
{
};

TEST_P(SchreibfehlerFaelle, TheLastGoodFileStaysWholeAndNothingIsLeftBeside)
{
    const TFall& fall = GetParam();
    fall.schreibe(*this, 1);
    const auto vorher = Inhalt(ordner);
    const auto einstellungen = programm.Lies("QVR.INI");
    for (const auto& name : fall.unveraendert) {
        ASSERT_TRUE(name == "QVR.INI" || vorher.contains(name)) << name << " was not written";
    }

    {
        const TSchreibgrenze vollePlatte(fall.platz);
        EXPECT_THROW(fall.schreibe(*this, 2), EWriteError);
    }

    const auto nachher = Inhalt(ordner);
    for (const auto& name : fall.unveraendert) {
        if (name == "QVR.INI") {
            EXPECT_EQ(programm.Lies("QVR.INI"), einstellungen) << "the settings file changed";
        } else {
            EXPECT_EQ(nachher.at(name), vorher.at(name)) << name << " changed";
        }
    }
    std::vector<std::string> namenVorher;
    for (const auto& [name, _] : vorher) {
        namenVorher.push_back(name);
    }
    EXPECT_EQ(ordner.Namen(), namenVorher) << "a file was left beside the others";
    EXPECT_EQ(programm.Namen(), std::vector<std::string>{"QVR.INI"});
}

// The project files of "Speichern" in their order: project, time program, signal texts, cell
// labels. A failing file ends the save, so the files after it stay as they were too.
const TFall ProjektFaelle[] = {
    {"project file",
     [](SchreibfehlerTest& t, int mal) {
         t.Projekt(mal, "Vorlauf");
         SchreibeProjekt(t.ed, t.Projektdatei());
     },
     1000,
     {"Anlage.qvr", "Anlage.uhr", "Anlage.desc", "Anlage.txl"}},
    {"time program",
     [](SchreibfehlerTest& t, int mal) {
         t.Projekt(0, "");
         t.ed.Schaltprogramm.Punkt(1, 1).Stunde = mal;
         SchreibeProjekt(t.ed, t.Projektdatei());
     },
     1000,
     {"Anlage.uhr", "Anlage.desc", "Anlage.txl"}},
    {"signal texts",
     [](SchreibfehlerTest& t, int mal) {
         t.Projekt(0, "");
         t.ed.TextTabelle('E')->Setze(1, mal == 1 ? "Vorlauf" : "Rücklauf");
         SchreibeProjekt(t.ed, t.Projektdatei());
     },
     6000,
     {"Anlage.desc", "Anlage.txl"}},
    {"cell labels",
     [](SchreibfehlerTest& t, int mal) {
         t.Projekt(0, "");
         t.ed.Texte.assign(mal == 1 ? 10 : 4000, "1;2;3;Beschriftung einer Zelle");
         SchreibeProjekt(t.ed, t.Projektdatei());
     },
     100'000,
     {"Anlage.txl"}},
};

namespace {

// The module table of a project of `mal` loops, written with its side file "Control.des": one
// operation for the table failing and for its side file failing.
void ModulTabelleMitSeitendatei(SchreibfehlerTest& t, int mal)
{
    t.Projekt(mal, "Vorlauf");
    ASSERT_EQ(ErzeugeModulTabelle(t.ed), TTabellenStatus::Ok);
    SpeichereModulTabelle(t.ed, t.ordner / "Control.mtb");
}

} // namespace

const TFall AndereFaelle[] = {
    {"loop library",
     [](SchreibfehlerTest& t, int mal) {
         t.Projekt(1, mal == 1 ? "alt" : "neu");
         SchreibeLibrary(t.ed, 1, t.ordner / "HK.rkl");
     },
     1000,
     {"HK.rkl"}},
    {"module table", ModulTabelleMitSeitendatei, 1000, {"Control.mtb", "Control.des"}},
    {"side file of the module table",
     ModulTabelleMitSeitendatei,
     100'000, // the table fits, its side file of 262,144 bytes does not
     {"Control.mtb", "Control.des"}},
    {"project data",
     [](SchreibfehlerTest& t, int mal) {
         SetzeFeld(t.ed.Projektdaten, 1, mal == 1 ? "Heizung West" : "Heizung Ost");
         SpeichereProjektdaten(t.ed, t.ordner / "Anlage.qvp");
     },
     100,
     {"Anlage.qvp"}},
    {"chart",
     [](SchreibfehlerTest& t, int mal) {
         t.graph.Serie(1).Name = "Vorlauf";
         t.graph.Serie(1).Daten.assign(static_cast<std::size_t>(mal * 50), {46370.5, 21.5});
         SpeichereGraph(t.graph, t.ordner / "ubso.gra");
     },
     500,
     {"ubso.gra"}},
    {"display settings",
     [](SchreibfehlerTest& t, int mal) {
         t.ed.TipBeschreibung = mal == 2;
         t.ed.WriteSettings();
     },
     80, // past the first changed byte of the file: written in place, it would be spoilt
     {"QVR.INI"}},
    {"folder of the measurement files",
     [](SchreibfehlerTest& t, int mal) {
         MessungStarten(t.ed, t.ordner / (mal == 1 ? "mess" : "anders_" + std::string(300, 'x')), "60",
                        t.abbild.Name);
     },
     200,
     {"QVR.INI"}},
};

std::string FallName(const ::testing::TestParamInfo<TFall>& info)
{
    std::string name;
    for (const char c : std::string(info.param.name)) {
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Speichern, SchreibfehlerFaelle, ::testing::ValuesIn(ProjektFaelle), FallName);
INSTANTIATE_TEST_SUITE_P(Andere, SchreibfehlerFaelle, ::testing::ValuesIn(AndereFaelle), FallName);
