// The module table file: the compiled project that the runtime executes.
//
// A head of 5120 bytes, the time program, and a body of loop blocks back to back, with neither
// count nor terminator: the body ends with the file. A loop block is a TRegelkreisKopf and the
// module entries of the loop; an entry is a TModulKopf and the payload, the parameter record of
// its letter. Each `Laenge` counts its header too.
//
// The editor lays the table out with TTabellenSchreiber; the runtime walks the body with
// LiesRumpf in every cycle and both take the checksum with RumpfChecksum.
#pragma once

#include "Datei.h"
#include "ModulInfo.h"
#include "typen.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace qvr {

inline constexpr std::size_t TabellenKopfGroesse = sizeof(TSchaltprogramm); // the head, 5120 bytes
// The editor's table buffer and so the largest table it writes, head included.
inline constexpr std::size_t TabellenGroesse = 262144;
inline constexpr std::size_t RegelkreisKopfGroesse = 12;

#pragma pack(push, 1)

struct TRegelkreisKopf
{
    std::int32_t Nummer;     // loop 1..200
    std::int32_t Abtastzeit; // milliseconds
    std::uint16_t Laenge;    // the whole block: this header and its entries
    std::uint8_t Reserviert[2];
};

struct TModulKopf
{
    char Typ; // 'A'..'Z'
    std::uint8_t Reserviert[3];
    std::int32_t Position; // column * 16 + row of the head cell; not read by the runtime
    std::int32_t Laenge;   // this header and the payload; readers use the low 16 bits only
};

#pragma pack(pop)

static_assert(offsetof(TRegelkreisKopf, Nummer) == 0);
static_assert(offsetof(TRegelkreisKopf, Abtastzeit) == 4);
static_assert(offsetof(TRegelkreisKopf, Laenge) == 8);
static_assert(offsetof(TRegelkreisKopf, Reserviert) == 10);
static_assert(sizeof(TRegelkreisKopf) == RegelkreisKopfGroesse);
static_assert(offsetof(TModulKopf, Typ) == 0);
static_assert(offsetof(TModulKopf, Reserviert) == 1);
static_assert(offsetof(TModulKopf, Position) == 4);
static_assert(offsetof(TModulKopf, Laenge) == 8);
static_assert(sizeof(TModulKopf) == ModulKopfGroesse);

constexpr std::int32_t ModulPosition(int spalte, int zeile)
{
    return spalte * 16 + zeile;
}

// Four sums over the body: sum k adds every byte (unsigned) at body position p with p mod 4 = k,
// wrapping modulo 2^32. The head is not covered, so a changed time program keeps the checksum.
using TChecksum = std::array<std::uint32_t, 4>;
TChecksum RumpfChecksum(std::span<const std::uint8_t> rumpf);

// Lays out a table in a fixed buffer: the head, then per loop BeginneBlock, its entries and
// BeendeBlock. Nothing is ever written past the buffer: a part that does not fit is not written
// at all, the writer stops and every later call fails too, so a table cut short cannot pass for
// a complete one. Every byte of the table is written, reserved bytes as 0, whatever the buffer
// held before.
class TTabellenSchreiber
{
public:
    enum class TFehler
    {
        Keiner,
        PasstNicht,     // the buffer is full
        Reihenfolge,    // head first, entries only inside a block, blocks not nested
        UnbekannterTyp, // no module letter
        BlockZuLang,    // a block beyond the 16 bits of its Laenge
    };

    explicit TTabellenSchreiber(std::span<std::uint8_t> puffer) : puffer_(puffer) {}

    // The head: each switching point field by field, the bytes behind `Ein` as 0.
    bool SchreibeKopf(const TSchaltprogramm& programm);
    bool BeginneBlock(std::int32_t nummer, std::int32_t abtastzeit);
    // An entry of the letter with the first payload-size bytes of `record` (a cell's Param).
    bool SchreibeEintrag(char typ, std::int32_t position, const void* record);
    bool BeendeBlock();

    bool Ok() const { return fehler_ == TFehler::Keiner; }
    // A table that may be saved: nothing failed, the head is there and no block is left open.
    bool Fertig() const { return Ok() && kopf_ && !blockOffen_; }
    TFehler Fehler() const { return fehler_; }
    // The bytes written so far, head included.
    std::size_t Laenge() const { return laenge_; }
    std::span<const std::uint8_t> Tabelle() const { return puffer_.first(laenge_); }
    std::span<const std::uint8_t> Rumpf() const;

private:
    bool Scheitern(TFehler fehler);
    bool Platz(std::size_t n) const { return puffer_.size() - laenge_ >= n; }

    std::span<std::uint8_t> puffer_;
    std::size_t laenge_ = 0;
    bool kopf_ = false;
    bool blockOffen_ = false;
    std::size_t blockStart_ = 0;
    TFehler fehler_ = TFehler::Keiner;
};

// Where and why a walk over a body stopped, or where its first fault lies. Offsets count from
// the first body byte.
enum class TLeseGrund
{
    Ende,                      // the body is used up exactly
    KopfUnvollstaendig,        // fewer than 12 bytes left for a loop header
    KeineNummer,               // a loop number of 0 or less, where the runtime's walk ends
    BlockZuKurz,               // a block Laenge below 12
    BlockUeberEnde,            // a block reaching past the end of the body
    EintragKopfUnvollstaendig, // fewer than 12 bytes left in the block for an entry header
    EintragZuKurz,             // an entry Laenge (low 16 bits) below 12
    EintragUeberBlockende,     // an entry reaching past the end of its block
    NutzlastZuKurz,            // an entry too short for the record of its letter
};

struct TLeseStand
{
    std::size_t Offset;
    TLeseGrund Grund;

    bool Fehler() const { return Grund != TLeseGrund::Ende; }
    bool operator==(const TLeseStand&) const = default;
};

struct TBlock
{
    std::size_t Offset;
    std::int32_t Nummer;
    std::int32_t Abtastzeit;
    std::uint16_t Laenge;
};

struct TEintrag
{
    std::size_t Offset;
    char Typ;
    std::int32_t Position;
    std::uint16_t Laenge;
    // nullptr for a character that is no module letter; the runtime skips such entries.
    const TModulInfo* Info;
    // Laenge - 12 bytes; for a module letter at least the size of its record.
    std::span<const std::uint8_t> Nutzlast;
};

// Walks a body as the runtime runs it: loop headers one after another; for each block, when
// beiBlock(const TBlock&) returns true, its entries in order through beiEintrag(const TEintrag&),
// each found by the low 16 bits of the one before. Every length is checked against the body
// and its block before anything behind it is read, so no input makes the walk read outside the
// body. A fault in a block's header ends the walk, since nothing behind it can be found; an
// entry that does not fit its block ends only that block, and the walk goes on at the block's
// end. Returns the first fault, or the end of the body. Entries of a block that beiBlock
// declines are not looked at. Allocation-free, so that the control cycle can run it on every
// tick.
template <class BlockFn, class EintragFn>
TLeseStand LiesRumpf(std::span<const std::uint8_t> rumpf, BlockFn&& beiBlock, EintragFn&& beiEintrag)
{
    const std::uint8_t* const basis = rumpf.data();
    const std::size_t groesse = rumpf.size();
    std::size_t pos = 0;
    TLeseStand erster{0, TLeseGrund::Ende};
    const auto fehler = [&erster](std::size_t offset, TLeseGrund grund) {
        if (!erster.Fehler()) {
            erster = {offset, grund};
        }
        return erster;
    };
    while (pos < groesse) {
        if (groesse - pos < RegelkreisKopfGroesse) {
            return fehler(pos, TLeseGrund::KopfUnvollstaendig);
        }
        const TBlock block{pos, LeseLE<std::int32_t>(basis + pos + offsetof(TRegelkreisKopf, Nummer)),
                           LeseLE<std::int32_t>(basis + pos + offsetof(TRegelkreisKopf, Abtastzeit)),
                           LeseLE<std::uint16_t>(basis + pos + offsetof(TRegelkreisKopf, Laenge))};
        if (block.Nummer <= 0) {
            return fehler(pos, TLeseGrund::KeineNummer);
        }
        if (block.Laenge < RegelkreisKopfGroesse) {
            return fehler(pos, TLeseGrund::BlockZuKurz);
        }
        if (block.Laenge > groesse - pos) {
            return fehler(pos, TLeseGrund::BlockUeberEnde);
        }
        const std::size_t ende = pos + block.Laenge;
        if (beiBlock(block)) {
            std::size_t e = pos + RegelkreisKopfGroesse;
            while (e < ende) {
                if (ende - e < static_cast<std::size_t>(ModulKopfGroesse)) {
                    fehler(e, TLeseGrund::EintragKopfUnvollstaendig);
                    break;
                }
                const auto laenge = static_cast<std::uint16_t>(
                    LeseLE<std::uint32_t>(basis + e + offsetof(TModulKopf, Laenge)));
                if (laenge < ModulKopfGroesse) {
                    fehler(e, TLeseGrund::EintragZuKurz);
                    break;
                }
                if (laenge > ende - e) {
                    fehler(e, TLeseGrund::EintragUeberBlockende);
                    break;
                }
                const char typ = static_cast<char>(basis[e + offsetof(TModulKopf, Typ)]);
                const TModulInfo* info = ModulInfo(typ);
                if (info != nullptr && laenge < info->Eintrag) {
                    fehler(e, TLeseGrund::NutzlastZuKurz);
                    break;
                }
                beiEintrag(TEintrag{e, typ, LeseLE<std::int32_t>(basis + e + offsetof(TModulKopf, Position)),
                                    laenge, info,
                                    rumpf.subspan(e + ModulKopfGroesse, laenge - ModulKopfGroesse)});
                e += laenge;
            }
        }
        pos = ende;
    }
    return erster.Fehler() ? erster : TLeseStand{pos, TLeseGrund::Ende};
}

// Walks the whole body, every block and entry, and reports its first fault: the check of a
// table as it is loaded.
TLeseStand PruefeRumpf(std::span<const std::uint8_t> rumpf);

} // namespace qvr
