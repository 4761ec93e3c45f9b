// Code page 1252, the single-byte character set of every text in records and data files.
// Texts stay 1252 inside the programs; they become Unicode only at the window boundary.
#pragma once

#include <string>
#include <string_view>

namespace qvr {

// Unicode code point of a 1252 byte (the five unassigned bytes map to themselves).
char32_t Cp1252NachUnicode(unsigned char zeichen);
// The 1252 byte of a code point, or '?' when the code page has none.
unsigned char UnicodeNachCp1252(char32_t codepunkt);

std::string Cp1252NachUtf8(std::string_view text);
// Invalid UTF-8 sequences and characters outside the code page become '?'.
std::string Utf8NachCp1252(std::string_view text);

} // namespace qvr
