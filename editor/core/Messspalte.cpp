/*
 * Stores one analog column of a measurement day compactly. Values arrive as a decimal mantissa and
 * a count of decimals; while they fit, each block of BlockZeilen rows keeps one decimal count and
 * the differences between consecutive mantissas as zigzag varints, the first taken from zero so a
 * block decodes on its own. A value that cannot be packed turns the whole column into plain
 * doubles for good. Both forms append, so rows are set in rising order; rows never set read as 0.
 */
#include "Messspalte.h"

#include <algorithm>
#include <cstdlib>

namespace qvr {
namespace {

constexpr double Zehnerpotenzen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// Mantissas up to this size are exact doubles, so their quotient by an exact power of ten is
// the correctly rounded value of the decimal, as any reader of the text gives it.
constexpr std::int64_t GroessteMantisse = std::int64_t{1} << 53;

double Wert(std::int64_t mantisse, int stellen)
{
    // Stellen indexes Zehnerpotenzen, so it stays within 0..15: mantissa 21474 with 3 decimals
    // gives 21474 / 1e3 = 21.474.
    return static_cast<double>(mantisse) / Zehnerpotenzen[stellen];
}

// The mantissa at `stellen` decimals; false when it would grow past GroessteMantisse.
bool Skaliere(std::int64_t& mantisse, int von, int stellen)
{
    for (int k = von; k < stellen; ++k) {
        // Checked before multiplying, so the product never passes GroessteMantisse: 21474 scaled
        // from 3 to 5 decimals becomes 2147400.
        if (std::llabs(mantisse) > GroessteMantisse / 10) {
            return false;
        }
        mantisse *= 10;
    }
    return true;
}

// Differences as zigzag varints: small ones of either sign take one byte.
void SchreibeDifferenz(std::vector<std::uint8_t>& bytes, std::int64_t differenz)
{
    std::uint64_t z = Zickzack(differenz);
    // Seven bits a byte, lowest first, the high bit marking that more follow: 300 is written as
    // 0xAC, then 0x02.
    while (z >= 0x80) {
        bytes.push_back(static_cast<std::uint8_t>(z | 0x80));
        z >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(z));
}

std::int64_t LiesDifferenz(const std::uint8_t*& p)
{
    std::uint64_t z = 0;
    for (int schub = 0;; schub += 7) {
        const std::uint8_t b = *p++;
        z |= static_cast<std::uint64_t>(b & 0x7F) << schub;
        if (b < 0x80) {
            break;
        }
    }
    // Undoes the zigzag: z = 5 gives 2 XOR -1 = -3, and z = 4 gives 2.
    return static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1);
}

} // namespace

template <class F> void TMessspalte::Durchlaufe(std::size_t b, std::size_t bis, F tue) const
{
    const std::uint8_t* p = bytes_.data() + bloecke_[b].Anfang;
    std::int64_t m = 0;
    // Sums from zero at the block's first row, matching Haenge, which resets the previous mantissa
    // at every block start.
    for (std::size_t r = b * BlockZeilen; r < bis; ++r) {
        m += LiesDifferenz(p);
        tue(r, m);
    }
}

void TMessspalte::Leere()
{
    art_ = TArt::Leer;
    zeilen_ = 0;
    letzte_ = 0;
    bytes_.clear();
    bloecke_.clear();
    doubles_.clear();
}

void TMessspalte::SetzeLangsam(std::size_t zeile, TKurzeZahl zahl)
{
    if (art_ == TArt::Leer) {
        art_ = TArt::Gepackt;
        bytes_.reserve(erwartet_ + erwartet_ / 8);
        bloecke_.reserve(erwartet_ / BlockZeilen + 1);
    }
    if (art_ == TArt::Gepackt) {
        // Skipped rows held zeros and were not stored; they are filled in first so the new value
        // lands on its own row.
        while (zeilen_ < zeile) {
            Haenge({}); // a zero always fits
        }
        if (Haenge(zahl)) {
            return;
        }
        ZuDoubles();
    }
    Setze(zeile, qvr::Wert(zahl.Mantisse, zahl.Stellen));
}

void TMessspalte::Setze(std::size_t zeile, double wert)
{
    if (art_ != TArt::Doubles) {
        ZuDoubles();
    }
    // Pads skipped rows with zeros; the value is then appended, so it lands at `zeile` only when
    // rows come in rising order.
    if (doubles_.size() < zeile) {
        doubles_.resize(zeile, 0.0);
    }
    doubles_.push_back(wert);
}

bool TMessspalte::Haenge(TKurzeZahl zahl)
{
    if (zeilen_ % BlockZeilen == 0) {
        bloecke_.push_back({bytes_.size(), zahl.Stellen});
        stellen_ = zahl.Stellen;
        letzte_ = 0;
    }
    // A block at 1 decimal holding 25 (2.5) that meets 2.75 (275 at 2) is rewritten as 250, and
    // 275 goes in as difference 25. A value with fewer decimals is scaled up instead, 3 becoming
    // 300 at 2 decimals.
    if (zahl.Stellen > bloecke_.back().Stellen && !Umskalieren(zahl.Stellen)) {
        return false;
    }
    std::int64_t mantisse = zahl.Mantisse;
    if (!Skaliere(mantisse, zahl.Stellen, bloecke_.back().Stellen)) {
        return false;
    }
    SchreibeDifferenz(bytes_, mantisse - letzte_);
    letzte_ = mantisse;
    ++zeilen_;
    return true;
}

bool TMessspalte::Umskalieren(int stellen)
{
    TBlock& block = bloecke_.back();
    std::vector<std::int64_t> mantissen;
    Durchlaufe(bloecke_.size() - 1, zeilen_,
               [&mantissen](std::size_t, std::int64_t m) { mantissen.push_back(m); });
    for (std::int64_t& m : mantissen) {
        // Nothing has been written yet, so on overflow the block stays as it was and the caller
        // switches to doubles.
        if (!Skaliere(m, block.Stellen, stellen)) {
            return false;
        }
    }
    bytes_.resize(block.Anfang);
    block.Stellen = stellen;
    stellen_ = stellen;
    letzte_ = 0;
    for (const std::int64_t m : mantissen) {
        SchreibeDifferenz(bytes_, m - letzte_);
        letzte_ = m;
    }
    return true;
}

void TMessspalte::ZuDoubles()
{
    std::vector<double> werte;
    werte.reserve(std::max(erwartet_, zeilen_));
    werte.resize(zeilen_);
    Werte(zeilen_, werte.data());
    const std::size_t erwartet = erwartet_;
    Leere();
    erwartet_ = erwartet;
    doubles_ = std::move(werte);
    art_ = TArt::Doubles;
}

double TMessspalte::Wert(std::size_t zeile) const
{
    switch (art_) {
    case TArt::Leer:
        return 0.0;
    case TArt::Doubles:
        return zeile < doubles_.size() ? doubles_[zeile] : 0.0;
    case TArt::Gepackt:
        break;
    }
    if (zeile >= zeilen_) {
        return 0.0;
    }
    // Decodes from the block's start up to the row, so one read costs up to a block of rows.
    const std::size_t b = zeile / BlockZeilen;
    std::int64_t mantisse = 0;
    Durchlaufe(b, zeile + 1, [&mantisse](std::size_t, std::int64_t m) { mantisse = m; });
    return qvr::Wert(mantisse, bloecke_[b].Stellen);
}

void TMessspalte::Werte(std::size_t anzahl, double* ziel) const
{
    std::size_t r = 0;
    if (art_ == TArt::Doubles) {
        r = std::min(anzahl, doubles_.size());
        std::copy_n(doubles_.begin(), r, ziel);
    } else if (art_ == TArt::Gepackt) {
        r = std::min(anzahl, zeilen_);
        for (std::size_t b = 0; b * BlockZeilen < r; ++b) {
            const double teiler = Zehnerpotenzen[bloecke_[b].Stellen];
            Durchlaufe(b, std::min(r, (b + 1) * BlockZeilen),
                       [ziel, teiler](std::size_t zeile, std::int64_t m) {
                           ziel[zeile] = static_cast<double>(m) / teiler;
                       });
        }
    }
    std::fill(ziel + r, ziel + anzahl, 0.0);
}

} // namespace qvr
