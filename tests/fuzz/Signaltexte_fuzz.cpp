// The signal texts ".desc" as loading reads them; saving the project writes them again, and
// that file must read back to the same texts.
#include "Projektdateien.h"
#include "Seitendateien_fuzz.h"

#include <cstdlib>

namespace {

using namespace qvr;

bool GleicheTexte(const TEditor& a, const TEditor& b)
{
    for (const char art : SignalSektionen) {
        const TTextTabelle& ta = *a.TextTabelle(art);
        const TTextTabelle& tb = *b.TextTabelle(art);
        for (int n = 1; n <= ta.Anzahl(); ++n) {
            if (ta[n] != tb[n]) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static TEditor zurueck(fuzz::Ordner().Pfad());
    const TEditor& ed = fuzz::LiesSeitendatei(".desc", fuzz::Text(daten, groesse));
    const std::string datei = fuzz::Ordner() / "Zurueck.desc";
    SchreibeSignaltexte(ed, datei);
    zurueck.InitRKreise([](const EQvrFehler&) {});
    LiesSignaltexte(zurueck, datei);
    if (!GleicheTexte(ed, zurueck)) {
        std::abort(); // saved texts that do not read back are lost
    }
    return 0;
}
