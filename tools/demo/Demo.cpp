// Builds the demo plant and writes its module table and its project file "Demo.qvr" beside it,
// the way the editor would after an engineer drew it: heating circuit 2 with its flow temperature control in
// loop 3 and its pump in loop 4, switched by the time program and by the outdoor temperature, or by hand.
//
//   qvr_demo <program folder with the signal files> <table file>
//
// The side file ".des" is written beside the table. A plant the generator would refuse stops
// the build.
#include "Datei.h"
#include "Dateien.h"
#include "Editor.h"
#include "Fehler.h"
#include "Module.h"
#include "Platzierung.h"
#include "Projektdateien.h"
#include "Tabellengenerator.h"
#include "WireNetze.h"

#include <iostream>
#include <string>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using namespace qvr;

// Loop 3 regulates the flow temperature, loop 4 runs the pump.
constexpr int Regelung = 3;
constexpr int Pumpe = 4;
constexpr int Heizzeit = 1;  // time channel
constexpr int PumpeHand = 1; // marker

class TAnlage
{
public:
    explicit TAnlage(TEditor& ed) : ed_(ed) {}

    // Places a module as the placement tool does and gives it its record and description.
    template <ModulRecord T>
    void Setze(int kreis, int spalte, int zeile, const T& record, const std::string& beschreibung)
    {
        if (PlatziereModul(ed_.QVR, kreis, T::Typ, spalte, zeile) != TPlatzierung::Gesetzt) {
            throw EQvrFehler(std::string("module ") + T::Typ + " does not fit at " + std::to_string(spalte) +
                             "," + std::to_string(zeile) + " of loop " + std::to_string(kreis));
        }
        TCell& kopf = ed_.QVR.Zellen(kreis, spalte, zeile);
        SchreibeModul(kopf.Param, record);
        kopf.Beschreibung.Setze(beschreibung);
    }

    // Connects an output to an input as the connection tool does; the first connection of an
    // output opens the lowest free net of its kind. `analog` says which kind the plant means.
    void Verbinde(int kreis, bool analog, int quellSpalte, int quellZeile, int zielSpalte, int zielZeile)
    {
        const TWirePunkt quelle{quellSpalte, quellZeile};
        const bool gemeint = WaehleNetz(ed_.QVR, kreis, quelle).Analog == analog;
        if (!gemeint || qvr::Verbinde(ed_.QVR, kreis, quelle, {zielSpalte, zielZeile}) != TVerbindung::Ok) {
            throw EQvrFehler("no connection from " + std::to_string(quellSpalte) + "," +
                             std::to_string(quellZeile) + " to " + std::to_string(zielSpalte) + "," +
                             std::to_string(zielZeile) + " in loop " + std::to_string(kreis));
        }
    }

private:
    TEditor& ed_;
};

void BaueRegelung(TEditor& ed, TAnlage& anlage)
{
    ed.QVR.Beschreibung(Regelung) = "Heizkreis 2: Vorlauftemperatur\r\n";
    ed.Festwerte[1] = 55.0;
    anlage.Setze(Regelung, 1, 2, TEModul{.Nummer = 5, .Skalierung = 1.0, .Offset = 0.0}, ed.ETexte[5]);
    anlage.Setze(Regelung, 1, 6, TFModul{.Nummer = 1, .Wert = ed.Festwerte[1]}, "Sollwert Vorlauf HK2");
    anlage.Setze(Regelung, 4, 2,
                 TRModul{.PBand = 20.0, .Nachstellzeit = 180.0, .Vorhaltezeit = 0.0, .Verstaerkung = 1.0},
                 "Regler Vorlauf HK2");
    // The controller's output goes past 100 (its P part alone is not limited); the mixing
    // valve only travels from closed to open.
    anlage.Setze(Regelung, 7, 2, TGModul{.Untergrenze = 0.0, .Obergrenze = 100.0}, "Ventilstellung 0..100 %");
    anlage.Setze(Regelung, 10, 2, TAModul{.Nummer = 2, .Skalierung = 1.0, .Offset = 0.0}, ed.ATexte[2]);
    anlage.Verbinde(Regelung, true, 1, 2, 4, 3);  // flow temperature -> actual value
    anlage.Verbinde(Regelung, true, 1, 6, 4, 2);  // setpoint -> setpoint
    anlage.Verbinde(Regelung, true, 4, 2, 7, 2);  // controller -> limiter
    anlage.Verbinde(Regelung, true, 7, 2, 10, 2); // limiter -> mixing valve
}

void BauePumpe(TEditor& ed, TAnlage& anlage)
{
    ed.QVR.Beschreibung(Pumpe) = "Heizkreis 2: Pumpe nach Heizzeit und Au\xDF"
                                 "entemperatur oder von Hand\r\n";
    ed.STexte.Setze(Heizzeit, "Heizzeit HK2");
    // Mondays to Fridays 6:00 to 22:00, Saturdays and Sundays 8:00 to 22:00.
    constexpr std::int32_t werktags = 0x1F;
    constexpr std::int32_t wochenende = 0x60;
    ed.Schaltprogramm.Punkt(Heizzeit, 1) = {1, {}, werktags, 6, 0};
    ed.Schaltprogramm.Punkt(Heizzeit, 2) = {0, {}, werktags, 22, 0};
    ed.Schaltprogramm.Punkt(Heizzeit, 3) = {1, {}, wochenende, 8, 0};
    ed.Schaltprogramm.Punkt(Heizzeit, 4) = {0, {}, wochenende, 22, 0};

    anlage.Setze(Pumpe, 1, 2, TEModul{.Nummer = 1, .Skalierung = 1.0, .Offset = 0.0}, ed.ETexte[1]);
    // Heating is wanted at 15 °C outdoors and below, and no longer above 17 °C.
    anlage.Setze(Pumpe, 4, 2, TZModul{.Invers = 0, .Einschaltpunkt = 15.0, .Ausschaltpunkt = 17.0},
                 "Heizgrenze");
    anlage.Setze(Pumpe, 1, 5, TSModul{.Kanal = Heizzeit, .Invers = 0}, ed.STexte[Heizzeit]);
    anlage.Setze(Pumpe, 7, 2, TUModul{}, "Pumpe frei");
    // The operator's hand switch (the visualisation's button) runs the pump whatever the rest says.
    anlage.Setze(Pumpe, 4, 6, TMModul{.Nummer = PumpeHand, .Invers = 0}, "Pumpe Hand");
    anlage.Setze(Pumpe, 10, 2, TOModul{}, "Pumpe ein");
    anlage.Setze(Pumpe, 13, 2, TQModul{.Nummer = 4, .Invers = 0}, ed.QTexte[4]);
    anlage.Verbinde(Pumpe, true, 1, 2, 4, 2);    // outdoor temperature -> two-point controller
    anlage.Verbinde(Pumpe, false, 4, 2, 7, 2);   // heating wanted -> AND
    anlage.Verbinde(Pumpe, false, 1, 5, 7, 3);   // heating time -> AND
    anlage.Verbinde(Pumpe, false, 7, 2, 10, 2);  // AND -> OR
    anlage.Verbinde(Pumpe, false, 4, 6, 10, 3);  // hand switch -> OR
    anlage.Verbinde(Pumpe, false, 10, 2, 13, 2); // OR -> pump
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: qvr_demo <program folder> <table file>\n";
        return 2;
    }
    try {
        TEditor ed(std::string(argv[1]) + "/");
        ed.InitRKreise();
        TAnlage anlage(ed);
        BaueRegelung(ed, anlage);
        BauePumpe(ed, anlage);
        // A signal module's description is the text of its signal: the signal file, the signal
        // editor and the printed lists say the same, as after loading the project.
        for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
            UebernimmSignalTexte(ed, kreis);
        }
        if (!DoppelAusgaengePruefen(ed)) {
            std::cerr << "qvr_demo: an output channel is driven twice\n";
            return 1;
        }
        if (ErzeugeModulTabelle(ed) != TTabellenStatus::Ok) {
            std::cerr << "qvr_demo: the table cannot be saved: " << TabellenFehlerText(ed) << "\n";
            return 1;
        }
        SchreibeModulTabelle(ed.Generator, argv[2]);
        SchreibeProjekt(ed, OrdnerVon(argv[2]) + "Demo.qvr");
    } catch (const EQvrFehler& fehler) {
        std::cerr << "qvr_demo: " << fehler.what() << "\n";
        return 1;
    }
    return 0;
}
