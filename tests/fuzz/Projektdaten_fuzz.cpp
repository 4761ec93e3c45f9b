// The project data ".qvp" as loading reads them, then the fields the project data window shows.
#include "Projektdaten.h"
#include "Seitendateien_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace qvr;
    const TEditor& ed = fuzz::LiesSeitendatei(".qvp", fuzz::Text(daten, groesse));
    for (int feld = 0; feld < static_cast<int>(ProjektdatenFelder.size()); ++feld) {
        (void)Feld(ed.Projektdaten, feld);
    }
    return 0;
}
