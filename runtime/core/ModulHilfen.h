// Small helpers the module handlers share: testing pins and numbers before they index the
// process image, limits that reference signals, whole numbers from doubles, and the state
// blocks of the stateful modules.
#pragma once

#include "Module.h"
#include "Prozessabbild.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>

namespace qvr::rt {

// The value a division by zero yields.
inline constexpr double DivisionDurchNull = 999999999.9;

// A pin that is connected and indexes a wire array.
constexpr bool Angeschlossen(std::int32_t pin)
{
    return pin > 0 && pin <= AnzahlWires;
}
// A pin a handler may use unguarded: 0 (unconnected, element 0) or a connected wire.
constexpr bool WireIndex(std::int32_t pin)
{
    return pin >= 0 && pin <= AnzahlWires;
}
// A signal number inside an array of `anzahl` signals plus element 0.
constexpr bool SignalIndex(std::int32_t nummer, int anzahl)
{
    return nummer >= 0 && nummer <= anzahl;
}

constexpr bool An(std::uint8_t byte)
{
    return byte != 0;
}
constexpr std::uint8_t Bit(bool an)
{
    return an ? 1 : 0;
}
// A digital result, inverted when the record's flag is set.
constexpr std::uint8_t Ausgang(bool an, std::uint8_t invers)
{
    return Bit(an != (invers != 0));
}

// Pins a handler uses without testing them for 0: all must index the wire arrays, or the
// handler does nothing (a table whose pins run past the wires is not run).
constexpr bool WireIndizes(std::initializer_list<std::int32_t> pins)
{
    for (const std::int32_t pin : pins) {
        if (!WireIndex(pin)) {
            return false;
        }
    }
    return true;
}

// A limit: a plain number, or a reference to H (above 32600) or F (above 32500) resolved at
// every pass. Nothing for a reference beyond the signal array.
inline std::optional<double> Grenze(const TProzessabbild& pa, double v)
{
    const TGrenzwert grenze = DekodiereGrenze(v);
    if (grenze.Quelle == TGrenzQuelle::Zahl) {
        return grenze.Zahl;
    }
    if (!SignalIndex(grenze.Nummer, AnzahlSignale)) {
        return std::nullopt;
    }
    return grenze.Quelle == TGrenzQuelle::H ? pa.H[grenze.Nummer] : pa.F[grenze.Nummer];
}

// The integer part of a double as a whole number. Values come from wires and records that
// anyone may set, so a NaN gives 0 and magnitudes beyond 2^53 are held there: converting them
// unchecked would be undefined.
inline std::int64_t Trunc(double v)
{
    constexpr double Grenze53 = 9007199254740992.0;
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= Grenze53) {
        return static_cast<std::int64_t>(Grenze53);
    }
    if (v <= -Grenze53) {
        return -static_cast<std::int64_t>(Grenze53);
    }
    return static_cast<std::int64_t>(v);
}

// An end time `sekunden` after `jetzt` on the second counter. A computed duration is held to
// 0..2^31-1 seconds, the widest span EndReached can tell from the past.
inline std::uint32_t EndeNach(std::uint32_t jetzt, std::int64_t sekunden)
{
    constexpr std::int64_t Weiteste = 2147483647;
    const std::int64_t dauer = sekunden < 0 ? 0 : sekunden > Weiteste ? Weiteste : sekunden;
    return jetzt + static_cast<std::uint32_t>(dauer);
}

// The state block T of a module at unit `speicher` of the state area, for the length of one
// pass: copied out when the pass begins and back when it ends, so the handler works on a
// plain value (the area is an array of Int32 units and its Doubles may lie misaligned). A
// block that would not lie wholly inside units 0..60000 is neither read nor written; the
// handler then does nothing.
template <class T> class TZustand
{
    static_assert(sizeof(T) % sizeof(std::int32_t) == 0, "a state block is a whole number of units");

public:
    static constexpr int Einheiten = static_cast<int>(sizeof(T) / sizeof(std::int32_t));

    TZustand(TProzessabbild& pa, std::int32_t speicher)
    {
        if (speicher >= 0 && speicher <= DatenspeicherEinheiten - Einheiten) {
            ort_ = &pa.Datenspeicher[speicher];
            std::memcpy(&wert_, ort_, sizeof(T));
        }
    }
    ~TZustand()
    {
        if (ort_ != nullptr) {
            std::memcpy(ort_, &wert_, sizeof(T));
        }
    }
    TZustand(const TZustand&) = delete;
    TZustand& operator=(const TZustand&) = delete;

    explicit operator bool() const { return ort_ != nullptr; }
    T& operator*() { return wert_; }
    T* operator->() { return &wert_; }

private:
    std::int32_t* ort_ = nullptr;
    T wert_{};
};

} // namespace qvr::rt
