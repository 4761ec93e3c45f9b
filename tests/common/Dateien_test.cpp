/*
 * Tests the path helpers against real files in a fresh temporary folder: case-blind lookup, one
 * component at a time, listing subfolders, telling a regular file from anything else, changing
 * extensions, cutting names by characters, and finding side files. The later tests check the
 * readers and writers: the exact error texts, how text lines end, and refusing anything but a
 * regular file. Most checks compare exact paths or exact messages, so any change in wording or in
 * the form of a path shows up here.
 */
#include "Dateien.h"

#include "Datei.h"
#include "Fehler.h"
#include "Fehlermeldung.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

using namespace qvr;

TEST(Dateien, LookupIgnoresCaseComponentByComponent)
{
    TTempOrdner ordner;
    ordner.Schreibe("designs/Standard/ModA.bmp", "x");
    ordner.Schreibe("V13.bmp", "y");
    // Each component is matched on its own: Designs, standard and moda.BMP each resolve to their
    // real spelling.
    EXPECT_EQ(FindeOhneFall(ordner / "Designs/standard/moda.BMP"), ordner / "designs/Standard/ModA.bmp");
    EXPECT_EQ(FindeOhneFall(ordner / "v13.bmp"), ordner / "V13.bmp");
    EXPECT_EQ(FindeOhneFall(ordner / "v14.bmp"), ordner / "v14.bmp"); // nothing matches: unchanged
    // An exact match comes back as given.
    EXPECT_EQ(FindeOhneFall(ordner / "V13.bmp"), ordner / "V13.bmp");
}

TEST(Dateien, SubfoldersSkipDotNamesAndFiles)
{
    TTempOrdner ordner;
    ordner.Schreibe("designs/Standard/a", "");
    ordner.Schreibe("designs/Blau/a", "");
    ordner.Schreibe("designs/.versteckt/a", "");
    ordner.Schreibe("designs/datei.txt", "");
    // A trailing slash on the folder is accepted; the result is sorted here so the check does not
    // depend on the order returned.
    auto namen = Unterordner(ordner / "Designs/");
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"Blau", "Standard"}));
    // A missing folder gives an empty list, not an error.
    EXPECT_TRUE(Unterordner(ordner / "fehlt/").empty());
}

// What a dialog refuses as a file to be written before anything opens it.
TEST(Dateien, AnythingButARegularFileStandsInThePlaceOfAFile)
{
    TTempOrdner ordner;
    ordner.Schreibe("Datei.pdf", "x");
    ASSERT_EQ(::mkfifo((ordner / "Rohr.pdf").c_str(), 0600), 0);
    std::filesystem::create_directory(ordner / "Ordner.pdf");
    // Link.pdf leads to the pipe and so counts as something else; Dateilink.pdf leads to a regular
    // file and does not.
    std::filesystem::create_symlink(ordner / "Rohr.pdf", ordner / "Link.pdf");
    std::filesystem::create_symlink(ordner / "Datei.pdf", ordner / "Dateilink.pdf");
    struct TFall
    {
        std::string Pfad;
        bool Anderes;
    };
    // A path that does not exist yet, even inside a missing folder, is not refused; only an
    // existing path that is not a regular file is, /dev/null included.
    const TFall faelle[] = {
        {ordner / "Rohr.pdf", true}, {ordner / "Ordner.pdf", true},     {"/dev/null", true},
        {ordner / "Link.pdf", true}, {ordner / "Datei.pdf", false},     {ordner / "Dateilink.pdf", false},
        {ordner / "neu.pdf", false}, {ordner / "fehlt/neu.pdf", false},
    };
    for (const TFall& fall : faelle) {
        EXPECT_EQ(AnderesAlsDatei(fall.Pfad), fall.Anderes) << fall.Pfad;
    }
}

TEST(Dateien, NameParts)
{
    EXPECT_EQ(AendereEndung("/a/b/Anlage.qvr", ".uhr"), "/a/b/Anlage.uhr");
    EXPECT_EQ(AendereEndung("Anlage", ".desc"), "Anlage.desc");
    // The dot in the folder name a.b is not taken as an extension, so the new extension is
    // appended to the bare name.
    EXPECT_EQ(AendereEndung("/a.b/Anlage", ".txl"), "/a.b/Anlage.txl");
    EXPECT_EQ(OrdnerVon("/a/b/c.mtb"), "/a/b/");
    // A bare name has an empty folder part.
    EXPECT_EQ(OrdnerVon("c.mtb"), "");
    EXPECT_EQ(NameVon("/a/b/c.mtb"), "c.mtb");
    // The program's folder also ends with a slash, so a name can be appended to it directly.
    EXPECT_TRUE(ProgDir().ends_with("/"));
}

TEST(Dateien, NamesAreCutOnWholeCharacters)
{
    struct TFall
    {
        std::string name;
        std::size_t zeichen;
        std::string erwartet;
    };
    const std::string a199(199, 'a');
    // Counts are characters, not bytes: 199 a's plus the two-byte ü make 200 characters, so a cut
    // at 200 keeps ü whole and drops ".qvr"; a limit of 0 gives an empty name.
    const TFall faelle[] = {
        {"Anlage.qvr", 200, "Anlage.qvr"},
        {a199 + "\xC3\xBC.qvr", 200, a199 + "\xC3\xBC"}, // "ü" is the 200th character, two bytes
        {"M\xC3\xBCller.qvr", 2, "M\xC3\xBC"},
        {"\xE2\x82\xAC"
         "12",
         1, "\xE2\x82\xAC"}, // a three-byte character stays whole
        {"abc", 0, ""},
        {"", 5, ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(KuerzeName(fall.name, fall.zeichen), fall.erwartet) << fall.name;
    }
}

TEST(Dateien, SideFilesAreFoundWithoutRegardToCase)
{
    TTempOrdner ordner;
    ordner.Schreibe("ANLAGE.UHR", "x");
    // For Anlage.QVR and ".uhr" the existing ANLAGE.UHR is found, so both the stem and the new
    // extension are matched without regard to case.
    EXPECT_EQ(Seitendatei(ordner / "Anlage.QVR", ".uhr"), ordner / "ANLAGE.UHR");
    EXPECT_EQ(Seitendatei(ordner / "Anlage.QVR", ".desc"), ordner / "Anlage.desc") << "none yet: as built";
}

TEST(Datei, ErrorsCarryTheClassLibraryTexts)
{
    TTempOrdner ordner;
    // The message joins the path with the system's text for a missing file.
    ASSERT_TRUE(test::WirftMitMeldung<EFOpenError>([&] { LiesDatei(ordner / "Fehlertexte.txt"); },
                                                   "Datei " + (ordner / "Fehlertexte.txt") +
                                                       " kann nicht geöffnet werden. "
                                                       "Das System kann die angegebene Datei nicht finden"));
    ordner.Schreibe("kurz.bin", "abc");
    TDateiStrom strom(ordner / "kurz.bin", TDateiStrom::Modus::Lesen);
    // The file has three bytes, so reading a four-byte Int32 runs past its end and raises the read
    // error.
    EXPECT_EQ(strom.Groesse(), 3);
    ASSERT_TRUE(test::WirftMitMeldung<EReadError>([&] { strom.Lies<std::int32_t>(); }, "Stream-Lesefehler"));
    // Writing into a missing folder raises the create error.
    EXPECT_THROW(SchreibeDatei(ordner / "fehlt/x.bin", "a", 1), EFCreateError);
}

TEST(Datei, TextLines)
{
    TTempOrdner ordner;
    // CRLF, LF and a lone CR each end a line; the empty line between two CRLFs is kept, and the
    // last line needs no line end.
    ordner.Schreibe("t.txt", "eins\r\nzwei\ndrei\rvier\r\n\r\nsechs");
    EXPECT_EQ(LiesZeilen(ordner / "t.txt"),
              (std::vector<std::string>{"eins", "zwei", "drei", "vier", "", "sechs"}));
    SchreibeZeilen(ordner / "u.txt", {"a", "", "b"});
    // Every line written ends with CRLF, the last one too, and reading it back gives three lines
    // with no empty fourth.
    EXPECT_EQ(ordner.Lies("u.txt"), "a\r\n\r\nb\r\n");
    EXPECT_TRUE(LiesZeilen(ordner / "u.txt").size() == 3);
}

// Only a regular file is read as one. A FIFO would keep a reader waiting for a writer for ever,
// and a folder or a device has no bytes or no size to believe: each is refused at once, as a
// file that cannot be opened.
TEST(Datei, OnlyARegularFileIsReadAsAFile)
{
    TTempOrdner ordner;
    std::filesystem::create_directory(ordner / "Ordner.ini");
    ASSERT_EQ(::mkfifo((ordner / "Fifo.ini").c_str(), 0600), 0);
    struct TFall
    {
        std::string Pfad;
        const char* Grund;
    };
    // A folder has a reason of its own; a pipe and a device share the one for anything that is not
    // a file.
    const TFall faelle[] = {
        {ordner / "Ordner.ini", "Der Pfad ist ein Verzeichnis"},
        {ordner / "Fifo.ini", "Der Pfad ist keine Datei"},
        {"/dev/zero", "Der Pfad ist keine Datei"},
    };
    for (const TFall& fall : faelle) {
        const std::string meldung = "Datei " + fall.Pfad + " kann nicht geöffnet werden. " + fall.Grund;
        // Each of the four readers must raise the same open error with the same message, so none
        // of them opens the path or waits on it.
        const auto erwarteOeffnungsfehler = [&](const char* was, auto&& lesen) {
            EXPECT_TRUE(test::WirftMitMeldung<EFOpenError>(lesen, meldung)) << was << " on " << fall.Pfad;
        };
        erwarteOeffnungsfehler("LiesDatei", [&] { LiesDatei(fall.Pfad); });
        erwarteOeffnungsfehler("LiesZeilen", [&] { LiesZeilen(fall.Pfad); });
        erwarteOeffnungsfehler("LiesDateiAnfang", [&] {
            char puffer[16];
            LiesDateiAnfang(fall.Pfad, puffer, sizeof(puffer));
        });
        erwarteOeffnungsfehler("a stream for reading",
                               [&] { TDateiStrom(fall.Pfad, TDateiStrom::Modus::Lesen); });
    }
}

TEST(Datei, AFolderInThePlaceOfAFileCannotBeWritten)
{
    TTempOrdner ordner;
    std::filesystem::create_directory(ordner / "QVR.INI");
    const std::string pfad = ordner / "QVR.INI";
    // The write fails and the folder stays where it was.
    EXPECT_THROW(SchreibeDatei(pfad, "a", 1), EFCreateError);
    EXPECT_TRUE(std::filesystem::is_directory(pfad));
}

TEST(Datei, TheStartOfAFileReadsNoMoreThanAsked)
{
    TTempOrdner ordner;
    ordner.Schreibe("kurz.bin", "abc");
    char puffer[8] = {};
    // The return value is the count actually read, 3 of the 8 asked; the zero-filled buffer ends
    // the text after them.
    EXPECT_EQ(LiesDateiAnfang(ordner / "kurz.bin", puffer, sizeof(puffer)), 3u);
    EXPECT_STREQ(puffer, "abc");

    // A file far larger than memory could hold: only the asked bytes are read.
    const std::string riesig = ordner / "riesig.bin";
    ordner.Schreibe("riesig.bin", "Kopf");
    // resize_file gives the file a size of 1 << 40 bytes, a terabyte; reading its first four bytes
    // must not touch the rest.
    std::filesystem::resize_file(riesig, std::uintmax_t{1} << 40);
    char kopf[4];
    EXPECT_EQ(LiesDateiAnfang(riesig, kopf, sizeof(kopf)), 4u);
    EXPECT_EQ(std::string(kopf, 4), "Kopf");
    EXPECT_THROW(LiesDateiAnfang(ordner / "fehlt.bin", kopf, sizeof(kopf)), EFOpenError);
}
