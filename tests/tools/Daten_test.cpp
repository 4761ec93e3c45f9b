// The text files the build puts into the program folder.
#include "Cp1252.h"
#include "Datei.h"
#include "Dateien.h"
#include "Editor.h"
#include "Fehler.h"
#include "SignalTexte.h"
#include "Signaleditor.h"
#include "Werkzeuge.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace qvr;

namespace {

const std::string bin = QVR_BIN_DIR "/";

TEST(Datendateien, EditorStartsOnThemWithoutError)
{
    TEditor ed(bin);
    ed.LeseFehlertexte();
    EXPECT_NO_THROW(ed.InitRKreise());
    // The one code the table generation sets: an output channel used twice.
    EXPECT_NE(ed.FehlerText(-10).find("doppelt"), std::string::npos) << ed.FehlerText(-10);
    EXPECT_EQ(ed.ETexte[1], "Au\xDF"
                            "entemperatur");
    for (const char art : {'E', 'A', 'I', 'Q', 'V'}) {
        EXPECT_FALSE((*ed.TextTabelle(art))[1].empty()) << art;
        EXPECT_FALSE((*ed.TextTabelle(art))[256].empty()) << art;
    }
}

// Every number of a letter has its line (a number without one stops every print of a module
// with it), and every name shows whole in the signal editor's 20 characters and is its own: a
// name cut there must not become another's.
TEST(Datendateien, SignalFilesNameEveryNumberOnceInCp1252WithCrlf)
{
    for (const char art : {'A', 'E', 'I', 'Q', 'V'}) {
        const std::string name = SignalDatei(art);
        const auto bytes = LiesDatei(bin + name);
        const std::string text(bytes.begin(), bytes.end());
        EXPECT_EQ(text.find("\xC3"), std::string::npos) << name << " holds UTF-8";
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << name << " line end at " << i;
            }
        }
        const auto zeilen = LiesZeilen(bin + name);
        EXPECT_EQ(zeilen.size(), static_cast<std::size_t>(SignalAnzahl(static_cast<TSignalArt>(art))))
            << name;
        std::set<std::string> namen;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const std::string& zeile = zeilen[i];
            EXPECT_FALSE(zeile.empty()) << name << ":" << i + 1;
            EXPECT_LE(zeile.size(), static_cast<std::size_t>(BeschreibungAngezeigt)) << name << ": " << zeile;
            EXPECT_TRUE(namen.insert(zeile.substr(0, BeschreibungAngezeigt)).second) << name << ": " << zeile;
        }
    }
}

TEST(Datendateien, FunctionListsNameEveryCodeOfTheRuntime)
{
    struct Liste
    {
        const char* datei;
        std::size_t codes;
        const char* erste;
        const char* letzte;
    };
    const Liste listen[] = {
        {"BItems.txt", 6, "Addition", "Maximum"},
        {"DItems.txt", 4, "Minimum", "\xC4nderung Mittelwert"},
        {"JItems.txt", 6, "Klappe Dreipunkt", "Z\xE4hler begrenzt Eing\xE4nge"},
        {"LItems.txt", 5, "Gleich", "Kleiner gleich"},
        {"TItems.txt", 3, "Taktgeber", "Ausschaltverz\xF6gerung"},
    };
    for (const auto& liste : listen) {
        const auto zeilen = LiesZeilen(bin + liste.datei);
        ASSERT_EQ(zeilen.size(), liste.codes) << liste.datei;
        EXPECT_EQ(zeilen.front(), liste.erste) << liste.datei;
        EXPECT_EQ(zeilen.back(), liste.letzte) << liste.datei;
    }
}

TEST(Datendateien, EveryToolWithHelpHasItsHelpFile)
{
    for (const auto& knopf : WerkzeugKnoepfe) {
        if (knopf.Hilfe) {
            const auto zeilen = LiesHilfe(bin, knopf.Code);
            EXPECT_GE(zeilen.size(), 2u) << knopf.Code;
        } else {
            EXPECT_THROW(LiesHilfe(bin, knopf.Code), EFOpenError) << knopf.Code;
        }
    }
}

TEST(Datendateien, HelpTextsSayWhatTheToolsAndModulesDo)
{
    // Statements that were wrong once, each against what the editor and the runtime do.
    struct TFall
    {
        char code;
        const char* steht;      // must stand in the help
        const char* stehtNicht; // must not
    };
    const TFall faelle[] = {
        // The connect tool takes the whole cell that offers an output, not its right half.
        {'0', "Zelle eines Moduls, die einen Ausgang hat", "Zellhälfte"},
        {'B', "999999999.9", "999999999,9"}, // the editor's decimal separator
        {'J', "Aus- digital (Zellen 1, 2)", ""},
        // The W module's fifth cell is its enable input; the fourth input is not evaluated.
        {'W', "Freigabe (Zelle 5)", "Absenkung (Zellen 1..4)"},
    };
    for (const auto& fall : faelle) {
        std::string text;
        for (const auto& zeile : LiesHilfe(bin, fall.code)) {
            text += zeile + " ";
        }
        // The lines break anywhere: compare with single blanks.
        std::string flach;
        for (const char c : text) {
            if (c != ' ' || (!flach.empty() && flach.back() != ' ')) {
                flach += c;
            }
        }
        EXPECT_NE(flach.find(Utf8NachCp1252(fall.steht)), std::string::npos) << fall.code << ": " << flach;
        if (*fall.stehtNicht != '\0') {
            EXPECT_EQ(flach.find(Utf8NachCp1252(fall.stehtNicht)), std::string::npos) << fall.code;
        }
    }
}

} // namespace
