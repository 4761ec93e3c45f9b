// "QVR_PANO.INI" and a point file as the visualisation reads them at start, then what it does
// every second and on the operator's input: a redraw over the process image, a click on every
// button, a number typed into every edit field.
//
// Input: the settings file, a NUL byte, then the point file "Punkte.ini" (which an element's
// "GDatei" may name).
#include "Fehler.h"
#include "FuzzAbbild.h"
#include "FuzzHilfe.h"
#include "IniFile.h"
#include "Visualisierung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace qvr;
    using namespace qvr::pano;
    TProzessabbild& abbild = fuzz::LeeresAbbild();
    const auto [einstellungen, punkte] = fuzz::Teile(fuzz::Text(daten, groesse));
    fuzz::SchreibeEingabe("Punkte.ini", punkte);
    const TIniFile ini(fuzz::SchreibeEingabe(EinstellungsDatei, einstellungen));

    (void)LiesBildName(ini);
    TVisualisierung visualisierung(abbild, LiesElemente(ini, fuzz::Ordner().Pfad(), ','), ',');
    TBildAufbau bild;
    visualisierung.Aufbau(bild);
    for (int i = 1; i <= visualisierung.Elemente().Anzahl; ++i) {
        const TVar& element = visualisierung.Element(i);
        if (element.Objekt == 'S') {
            visualisierung.ButtonClick(i);
        } else if (element.Objekt == 'I') {
            try {
                visualisierung.EditEnter(i, "21,5");
            } catch (const EQvrFehler&) {
            }
        }
    }
    visualisierung.Aufbau(bild);
    return 0;
}
