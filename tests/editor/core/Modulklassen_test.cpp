/*
 * Checks the pin table of the module letters A to Z. For each letter, the height from ModulHoehe
 * and the input and output kind of each part must give the pattern listed. Other characters, and
 * parts outside 1 to the height, have no pins.
 */
#include "Modulklassen.h"

#include <gtest/gtest.h>

#include <string>

using namespace qvr;

namespace {

// Per cell, from the head cell down: input then output, "a" analog, "d" digital, "-" none.
struct Modul
{
    char typ;
    const char* zellen;
};

// Each space-separated pair is one cell, so the count of pairs is the height; J has five.
const Modul module[] = {
    {'A', "aa"},
    {'B', "aa a-"},
    {'C', "aa -a -a"},
    {'D', "aa"},
    {'E', "-a"},
    {'F', "-a"},
    {'G', "aa"},
    {'H', "aa"},
    {'I', "-d"},
    {'J', "ad ad da d- d-"},
    {'K', "aa"},
    {'L', "ad a-"},
    {'M', "dd"},
    {'N', "ad -d -d -d"},
    {'O', "dd d- d-"},
    {'P', "dd"},
    {'Q', "dd"},
    {'R', "aa a- d-"},
    {'S', "-d"},
    {'T', "dd"},
    {'U', "dd d- d-"},
    {'V', "-a"},
    {'W', "ad ad ad ad d-"},
    {'X', "dd d-"},
    {'Y', "aa a- d-"},
    {'Z', "ad"},
};

// Maps a pin kind to the letter the table uses.
char Kurz(TPinArt art)
{
    return art == TPinArt::Analog ? 'a' : art == TPinArt::Digital ? 'd' : '-';
}

TEST(Modulklassen, HeightAndPinsOfEveryLetter)
{
    for (const auto& m : module) {
        std::string ist;
        for (int teil = 1; teil <= ModulHoehe(m.typ); ++teil) {
            ist +=
                std::string(ist.empty() ? "" : " ") + Kurz(Eingang(m.typ, teil)) + Kurz(Ausgang(m.typ, teil));
        }
        EXPECT_EQ(ist, m.zellen) << m.typ;
    }
}

TEST(Modulklassen, NoPinsOutsideTheModule)
{
    // Lowercase 'a' is included to show that only capital letters are modules.
    for (const char typ : {'*', '0', '+', 'a', '\0'}) {
        EXPECT_EQ(ModulHoehe(typ), 0) << typ;
        EXPECT_EQ(Ausgang(typ, 1), TPinArt::Keiner) << typ;
        EXPECT_EQ(Eingang(typ, 1), TPinArt::Keiner) << typ;
    }
    EXPECT_EQ(Eingang('R', 4), TPinArt::Keiner);
    EXPECT_EQ(Ausgang('E', 0), TPinArt::Keiner);
    EXPECT_EQ(Ausgang('W', 6), TPinArt::Keiner);
}

} // namespace
