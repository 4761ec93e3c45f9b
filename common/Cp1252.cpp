/*
 * Converts between code page 1252 bytes and Unicode, singly or as whole UTF-8 strings. Only bytes
 * 0x80..0x9F go through the Sonderzeichen table; every other byte equals its code point, so both
 * directions take that shortcut first and the reverse direction otherwise searches the table.
 * Utf8NachCp1252 decodes one UTF-8 sequence at a time, then narrows it with UnicodeNachCp1252.
 */
#include "Cp1252.h"

#include <array>

namespace qvr {
namespace {

// Bytes 0x80..0x9F are the only ones that differ from Latin-1.
constexpr std::array<char32_t, 32> Sonderzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Encodes in one, two or three bytes; for example 0xE9 is at least 0x80 and below 0x800, giving
// 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
void HaengeUtf8An(std::string& ziel, char32_t c)
{
    if (c < 0x80) {
        ziel.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        ziel.push_back(static_cast<char>(0xC0 | (c >> 6)));
        ziel.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        ziel.push_back(static_cast<char>(0xE0 | (c >> 12)));
        ziel.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

char32_t Cp1252NachUnicode(unsigned char zeichen)
{
    if (zeichen >= 0x80 && zeichen <= 0x9F) {
        return Sonderzeichen[zeichen - 0x80];
    }
    return zeichen;
}

unsigned char UnicodeNachCp1252(char32_t codepunkt)
{
    if (codepunkt < 0x80 || (codepunkt >= 0xA0 && codepunkt <= 0xFF)) {
        return static_cast<unsigned char>(codepunkt);
    }
    // A linear search over the 32 entries; its index i gives back the byte 0x80 + i.
    for (std::size_t i = 0; i < Sonderzeichen.size(); ++i) {
        if (Sonderzeichen[i] == codepunkt) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return '?';
}

std::string Cp1252NachUtf8(std::string_view text)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (const char c : text) {
        HaengeUtf8An(ergebnis, Cp1252NachUnicode(static_cast<unsigned char>(c)));
    }
    return ergebnis;
}

std::string Utf8NachCp1252(std::string_view text)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // folge is the number of continuation bytes that the lead byte announces; its payload bits
        // start c.
        int folge = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            folge = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            folge = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            folge = 3;
            c = b & 0x07;
        } else {
            ergebnis.push_back('?');
            ++i;
            continue;
        }
        // Every continuation byte must lie inside the text; a lead byte too near the end yields
        // '?' and decoding resumes at the next byte.
        bool gueltig = i + static_cast<std::size_t>(folge) < text.size();
        for (int k = 1; gueltig && k <= folge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0) != 0x80) {
                gueltig = false;
            } else {
                // For C3 A9, c starts at 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9, which maps to
                // byte 0xE9.
                c = (c << 6) | (f & 0x3F);
            }
        }
        if (!gueltig) {
            ergebnis.push_back('?');
            ++i;
            continue;
        }
        ergebnis.push_back(static_cast<char>(UnicodeNachCp1252(c)));
        i += static_cast<std::size_t>(folge) + 1;
    }
    return ergebnis;
}

} // namespace qvr
