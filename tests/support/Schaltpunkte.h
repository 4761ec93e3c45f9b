// A switching point in one line, for tests of the time program.
#pragma once

#include "typen.h"

#include <cstdint>

inline qvr::TSchaltpunkt Punkt(int ein, std::int32_t tage, int stunde, int minute)
{
    qvr::TSchaltpunkt p{};
    p.Ein = static_cast<std::uint8_t>(ein);
    p.Wochentage = tage;
    p.Stunde = stunde;
    p.Minute = minute;
    return p;
}
