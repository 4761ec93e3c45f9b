// The runtime's clock. Every module timer counts the seconds of `SecondCounter`; the scheduler
// runs loops on the millisecond count `MsTick`. Both advance only from readings of a clock
// source, which tests replace to step weekday, time and millisecond exactly.
#pragma once

#include <cstdint>

namespace qvr::rt {

// One reading of the local date and time.
struct TUhrZeit
{
    int Wochentag = 1; // 1 = Monday .. 7 = Sunday
    int Stunde = 0;
    int Minute = 0;
    int Sekunde = 0;
    int Millisekunde = 0; // 0..999
};

class TUhrQuelle
{
public:
    virtual ~TUhrQuelle() = default;
    virtual TUhrZeit Jetzt() = 0;
};

// The system's local time.
class TSystemUhr : public TUhrQuelle
{
public:
    TUhrZeit Jetzt() override;
};

// The clock values. All start at 0 with the program and are never reset, not by a reload either.
struct TUhrWerte
{
    int Wochentag = 0;
    int Stunde = 0;
    int Minute = 0;
    int Sekunde = 0;
    int LetzteSekunde = 0;
    std::uint32_t SecondCounter = 0; // changes of the second, wrapping
    std::int32_t MsTick = 0;         // elapsed milliseconds, wrapping as a signed value
    int LetzteMillisekunde = 0;
    std::int32_t WeekdayMask = 0; // bit 0 = Monday
};

// Takes one reading. The counters assume readings less than a second apart, which the cycle
// rhythm provides: the second counter advances by at most one, and a millisecond lower than the
// last one means the reading passed into the next second.
void Uhr(TUhrWerte& werte, const TUhrZeit& jetzt);

// Whether the end time of a module timer has been reached by `jetzt` (both on the second
// counter); right across the counter's wrap, because an end is never set more than half the
// counter's range ahead.
bool EndReached(std::uint32_t ende, std::uint32_t jetzt);

} // namespace qvr::rt
