// The time channels: the weekly time program of the process image turned into the 32 digital
// signals S 1..32, and for each channel its next switching point, which the optimum start and
// stop module plans with.
#pragma once

#include "Prozessabbild.h"
#include "Uhr.h"
#include "typen.h"

#include <array>

namespace qvr::rt {

class TZeitkanaele
{
public:
    // Recomputes every channel's state and next point from the time program and the reading
    // `jetzt`, and writes the 32 states into S 1..32 in one step at the end. A reading without a
    // weekday 1..7 evaluates nothing.
    void Process_SKanal(TProzessabbild& abbild, const TUhrZeit& jetzt);

    // The next switching point of channel 1..32 as the last evaluation found it: the first point
    // in list order at or after that minute today, else the first one tomorrow; all fields 0
    // when there is none or before the first evaluation.
    const TSchaltpunkt& NextSchaltpunkt(int kanal) const
    {
        return next_[static_cast<std::size_t>(kanal - 1)];
    }

private:
    std::array<TSchaltpunkt, AnzahlKanaele> next_{};
};

} // namespace qvr::rt
