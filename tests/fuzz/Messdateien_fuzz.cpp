// A day's measurement file as the trend graph's "Laden" reads it, then the points of each
// signal that its offline curves take from the series.
#include "Fehler.h"
#include "FuzzHilfe.h"
#include "Kurven.h"
#include "Messdateien.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace qvr;
    // Small pieces, so that lines across the pieces' borders are read too.
    static TMessdaten messdaten(64);
    const std::string datei = fuzz::SchreibeEingabe("E_14.12.2026.csv", fuzz::Text(daten, groesse));
    try {
        LadeMesstag(datei, messdaten);
    } catch (const EQvrFehler&) {
    }
    const TMessreihe& reihe = messdaten.Reihe('E');
    for (const int nummer : {0, 1, 2, 17, reihe.Signale(), reihe.Signale() + 1}) {
        (void)OfflinePunkte(reihe, nummer);
    }
    return 0;
}
