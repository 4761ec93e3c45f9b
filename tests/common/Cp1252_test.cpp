/*
 * Checks the conversion between the Windows-1252 code page and UTF-8 in both directions: each of
 * the 256 single bytes survives a round trip, and UTF-8 that has no code-page character, is cut
 * short or starts with a non-lead byte becomes one "?".
 */
#include "Cp1252.h"

#include <gtest/gtest.h>

using namespace qvr;

TEST(Cp1252, RoundTripOfEveryByte)
{
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8NachCp1252(Cp1252NachUtf8(byte)), byte) << b;
    }
}

TEST(Cp1252, GermanTextsAndTheSpecialRange)
{
    EXPECT_EQ(Utf8NachCp1252("Zähler/Klappe"), "Z\xE4hler/Klappe");
    EXPECT_EQ(Cp1252NachUtf8("Restw\xE4rme \x80"), "Restwärme €");
    EXPECT_EQ(Utf8NachCp1252("„Ü“ – °C"), "\x84\xDC\x93 \x96 \xB0"
                                          "C");
    EXPECT_EQ(Utf8NachCp1252("Ω"), "?");      // not in the code page
    EXPECT_EQ(Utf8NachCp1252("a\xC3"), "a?"); // cut sequence
    // The literal is split so the hex escape cannot take the following "b" into itself.
    EXPECT_EQ(Utf8NachCp1252("\xFF"
                             "b"),
              "?b"); // no UTF-8 lead byte
}
