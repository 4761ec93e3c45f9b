#include "IOBoxen.h"

#include "IniFile.h"
#include "WinSock.h"
#include "Zahlen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace qvr::rt {
namespace {

constexpr double AnalogGrenze = 320.0; // +-320.0 travels as +-32000 hundredths

// Signal numbers are computed wide: a first number from a hand-edited file plus a count must
// not overflow before it is compared with the range.
template <class T, std::size_t N> T* Signal(T (&feld)[N], std::int64_t s)
{
    return s >= 0 && s < static_cast<std::int64_t>(N) ? &feld[s] : nullptr;
}

std::int32_t Begrenzt(std::int32_t anzahl)
{
    return std::clamp(anzahl, 0, MaxAnzahl);
}

void Schreibe16(TTelegramm& buf, std::size_t p, std::uint16_t wert)
{
    buf[p] = static_cast<std::uint8_t>(wert >> 8);
    buf[p + 1] = static_cast<std::uint8_t>(wert & 0xFF);
}

std::int16_t Hundertstel(double v)
{
    if (std::isnan(v)) {
        return 0; // a value that is no number cannot be converted; the box gets 0
    }
    v = std::clamp(v, -AnalogGrenze, AnalogGrenze);
    return static_cast<std::int16_t>(std::trunc(v * 100.0));
}

// Reads an input telegram without ever looking past its end.
class TLeser
{
public:
    explicit TLeser(std::span<const std::uint8_t> daten) : daten_(daten) {}

    bool Hat(std::size_t p, std::size_t n) const { return p <= daten_.size() && n <= daten_.size() - p; }
    std::uint16_t Wort(std::size_t p) const
    {
        return static_cast<std::uint16_t>(daten_[p] << 8 | daten_[p + 1]);
    }
    std::uint8_t Byte(std::size_t p) const { return daten_[p]; }
    // How many 16-bit values from `p` on are present, at most `n`.
    std::size_t Werte(std::size_t p, std::size_t n) const
    {
        return p >= daten_.size() ? 0 : std::min(n, (daten_.size() - p) / 2);
    }

private:
    std::span<const std::uint8_t> daten_;
};

// The count at `p` and the analog values behind it into `ziel` from `ab` on; returns the
// position behind all values the telegram announces, or nothing when its count is missing.
template <std::size_t N>
std::optional<std::size_t> LiesAnalog(const TLeser& leser, std::size_t p, std::int32_t anzahl,
                                      std::int32_t ab, double (&ziel)[N])
{
    if (!leser.Hat(p, 2)) {
        return std::nullopt;
    }
    const std::size_t n = leser.Wort(p);
    p += 2;
    const std::size_t c =
        leser.Werte(p, std::min<std::size_t>(n, static_cast<std::size_t>(std::max(anzahl, 0))));
    for (std::size_t k = 0; k < c; ++k) {
        if (double* s = Signal(ziel, std::int64_t{ab} + static_cast<std::int64_t>(k))) {
            *s = static_cast<std::int16_t>(leser.Wort(p + 2 * k)) / 100.0;
        }
    }
    return p + 2 * n;
}

} // namespace

std::string BoardSection(int nr)
{
    return "Board" + std::to_string(nr);
}

bool BoardsLesen(const TIniFile& ini, TBoards& boards)
{
    bool boardAktiv = false;
    for (int nr = 1; nr <= AnzahlBoards; ++nr) {
        const std::string section = BoardSection(nr);
        TBoard& b = boards[nr];
        const std::string ip = ini.ReadString(section, "IP", "0.0.0.0");
        b.IP = InetAddr(ip);
        if (ini.ReadInteger(section, "aktiv", 0) == 1 && ip != "0.0.0.0") {
            b.Aktiv = 1;
            boardAktiv = true;
        }
        b.IAnzahl = ini.ReadInteger(section, "IAnzahl", 0);
        b.IAb = ini.ReadInteger(section, "IAb", 0);
        b.QAnzahl = ini.ReadInteger(section, "QAnzahl", 0);
        b.QAb = ini.ReadInteger(section, "QAb", 0);
        b.EAnzahl = ini.ReadInteger(section, "EAnzahl", 0);
        b.EAb = ini.ReadInteger(section, "EAb", 0);
        b.AAnzahl = ini.ReadInteger(section, "AAnzahl", 0);
        b.AAb = ini.ReadInteger(section, "AAb", 0);
        b.VAnzahl = ini.ReadInteger(section, "VAnzahl", 0);
        b.VAb = ini.ReadInteger(section, "VAb", 0);
    }
    return boardAktiv;
}

void BoardsSchreiben(TIniFile& ini, const TBoards& boards)
{
    // All 64 boxes in one writing of the file: quick, and a failing "Save" leaves the boxes
    // as they were saved before, never some of them new.
    std::vector<TIniWert> werte;
    for (int nr = 1; nr <= AnzahlBoards; ++nr) {
        const std::string section = BoardSection(nr);
        const TBoard& b = boards[nr];
        const auto zahl = [&](const char* key, int wert) { werte.push_back({section, key, IntToStr(wert)}); };
        zahl("aktiv", b.Aktiv != 0 ? 1 : 0);
        werte.push_back({section, "IP", InetNtoa(b.IP)});
        zahl("IAnzahl", b.IAnzahl);
        zahl("IAb", b.IAb);
        zahl("QAnzahl", b.QAnzahl);
        zahl("QAb", b.QAb);
        zahl("EAnzahl", b.EAnzahl);
        zahl("EAb", b.EAb);
        zahl("AAnzahl", b.AAnzahl);
        zahl("AAb", b.AAb);
        zahl("VAnzahl", b.VAnzahl);
        zahl("VAb", b.VAb);
    }
    ini.WriteStrings(werte);
}

std::int32_t GetIOTele(const TBoard& box, const TProzessabbild& abbild, TTelegramm& buf)
{
    std::size_t p = 2;
    const std::int32_t qAnzahl = Begrenzt(box.QAnzahl);
    std::uint8_t byte = 0;
    for (std::int32_t k = 0; k < qAnzahl; ++k) {
        const std::uint8_t* q = Signal(abbild.Q, std::int64_t{box.QAb} + k);
        if (q != nullptr && *q != 0) {
            byte = static_cast<std::uint8_t>(byte | 1u << (k % 8));
        }
        if (k % 8 == 7) {
            buf[p++] = byte;
            byte = 0;
        }
    }
    if (qAnzahl % 8 != 0) {
        buf[p++] = byte;
    }
    Schreibe16(buf, 0, static_cast<std::uint16_t>(p - 2));

    const std::int32_t aAnzahl = Begrenzt(box.AAnzahl);
    Schreibe16(buf, p, static_cast<std::uint16_t>(aAnzahl));
    p += 2;
    for (std::int32_t i = 0; i < aAnzahl; ++i) {
        const double* a = Signal(abbild.A, std::int64_t{box.AAb} + i);
        Schreibe16(buf, p, static_cast<std::uint16_t>(Hundertstel(a != nullptr ? *a : 0.0)));
        p += 2;
    }
    return static_cast<std::int32_t>(p);
}

int EingangsTelegramm(const TBoards& boards, std::uint32_t absender, std::span<const std::uint8_t> telegramm,
                      TProzessabbild& abbild)
{
    int nr = 1;
    while (nr <= AnzahlBoards && boards[nr].IP != absender) {
        ++nr;
    }
    // Only the first box with the address counts, also when it is not served.
    if (nr > AnzahlBoards || boards[nr].Aktiv == 0) {
        return 0;
    }
    const TBoard& b = boards[nr];
    const TLeser leser(telegramm);
    if (!leser.Hat(0, 2)) {
        return nr;
    }
    const std::size_t nI = leser.Wort(0);
    const std::size_t bitsDa = telegramm.size() > 2 ? 8 * std::min(nI, telegramm.size() - 2) : 0;
    const std::size_t c = std::min<std::size_t>(static_cast<std::size_t>(std::max(b.IAnzahl, 0)), bitsDa);
    for (std::size_t k = 0; k < c; ++k) {
        if (std::uint8_t* i = Signal(abbild.I, std::int64_t{b.IAb} + static_cast<std::int64_t>(k))) {
            *i = static_cast<std::uint8_t>(leser.Byte(2 + k / 8) >> (k % 8) & 1);
        }
    }
    const auto hinterE = LiesAnalog(leser, 2 + nI, b.EAnzahl, b.EAb, abbild.E);
    if (hinterE) {
        LiesAnalog(leser, *hinterE, b.VAnzahl, b.VAb, abbild.V);
    }
    return nr;
}

} // namespace qvr::rt
