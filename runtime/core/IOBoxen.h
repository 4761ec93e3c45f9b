// The I/O boxes: the table of up to 64 boxes as the settings file keeps it, and the two
// telegrams they exchange with the runtime. Counts travel unsigned and analog values signed,
// 16 bits each, high byte first; analog values in hundredths.
#pragma once

#include "Prozessabbild.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace qvr {
class TIniFile;
}

namespace qvr::rt {

inline constexpr int AnzahlBoards = 64;
inline constexpr std::size_t TelegrammGroesse = 2048; // the send and the receive buffer
inline constexpr std::int32_t MaxSendeLaenge = 512;   // a longer output telegram is not sent
// Counts beyond this are cut: no box carries more signals of one kind than the process image
// numbers, and so the longest output telegram stays far inside its buffer.
inline constexpr std::int32_t MaxAnzahl = AnzahlSignale;

// One box: "Anzahl" is a count, "Ab" the first signal number of a contiguous range.
struct TBoard
{
    std::uint8_t Aktiv = 0; // 1 = served
    std::uint32_t IP = 0;   // IPv4, network byte order
    std::int32_t IAnzahl = 0;
    std::int32_t IAb = 0;
    std::int32_t QAnzahl = 0;
    std::int32_t QAb = 0;
    std::int32_t EAnzahl = 0;
    std::int32_t EAb = 0;
    std::int32_t AAnzahl = 0;
    std::int32_t AAb = 0;
    std::int32_t VAnzahl = 0;
    std::int32_t VAb = 0;

    bool operator==(const TBoard&) const = default;
};

// Boxes 1..64.
class TBoards
{
public:
    TBoard& operator[](int nr) { return boards_.at(static_cast<std::size_t>(nr - 1)); }
    const TBoard& operator[](int nr) const { return boards_.at(static_cast<std::size_t>(nr - 1)); }
    void Leeren() { boards_.fill(TBoard{}); }

private:
    std::array<TBoard, AnzahlBoards> boards_{};
};

// "Board" and the box number.
std::string BoardSection(int nr);

// Reads the 64 sections; true when at least one box is active. A box is active when its
// "aktiv" is 1 and its "IP" is not "0.0.0.0".
bool BoardsLesen(const TIniFile& ini, TBoards& boards);
// Writes the 64 sections, keys in the order the dialog saves them.
void BoardsSchreiben(TIniFile& ini, const TBoards& boards);

using TTelegramm = std::array<std::uint8_t, TelegrammGroesse>;

// Builds the output telegram of `box` (digital outputs Q, then analog outputs A) and returns
// its length.
std::int32_t GetIOTele(const TBoard& box, const TProzessabbild& abbild, TTelegramm& buf);

// Applies an input telegram (digital inputs I, analog inputs E, variables V) that came from
// `absender`: to the first box with that address, when it is active. Nothing beyond the
// datagram is read; a count that reaches past its end is cut to the values present. Returns
// the number of the box it was applied to, 0 when it was ignored.
int EingangsTelegramm(const TBoards& boards, std::uint32_t absender, std::span<const std::uint8_t> telegramm,
                      TProzessabbild& abbild);

} // namespace qvr::rt
