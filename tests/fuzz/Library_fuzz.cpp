// The loop library as "Library laden" reads it into the current, empty loop, then routes it
// and generates the table.
#include "Fehler.h"
#include "FuzzEditor.h"
#include "Projektdateien.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace qvr;
    TEditor& ed = fuzz::LeererEditor();
    const std::string pfad = fuzz::SchreibeEingabe("Kreis.rkl", fuzz::Text(daten, groesse));
    try {
        LiesLibrary(ed, ed.AktRKreis, pfad);
    } catch (const EQvrFehler&) {
        return 0;
    }
    fuzz::NachDemLaden(ed);
    return 0;
}
