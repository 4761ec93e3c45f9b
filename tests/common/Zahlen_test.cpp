/*
 * Checks the conversions between numbers and text: floats in general, fixed and
 * fixed-with-exponent form, the strict parsing of floats and of decimal or hex integers, and the
 * date and time texts.
 */
#include "Zahlen.h"

#include "Fehler.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qvr;

TEST(Zahlen, GeneralFormat)
{
    struct Fall
    {
        double wert;
        const char* text;
    };
    // Up to 15 significant digits (1/3 shows fifteen threes). Exponent form with "E" and no
    // padding is used below 1e-4 and from 1e15 on.
    const Fall faelle[] = {
        {0.0, "0"},
        {12.5, "12.5"},
        {-3.0, "-3"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1.5E-7"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {123456.789, "123456.789"},
        {999999999.9, "999999999.9"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(FloatToStr(f.wert), f.text) << f.wert;
    }
}

TEST(Zahlen, FixedFormatRoundsToTheCoarserOfPrecisionAndDecimals)
{
    struct Fall
    {
        double wert;
        int praezision;
        int stellen;
        const char* text;
    };
    // FloatToStrF(value, precision, decimals): 1234.56 at precision 4 rounds to 1235, then is
    // padded to one decimal as "1235.0". A negative value that rounds to zero loses its sign, and
    // when the integer part alone exceeds the precision, exponent form follows: 1234565 at
    // precision 6 gives "1.23457E6".
    const Fall faelle[] = {
        {12.5, 4, 1, "12.5"},
        {12.0, 4, 1, "12.0"},
        {12.3456, 4, 1, "12.3"},
        {12.36, 4, 1, "12.4"},
        {1234.56, 4, 1, "1235.0"},
        {0.0, 4, 1, "0.0"},
        {-0.04, 4, 1, "0.0"},
        {-2.25, 8, 2, "-2.25"},
        {3.14159, 8, 3, "3.142"},
        {20.0, 8, 0, "20"},
        {0.12, 2, 5, "0.12000"},
        // Half-way rounds away from zero, judged on the decimal the value reads as: -0.125 is
        // exact in binary, 2.675 and 0.145 lie just below in binary.
        {-0.125, 6, 2, "-0.13"},
        {0.125, 6, 2, "0.13"},
        {2.675, 6, 2, "2.68"},
        {0.145, 6, 2, "0.15"},
        {-2.5, 8, 0, "-3"},
        {0.05, 4, 1, "0.1"},
        {99.995, 8, 2, "100.00"},
        {0.005, 8, 2, "0.01"},
        {-0.0049, 8, 2, "0.00"},
        {1234565.0, 6, 2, "1.23457E6"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(FloatToStrF(f.wert, f.praezision, f.stellen), f.text) << f.wert;
    }
}

TEST(Zahlen, FixedFormatWithExponentWritesBigNumbersWithTwoExponentDigits)
{
    struct Fall
    {
        double wert;
        int praezision;
        const char* text;
    };
    // The exponent has at least two digits (E06, but E100). 12345.678 at precision 6 is 12345.7,
    // shown with two decimals as "12345.70", and 999999.9 rounds up to one million, so it reads
    // "1E06".
    const Fall faelle[] = {
        {21.5, 6, "21.50"},
        {3.14159, 6, "3.14"},
        {12345.678, 6, "12345.70"},
        {1234567.0, 6, "1.23457E06"},
        {-1234567.0, 6, "-1.23457E06"},
        {1000000.0, 6, "1E06"},
        {999999.9, 6, "1E06"},
        {12346.0, 4, "1.235E04"},
        {9999.0, 4, "9999.00"},
        {0.0, 4, "0.00"},
        {-0.001, 4, "0.00"},
        {1e100, 4, "1E100"},
        {-0.125, 6, "-0.13"},
        {1234565.0, 6, "1.23457E06"},
        {12345.0, 4, "1.235E04"},
        {0.145, 4, "0.15"},
        {-1.0005, 4, "-1.00"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(FloatToStrFE(f.wert, f.praezision, 2), f.text) << f.wert;
    }
}

TEST(Zahlen, ParsingFloatsUsesThePoint)
{
    EXPECT_DOUBLE_EQ(StrToFloat("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(StrToFloat(" -0.25 "), -0.25);
    EXPECT_DOUBLE_EQ(StrToFloat("+3"), 3.0);
    EXPECT_DOUBLE_EQ(StrToFloat("1E3"), 1000.0);
    // Each text here must be refused: an empty text, a comma, stray or repeated signs, more than
    // one point, and the words inf and nan.
    for (const char* falsch : {"", "12,5", "abc", "1.2.3", "-", "inf", "nan", "--1"}) {
        double wert = 0;
        EXPECT_FALSE(TryStrToFloat(falsch, wert)) << falsch;
    }
    try {
        StrToFloat("12,5");
        FAIL();
    } catch (const EConvertError& e) {
        // The error message quotes the text it refused, in German.
        EXPECT_STREQ(e.what(), "'12,5' ist kein gültiger Gleitkommawert");
    }
}

TEST(Zahlen, ParsingIntegers)
{
    struct Fall
    {
        const char* text;
        bool gueltig;
        int wert;
    };
    // Blanks are allowed around the number, and one sign may come before a "$" or "0x" hex prefix,
    // never after it. The range is exactly 32-bit int, so values that would fit a wider type are
    // refused too.
    const Fall faelle[] = {
        {"42", true, 42},
        {" -7", true, -7},
        {"+7\t", true, 7},
        {"$FF", true, 255},
        {"0x10", true, 16},
        {"0X1f", true, 31},
        {"-$10", true, -16},
        {"-0x10", true, -16},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"-0", true, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"+", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"4294967296", false, 0},
        {"9223372036854775808", false, 0},
        {"-9223372036854775808", false, 0},
        {"--9223372036854775808", false, 0},
        {"18446744073709551616", false, 0},
        {"--5", false, 0},
        {"+-5", false, 0},
        {"-+5", false, 0},
        {"++5", false, 0},
        {"0x-10", false, 0},
        {"$-10", false, 0},
        {"0x+10", false, 0},
        {"$+10", false, 0},
        {"- 5", false, 0},
        {"1.5", false, 0},
        {"12a", false, 0},
        {"$FG", false, 0},
        {"0x0x1", false, 0},
        {"1 2", false, 0},
    };
    for (const auto& f : faelle) {
        int wert = -99;
        EXPECT_EQ(TryStrToInt(f.text, wert), f.gueltig) << '"' << f.text << '"';
        if (f.gueltig) {
            EXPECT_EQ(wert, f.wert) << '"' << f.text << '"';
        } else {
            EXPECT_EQ(wert, -99) << "a refused text leaves the value alone: \"" << f.text << '"';
            // StrToIntDef gives its default for exactly the texts that TryStrToInt refuses.
            EXPECT_EQ(StrToIntDef(f.text, -1), -1) << '"' << f.text << '"';
        }
    }
    try {
        StrToInt("--5");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'--5' ist kein gültiger Integerwert");
    }
    EXPECT_EQ(IntToStr(-32767), "-32767");
}

TEST(Zahlen, DateAndTimeTexts)
{
    // tm_mon counts from 0 and tm_year from 1900; the texts add these back and pad each field to
    // two digits.
    std::tm zeit{};
    zeit.tm_mday = 1;
    zeit.tm_mon = 3;
    zeit.tm_year = 109;
    zeit.tm_hour = 7;
    zeit.tm_min = 5;
    zeit.tm_sec = 9;
    EXPECT_EQ(DatumText(zeit), "01.04.2009");
    EXPECT_EQ(ZeitText(zeit), "07:05:09");
}
