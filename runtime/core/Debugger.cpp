/*
 * Maps a signal letter and an index to one element of the process image through a table of field
 * offsets, then reads that element as text or writes it by raw byte access. Analog fields hold
 * doubles and digital fields one byte per element. DebugMaxIndex bounds the index for both reading
 * and writing.
 */
#include "Debugger.h"

#include "Zahlen.h"

#include <cstddef>
#include <cstring>

namespace qvr::rt {
namespace {

struct TDebugFeld
{
    char Buchstabe;
    std::size_t Offset; // element 0 in the process image
    bool Analog;        // Double, otherwise one byte
};

// A letter missing from this table has no offset, so both reading and writing refuse it.
constexpr TDebugFeld Felder[] = {
    {'A', offsetof(TProzessabbild, A), true},  {'E', offsetof(TProzessabbild, E), true},
    {'F', offsetof(TProzessabbild, F), true},  {'H', offsetof(TProzessabbild, H), true},
    {'I', offsetof(TProzessabbild, I), false}, {'M', offsetof(TProzessabbild, M), false},
    {'Q', offsetof(TProzessabbild, Q), false}, {'S', offsetof(TProzessabbild, S), false},
    {'V', offsetof(TProzessabbild, V), true},  {'X', offsetof(TProzessabbild, X), true},
    {'Y', offsetof(TProzessabbild, Y), false},
};

const TDebugFeld* Feld(char buchstabe)
{
    for (const auto& feld : Felder) {
        if (feld.Buchstabe == buchstabe) {
            return &feld;
        }
    }
    return nullptr;
}

// Byte offset of element n, or nothing when the letter or the index does not reach an element.
std::optional<std::size_t> ElementOffset(char buchstabe, int n, bool& analog)
{
    const TDebugFeld* feld = Feld(buchstabe);
    // The top of the range is inclusive: indexes 0..DebugMaxIndex are accepted.
    if (feld == nullptr || n < 0 || n > DebugMaxIndex(buchstabe)) {
        return std::nullopt;
    }
    analog = feld->Analog;
    // The stride is sizeof(double) for analog fields and 1 for digital ones. Element 3 of E lies 3
    // * sizeof(double) bytes past E's start, and element 3 of M lies 3 bytes past M's.
    return feld->Offset + static_cast<std::size_t>(n) * (analog ? sizeof(double) : 1);
}

} // namespace

int DebugMaxIndex(char buchstabe)
{
    return Feld(buchstabe) != nullptr ? SignalAnzahl(static_cast<TSignalArt>(buchstabe)) : 0;
}

std::optional<std::string> DebugText(const TProzessabbild& abbild, char buchstabe, int n, char dezimal)
{
    bool analog = false;
    const auto offset = ElementOffset(buchstabe, n, analog);
    if (!offset) {
        return std::nullopt;
    }
    const auto* element = reinterpret_cast<const unsigned char*>(&abbild) + *offset;
    if (!analog) {
        // Only a byte of exactly 1 shows as "1"; any other value, 2 included, shows "0".
        return std::string(*element == 1 ? "1" : "0");
    }
    double wert = 0.0;
    // memcpy reads the double without relying on the element's alignment.
    std::memcpy(&wert, element, sizeof(wert));
    std::string text = FloatToStrF(wert, 6, 2);
    for (char& c : text) {
        if (c == '.') {
            c = dezimal;
        }
    }
    return text;
}

bool DebugSetze(TProzessabbild& abbild, char buchstabe, int n, double wert)
{
    bool analog = false;
    const auto offset = ElementOffset(buchstabe, n, analog);
    if (!offset) {
        return false;
    }
    auto* element = reinterpret_cast<unsigned char*>(&abbild) + *offset;
    if (analog) {
        std::memcpy(element, &wert, sizeof(wert));
    } else {
        *element = wert > 0.0 ? 1 : 0;
    }
    return true;
}

} // namespace qvr::rt
