#include "Kreisbild.h"

#include "Module.h"
#include "typen.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

using namespace qvr;

namespace {

// A routing cell carrying a wire, by the nets on its sides.
TRoutingCell Seiten(int links, int rechts, int oben, int unten)
{
    const auto id = [](int netz) { return static_cast<std::uint8_t>(netz); };
    return {TZustand::Wire, id(links), id(rechts), id(unten), id(oben)};
}

TEST(Kreisbild, TileIsTheFirstMatchingRowOfTheTable)
{
    struct TFall
    {
        TRoutingCell Zelle;
        const char* Kachel;
    };
    constexpr int D = 130; // a digital net
    constexpr int E = 131; // another one
    constexpr int F = 132;
    const TFall faelle[] = {
        {Seiten(D, D, D, D), "v11.bmp"}, // one net in all four directions
        {Seiten(D, D, D, 0), "v8.bmp"},  // straight, branch up
        {Seiten(D, D, 0, D), "v7.bmp"},  // straight, branch down
        {Seiten(D, D, E, E), "v12.bmp"}, // two nets crossing
        {Seiten(D, D, 0, 0), "v1.bmp"},  // horizontal
        {Seiten(D, 0, D, D), "v9.bmp"},  // vertical, branch left
        {Seiten(0, D, D, D), "v10.bmp"}, // vertical, branch right
        {Seiten(0, 0, D, D), "v2.bmp"},  // vertical
        {Seiten(D, 0, D, 0), "v3.bmp"},  // corner left-up
        {Seiten(D, 0, 0, D), "v5.bmp"},  // corner left-down
        {Seiten(0, D, D, 0), "v4.bmp"},  // corner right-up
        {Seiten(0, D, 0, D), "v6.bmp"},  // corner right-down
        {Seiten(D, E, D, E), "V13.bmp"}, // corners left-up and right-down
        {Seiten(D, E, E, D), "V14.bmp"}, // corners left-down and right-up
        {Seiten(D, E, F, 0), "v0.bmp"},  // anything else
        {Seiten(D, 0, 0, 0), "v0.bmp"},  // a wire ending in the cell
        // Earlier rows win: a branch of the straight run over a foreign net below, a branch
        // of the vertical run over a foreign net on the left, a corner over two corners.
        {Seiten(D, D, D, E), "v8.bmp"},
        {Seiten(E, D, D, D), "v10.bmp"},
        {Seiten(0, D, 0, D), "v6.bmp"},
        // Equal empty sides count as equal nets: a cell with no side matches row 9.
        {Seiten(0, 0, 0, 0), "rv3.bmp"},
        // Combinations the router never lays keep the run the cell surely carries.
        {Seiten(D, D, E, 0), "v1.bmp"},
        {Seiten(D, D, 0, E), "v1.bmp"},
        {Seiten(E, 0, D, D), "v2.bmp"},
        {Seiten(E, F, D, D), "v2.bmp"},
    };
    for (const TFall& f : faelle) {
        EXPECT_EQ(VBindKachel(f.Zelle), f.Kachel)
            << +f.Zelle.Links << " " << +f.Zelle.Rechts << " " << +f.Zelle.Oben << " " << +f.Zelle.Unten;
    }
}

TEST(Kreisbild, TileOfAnalogNetsOnlyGetsTheRVariant)
{
    struct TFall
    {
        TRoutingCell Zelle;
        const char* Kachel;
    };
    const TFall faelle[] = {
        {Seiten(1, 1, 129, 129), "v12.bmp"}, // analog horizontal, digital vertical
        {Seiten(129, 129, 1, 1), "v12.bmp"}, // and the other way round
        {Seiten(1, 1, 2, 2), "rv12.bmp"},    // two analog wires
        {Seiten(5, 5, 0, 0), "rv1.bmp"},     {Seiten(0, 0, 7, 7), "rv2.bmp"},
        {Seiten(3, 4, 3, 4), "rV13.bmp"},    {Seiten(3, 4, 4, 3), "rV14.bmp"},
        {Seiten(127, 127, 0, 0), "rv1.bmp"},                                   // the highest analog id
        {Seiten(128, 128, 0, 0), "v1.bmp"},                                    // ids from 128 on are digital
        {Seiten(228, 0, 228, 0), "v3.bmp"},  {Seiten(1, 130, 0, 0), "v0.bmp"}, // one digital side is enough
    };
    for (const TFall& f : faelle) {
        EXPECT_EQ(VBindKachel(f.Zelle), f.Kachel)
            << +f.Zelle.Links << " " << +f.Zelle.Rechts << " " << +f.Zelle.Oben << " " << +f.Zelle.Unten;
    }
}

// A head cell's parameter area holding one record.
template <ModulRecord T> std::array<std::uint8_t, ParamGroesse> Param(const T& modul)
{
    std::array<std::uint8_t, ParamGroesse> param{};
    SchreibeModul(param.data(), modul);
    return param;
}

template <ModulRecord T> T Record()
{
    T modul{};
    return modul;
}

TEST(Kreisbild, SignalModulesShowTheirNumberAndTheInvertedPictureWhenInverted)
{
    struct TFall
    {
        char Typ;
        std::array<std::uint8_t, ParamGroesse> Param;
        TModulBeschriftung Erwartet;
    };
    const auto e = [](std::int32_t nummer) {
        auto m = Record<TEModul>();
        m.Nummer = nummer;
        return Param(m);
    };
    const auto f = [](std::int32_t nummer, double wert) {
        auto m = Record<TFModul>();
        m.Nummer = nummer;
        m.Wert = wert;
        return Param(m);
    };
    const auto i = [](std::int32_t nummer, std::uint8_t invers) {
        auto m = Record<TIModul>();
        m.Nummer = nummer;
        m.Invers = invers;
        return Param(m);
    };
    const auto s = [](std::int32_t kanal, std::uint8_t invers) {
        auto m = Record<TSModul>();
        m.Kanal = kanal;
        m.Invers = invers;
        return Param(m);
    };
    const auto a = [](std::int32_t nummer) {
        auto m = Record<TAModul>();
        m.Nummer = nummer;
        return Param(m);
    };
    const auto q = [](std::int32_t nummer, std::uint8_t invers) {
        auto m = Record<TQModul>();
        m.Nummer = nummer;
        m.Invers = invers;
        return Param(m);
    };
    const auto h = [](std::int32_t nummer) {
        auto m = Record<THModul>();
        m.Nummer = nummer;
        return Param(m);
    };
    const auto m = [](std::int32_t nummer, std::uint8_t invers) {
        auto r = Record<TMModul>();
        r.Nummer = nummer;
        r.Invers = invers;
        return Param(r);
    };
    const auto v = [](std::int32_t nummer) {
        auto r = Record<TVModul>();
        r.Nummer = nummer;
        return Param(r);
    };
    const TFall faelle[] = {
        {'E', e(5), {false, "5", ""}},
        {'E', e(-3), {false, "-3", ""}}, // E shows the number as it stands
        {'F', f(7, 12.5), {false, "7", "12.5"}},
        {'F', f(12345, 3.14159), {false, "1234", "3.1"}}, // at most 4 characters of the number
        {'F', f(-1234, -0.04), {false, "-123", "0.0"}},
        {'F', f(1, 1234.56), {false, "1", "1235.0"}}, // 4 significant digits
        {'I', i(-12, 1), {true, "12", ""}},
        {'I', i(12, 0), {false, "12", ""}},
        {'V', v(9216), {false, "9216", ""}},
        {'S', s(3, 1), {true, "3", ""}},
        {'S', s(32, 0), {false, "32", ""}},
        {'A', a(-5), {false, "5", ""}},
        {'A', a(std::numeric_limits<std::int32_t>::min()), {false, "2147483648", ""}},
        {'Q', q(-7, 2), {true, "7", ""}},
        {'H', h(-1), {false, "1", ""}},
        {'M', m(-4, 1), {true, "-4", ""}},
    };
    for (const TFall& fall : faelle) {
        EXPECT_EQ(ModulBeschriftung(fall.Typ, fall.Param.data()), fall.Erwartet)
            << fall.Typ << " " << fall.Erwartet.Text1;
    }
}

TEST(Kreisbild, LogicModulesShowOnlyWhetherTheyAreInverted)
{
    // Every other letter, and a digit, is never inverted and carries no text, whatever its
    // record holds.
    std::array<std::uint8_t, ParamGroesse> voll{};
    voll.fill(0xFF);
    for (const char typ : std::string("BCDGJKNRWY0")) {
        EXPECT_EQ(ModulBeschriftung(typ, voll.data()), TModulBeschriftung{}) << typ;
    }
    struct TFall
    {
        char Typ;
        int InversOffset;
    };
    const TFall faelle[] = {{'L', 4}, {'O', 0}, {'P', 0}, {'T', 4}, {'U', 0}, {'X', 0}, {'Z', 0}};
    for (const TFall& f : faelle) {
        std::array<std::uint8_t, ParamGroesse> param{};
        EXPECT_EQ(ModulBeschriftung(f.Typ, param.data()), TModulBeschriftung{}) << f.Typ;
        param[static_cast<std::size_t>(f.InversOffset)] = 1;
        EXPECT_EQ(ModulBeschriftung(f.Typ, param.data()), (TModulBeschriftung{true, "", ""})) << f.Typ;
    }
}

TEST(Kreisbild, PictureFileOfTheDesign)
{
    EXPECT_EQ(ModulBildDatei("/p/", "Standard", 'E', false), "/p/Designs/Standard/ModE.bmp");
    EXPECT_EQ(ModulBildDatei("/p/", "Blau", 'I', true), "/p/Designs/Blau/IModI.bmp");
}

TEST(Kreisbild, ModuleLettersAndDigitsHaveAPicture)
{
    for (const char typ : {'A', 'F', 'Z', '0', '9'}) {
        EXPECT_TRUE(ZeichnetBild(typ)) << typ;
    }
    for (const char typ : {' ', '\0', 'a', 'z', '@', '[', '/', ':'}) {
        EXPECT_FALSE(ZeichnetBild(typ)) << static_cast<int>(typ);
    }
}

TEST(Kreisbild, LabelsOfOneLoopInListOrder)
{
    const std::vector<std::string> texte = {
        "a~b||=30412", "x=10000", "kein Schluessel", "y|z=30412", "q=40412", "=31001", "w=39999",
    };
    const auto labels = KreisTexte(texte, 3);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0].Spalte, 4);
    EXPECT_EQ(labels[0].Zeile, 12);
    EXPECT_EQ(labels[0].Text.Zeilen, (std::array<std::string, 3>{"a=b", "", ""}));
    // A second entry of the same cell is given too.
    EXPECT_EQ(labels[1].Spalte, 4);
    EXPECT_EQ(labels[1].Text.Zeilen, (std::array<std::string, 3>{"y", "z", ""}));
    // An entry that begins with "=" is text as a whole, and its key still places it.
    EXPECT_EQ(labels[2].Spalte, 10);
    EXPECT_EQ(labels[2].Zeile, 1);
    EXPECT_EQ(labels[2].Text.Zeilen[0], "=31001");
    EXPECT_EQ(labels[3].Spalte, 99);
    EXPECT_EQ(labels[3].Zeile, 99);
    EXPECT_TRUE(KreisTexte(texte, 2).empty());
}

} // namespace
