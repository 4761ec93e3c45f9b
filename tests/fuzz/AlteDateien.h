// The harnesses that read settings files run their wall clock an hour ahead of the file
// system's stamps, so that the settings file of each input was written long before it is read,
// as the programs' settings are at start-up. The settings cache then keeps the file it has read,
// as it does there; it reads a file changed within the last two seconds again at every key
// (1,563 readings of one input of the settings harness). Each input is written over the same
// file, often with the stamp and size of the one before: a settings object that outlives an
// input is therefore made anew for the next. Included by one source of a harness: the
// definition takes the place of the C library's for the whole program and calls that one.
#pragma once

#include <ctime>
#include <dlfcn.h>

extern "C" int clock_gettime(clockid_t uhr, timespec* zeit) noexcept
{
    using TUhr = int (*)(clockid_t, timespec*);
    static const auto bibliothek = reinterpret_cast<TUhr>(::dlsym(RTLD_NEXT, "clock_gettime"));
    constexpr std::time_t Vorlauf = 3600;
    const int ergebnis = bibliothek(uhr, zeit);
    if (ergebnis == 0 && (uhr == CLOCK_REALTIME || uhr == CLOCK_REALTIME_COARSE)) {
        zeit->tv_sec += Vorlauf;
    }
    return ergebnis;
}
