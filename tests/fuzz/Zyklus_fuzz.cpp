// The control cycle over any table body, unchecked by the loading: the first pass, then passes
// at several millisecond ticks and times of the week.
#include "FuzzAbbild.h"
#include "Zeitkanaele.h"
#include "execute.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace qvr;
    using namespace qvr::rt;
    if (groesse > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return 0;
    }
    TProzessabbild& abbild = fuzz::LeeresAbbild();
    TZeitkanaele kanaele;
    kanaele.Process_SKanal(abbild, TUhrZeit{2, 7, 30, 0, 0});
    TUhrWerte uhr;
    uhr.Wochentag = 2;
    uhr.Stunde = 7;
    uhr.WeekdayMask = 1 << 1;
    TModulUmgebung umgebung{abbild, true, uhr, 0, &kanaele};
    const auto laenge = static_cast<std::int32_t>(groesse);
    for (const std::int32_t tick : {0, 20, 1000, 60000, std::numeric_limits<std::int32_t>::max()}) {
        uhr.MsTick = tick;
        ++uhr.SecondCounter;
        DoExecute(umgebung, daten, laenge);
        umgebung.FirstRun = false;
    }
    return 0;
}
