/*
 * Tests the settings-file reader and writer on real files. It checks defaults for anything
 * missing, sections and keys compared without regard to case, integer parsing, writes that reach
 * the file at once while keeping other content, and the refusal of line breaks. Several tests put
 * two TIniFile objects on the same path, or change the file from outside, to show that a read sees
 * the file as it is on disk and that a write keeps changes it did not make.
 */
#include "IniFile.h"

#include "Fehler.h"
#include "Fehlermeldung.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using qvr::TIniFile;

TEST(IniFile, MissingFileSectionOrKeyGivesTheDefault)
{
    TTempOrdner ordner;
    // The object is made before the file exists; reads then give the defaults without an error.
    TIniFile ini(ordner / "QVR.INI");
    EXPECT_EQ(ini.ReadString("VERZEICHNISSE", "Projekt", "QVRProjekte"), "QVRProjekte");
    EXPECT_EQ(ini.ReadInteger("SETTINGS", "Datenspeicher", 262144), 262144);

    // The file appears after the object was made and is read at the next call.
    ordner.Schreibe("QVR.INI", "[SETTINGS]\r\nZeitraster=50\r\n");
    EXPECT_EQ(ini.ReadInteger("SETTINGS", "UDPPort", 7002), 7002);
    EXPECT_EQ(ini.ReadString("Board1", "IP", "0.0.0.0"), "0.0.0.0");
    EXPECT_FALSE(ini.SectionExists("Board1"));
    // Section names are compared without regard to case.
    EXPECT_TRUE(ini.SectionExists("settings"));
}

TEST(IniFile, SectionsAndKeysIgnoreCaseValuesKeepIt)
{
    TTempOrdner ordner;
    // Spaces around keys and values are trimmed, while the space inside a value is kept.
    ordner.Schreibe("QVR.INI", "[Verzeichnisse]\r\n  DESIGN = Mein Design \r\n[GRAPHIK]\nTexte=TRUE\n");
    TIniFile ini(ordner / "QVR.INI");
    EXPECT_EQ(ini.ReadString("VERZEICHNISSE", "Design", "Standard"), "Mein Design");
    EXPECT_EQ(ini.ReadString("graphik", "texte", "true"), "TRUE");
}

TEST(IniFile, IntegerValues)
{
    TTempOrdner ordner;
    // a is decimal, b is hexadecimal with 0x, and c is hexadecimal with $ (0x1F = 31); d is not a
    // number and e is empty, so both give the default.
    ordner.Schreibe("QVR.INI", "[S]\r\na=-12\r\nb=0x10\r\nc=$1F\r\nd=zwölf\r\ne=\r\n");
    TIniFile ini(ordner / "QVR.INI");
    EXPECT_EQ(ini.ReadInteger("S", "a", 0), -12);
    EXPECT_EQ(ini.ReadInteger("S", "b", 0), 16);
    EXPECT_EQ(ini.ReadInteger("S", "c", 0), 31);
    EXPECT_EQ(ini.ReadInteger("S", "d", 7), 7);
    EXPECT_EQ(ini.ReadInteger("S", "e", 8), 8);
}

TEST(IniFile, EveryWriteReachesTheFileAtOnce)
{
    TTempOrdner ordner;
    TIniFile ini(ordner / "QVR.INI");
    ini.WriteString("VERZEICHNISSE", "Design", "Blau");
    // A new file starts with the section line, and every line ends with CRLF.
    EXPECT_EQ(ordner.Lies("QVR.INI"), "[VERZEICHNISSE]\r\nDesign=Blau\r\n");

    // A second object on the same file (the other program) sees it without reopening.
    TIniFile andere(ordner / "QVR.INI");
    EXPECT_EQ(andere.ReadString("verzeichnisse", "design", ""), "Blau");

    // The key is found without regard to case and takes the spelling of this write; new keys go to
    // the end of their section, and a new section goes to the end of the file after an empty line.
    ini.WriteString("verzeichnisse", "DESIGN", "Rot");
    ini.WriteInteger("SETTINGS", "Zeitraster", 20);
    ini.WriteString("VERZEICHNISSE", "Projekt", "P");
    EXPECT_EQ(ordner.Lies("QVR.INI"),
              "[VERZEICHNISSE]\r\nDESIGN=Rot\r\nProjekt=P\r\n\r\n[SETTINGS]\r\nZeitraster=20\r\n");
    EXPECT_EQ(andere.ReadInteger("SETTINGS", "Zeitraster", 0), 20);
}

TEST(IniFile, WritingKeepsOtherProgramsKeysAndComments)
{
    TTempOrdner ordner;
    ordner.Schreibe(
        "QVR.INI", "; Kommentar\r\n[Board1]\r\nIP=10.0.0.1\r\naktiv=1\r\n\r\n[SETTINGS]\r\nUDPPort=7002\r\n");
    TIniFile ini(ordner / "QVR.INI");
    // An existing key changes in place, and a new key goes after the section's last entry, before
    // the empty line; the comment and the other section stay as they were.
    ini.WriteString("Board1", "aktiv", "0");
    ini.WriteString("Board1", "IAnzahl", "16");
    EXPECT_EQ(ordner.Lies("QVR.INI"),
              "; Kommentar\r\n[Board1]\r\nIP=10.0.0.1\r\naktiv=0\r\nIAnzahl=16\r\n\r\n"
              "[SETTINGS]\r\nUDPPort=7002\r\n");
}

TEST(IniFile, AFileThatCannotBeWrittenRaisesTheCreateError)
{
    TTempOrdner ordner;
    // The missing folder shows only when writing.
    TIniFile ini(ordner / "fehlt/QVR.INI");
    EXPECT_THROW(ini.WriteString("S", "k", "v"), qvr::EFCreateError);
}

TEST(IniFile, AFolderInThePlaceOfTheFileIsLikeAMissingFile)
{
    TTempOrdner ordner;
    std::filesystem::create_directory(ordner / "QVR.INI");
    // A folder at the path reads like no file at all, but writing there fails with the create
    // error.
    TIniFile ini(ordner / "QVR.INI");
    EXPECT_EQ(ini.ReadString("VERZEICHNISSE", "Projekt", "QVRProjekte"), "QVRProjekte");
    EXPECT_EQ(ini.ReadInteger("SETTINGS", "Zeitraster", 20), 20);
    EXPECT_FALSE(ini.SectionExists("SETTINGS"));
    EXPECT_THROW(ini.WriteString("VERZEICHNISSE", "Design", "Blau"), qvr::EFCreateError);
}

TEST(IniFile, TheFirstOfEqualKeysCountsAndKeysBeforeAnySectionAreNone)
{
    TTempOrdner ordner;
    // [S] and [s] are one section, so k gives its first entry, eins, ahead of K=zwei and the later
    // k=vier, while neu from the second part is still found; the commented line counts for
    // nothing.
    ordner.Schreibe("QVR.INI", "Zeitraster=1\r\n[S]\r\nk=eins\r\nK=zwei\r\n; k=drei\r\n[T]\r\nk=t\r\n"
                               "[s]\r\nk=vier\r\nneu=fünf\r\n");
    TIniFile ini(ordner / "QVR.INI");
    EXPECT_EQ(ini.ReadString("s", "K", ""), "eins");
    EXPECT_EQ(ini.ReadString("S", "neu", ""), "fünf");
    EXPECT_EQ(ini.ReadString("T", "k", ""), "t");
    // A key before the first section is not reached through an empty section name.
    EXPECT_EQ(ini.ReadInteger("", "Zeitraster", 20), 20);
}

namespace {

// Sets the file's modification time back, as for a file written long before it is read.
void MacheAlt(const std::string& datei)
{
    namespace fs = std::filesystem;
    // One hour back puts the time stamp clearly apart from that of any following write.
    fs::last_write_time(datei, fs::last_write_time(datei) - std::chrono::hours(1));
}

} // namespace

TEST(IniFile, EveryReadSeesAChangeMadeOutside)
{
    TTempOrdner ordner;
    const std::string datei = ordner / "QVR.INI";
    TIniFile ini(datei);
    EXPECT_EQ(ini.ReadInteger("SETTINGS", "Zeitraster", 20), 20) << "no file yet";

    // Within one moment, with the same size: coarse time stamps cannot tell the two apart.
    ordner.Schreibe("QVR.INI", "[SETTINGS]\r\nZeitraster=10\r\n");
    // The two texts differ in one digit only, so size and time stamp may be equal; the read still
    // gives 30.
    EXPECT_EQ(ini.ReadInteger("SETTINGS", "Zeitraster", 20), 10);
    ordner.Schreibe("QVR.INI", "[SETTINGS]\r\nZeitraster=30\r\n");
    EXPECT_EQ(ini.ReadInteger("SETTINGS", "Zeitraster", 20), 30);

    // An old file, read and kept, then replaced by another of the same size and age.
    MacheAlt(datei);
    EXPECT_EQ(ini.ReadInteger("SETTINGS", "Zeitraster", 20), 30);
    ordner.Schreibe("QVR.neu", "[SETTINGS]\r\nZeitraster=40\r\n");
    std::filesystem::last_write_time(ordner / "QVR.neu", std::filesystem::last_write_time(datei));
    // rename puts a different file under the same name rather than changing the content of the old
    // one.
    std::filesystem::rename(ordner / "QVR.neu", datei);
    EXPECT_EQ(ini.ReadInteger("SETTINGS", "Zeitraster", 20), 40);

    // Grown, with a section of its own.
    MacheAlt(datei);
    // The file is made old both before and after it grows, so only its new content and size tell
    // it apart.
    EXPECT_FALSE(ini.SectionExists("Board1"));
    ordner.Schreibe("QVR.INI", "[SETTINGS]\r\nZeitraster=40\r\n[Board1]\r\nIP=10.0.0.7\r\n");
    MacheAlt(datei);
    EXPECT_TRUE(ini.SectionExists("board1"));
    EXPECT_EQ(ini.ReadString("BOARD1", "ip", ""), "10.0.0.7");

    // Removed, also right after this object wrote it.
    std::filesystem::remove(datei);
    EXPECT_EQ(ini.ReadInteger("SETTINGS", "Zeitraster", 20), 20);
    EXPECT_FALSE(ini.SectionExists("Board1"));
    // Writing after a removal creates the file again, and removing it right after this object's
    // own write again gives the default.
    ini.WriteInteger("SETTINGS", "Zeitraster", 50);
    EXPECT_EQ(ini.ReadInteger("SETTINGS", "Zeitraster", 20), 50);
    std::filesystem::remove(datei);
    EXPECT_EQ(ini.ReadInteger("SETTINGS", "Zeitraster", 20), 20);
}

TEST(IniFile, AWriteAfterAnOutsideChangeKeepsThatChange)
{
    TTempOrdner ordner;
    const std::string datei = ordner / "QVR.INI";
    ordner.Schreibe("QVR.INI", "[VERZEICHNISSE]\r\nDesign=Blau\r\n");
    MacheAlt(datei);
    // Read once, so the object has seen the file before the other object writes to it.
    TIniFile ini(datei);
    ASSERT_EQ(ini.ReadString("VERZEICHNISSE", "Design", ""), "Blau");

    TIniFile runtime(datei); // the other program
    // The other object adds SETTINGS; the later write through ini keeps that section instead of
    // writing back what ini saw before.
    runtime.WriteString("SETTINGS", "UDPPort", "7003");
    ini.WriteString("VERZEICHNISSE", "Design", "Rot");
    EXPECT_EQ(ordner.Lies("QVR.INI"), "[VERZEICHNISSE]\r\nDesign=Rot\r\n\r\n[SETTINGS]\r\nUDPPort=7003\r\n");
    EXPECT_EQ(runtime.ReadString("VERZEICHNISSE", "Design", ""), "Rot");
}

TEST(IniFile, ATextWithALineBreakIsNeverWritten)
{
    TTempOrdner ordner;
    const std::string alt = "[VERZEICHNISSE]\r\nMessdaten=/daten/mess/\r\nSteuerprogramm=Control.mtb\r\n";
    ordner.Schreibe("QVR.INI", alt);
    TIniFile ini(ordner / "QVR.INI");
    struct TFall
    {
        const char* section;
        const char* key;
        const char* wert;
    };
    // Each case would put an extra line into the file through a value, a key or a section name, by
    // LF, CR or CRLF.
    const TFall faelle[] = {
        {"VERZEICHNISSE", "Messdaten", "x\nSteuerprogramm=/anderswo/fremd.mtb\nq="},
        {"VERZEICHNISSE", "Messdaten", "x\rSteuerprogramm=/anderswo/fremd.mtb"},
        {"VERZEICHNISSE", "Messdaten", "ende\r\n"},
        {"VERZEICHNISSE", "Steuer\nprogramm", "a.mtb"},
        {"VERZEICHNISSE]\r\n[SETTINGS", "Zeitraster", "1"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wert);
        EXPECT_THROW(ini.WriteString(fall.section, fall.key, fall.wert), qvr::EIniZeilenumbruch);
        // Refused before anything is written, also among other values.
        EXPECT_THROW(ini.WriteStrings({{"SETTINGS", "UDPPort", "7003"}, {fall.section, fall.key, fall.wert}}),
                     qvr::EIniZeilenumbruch);
        // After both refusals the file is unchanged byte for byte, so WriteStrings checks every
        // value before it writes any, the harmless UDPPort one included.
        EXPECT_EQ(ordner.Lies("QVR.INI"), alt);
    }
    ASSERT_TRUE(qvr::test::WirftMitMeldung<qvr::EIniZeilenumbruch>(
        [&] { ini.WriteString("VERZEICHNISSE", "Messdaten", "a\nb"); },
        "Der Eintrag Messdaten im Abschnitt [VERZEICHNISSE] wird nicht gespeichert: sein Text enthält "
        "einen Zeilenumbruch."));
    // The value that the refused text would have overwritten still reads as before.
    EXPECT_EQ(ini.ReadString("VERZEICHNISSE", "Steuerprogramm", ""), "Control.mtb");
}

TEST(IniFile, ValuesWrittenTogetherReachTheFileInOneWriting)
{
    TTempOrdner ordner;
    ordner.Schreibe("QVR.INI", "[Board2]\r\nIP=10.0.0.2\r\n");
    TIniFile ini(ordner / "QVR.INI");
    TIniFile andere(ordner / "QVR.INI");
    ASSERT_EQ(andere.ReadString("Board2", "IP", ""), "10.0.0.2");
    // board1 and Board1 become one section, appended once with both keys, while the existing
    // Board2 key changes in place.
    ini.WriteStrings({{"Board1", "aktiv", "1"}, {"Board2", "IP", "10.0.0.9"}, {"board1", "IP", "10.0.0.1"}});
    EXPECT_EQ(ordner.Lies("QVR.INI"),
              "[Board2]\r\nIP=10.0.0.9\r\n\r\n[Board1]\r\naktiv=1\r\nIP=10.0.0.1\r\n");
    // The other object reads the new values, in any case.
    EXPECT_EQ(andere.ReadString("BOARD1", "ip", ""), "10.0.0.1");
    EXPECT_EQ(ini.ReadString("Board2", "IP", ""), "10.0.0.9");
}
