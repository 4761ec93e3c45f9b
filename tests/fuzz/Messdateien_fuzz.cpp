// The measurement files of a day as the trend graph's "Laden" reads them: the file chosen and
// beside it the files of every kind of that day, then the points of each signal that its
// offline curves take from the series.
//
// Input: the date of the file names ("14.12.2026"), then for each kind in the order E, A, H, I,
// Q, M, V, F a NUL and that kind's file. A kind whose piece the input does not reach has no
// file.
#include "Fehler.h"
#include "FuzzHilfe.h"
#include "Kurven.h"
#include "Messdateien.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace qvr;
    // Small pieces, so that lines across the pieces' borders are read too.
    static TMessdaten messdaten(64);
    const std::vector<std::string_view> stuecke =
        fuzz::Stuecke(fuzz::Text(daten, groesse), MessArten.size() + 1);

    // The date is a part of a file name: no folder separator, and a length the system takes.
    std::string datum(stuecke[0].substr(0, 200));
    std::replace(datum.begin(), datum.end(), '/', '_');
    const auto name = [&datum](char art) { return std::string(1, art) + "_" + datum + ".csv"; };
    // Only this input's files lie in the folder: those of the input before go first, since the
    // reader finds a day's files by their names whatever the case.
    static std::vector<std::string> vorige;
    for (const std::string& pfad : vorige) {
        std::remove(pfad.c_str());
    }
    vorige.clear();
    for (std::size_t i = 1; i < stuecke.size(); ++i) {
        vorige.push_back(fuzz::SchreibeEingabe(name(MessArten[i - 1]), stuecke[i]));
    }

    try {
        LadeMesstag(fuzz::Ordner() / name('E'), messdaten);
    } catch (const EQvrFehler&) {
    }
    for (const char art : MessArten) {
        const TMessreihe& reihe = messdaten.Reihe(art);
        for (const int nummer : {0, 1, 2, 17, reihe.Signale() / 2, reihe.Signale(), reihe.Signale() + 1}) {
            (void)OfflinePunkte(reihe, nummer);
        }
    }
    return 0;
}
