// "Tabelle erzeugen": the duplicate output check, the generation and the saving of the module
// table, and the error list when a channel is driven twice.
#include "Form1.h"

#include "Fehler.h"
#include "Form2.h"
#include "QtText.h"
#include "Tabellengenerator.h"

namespace qvr {

void TForm1::Tabelle1Click()
{
    if (DoppelAusgaengePruefen(ed_)) {
        ErzeugeModulTabelle(true);
        return;
    }
    if (Form2 == nullptr) {
        return;
    }
    Form2->ClearLines();
    for (const std::string& zeile : FehlerZeilen(ed_)) {
        Form2->AddLine(VonCp1252(zeile));
    }
    ZeichneAlles(); // frames the marked cells of the current loop
    dialoge_.ZeigeModal(*Form2);
}

bool TForm1::ErzeugeModulTabelle(bool speichern)
{
    qvr::ErzeugeModulTabelle(ed_);
    SaveTabDialog.Ordner = VonDateiname(ed_.ProjektDir);
    SaveTabDialog.Dateiname.clear();
    if (speichern) {
        // A table that is cut short or that the runtime could not run is not offered for saving;
        // without any loop there is nothing to offer.
        if (const std::string grund = TabellenFehlerText(ed_); !grund.empty()) {
            dialoge_.Fehler(QString::fromStdString(grund));
        } else if (Speicherbar(ed_.Generator)) {
            if (const auto name = dialoge_.DateiSpeichern(SaveTabDialog)) {
                try {
                    SpeichereModulTabelle(ed_, NachDateiname(*name));
                } catch (const EQvrFehler& fehler) {
                    ZeigeFehler(fehler);
                }
            }
        }
    }
    return TabelleErzeugt(ed_);
}

} // namespace qvr
