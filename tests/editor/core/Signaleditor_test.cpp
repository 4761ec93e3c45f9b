/*
 * Checks the signal editor. It shows a three-column grid of number, name and description for one
 * signal group. Selecting a group with RadioGroup1Click writes the previous group's edits back to
 * its text table, as FormClose does, while Zeigen refills the grid from the tables and drops
 * unsaved edits, and WaehleZumDruck only selects a group for printing. SchreibeSignalTexteInModule
 * copies each module's signal text into its cell. The fixture fills the text tables of A, E, F, H,
 * I, M, Q and V and the names of the digital inputs, so each cell's source can be told apart.
 */
#include "Signaleditor.h"

#include "Datei.h"
#include "Editor.h"
#include "TempOrdner.h"
#include "Zahlen.h"

#include <gtest/gtest.h>

#include <string>

using namespace qvr;

namespace {

class SignaleditorTest : public ::testing::Test
{
protected:
    SignaleditorTest()
    {
        ed.LeereProjekt();
        for (char art : std::string("AEFHIMQV")) {
            for (int n = 1; n <= ed.TextTabelle(art)->Anzahl(); ++n) {
                // Each text names its kind and number, e.g. "E Text 7", so a row showing the wrong
                // table or row is visible in the expected strings.
                ed.TextTabelle(art)->Setze(n, std::string(1, art) + " Text " + IntToStr(n));
            }
        }
        for (int n = 1; n <= AnzahlSignale; ++n) {
            ed.INamen.Setze(n, "I-Name " + IntToStr(n));
        }
    }

    static int Index(char art)
    {
        for (std::size_t i = 0; i < SignalGruppen.size(); ++i) {
            if (SignalGruppen[i].Art == art) {
                return static_cast<int>(i);
            }
        }
        // -1 when no group has this kind.
        return -1;
    }
    const std::string& Beschreibung(int zeile) const
    {
        return kern.sgEdit().Zelle(SpalteBeschreibung, zeile);
    }

    TTempOrdner ordner;
    TEditor ed{ordner.Pfad()};
    TSignaleditor& kern = ed.Signaleditor;
};

} // namespace

TEST_F(SignaleditorTest, StartsWithTheHeadingsAndNoGroup)
{
    EXPECT_EQ(kern.Gruppe(), KeineGruppe);
    const TGitter& g = kern.sgEdit();
    EXPECT_EQ(g.Zeilen(), 32);
    ASSERT_EQ(g.Spalten(), 3);
    EXPECT_EQ(g.Zelle(0, 0), "Nr.");
    EXPECT_EQ(g.Zelle(1, 0), "Signal");
    EXPECT_EQ(g.Zelle(2, 0), "Beschreibung");
    EXPECT_EQ(g.Zelle(2, 1), "");
    EXPECT_EQ(g.SpaltenBreite(0), 32);
    EXPECT_EQ(g.SpaltenBreite(1), 147);
    EXPECT_EQ(g.SpaltenBreite(2), 182);
    EXPECT_EQ(g.FesteZeilen(), 1);
    EXPECT_EQ(g.FesteSpalten(), 2);
    // Without a group nothing is written back and showing changes nothing.
    kern.Zeigen();
    kern.Update();
    EXPECT_EQ(g.Zeilen(), 32);
    EXPECT_EQ(ed.ATexte[1], "A Text 1");
}

TEST_F(SignaleditorTest, EveryGroupFillsItsRows)
{
    EXPECT_EQ(SignalGruppen[4].Text, "digtaler Eingang");
    for (std::size_t i = 0; i < SignalGruppen.size(); ++i) {
        const char art = SignalGruppen[i].Art;
        kern.RadioGroup1Click(static_cast<int>(i));
        const TGitter& g = kern.sgEdit();
        const int anzahl = art == 'V' ? AnzahlVariablen : AnzahlSignale;
        // One heading row above one row per signal or variable; the signal-name column is filled
        // only for the digital inputs.
        ASSERT_EQ(g.Zeilen(), anzahl + 1) << art;
        EXPECT_EQ(g.Zelle(0, 0), "Nr.");
        EXPECT_EQ(g.Zelle(0, anzahl), IntToStr(anzahl));
        EXPECT_EQ(g.Zelle(2, 7), std::string(1, art) + " Text 7");
        EXPECT_EQ(g.Zelle(1, 7), art == 'I' ? "I-Name 7" : "") << art;
    }
    // Each click selects its group, so after the loop the last one is selected, index 7.
    EXPECT_EQ(kern.Gruppe(), 7);
}

TEST_F(SignaleditorTest, DescriptionsAreShownAndWrittenBackWithTwentyCharacters)
{
    // 21 characters: the grid shows the first 20, and closing writes those 20 back.
    ed.ETexte.Setze(3, std::string(21, 'e'));
    kern.RadioGroup1Click(Index('E'));
    EXPECT_EQ(Beschreibung(3), std::string(20, 'e'));
    kern.SetzeBeschreibung(4, std::string(25, 't'));
    EXPECT_EQ(Beschreibung(4), std::string(20, 't'));
    // Row 0 is the heading; input there is ignored and the heading stays.
    kern.SetzeBeschreibung(0, "Kopf"); // the heading row takes no input
    EXPECT_EQ(kern.sgEdit().Zelle(2, 0), "Beschreibung");
    kern.FormClose();
    EXPECT_EQ(ed.ETexte[3], std::string(20, 'e'));
    EXPECT_EQ(ed.ETexte[4], std::string(20, 't'));
}

TEST_F(SignaleditorTest, EditsOfEveryGroupReachTheirTables)
{
    kern.RadioGroup1Click(Index('E'));
    kern.SetzeBeschreibung(1, "Aussen");
    kern.RadioGroup1Click(Index('A'));
    // Changing the group is enough to write back the edit of the group left.
    EXPECT_EQ(ed.ETexte[1], "Aussen"); // written back on the change of group
    kern.SetzeBeschreibung(256, "Pumpe");
    kern.FormClose();
    EXPECT_EQ(ed.ETexte[1], "Aussen");
    EXPECT_EQ(ed.ATexte[256], "Pumpe");
    EXPECT_EQ(ed.ATexte[255], "A Text 255");
}

TEST_F(SignaleditorTest, ShowingRefillsFromTheTablesWithoutWritingBack)
{
    kern.RadioGroup1Click(Index('A'));
    kern.SetzeBeschreibung(1, "nie gespeichert");
    // Another project was loaded meanwhile.
    ed.ATexte.Setze(1, "neues Projekt");
    // Zeigen reloads from the tables, so the unsaved edit of row 1 is lost and not written back on
    // closing.
    kern.Zeigen();
    EXPECT_EQ(Beschreibung(1), "neues Projekt");
    kern.FormClose();
    EXPECT_EQ(ed.ATexte[1], "neues Projekt");
}

TEST_F(SignaleditorTest, PrintingSelectsAGroupWithoutWritingOrCutting)
{
    ed.ATexte.Setze(2, std::string(21, 'a'));
    kern.RadioGroup1Click(Index('E'));
    kern.SetzeBeschreibung(1, "nicht zurueck");
    // Printing shows the full 21 characters and does not write back the pending E edit.
    kern.WaehleZumDruck(Index('A'));
    EXPECT_EQ(kern.Gruppe(), Index('A'));
    EXPECT_EQ(Beschreibung(2), std::string(21, 'a'));
    EXPECT_EQ(ed.ETexte[1], "E Text 1");
    EXPECT_EQ(ed.ATexte[2], std::string(21, 'a'));
    kern.WaehleZumDruck(8); // no such group
    EXPECT_EQ(kern.Gruppe(), Index('A'));
}

TEST_F(SignaleditorTest, ModulesGetTheTextsOfTheirKindAndNumber)
{
    struct Fall
    {
        char typ;
        std::int32_t nummer;
        const char* erwartet;
    };
    ed.STexte.Setze(4, "Kanal vier");
    // Modules with a number outside their kind's range keep their old description, as does R; S
    // takes its text from the time channel table.
    const Fall faelle[] = {
        {'E', 1, "E Text 1"},   {'A', 256, "A Text 256"}, {'V', 9216, "V Text 9216"}, {'S', 4, "Kanal vier"},
        {'M', 0, "alt"},        {'F', 257, "alt"},        {'H', -3, "alt"},           {'R', 1, "alt"},
        {'I', 12, "I Text 12"}, {'Q', 5, "Q Text 5"},
    };
    int zeile = 0;
    for (const auto& f : faelle) {
        // Each case gets its own row of the same column, so one cell per case.
        TCell& zelle = ed.QVR.Zellen(200, 14, zeile++);
        zelle.Typ = f.typ;
        SchreibeLE(zelle.Param, f.nummer);
        zelle.Beschreibung.Setze("alt");
    }
    SchreibeSignalTexteInModule(ed);
    zeile = 0;
    for (const auto& f : faelle) {
        EXPECT_EQ(ed.QVR.Zellen(200, 14, zeile++).Beschreibung.Text(), f.erwartet) << f.typ << f.nummer;
    }
}
