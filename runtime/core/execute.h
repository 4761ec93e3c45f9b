// The scheduler's walk over the loaded table and the module handlers it dispatches to.
//
// A handler gets its entry's payload (the letter's parameter record as it lies in the table)
// and works on the process image alone. Pins, signal numbers, channels and references are
// taken as stored; one that lies outside its array is never used as an index: the step that
// needs it is skipped.
#pragma once

#include "Prozessabbild.h"
#include "Uhr.h"
#include "Zeitkanaele.h"

#include <cstdint>

namespace qvr::rt {

// What a handler reads besides its record.
struct TModulUmgebung
{
    TProzessabbild& Abbild;
    bool FirstRun; // first pass after start or reload
    const TUhrWerte& Uhr;
    std::int32_t CurrentAbtastzeit; // sampling time of the loop being run, in ms
    // The next switching points the optimum start and stop module plans with; without them
    // no channel has a next point.
    const TZeitkanaele* Zeitkanaele = nullptr;
};

using TModulHandler = void (*)(TModulUmgebung& umgebung, const std::uint8_t* payload);

// The handler of a letter 'A'..'Z', or nullptr for any other character (its entries are skipped).
TModulHandler HandlerVon(char typ);

// Runs every due loop of the body in file order: on the first pass every loop, afterwards a loop
// whose sampling time divides `MsTick`. Loops with a sampling time of 0 or less never run. The
// walk ends at a loop number of 0 or less and at a loop length that does not fit; an entry whose
// length does not fit ends only its own loop (LiesRumpf). It never reads outside the body.
void DoExecute(TModulUmgebung& umgebung, const std::uint8_t* body, std::int32_t groesse);

// Signal modules.
void DoAModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoEModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoFModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoHModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoVModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoIModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoMModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoQModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoSModul(TModulUmgebung& u, const std::uint8_t* payload);

// Arithmetic and curve modules.
void DoBModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoCModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoGModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoKModul(TModulUmgebung& u, const std::uint8_t* payload);

// Logic and selection modules.
void DoLModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoOModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoUModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoXModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoYModul(TModulUmgebung& u, const std::uint8_t* payload);

// Averaging, pulse and timer modules.
void DoDModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoPModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoTModul(TModulUmgebung& u, const std::uint8_t* payload);

// Damper actuator and counter.
void DoJModul(TModulUmgebung& u, const std::uint8_t* payload);

// Limit values, PID and two-point controllers.
void DoNModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoRModul(TModulUmgebung& u, const std::uint8_t* payload);
void DoZModul(TModulUmgebung& u, const std::uint8_t* payload);

// Optimum start and stop.
void DoWModul(TModulUmgebung& u, const std::uint8_t* payload);

} // namespace qvr::rt
