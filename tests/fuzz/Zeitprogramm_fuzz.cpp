// The time program ".uhr" as loading reads it, then what is done with it: the time switch
// dialog lists every channel's points, and the runtime evaluates the channels at several
// moments of the week from the copy at the head of the table.
#include "FuzzAbbild.h"
#include "Seitendateien_fuzz.h"
#include "UnitS.h"
#include "Zeitkanaele.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace qvr;
    const TEditor& ed = fuzz::LiesSeitendatei(".uhr", fuzz::Text(daten, groesse));

    for (int kanal = 1; kanal <= AnzahlKanaele; ++kanal) {
        for (int p = 1; p <= AnzahlPunkte(ed.Schaltprogramm, kanal); ++p) {
            const TSchaltpunkt& punkt = ed.Schaltprogramm.Punkt(kanal, p);
            (void)BuildTimeString(punkt);
            (void)SetWTString(punkt.Ein, punkt.Wochentage);
        }
        (void)ErsterFreierPunkt(ed.Schaltprogramm, kanal);
    }

    TProzessabbild& abbild = fuzz::LeeresAbbild();
    std::memcpy(&abbild.Schaltprogramm, &ed.Schaltprogramm, sizeof(TSchaltprogramm));
    rt::TZeitkanaele kanaele;
    for (const rt::TUhrZeit jetzt :
         {rt::TUhrZeit{1, 0, 0, 0, 0}, rt::TUhrZeit{3, 12, 30, 0, 0}, rt::TUhrZeit{7, 23, 59, 59, 999}}) {
        kanaele.Process_SKanal(abbild, jetzt);
    }
    return 0;
}
