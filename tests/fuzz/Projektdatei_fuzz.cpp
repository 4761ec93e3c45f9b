// The project file as "Laden" reads it: the file, then its side files, the routing and the
// table generation; a file the reader refuses leaves the empty project, as the window does.
#include "Fehler.h"
#include "FuzzEditor.h"
#include "Projektdateien.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace qvr;
    TEditor& ed = fuzz::LeererEditor();
    const std::string pfad = fuzz::SchreibeEingabe("Projekt.qvr", fuzz::Text(daten, groesse));
    try {
        LiesProjektdatei(ed, pfad);
    } catch (const EQvrFehler&) {
        fuzz::LeererEditor();
        return 0;
    }
    LiesSeitendateien(ed, pfad);
    fuzz::NachDemLaden(ed);
    return 0;
}
