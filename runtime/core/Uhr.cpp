#include "Uhr.h"

#include <ctime>

namespace qvr::rt {

TUhrZeit TSystemUhr::Jetzt()
{
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    std::tm lokal{};
    ::localtime_r(&ts.tv_sec, &lokal);
    TUhrZeit zeit;
    zeit.Wochentag = lokal.tm_wday == 0 ? 7 : lokal.tm_wday;
    zeit.Stunde = lokal.tm_hour;
    zeit.Minute = lokal.tm_min;
    zeit.Sekunde = lokal.tm_sec;
    zeit.Millisekunde = static_cast<int>(ts.tv_nsec / 1000000);
    return zeit;
}

void Uhr(TUhrWerte& werte, const TUhrZeit& jetzt)
{
    werte.Wochentag = jetzt.Wochentag;
    werte.Stunde = jetzt.Stunde;
    werte.Minute = jetzt.Minute;
    werte.Sekunde = jetzt.Sekunde;
    if (jetzt.Sekunde != werte.LetzteSekunde) {
        ++werte.SecondCounter;
        werte.LetzteSekunde = jetzt.Sekunde;
    }

    // Two readings with the same millisecond lie less than a millisecond apart (ticks that
    // queued up during a long cycle run back to back): no time has passed for the scheduler.
    const int ms = jetzt.Millisekunde;
    const int letzte = werte.LetzteMillisekunde;
    std::uint32_t schritt = 0;
    if (ms > letzte) {
        schritt = static_cast<std::uint32_t>(ms - letzte);
    } else if (ms < letzte) {
        schritt = static_cast<std::uint32_t>(1000 - letzte + ms);
    }
    werte.MsTick = static_cast<std::int32_t>(static_cast<std::uint32_t>(werte.MsTick) + schritt);
    werte.LetzteMillisekunde = ms;

    werte.WeekdayMask = jetzt.Wochentag >= 1 && jetzt.Wochentag <= 7 ? 1 << (jetzt.Wochentag - 1) : 0;
}

bool EndReached(std::uint32_t ende, std::uint32_t jetzt)
{
    constexpr std::uint32_t HalberBereich = 2147483647u;
    if (ende <= jetzt) {
        return jetzt - ende < HalberBereich;
    }
    return ende - jetzt > HalberBereich;
}

} // namespace qvr::rt
