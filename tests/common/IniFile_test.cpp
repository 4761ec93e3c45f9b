#include "IniFile.h"

#include "Fehler.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

using qvr::TIniFile;

TEST(IniFile, MissingFileSectionOrKeyGivesTheDefault)
{
    TTempOrdner ordner;
    TIniFile ini(ordner / "QVR.INI");
    EXPECT_EQ(ini.ReadString("VERZEICHNISSE", "Projekt", "QVRProjekte"), "QVRProjekte");
    EXPECT_EQ(ini.ReadInteger("SETTINGS", "Datenspeicher", 262144), 262144);

    ordner.Schreibe("QVR.INI", "[SETTINGS]\r\nZeitraster=50\r\n");
    EXPECT_EQ(ini.ReadInteger("SETTINGS", "UDPPort", 7002), 7002);
    EXPECT_EQ(ini.ReadString("Board1", "IP", "0.0.0.0"), "0.0.0.0");
    EXPECT_FALSE(ini.SectionExists("Board1"));
    EXPECT_TRUE(ini.SectionExists("settings"));
}

TEST(IniFile, SectionsAndKeysIgnoreCaseValuesKeepIt)
{
    TTempOrdner ordner;
    ordner.Schreibe("QVR.INI", "[Verzeichnisse]\r\n  DESIGN = Mein Design \r\n[GRAPHIK]\nTexte=TRUE\n");
    TIniFile ini(ordner / "QVR.INI");
    EXPECT_EQ(ini.ReadString("VERZEICHNISSE", "Design", "Standard"), "Mein Design");
    EXPECT_EQ(ini.ReadString("graphik", "texte", "true"), "TRUE");
}

TEST(IniFile, IntegerValues)
{
    TTempOrdner ordner;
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
    EXPECT_EQ(ordner.Lies("QVR.INI"), "[VERZEICHNISSE]\r\nDesign=Blau\r\n");

    // A second object on the same file (the other program) sees it without reopening.
    TIniFile andere(ordner / "QVR.INI");
    EXPECT_EQ(andere.ReadString("verzeichnisse", "design", ""), "Blau");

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
    ini.WriteString("Board1", "aktiv", "0");
    ini.WriteString("Board1", "IAnzahl", "16");
    EXPECT_EQ(ordner.Lies("QVR.INI"),
              "; Kommentar\r\n[Board1]\r\nIP=10.0.0.1\r\naktiv=0\r\nIAnzahl=16\r\n\r\n"
              "[SETTINGS]\r\nUDPPort=7002\r\n");
}

TEST(IniFile, AFileThatCannotBeWrittenRaisesTheCreateError)
{
    TTempOrdner ordner;
    TIniFile ini(ordner / "fehlt/QVR.INI");
    EXPECT_THROW(ini.WriteString("S", "k", "v"), qvr::EFCreateError);
}
