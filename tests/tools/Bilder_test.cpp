// The pictures the build generates into the program folder.
#include "Bildschnitte.h"
#include "Bitmap.h"
#include "Dateien.h"
#include "Fehler.h"
#include "Fehlermeldung.h"
#include "Jpeg.h"
#include "Modulklassen.h"
#include "TempOrdner.h"

#include <QImage>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace qvr;

namespace {

// The program folder of the build, with a trailing "/" so that names are appended directly.
const std::string bin = QVR_BIN_DIR "/";

std::string Inhalt(const std::string& datei)
{
    // Read in binary mode, so the bytes are exactly those on disk and the cuts below slice the
    // real file.
    std::ifstream f(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

QImage Lade(const std::string& name)
{
    // A name that does not load gives a null QImage, which every test checks before reading
    // pixels.
    return QImage(QString::fromStdString(FindeOhneFall(bin + name)));
}

// The colour classes a pixel is sorted into; a pixel matching none of the first three is Anders.
enum class Farbe
{
    Weiss,
    Analog,
    Digital,
    Anders
};

// Analog wires and pins are red, digital ones blue.
Farbe Art(const QImage& bild, int x, int y)
{
    // The thresholds leave room for slightly off shades: (250, 245, 242) is Weiss, (200, 40, 40)
    // is Analog, and a grey of (128, 128, 128) is Anders.
    const QColor c = bild.pixelColor(x, y);
    if (c.red() > 240 && c.green() > 240 && c.blue() > 240) {
        return Farbe::Weiss;
    }
    if (c.red() > 150 && c.green() < 80 && c.blue() < 80) {
        return Farbe::Analog;
    }
    if (c.blue() > 150 && c.red() < 80 && c.green() < 80) {
        return Farbe::Digital;
    }
    return Farbe::Anders;
}

Farbe Erwartet(TPinArt art)
{
    // A pin kind that is neither analog nor digital means no pin, so that edge pixel must stay
    // white.
    return art == TPinArt::Analog ? Farbe::Analog : art == TPinArt::Digital ? Farbe::Digital : Farbe::Weiss;
}

TEST(Modulbilder, EveryLetterShowsItsPinsInEveryCell)
{
    for (char typ = 'A'; typ <= 'Z'; ++typ) {
        // A module picture is 35 pixels wide and 35 pixels high per cell of the module.
        const int hoehe = ModulHoehe(typ);
        for (const char* vorsatz : {"Mod", "IMod"}) {
            const std::string name = std::string("designs/Standard/") + vorsatz + typ + ".bmp";
            const QImage bild = Lade(name);
            ASSERT_FALSE(bild.isNull()) << name;
            EXPECT_EQ(bild.width(), 35) << name;
            EXPECT_EQ(bild.height(), 35 * hoehe) << name;
            for (int teil = 1; teil <= hoehe; ++teil) {
                // For cell 2 this is y = 35 + 17 = 52; x 0 is the input edge and x 34 the output
                // edge.
                const int y = 35 * (teil - 1) + 17; // where the wires meet the cell
                EXPECT_EQ(Art(bild, 0, y), Erwartet(Eingang(typ, teil))) << name << " input of cell " << teil;
                EXPECT_EQ(Art(bild, 34, y), Erwartet(Ausgang(typ, teil)))
                    << name << " output of cell " << teil;
            }
            // The letter: dark pixels at the top of the body.
            int dunkel = 0;
            // The window is 15 by 10 pixels, 150 in all, and more than 8 of them must be dark.
            for (int x = 10; x < 25; ++x) {
                for (int y = 6; y < 16; ++y) {
                    dunkel += bild.pixelColor(x, y).lightness() < 100 ? 1 : 0;
                }
            }
            EXPECT_GT(dunkel, 8) << name;
        }
        // The Mod and IMod pictures of a letter must not be identical.
        EXPECT_NE(Lade(std::string("designs/Standard/Mod") + typ + ".bmp"),
                  Lade(std::string("designs/Standard/IMod") + typ + ".bmp"))
            << typ;
    }
}

TEST(Drahtkacheln, EachTileDrawsTheSidesItsNameStandsFor)
{
    struct Kachel
    {
        const char* name;
        bool links, rechts, oben, unten;
        int knoten; // 1: the nets meet in a junction dot; 0: no dot; -1: corners pass there
    };
    // Each row gives the sides the tile's line reaches and whether it has a junction dot.
    const Kachel kacheln[] = {
        {"v1", true, true, false, false, 0},   {"v2", false, false, true, true, 0},
        {"v3", true, false, true, false, 0},   {"v4", false, true, true, false, 0},
        {"v5", true, false, false, true, 0},   {"v6", false, true, false, true, 0},
        {"v7", true, true, false, true, 1},    {"v8", true, true, true, false, 1},
        {"v9", true, false, true, true, 1},    {"v10", false, true, true, true, 1},
        {"v11", true, true, true, true, 1},    {"v12", true, true, true, true, 0},
        {"V13", true, true, true, true, -1},   {"V14", true, true, true, true, -1},
        {"v0", false, false, false, false, 0},
    };
    for (const auto& k : kacheln) {
        for (const bool analog : {false, true}) {
            // The analog tile of a name carries an "r" in front, as in rv7.bmp.
            const std::string name = std::string(analog ? "r" : "") + k.name + ".bmp";
            const QImage bild = Lade(name);
            ASSERT_FALSE(bild.isNull()) << name;
            EXPECT_EQ(bild.size(), QSize(7, 7)) << name;
            const Farbe linie = analog ? Farbe::Analog : Farbe::Digital;
            const auto seite = [&](bool an) { return an ? linie : Farbe::Weiss; };
            // In a 7 by 7 tile, pixel 3 is the middle of an edge, where a line leaving that side
            // passes.
            EXPECT_EQ(Art(bild, 0, 3), seite(k.links)) << name;
            EXPECT_EQ(Art(bild, 6, 3), seite(k.rechts)) << name;
            EXPECT_EQ(Art(bild, 3, 0), seite(k.oben)) << name;
            EXPECT_EQ(Art(bild, 3, 6), seite(k.unten)) << name;
            // Tiles with knoten -1 skip this check, since their corners run through pixel (2, 2).
            if (k.knoten >= 0) {
                EXPECT_EQ(Art(bild, 2, 2), seite(k.knoten == 1)) << name;
            }
        }
    }
    // Two nets in one cell never touch: the crossing leaves a gap, the two corners keep apart.
    EXPECT_EQ(Art(Lade("v12.bmp"), 3, 2), Farbe::Weiss);
    // The centre pixel of both corner tiles must stay white, so the two corners do not join.
    EXPECT_EQ(Art(Lade("V13.bmp"), 3, 3), Farbe::Weiss);
    EXPECT_EQ(Art(Lade("V14.bmp"), 3, 3), Farbe::Weiss);
}

TEST(Logo, IsAJpegThatLibjpegDecodes)
{
    const QImage logo = LadeJpeg(bin + "Logo.jpg");
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(69, 72));
}

TEST(Logo, AFifoOrAFolderInItsPlaceIsNoPictureAndKeepsNobodyWaiting)
{
    TTempOrdner ordner;
    // Reading from a FIFO with no writer would block, so this case checks that loading fails
    // instead of waiting.
    ASSERT_EQ(::mkfifo((ordner / "Logo.jpg").c_str(), 0600), 0);
    std::filesystem::create_directory(ordner / "Ordner.jpg");
    for (const char* name : {"Logo.jpg", "Ordner.jpg", "fehlt.jpg"}) {
        EXPECT_THROW(LadeJpeg(ordner / name), EFOpenError) << name;
    }
}

// Every kind of picture the programs read, cut short, is no picture: the reader says so instead
// of making up the pixels the file lacks.
TEST(Bilddateien, APictureCutShortIsNoPicture)
{
    struct TArt
    {
        const char* Name;
        std::string Datei;
        QImage (*Lade)(const std::string&);
    };
    const TArt arten[] = {
        {"module picture", "designs/Standard/ModU.bmp", LadeBitmap},
        {"wire tile", "rV13.bmp", LadeBitmap},
        {"plant picture", "demo/Anlage.bmp", LadeBitmap},
        {"logo", "Logo.jpg", LadeJpeg},
    };
    TTempOrdner ordner;
    for (const TArt& art : arten) {
        SCOPED_TRACE(art.Name);
        const std::string ganz = Inhalt(bin + art.Datei);
        // The whole file must load first, so that any later failure comes from the cut alone.
        ASSERT_FALSE(art.Lade(bin + art.Datei).isNull());
        // Every cut overwrites the same file in the temporary folder, named like the original.
        const std::string kurz = ordner / std::filesystem::path(art.Datei).filename().string();
        for (const std::size_t laenge : test::Schnitte(ganz)) {
            ordner.Schreibe(std::filesystem::path(art.Datei).filename().string(), ganz.substr(0, laenge));
            // Each reader, the JPEG one as well, must fail with the text KeinBitmapText gives for
            // that path.
            EXPECT_TRUE(test::WirftMitMeldung<EQvrFehler>([&] { art.Lade(kurz); }, KeinBitmapText(kurz)))
                << "cut to " << laenge << " of " << ganz.size() << " bytes";
        }
    }
}

} // namespace
