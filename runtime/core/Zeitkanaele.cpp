#include "Zeitkanaele.h"

#include <cstring>

namespace qvr::rt {
namespace {

constexpr int TageProWoche = 7;

bool GiltAm(const TSchaltpunkt& punkt, int tag)
{
    return punkt.Wochentage > 0 && (punkt.Wochentage & (1 << (tag - 1))) != 0;
}

bool AmOderVor(const TSchaltpunkt& punkt, int stunde, int minute)
{
    return punkt.Stunde < stunde || (punkt.Stunde == stunde && punkt.Minute <= minute);
}

bool AmOderNach(const TSchaltpunkt& punkt, int stunde, int minute)
{
    return punkt.Stunde > stunde || (punkt.Stunde == stunde && punkt.Minute >= minute);
}

// The state is set by the most recent day that has an applying point, today up to now and the
// six days before, and within that day by the last applying point in list order.
bool Zustand(const TSchaltpunkt (&punkte)[PunkteProKanal], const TUhrZeit& jetzt)
{
    int tag = jetzt.Wochentag;
    int stunde = jetzt.Stunde;
    int minute = jetzt.Minute;
    do {
        bool gefunden = false;
        bool an = false;
        for (const TSchaltpunkt& punkt : punkte) {
            if (GiltAm(punkt, tag) && AmOderVor(punkt, stunde, minute)) {
                an = punkt.Ein != 0;
                gefunden = true;
            }
        }
        if (gefunden) {
            return an;
        }
        tag = tag == 1 ? TageProWoche : tag - 1;
        stunde = 23;
        minute = 59;
    } while (tag != jetzt.Wochentag);
    return false;
}

// The first applying point in list order at or after now today, else the first one tomorrow.
TSchaltpunkt Naechster(const TSchaltpunkt (&punkte)[PunkteProKanal], const TUhrZeit& jetzt)
{
    int tag = jetzt.Wochentag;
    int stunde = jetzt.Stunde;
    int minute = jetzt.Minute;
    for (int tage = 0; tage < 2; ++tage) {
        for (const TSchaltpunkt& punkt : punkte) {
            if (GiltAm(punkt, tag) && AmOderNach(punkt, stunde, minute)) {
                return punkt;
            }
        }
        tag = tag == TageProWoche ? 1 : tag + 1;
        stunde = 0;
        minute = 0;
    }
    return TSchaltpunkt{};
}

} // namespace

void TZeitkanaele::Process_SKanal(TProzessabbild& abbild, const TUhrZeit& jetzt)
{
    // The day walks below end only on a real weekday.
    if (jetzt.Wochentag < 1 || jetzt.Wochentag > TageProWoche) {
        return;
    }
    // The visualisation may change points at any moment: evaluate one snapshot.
    TSchaltprogramm programm;
    std::memcpy(&programm, &abbild.Schaltprogramm, sizeof(programm));

    std::uint8_t zustaende[AnzahlKanaele];
    for (int k = 0; k < AnzahlKanaele; ++k) {
        const auto& punkte = programm.Punkte[k];
        zustaende[k] = Zustand(punkte, jetzt) ? 1 : 0;
        next_[static_cast<std::size_t>(k)] = Naechster(punkte, jetzt);
    }
    std::memcpy(&abbild.S[1], zustaende, sizeof(zustaende));
}

} // namespace qvr::rt
