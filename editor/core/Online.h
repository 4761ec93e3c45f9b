// The editor attached to the runtime: the attach to the process image with its checksum
// comparison, the live display mode, and copying the runtime's time program into the project.
//
// The editor only opens a block that a running program holds; it never creates one. Once
// mapped, the view stays mapped (and the editor counts as one of the block's holders) until the
// editor ends, also after a failed comparison: a later attach compares again without opening.
#pragma once

#include "Modultabelle.h"

#include <cstdint>
#include <string>

namespace qvr {

class TEditor;

enum class TAnbindungsStatus
{
    Ok,             // the process image belongs to the project's table
    KeinServer,     // no running program holds a process image
    KeineTabelle,   // the project yields no table, so there is nothing to compare
    ChecksumFalsch, // the running table is another one
};

struct TAnbindung
{
    TAnbindungsStatus Status;
    std::string Meldung; // the message to show; empty for none (UTF-8)

    bool Ok() const { return Status == TAnbindungsStatus::Ok; }
};

// Maps the process image `name` into ed.Prozessabbild unless it is mapped already, regenerates
// the project's table in memory and compares its checksum with the one the runtime published.
// A project whose generation yields no table (nothing placed, or too large) is never taken
// for the running one: its sums are all 0, as those of a block that no table was loaded into.
TAnbindung Anbinden(TEditor& ed, const std::string& name);
// The same on the block the programs share (QVR_SHM_NAME in tests).
TAnbindung Anbinden(TEditor& ed);

inline constexpr const char* KeinServerText = "Server not running.";
// "Checksum nicht identisch 11 12 13 14-11 12 13 15": the project's sums, then the image's.
std::string ChecksumText(const TChecksum& eigen, const std::uint32_t (&abbild)[4]);

// "Debug": attaches; on success the live display is on and the tool is "+" (clicks force
// values instead of editing parameters).
TAnbindung DebugStarten(TEditor& ed, const std::string& name);
// While the live display is on: whether the runtime still runs the table that "Debug" compared.
// A runtime started again on another table publishes other sums; the result then carries the
// mismatch message, with the sums "Debug" found and those the runtime publishes now.
TAnbindung PruefeLaufendeTabelle(const TEditor& ed);
// "Stop" of the live display. The process image stays mapped.
void DebugBeenden(TEditor& ed);
// The 500 ms timer runs while either mode is on.
bool ZeitgeberNoetig(const TEditor& ed);

// "SUhr": while the live display is on, the runtime's time program becomes the project's. The
// project is not marked changed; the next save stores it.
void HoleSchaltprogramm(TEditor& ed);

} // namespace qvr
