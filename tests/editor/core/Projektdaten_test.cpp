#include "Projektdaten.h"

#include "Editor.h"
#include "Fehler.h"
#include "IniFile.h"
#include "Projektdateien.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace qvr;

namespace {

// A record as the file holds it, built from the field offsets alone: each field a length byte
// and its text, the bytes behind the text zero.
std::string RecordVonHand()
{
    std::string bytes(243, '\0');
    const auto feld = [&](std::size_t offset, const std::string& text) {
        bytes[offset] = static_cast<char>(text.size());
        bytes.replace(offset + 1, text.size(), text);
    };
    feld(0, std::string(60, 'N')); // a name at its full capacity
    feld(61, "Heizung West");
    feld(82, "M\xFCller"); // code page 1252
    feld(103, "14.12.2026");
    feld(114, "Stadtwerke");
    feld(155, "Ringstra\xDF"
              "e 4");
    feld(196, "80331");
    feld(202, "M\xFCnchen");
    return bytes;
}

class ProjektdatenTest : public ::testing::Test
{
protected:
    TTempOrdner ordner;
};

} // namespace

TEST_F(ProjektdatenTest, FileRoundTripIsByteForByte)
{
    const std::string vonHand = RecordVonHand();
    ordner.Schreibe("Anlage.qvp", vonHand);
    TProjektdaten daten{};
    LiesProjektdaten(daten, ordner / "Anlage.qvp");
    const char* erwartet[] = {"",
                              "Heizung West",
                              "M\xFCller",
                              "14.12.2026",
                              "Stadtwerke",
                              "Ringstra\xDF"
                              "e 4",
                              "80331",
                              "M\xFCnchen"};
    EXPECT_EQ(Feld(daten, FeldProjektname), std::string(60, 'N'));
    for (int i = 1; i < 8; ++i) {
        EXPECT_EQ(Feld(daten, i), erwartet[i]) << ProjektdatenFelder[static_cast<std::size_t>(i)].Bezeichnung;
    }
    EXPECT_EQ(daten.Ort.Text(), "M\xFCnchen");

    SchreibeProjektdaten(daten, ordner / "Kopie.qvp");
    EXPECT_EQ(ordner.Lies("Kopie.qvp"), vonHand);

    // Set field by field, the record comes out the same: the bytes behind each text are zeros.
    TProjektdaten neu;
    std::memset(&neu, 0x55, sizeof(neu));
    for (int i = 0; i < 8; ++i) {
        SetzeFeld(neu, i, Feld(daten, i));
    }
    SchreibeProjektdaten(neu, ordner / "Neu.qvp");
    EXPECT_EQ(ordner.Lies("Neu.qvp"), vonHand);
}

TEST_F(ProjektdatenTest, FieldsTakeTheirCapacityAndNoMore)
{
    TProjektdaten daten{};
    SetzeFeld(daten, FeldProjektname, std::string(61, 'x'));
    EXPECT_EQ(Feld(daten, FeldProjektname), std::string(60, 'x'));
    SetzeFeld(daten, 6, "123456"); // Plz
    EXPECT_EQ(daten.Plz.Text(), "12345");
    // A shorter text leaves no trace of the longer one before it.
    SetzeFeld(daten, 6, "12");
    EXPECT_EQ(std::string(daten.Plz.Zeichen, 5), std::string("12\0\0\0", 5));
    // A damaged length byte reads no further than the field.
    daten.Plz.Laenge = 200;
    EXPECT_EQ(Feld(daten, 6).size(), 5u);
}

TEST_F(ProjektdatenTest, NewProjectHasOnlyTheDate)
{
    TProjektdaten daten{};
    SetzeFeld(daten, 4, "alter Kunde");
    LeereProjektdaten(daten);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Feld(daten, i), i == FeldDatum ? "01.04.2009" : "") << i;
    }
}

TEST_F(ProjektdatenTest, ShortOrMissingFileChangesNothing)
{
    ordner.Schreibe("kurz.qvp", RecordVonHand().substr(0, 242));
    TProjektdaten daten{};
    SetzeFeld(daten, FeldProjektname, "bleibt");
    EXPECT_THROW(LiesProjektdaten(daten, ordner / "kurz.qvp"), EReadError);
    EXPECT_THROW(LiesProjektdaten(daten, ordner / "fehlt.qvp"), EFOpenError);
    EXPECT_EQ(Feld(daten, FeldProjektname), "bleibt");

    // Loading a project skips such a file without a word.
    TEditor ed(ordner.Pfad());
    ed.Projektdaten = daten;
    ordner.Schreibe("Anlage.qvp", RecordVonHand().substr(0, 100));
    EXPECT_NO_THROW(LiesSeitendateien(ed, ordner / "Anlage.qvr"));
    EXPECT_EQ(Feld(ed.Projektdaten, FeldProjektname), "bleibt");
    // A complete one is read; what follows the record is not looked at.
    ordner.Schreibe("Anlage.qvp", RecordVonHand() + "Rest");
    LiesSeitendateien(ed, ordner / "Anlage.qvr");
    EXPECT_EQ(Feld(ed.Projektdaten, 1), "Heizung West");
}

TEST_F(ProjektdatenTest, SavingNamesTheProject)
{
    TEditor ed(ordner.Pfad());
    SetzeFeld(ed.Projektdaten, 1, "Heizung West");
    const std::string pfad = ordner / "Projekte/Anlage.qvp";
    ordner.Schreibe("Projekte/x", "");
    SpeichereProjektdaten(ed, pfad);
    EXPECT_EQ(ordner.Lies("Projekte/Anlage.qvp").size(), 243u);
    EXPECT_EQ(ed.DateiName, "Anlage.qvp");
    EXPECT_EQ(ed.ProjektDir, ordner / "Projekte/");
    EXPECT_EQ(TIniFile(ordner / "QVR.INI").ReadString("VERZEICHNISSE", "Projekt", ""), ordner / "Projekte/");

    // A file that cannot be created is reported; the names already point at it.
    EXPECT_THROW(SpeichereProjektdaten(ed, ordner / "fehlt/B.qvp"), EFCreateError);
    EXPECT_EQ(ed.DateiName, "B.qvp");
    EXPECT_EQ(ed.ProjektDir, ordner / "fehlt/");
}
