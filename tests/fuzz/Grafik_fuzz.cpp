// A chart file as the trend graph's "Laden" under "Graphik" reads it into the window's chart:
// TxyGraph reads the file and shows all of it (every series the file asks for, each shown point
// turned into the time axis's milliseconds), the chart is painted, and the cross wire's status
// line turns pixels back into a time and both axes' values. Saving the chart must give a file
// that reads back with every series.
#include "Fehler.h"
#include "FuzzHilfe.h"
#include "FuzzQt.h"
#include "Graphmodell.h"
#include "TxyGraph.h"

#include <cstdlib>

namespace {

// The chart's size in the window.
constexpr int Breite = 910;
constexpr int Hoehe = 450;

void ZeigeGraph(const std::string& datei)
{
    using namespace qvr;
    // A chart of its own for every input, so that a finding reproduces from its input alone.
    TxyGraph graph;
    graph.resize(Breite, Hoehe);
    try {
        graph.ReadFromFile(datei);
    } catch (const EQvrFehler&) {
        return;
    }
    // Painted as "Clipboard" takes its picture.
    (void)graph.grab();
    for (const QPoint pixel : {QPoint(0, 0), QPoint(Breite / 2, Hoehe / 2), QPoint(Breite - 1, Hoehe - 1)}) {
        (void)graph.MausTexte(pixel);
    }
    try {
        const TGraphModell zurueck = GraphAusText(GraphText(graph.Modell()));
        if (zurueck.Anzahl() != graph.SeriesCount()) {
            std::abort(); // series of a saved chart were lost
        }
    } catch (const EQvrFehler&) {
        std::abort(); // a chart the program saved would not open again
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    qvr::fuzz::QtAnwendung();
    ZeigeGraph(qvr::fuzz::SchreibeEingabe("ubso.gra", qvr::fuzz::Text(daten, groesse)));
    qvr::fuzz::Ereignisse();
    return 0;
}
