// Writing files whole or not at all: replacing a file and appending to one.
#include "Datei.h"

#include "Dateirechte.h"
#include "Fehler.h"
#include "Fehlermeldung.h"
#include "IniFile.h"
#include "Schreibgrenze.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace qvr;
namespace fs = std::filesystem;

namespace {

// A settings file of the runtime with every box, about 4 KB.
std::string Einstellungen()
{
    // Each board section adds about 50 bytes, so the whole text lies far beyond the 1024-byte
    // limit set below, and a settings writer that rewrites the file cannot finish under it.
    std::string text = "[SETTINGS]\r\nZeitraster=20\r\nUDPPort=7002\r\n";
    for (int nr = 1; nr <= 64; ++nr) {
        text += "\r\n[Board" + std::to_string(nr) + "]\r\naktiv=1\r\nIP=10.0.1." + std::to_string(nr) +
                "\r\nIAnzahl=16\r\nIAb=1\r\n";
    }
    return text;
}

} // namespace

TEST(DateiErsetzen, AWriteThatFailsHalfWayLeavesTheOldFileAndNoTrace)
{
    // 8000 bytes, roughly eight times the limit, so the plain write fails part way.
    const std::string neu(8000, 'n');
    struct TFall
    {
        const char* name;
        std::function<void(const std::string&)> schreibe;
    };
    // Five ways to the same file: one buffer, 1000 lines, 2000 Int32 values written one at a time,
    // one settings value and two settings values at once; the settings writers rewrite the whole
    // file, so even a single changed value hits the limit.
    const TFall faelle[] = {
        {"SchreibeDatei", [&](const std::string& p) { SchreibeDatei(p, neu.data(), neu.size()); }},
        {"SchreibeZeilen",
         [&](const std::string& p) { SchreibeZeilen(p, std::vector<std::string>(1000, "Zeile")); }},
        {"a stream of small records",
         [&](const std::string& p) {
             TDateiStrom strom(p, TDateiStrom::Modus::Ersetzen);
             for (std::int32_t n = 0; n < 2000; ++n) {
                 strom.Schreibe(n);
             }
             strom.Schliessen();
         }},
        {"a settings value", [](const std::string& p) { TIniFile(p).WriteString("Board64", "IAb", "17"); }},
        {"settings values together",
         [](const std::string& p) {
             TIniFile(p).WriteStrings({{"Board1", "aktiv", "0"}, {"Board64", "aktiv", "0"}});
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A fresh folder for each case, so a side file left by one case cannot pass or fail the
        // next.
        TTempOrdner ordner;
        const std::string alt = Einstellungen();
        ordner.Schreibe("QVR.INI", alt);
        {
            // The limit lasts only until the end of this block; the repeat write below runs
            // without it.
            const TSchreibgrenze vollePlatte(1024);
            EXPECT_THROW(fall.schreibe(ordner / "QVR.INI"), EWriteError);
        }
        // Byte for byte the old text: the failed write did not touch the target.
        EXPECT_EQ(ordner.Lies("QVR.INI"), alt);
        EXPECT_EQ(ordner.Namen(), std::vector<std::string>{"QVR.INI"}) << "nothing is left beside it";

        // With room again the same write goes through.
        fall.schreibe(ordner / "QVR.INI");
        // The text now differs from the old one, so the failure above came from the limit and not
        // from the writer itself.
        EXPECT_NE(ordner.Lies("QVR.INI"), alt);
        EXPECT_EQ(ordner.Namen(), std::vector<std::string>{"QVR.INI"});
    }
}

TEST(DateiErsetzen, TheNewFileIsHiddenBesideItsTargetUntilItIsComplete)
{
    TTempOrdner ordner;
    ordner.Schreibe("Anlage.qvr", "alt");
    {
        TDateiStrom strom(ordner / "Anlage.qvr", TDateiStrom::Modus::Ersetzen);
        strom.WriteBuffer("neu", 3);
        // After Bereitstellen the new bytes sit in a second file beside the target, and the target
        // still holds the old text; only Schliessen puts them in its place.
        strom.Bereitstellen();
        const auto namen = ordner.Namen();
        // Exactly two names: the hidden side file, listed first, and the target.
        ASSERT_EQ(namen.size(), 2u);
        // No reader, no side file search without regard to case and no file dialog takes it
        // for one of the programs' files.
        EXPECT_TRUE(namen[0].starts_with(".Anlage.qvr.")) << namen[0];
        EXPECT_TRUE(namen[0].ends_with(".tmp")) << namen[0];
        EXPECT_EQ(ordner.Lies("Anlage.qvr"), "alt");
        strom.Schliessen();
    }
    EXPECT_EQ(ordner.Lies("Anlage.qvr"), "neu");
    EXPECT_EQ(ordner.Namen(), std::vector<std::string>{"Anlage.qvr"});

    // A stream given up before it was closed (an error on the way) changes nothing.
    {
        // Destroyed without Schliessen, the stream drops its side file and the target keeps the
        // text of the first stream.
        TDateiStrom strom(ordner / "Anlage.qvr", TDateiStrom::Modus::Ersetzen);
        strom.WriteBuffer("halb", 4);
    }
    EXPECT_EQ(ordner.Lies("Anlage.qvr"), "neu");
    EXPECT_EQ(ordner.Namen(), std::vector<std::string>{"Anlage.qvr"});
}

TEST(DateiErsetzen, FilesThatBelongTogetherStayTogetherWhenTheSecondFails)
{
    TTempOrdner ordner;
    ordner.Schreibe("a.mtb", "alt a");
    ordner.Schreibe("a.des", "alt des");
    // 4096 bytes, four times the limit, so the second stream fails while the five bytes of the
    // first one fit.
    const std::string gross(4096, 'x');
    {
        const TSchreibgrenze vollePlatte(1024);
        TDateiStrom erste(ordner / "a.mtb", TDateiStrom::Modus::Ersetzen);
        erste.WriteBuffer("neu a", 5);
        erste.Bereitstellen();
        TDateiStrom zweite(ordner / "a.des", TDateiStrom::Modus::Ersetzen);
        // The first stream already called Bereitstellen, yet leaving the block destroys both
        // streams without Schliessen, so neither file is replaced.
        EXPECT_THROW(
            {
                zweite.WriteBuffer(gross.data(), gross.size());
                zweite.Bereitstellen();
            },
            EWriteError);
    }
    EXPECT_EQ(ordner.Lies("a.mtb"), "alt a");
    EXPECT_EQ(ordner.Lies("a.des"), "alt des");
    // Only the two targets are left, with no side file of either stream.
    EXPECT_EQ(ordner.Namen(), (std::vector<std::string>{"a.des", "a.mtb"}));
}

TEST(DateiErsetzen, TheReplacedFileKeepsItsPermissionsAndNewOnesFollowTheUmask)
{
    TTempOrdner ordner;
    ordner.Schreibe("QVR.INI", "alt");
    ::chmod((ordner / "QVR.INI").c_str(), 0640);
    // The replaced file keeps mode 0640 instead of getting the mode of a newly created file.
    SchreibeDatei(ordner / "QVR.INI", "neu", 3);
    EXPECT_EQ(ordner.Lies("QVR.INI"), "neu");
    EXPECT_EQ(test::Rechte(ordner / "QVR.INI"), 0640u);

    // Under umask 027, a file created with mode 0666 gets 0640; the old mask is restored at once
    // so the later tests are not affected.
    const mode_t maske = ::umask(027);
    SchreibeDatei(ordner / "neu.mtb", "x", 1);
    ::umask(maske);
    EXPECT_EQ(test::Rechte(ordner / "neu.mtb"), 0640u) << "as a file created in place would get";
}

TEST(DateiErsetzen, ALinkStaysAndTheFileItNamesIsReplaced)
{
    TTempOrdner ordner;
    ordner.Schreibe("tabellen/echt.mtb", "alt");
    // Control.mtb points by a relative path into tabellen, and Kette.mtb points at Control.mtb.
    fs::create_symlink("tabellen/echt.mtb", ordner / "Control.mtb");
    fs::create_symlink("Control.mtb", ordner / "Kette.mtb"); // a link to the link

    // Writing through the chain of two links replaces only the final target, tabellen/echt.mtb.
    SchreibeDatei(ordner / "Kette.mtb", "neu", 3);
    EXPECT_TRUE(fs::is_symlink(ordner / "Kette.mtb"));
    EXPECT_TRUE(fs::is_symlink(ordner / "Control.mtb"));
    EXPECT_EQ(ordner.Lies("tabellen/echt.mtb"), "neu");
    // No side file is left in the real file's folder either.
    EXPECT_EQ(ordner.Namen("tabellen"), std::vector<std::string>{"echt.mtb"});
    EXPECT_EQ(ordner.Namen(), (std::vector<std::string>{"Control.mtb", "Kette.mtb", "tabellen"}));

    // A link to a file that is not there yet: the write creates that file, as writing into the
    // link would.
    fs::create_symlink(ordner / "tabellen/spaeter.mtb", ordner / "Spaeter.mtb");
    SchreibeDatei(ordner / "Spaeter.mtb", "da", 2);
    EXPECT_TRUE(fs::is_symlink(ordner / "Spaeter.mtb"));
    EXPECT_EQ(ordner.Lies("tabellen/spaeter.mtb"), "da");
}

TEST(DateiErsetzen, WhatCannotBeWrittenIntoIsNotReplaced)
{
    TTempOrdner ordner;
    // A pipe in the place of the file: refused at once, neither blocking nor replaced.
    ASSERT_EQ(::mkfifo((ordner / "QVR.INI").c_str(), 0600), 0);
    EXPECT_TRUE(test::WirftMitMeldung<EFCreateError>(
        [&] { SchreibeDatei(ordner / "QVR.INI", "x", 1); },
        "Datei " + (ordner / "QVR.INI") + " kann nicht erstellt werden. Der Pfad ist keine Datei"))
        << "a pipe";
    // The settings writer refuses the pipe in the same way, with the create error.
    EXPECT_THROW(TIniFile(ordner / "QVR.INI").WriteString("S", "k", "v"), EFCreateError);
    // After both refusals the pipe is still there.
    EXPECT_TRUE(fs::is_fifo(ordner / "QVR.INI"));

    // A write-protected file stays protected and as it was (root may write into any file).
    ordner.Schreibe("Control.mtb", "alt");
    ::chmod((ordner / "Control.mtb").c_str(), 0444);
    // Skipped when running as root, because the permission bits would not stop the write; the name
    // check below runs either way.
    if (::geteuid() != 0) {
        EXPECT_TRUE(test::WirftMitMeldung<EFCreateError>(
            [&] { SchreibeDatei(ordner / "Control.mtb", "neu", 3); },
            "Datei " + (ordner / "Control.mtb") + " kann nicht erstellt werden. Zugriff verweigert"))
            << "a write-protected file";
        EXPECT_EQ(ordner.Lies("Control.mtb"), "alt");
    }
    // Just the two names: neither refusal left a side file behind.
    EXPECT_EQ(ordner.Namen(), (std::vector<std::string>{"Control.mtb", "QVR.INI"}));
}

TEST(DateiAnhaengen, AnAppendThatFailsIsTakenBackAndTheNextAppendsCleanly)
{
    TTempOrdner ordner;
    const std::string datei = ordner / "E_14.12.2026.csv";
    // Each record is 12 bytes, so the file holds 24 after two appends.
    HaengeAnDatei(datei, "10:00:00;1\r\n", 12);
    HaengeAnDatei(datei, "10:01:00;2\r\n", 12);
    EXPECT_EQ(ordner.Lies("E_14.12.2026.csv"), "10:00:00;1\r\n10:01:00;2\r\n");

    {
        // Room for the first bytes of the line only.
        const TSchreibgrenze vollePlatte(24 + 5);
        // The append fails part way; the file is read back below at its old 24 bytes, so the bytes
        // that had gone in were taken back.
        EXPECT_THROW(HaengeAnDatei(datei, "10:02:00;3\r\n", 12), EInOutError);
        // A file that the failed append would have created is not left empty behind.
        EXPECT_THROW(HaengeAnDatei(ordner / "A_14.12.2026.csv", std::string(40, 'a').data(), 40),
                     EInOutError);
    }
    EXPECT_EQ(ordner.Lies("E_14.12.2026.csv"), "10:00:00;1\r\n10:01:00;2\r\n");
    EXPECT_EQ(ordner.Namen(), std::vector<std::string>{"E_14.12.2026.csv"});

    // The next append lands right after the second record, with no gap and no stray bytes from the
    // failed one.
    HaengeAnDatei(datei, "10:03:00;4\r\n", 12);
    EXPECT_EQ(ordner.Lies("E_14.12.2026.csv"), "10:00:00;1\r\n10:01:00;2\r\n10:03:00;4\r\n");
}

TEST(DateiAnhaengen, WhatIsNoFileIsRefusedWithoutWaiting)
{
    TTempOrdner ordner;
    ASSERT_EQ(::mkfifo((ordner / "Q_14.12.2026.csv").c_str(), 0600), 0);
    EXPECT_TRUE(test::WirftMitMeldung<EInOutError>(
        [&] { HaengeAnDatei(ordner / "Q_14.12.2026.csv", "x", 1); },
        "E/A-Fehler in Datei " + (ordner / "Q_14.12.2026.csv") + ". Der Pfad ist keine Datei"))
        << "a pipe";
    fs::create_directory(ordner / "I_14.12.2026.csv");
    // A folder in the place of the file raises the same I/O error.
    EXPECT_THROW(HaengeAnDatei(ordner / "I_14.12.2026.csv", "x", 1), EInOutError);
    // So does a path whose folder does not exist; the append does not create folders.
    EXPECT_THROW(HaengeAnDatei(ordner / "fehlt/H_14.12.2026.csv", "x", 1), EInOutError);
}
