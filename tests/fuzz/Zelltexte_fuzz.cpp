// The cell labels ".txl" as loading reads them, then what drawing a loop does with them: the
// labels of every loop, each decoded into its lines at its cell.
#include "Kreisbild.h"
#include "Seitendateien_fuzz.h"
#include "Zelltexte.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace qvr;
    TEditor& ed = fuzz::LiesSeitendatei(".txl", fuzz::Text(daten, groesse));
    for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
        (void)KreisTexte(ed.Texte, kreis);
    }
    // The "Text" dialog on a cell takes its label out and puts it back.
    for (const std::string& eintrag : std::vector<std::string>(ed.Texte)) {
        if (const auto schluessel = ZellTextSchluessel(eintrag)) {
            const TZellOrt ort = OrtAusSchluessel(*schluessel);
            if (auto entnommen = NimmZellText(ed.Texte, ort)) {
                LegeZellTextZurueck(ed.Texte, *entnommen);
            }
        }
    }
    return 0;
}
