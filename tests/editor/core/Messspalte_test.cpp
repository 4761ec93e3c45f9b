#include "Messspalte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace qvr;

namespace {

// The double a short decimal stands for, as the general reader gives it.
double Erwartet(TKurzeZahl z)
{
    return static_cast<double>(z.Mantisse) / std::pow(10.0, z.Stellen);
}

// Each row read back one by one and in one pass.
void PruefeZeilen(const TMessspalte& spalte, const std::vector<double>& erwartet)
{
    std::vector<double> alle(erwartet.size() + 3, -1.0);
    spalte.Werte(alle.size(), alle.data());
    for (std::size_t r = 0; r < erwartet.size(); ++r) {
        ASSERT_EQ(spalte.Wert(r), erwartet[r]) << "row " << r;
        ASSERT_EQ(alle[r], erwartet[r]) << "row " << r;
        ASSERT_EQ(std::signbit(alle[r]), std::signbit(erwartet[r])) << "row " << r;
    }
    for (std::size_t r = erwartet.size(); r < alle.size(); ++r) {
        EXPECT_EQ(spalte.Wert(r), 0.0);
        EXPECT_EQ(alle[r], 0.0);
    }
}

struct TFall
{
    const char* Name;
    // Row r gets this value, or nothing (0) where it gives Stellen -1.
    TKurzeZahl (*Zeile)(std::size_t r);
    std::size_t Zeilen;
};

const TFall Faelle[] = {
    // Slowly changing temperatures with three decimals over several blocks.
    {"SlowDecimals",
     [](std::size_t r) {
         return TKurzeZahl{21474 + static_cast<std::int64_t>(r % 37), 3};
     },
     3000},
    // Decimals that grow inside a block: earlier rows are rescaled and keep their values.
    {"GrowingDecimals",
     [](std::size_t r) {
         const int stellen = static_cast<int>(r % 5);
         return TKurzeZahl{static_cast<std::int64_t>(r) * 7 + 1, stellen};
     },
     2100},
    // Large jumps of either sign, which take more than one byte.
    {"LargeJumps",
     [](std::size_t r) {
         return TKurzeZahl{(r % 2 == 0 ? 1 : -1) * static_cast<std::int64_t>(999999999999999 - r), 2};
     },
     1500},
    // Gaps of rows never set, which read as 0.
    {"Gaps",
     [](std::size_t r) {
         return r % 3 == 0 ? TKurzeZahl{static_cast<std::int64_t>(r), 1} : TKurzeZahl{0, -1};
     },
     2500},
};

class MessspalteTest : public ::testing::TestWithParam<TFall>
{
};

} // namespace

TEST_P(MessspalteTest, RowsReadBackExactly)
{
    const TFall& fall = GetParam();
    TMessspalte spalte;
    spalte.Erwarte(fall.Zeilen);
    std::vector<double> erwartet;
    for (std::size_t r = 0; r < fall.Zeilen; ++r) {
        const TKurzeZahl z = fall.Zeile(r);
        if (z.Stellen < 0) {
            erwartet.push_back(0.0);
            continue;
        }
        spalte.Setze(r, z);
        erwartet.push_back(Erwartet(z));
    }
    PruefeZeilen(spalte, erwartet);
}

INSTANTIATE_TEST_SUITE_P(Messspalte, MessspalteTest, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Messspalte, ValuesThatAreNoShortDecimalTurnTheColumnIntoDoublesAndKeepTheRowsBefore)
{
    const double seltsam[] = {-0.0, 1e-300, std::numeric_limits<double>::infinity(), 0.1 + 0.2};
    for (const double wert : seltsam) {
        TMessspalte spalte;
        std::vector<double> erwartet;
        for (std::size_t r = 0; r < 1100; ++r) {
            spalte.Setze(r, TKurzeZahl{static_cast<std::int64_t>(r) + 5, 1});
            erwartet.push_back(static_cast<double>(r + 5) / 10.0);
        }
        spalte.Setze(1105, wert);
        erwartet.resize(1105, 0.0);
        erwartet.push_back(wert);
        spalte.Setze(1106, TKurzeZahl{12345, 3});
        erwartet.push_back(12.345);
        PruefeZeilen(spalte, erwartet);
    }
}

TEST(Messspalte, AMantissaTooLargeAtTheBlocksScaleTurnsTheColumnIntoDoubles)
{
    // 10^15 - 1 at no decimals cannot take the three decimals of the row after it exactly.
    TMessspalte spalte;
    spalte.Setze(0, TKurzeZahl{999999999999999, 0});
    spalte.Setze(1, TKurzeZahl{1, 3});
    spalte.Setze(2, TKurzeZahl{-999999999999999, 0});
    PruefeZeilen(spalte, {999999999999999.0, 0.001, -999999999999999.0});
}

TEST(Messspalte, EmptiedItHoldsNothingAndTakesANewDay)
{
    TMessspalte spalte;
    spalte.Setze(0, -1.5);
    spalte.Setze(3, TKurzeZahl{7, 0});
    spalte.Leere();
    EXPECT_TRUE(spalte.Leer());
    EXPECT_EQ(spalte.Wert(3), 0.0);
    spalte.Setze(1, TKurzeZahl{25, 1});
    PruefeZeilen(spalte, {0.0, 2.5});
}
