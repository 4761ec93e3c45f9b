// Single values of the runtime's process image as the editor reads and forces them: the signal a
// module on the grid stands for and the live value text drawn beside a cell. Every access goes
// through AnalogSignalOrt/DigitalSignalOrt (Prozessabbild.h), which check the number against its array
// first: a module whose number lies outside its signal's range is neither read nor written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qvr {

struct TCell;
struct TProzessabbild;

// The signal that a signal module (A, E, F, H, V, I, M, Q, S) stands for, from its parameter
// record: the letter of its array, its number (`Kanal` for S) and, for the digital letters, its
// `Invers` flag. Nothing for the other letters.
struct TModulSignal
{
    char Art;
    std::int32_t Nummer;
    bool Invers;
};
std::optional<TModulSignal> ModulSignal(const TCell& zelle);

// What the force dialogs write into: the analog value (A, E, F, H) or the bit (I, M, Q, S) of
// the module's signal. Both null for every other letter and for a number out of range.
struct TKraftziel
{
    double* Analog = nullptr;
    std::uint8_t* Digital = nullptr;
};
TKraftziel KraftZiel(TProzessabbild& pa, const TCell& zelle);

// The live value written beside cell `zelle` of letter `typ` in loop `kreis`: the value of its
// output wire when that is connected, else the signal of a signal module (a digital one with
// its `Invers` applied), else nothing (empty). Analog values in the fixed format with two
// decimals after rounding to six digits ("21.50", "1.23457E06"), digital ones "1" or "0". A
// signal or wire number out of range shows `UngueltigText`.
std::string DebugText(const TProzessabbild& pa, int kreis, char typ, const TCell& zelle);
inline constexpr const char* UngueltigText = "?";

} // namespace qvr
