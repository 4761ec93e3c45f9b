// Translation of the project into the module table that the runtime executes.
//
// Generation walks loops 1..200, in each loop the head cells column by column and within a
// column row by row, and writes one loop block per loop that holds a module. On the way it
// writes the global wire number of every connected pin and the place of every stateful module
// in the runtime's state area into the project's own records, so that after any generation the
// project holds what the table holds. The menu command checks first that no output channel is
// driven twice; the attach and the printing only regenerate in memory (BuildChecksum).
//
// A table is not handed out unless it is whole and the runtime can execute it: a project whose
// table would not fit the buffer yields no table and no checksum, and one whose state blocks
// would not fit the runtime's state area yields a table that is not to be saved. The project's
// pins and `Speicher` fields are written either way, so printing shows current wire numbers.
//
// The generator knows the project record, the time program and the state memory limit, not the
// editor; the editor's operations on its own generator (ErzeugeModulTabelle, BuildChecksum, ...)
// are declared in Editor.h.
#pragma once

#include "Modultabelle.h"
#include "Projekt.h"
#include "Zelltexte.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qvr {

// What the last generation produced.
enum class TTabellenStatus
{
    Ok,                // a table with at least one loop block, fit to be saved
    KeinKreis,         // no loop holds a module: there is nothing to save
    ZuGross,           // larger than the buffer: no table, and the checksum is all 0
    ZustandZuGross,    // the state total exceeds the settings' Datenspeicher
    ZustandAusserhalb, // a state block would end beyond the last unit of the runtime's area
};

// The generator's state, kept in the editor from one generation to the next. The buffer is
// allocated once, with the editor.
class TTabellengenerator
{
public:
    TTabellengenerator();

    // Generates the table of the project with the time program at its head, with its checksum,
    // and writes the pins and `Speicher` fields into the project. `datenspeicher`: the bytes of
    // state the settings allow. Returns the status, also kept here.
    TTabellenStatus Erzeuge(TQVR& qvr, const TSchaltprogramm& programm, std::int32_t datenspeicher);

    // The table of the last generation, head included; empty unless it was whole (Ok, or one of
    // the two state faults, whose table is complete but must not run).
    std::span<const std::uint8_t> Tabelle() const;
    std::span<std::uint8_t, TabellenGroesse> Puffer()
    {
        return std::span<std::uint8_t, TabellenGroesse>(puffer_.get(), TabellenGroesse);
    }

    std::size_t Offset = 0;         // the buffer position of the next byte to write
    std::int32_t Zustandssumme = 0; // bytes of state of the stateful modules written so far
    // The four sums of the last generated table; all 0 when it did not fit. No table that the
    // runtime runs sums to 0 (a loop number is never 0), so such a project cannot pass the
    // attach's comparison with a running table.
    TChecksum Checksum{};
    bool KreisGeschrieben = false; // some loop got a block
    TTabellenStatus Status = TTabellenStatus::KeinKreis;
    // The first module whose state broke a limit (state faults only).
    TZellOrt FehlerModul{0, 0, 0};

private:
    std::unique_ptr<std::uint8_t[]> puffer_;
};

// Marks every further A (Q) module on an analog (digital) output channel that a module before
// it in the order loop, column, row already drives, with -10 in its cell's `Fehler`. Modules
// whose input is not connected do not count. True when no channel is driven twice. Codes are
// only ever set here, never cleared.
bool DoppelAusgaengePruefen(TQVR& qvr);

// The error code of an output channel driven twice.
inline constexpr std::int16_t FehlerDoppelterAusgang = -10;

// True when the last generation's table may be saved.
bool Speicherbar(const TTabellengenerator& generator);

// The German text that tells the user why the last table is not saved; empty when it may be
// saved or when there is nothing to save. `datenspeicher` as the generation had it.
std::string TabellenFehlerText(const TTabellengenerator& generator, std::int32_t datenspeicher);

// Writes the last generated table as `datei`, then the side file with the extension ".des".
// Callers write only a table that is Speicherbar. File errors throw the error kinds of Fehler.h.
void SchreibeModulTabelle(const TTabellengenerator& generator, const std::string& datei);

// The side file beside every table: this many zero bytes.
inline constexpr std::size_t SeitendateiGroesse = TabellenGroesse;

// The lines of the results window are cut to this many characters (FehlerZeilen, Editor.h).
inline constexpr std::size_t FehlerZeileLaenge = 81;

} // namespace qvr
