// A chart file as the trend graph's "Öffnen" reads it; saving the chart again must give a file
// that reads back.
#include "Fehler.h"
#include "FuzzHilfe.h"
#include "Graphmodell.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace qvr;
    const std::string datei = fuzz::SchreibeEingabe("ubso.gra", fuzz::Text(daten, groesse));
    TGraphModell modell;
    try {
        modell = LiesGraph(datei);
    } catch (const EQvrFehler&) {
        return 0;
    }
    try {
        const TGraphModell zurueck = GraphAusText(GraphText(modell));
        if (zurueck.Anzahl() != modell.Anzahl()) {
            std::abort(); // series of a saved chart were lost
        }
    } catch (const EQvrFehler&) {
        std::abort(); // a chart the program saved would not open again
    }
    return 0;
}
