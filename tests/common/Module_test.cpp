/*
 * Checks how stored limit values decode into either a plain number or a numbered F or H reference,
 * and checks the typed views over a module's parameter bytes. DekodiereGrenze is fed values around
 * both thresholds and at the edges of double, and SignalGueltig is read from each result.
 * ModulSicht, SchreibeModul and LiesModul are compared with raw memcpy reads and guard bytes, so
 * the tests pin down field offsets and record sizes.
 */
#include "Module.h"

#include "typen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace qvr;

TEST(Grenzwert, DecodesNumbersAndReferencesAtTheBoundaries)
{
    struct Fall
    {
        double wert;
        TGrenzwert erwartet;
    };
    // Above 32500 and up to 32600 the number is the truncated distance from 32500, so 32505.9
    // gives F 5. Above 32600 it is the truncated distance from 32600, so 32856.0 gives H 256.
    const Fall faelle[] = {
        {32500.0, {TGrenzQuelle::Zahl, 0, 32500.0}}, // not above 32500: a plain number
        {32499.5, {TGrenzQuelle::Zahl, 0, 32499.5}},
        {-40.25, {TGrenzQuelle::Zahl, 0, -40.25}},
        {32500.5, {TGrenzQuelle::F, 0, 0.0}}, // above the base, truncated onto F 0
        {32501.0, {TGrenzQuelle::F, 1, 0.0}},
        {32505.9, {TGrenzQuelle::F, 5, 0.0}},   // truncated, not rounded
        {32600.0, {TGrenzQuelle::F, 100, 0.0}}, // 32600 is not above 32600
        {32600.5, {TGrenzQuelle::H, 0, 0.0}},
        {32601.0, {TGrenzQuelle::H, 1, 0.0}},
        {32856.0, {TGrenzQuelle::H, 256, 0.0}},
        {32857.0, {TGrenzQuelle::H, 257, 0.0}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(DekodiereGrenze(f.wert), f.erwartet) << f.wert;
    }
}

TEST(Grenzwert, OnlyReferencesToExistingSignalsAreValid)
{
    // Plain numbers and F 0 are not valid signals. H 1 and H 256 are valid, and H 257 is not.
    EXPECT_FALSE(DekodiereGrenze(12.0).SignalGueltig());
    EXPECT_FALSE(DekodiereGrenze(32500.5).SignalGueltig());
    EXPECT_TRUE(DekodiereGrenze(32501.0).SignalGueltig());
    EXPECT_TRUE(DekodiereGrenze(32856.0).SignalGueltig());
    EXPECT_FALSE(DekodiereGrenze(32857.0).SignalGueltig());
}

TEST(Grenzwert, ExtremeStoredValuesNeitherOverflowNorNameASignal)
{
    const double inf = std::numeric_limits<double>::infinity();
    // 4.0e9 minus 32600 still exceeds the int32 range, and the expected number is the int32
    // maximum, not a wrapped value. Neither -inf nor NaN is above the threshold, so both stay
    // plain numbers.
    for (const double v : {1e300, inf, 4.0e9}) {
        const TGrenzwert g = DekodiereGrenze(v);
        EXPECT_EQ(g.Quelle, TGrenzQuelle::H) << v;
        EXPECT_EQ(g.Nummer, std::numeric_limits<std::int32_t>::max()) << v;
        EXPECT_FALSE(g.SignalGueltig()) << v;
    }
    EXPECT_EQ(DekodiereGrenze(-inf).Quelle, TGrenzQuelle::Zahl);
    const TGrenzwert nan = DekodiereGrenze(std::nan(""));
    EXPECT_EQ(nan.Quelle, TGrenzQuelle::Zahl);
    EXPECT_TRUE(std::isnan(nan.Zahl));
}

TEST(ModulSicht, ViewsACellsParameterAreaInPlace)
{
    TCell zelle{};
    auto& r = ModulSicht<TRModul>(zelle.Param);
    r.PBand = 12.5;
    r.Speicher = 416;
    double pband;
    // PBand is expected at byte 0 and Speicher at byte 48 of the cell's Param bytes. Both are read
    // back with memcpy, so the check does not depend on alignment.
    std::memcpy(&pband, zelle.Param + 0, sizeof pband);
    std::int32_t speicher;
    std::memcpy(&speicher, zelle.Param + 48, sizeof speicher);
    EXPECT_EQ(pband, 12.5);
    EXPECT_EQ(speicher, 416);
}

TEST(ModulSicht, CopiesAtAnyAlignmentAndLeavesTheBytesBehindThePayload)
{
    std::uint8_t puffer[1 + TWModul::Nutzlast + 1];
    std::memset(puffer, 0xAB, sizeof puffer);
    TWModul w{};
    w.Kanal = 7;
    w.Komfort = 1.5;
    w.Speicher = 452;
    // The single guard byte on each side shows that exactly Nutzlast bytes are written, even at an
    // odd address.
    SchreibeModul(puffer + 1, w); // deliberately misaligned
    EXPECT_EQ(puffer[0], 0xAB);
    EXPECT_EQ(puffer[sizeof puffer - 1], 0xAB);
    // Fields are compared as values (unary +): the test macros bind references, and a packed
    // field may lie misaligned.
    const TWModul zurueck = LiesModul<TWModul>(puffer + 1);
    EXPECT_EQ(+zurueck.Kanal, 7);
    EXPECT_EQ(+zurueck.Komfort, 1.5);
    EXPECT_EQ(+zurueck.Speicher, 452);
    // The W record fills the parameter area: Speicher is its last Int32.
    EXPECT_EQ(+ModulSicht<TWModul>(puffer + 1).Speicher, 452);
    EXPECT_EQ(offsetof(TWModul, Speicher) + sizeof(std::int32_t), static_cast<std::size_t>(ParamGroesse));
}
