// The project file as "Laden" reads it: the file, then its side files, the routing and the
// table generation; a file the reader refuses leaves the empty project, as the window does.
// Then what the engineer looks at next, loop by loop as "Regelkreis" shows them: the drawing
// of each loop with a module (its routing, the module pictures and texts, the wire tiles, the
// cell labels), the grid's hint on every cell (its cross references in the first of these
// loops) and the live values of debug mode; and the cross-reference list.
#include "Fehler.h"
#include "FuzzEditor.h"
#include "Hinweise.h"
#include "Kreisbild.h"
#include "Projektdateien.h"
#include "Prozessabbild.h"
#include "Prozesswerte.h"
#include "Querverweis.h"

#include <array>
#include <limits>
#include <memory>

namespace {

using namespace qvr;

// A process image of a running plant with odd values in every signal and wire: numbers of
// every size, negative zero, no numbers, and bits other than 0 and 1.
const TProzessabbild& LiveAbbild()
{
    static const auto abbild = [] {
        constexpr double inf = std::numeric_limits<double>::infinity();
        constexpr std::array werte = {
            0.0,  21.5,        -3.25, 1e300, -1e-300,
            -0.0, 1234567.891, inf,   -inf,  std::numeric_limits<double>::quiet_NaN()};
        auto pa = std::make_unique<TProzessabbild>();
        const auto fuelle = [&werte](auto& feld) {
            for (std::size_t n = 0; n < std::size(feld); ++n) {
                feld[n] = werte[n % werte.size()];
            }
        };
        const auto fuelleBits = [](auto& feld) {
            for (std::size_t n = 0; n < std::size(feld); ++n) {
                feld[n] = static_cast<std::uint8_t>(n % 3);
            }
        };
        fuelle(pa->E), fuelle(pa->A), fuelle(pa->H), fuelle(pa->F), fuelle(pa->V), fuelle(pa->X);
        fuelleBits(pa->Y), fuelleBits(pa->M), fuelleBits(pa->I), fuelleBits(pa->Q), fuelleBits(pa->S);
        return pa;
    }();
    return *abbild;
}

// What the drawing of the current loop asks of the core, its module pictures and texts and its
// wire tiles, and the hint and the live value of every cell.
void ZeigeKreis(TEditor& ed)
{
    const int kreis = ed.AktRKreis;
    for (int c = 0; c < AnzahlSpalten; ++c) {
        for (int r = 0; r < AnzahlZeilen; ++r) {
            const TCell& zelle = ed.QVR.Zellen(kreis, c, r);
            if (ZeichnetBild(zelle.Typ) && zelle.IstKopf()) {
                const TModulBeschriftung beschriftung = ModulBeschriftung(zelle.Typ, zelle.Param);
                (void)ModulBildDatei(ed.ProgDir, ed.Design, zelle.Typ, beschriftung.Invers);
            }
            (void)GridHinweis(ed, c, r);
            if (!zelle.IstLeer()) {
                (void)DebugText(LiveAbbild(), kreis, zelle.Typ, zelle);
            }
        }
    }
    for (const auto& spalte : ed.RoutingGrid) {
        for (const TRoutingCell& zelle : spalte) {
            if (zelle.Zustand == TZustand::Wire) {
                (void)VBindKachel(zelle);
            }
        }
    }
}

void ZeigeProjekt(TEditor& ed)
{
    ed.TipBeschreibung = ed.TipParameter = true;
    bool ersterKreis = true;
    for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
        // An empty loop shows its cell labels on an empty grid.
        (void)KreisTexte(ed.Texte, kreis);
        if (ed.QVR.KreisLeer(kreis)) {
            continue;
        }
        // A hint's cross references search the whole project: in the first loop with a module
        // only, or a project of many modules would take thousands of searches.
        ed.TipQuerverweis = ersterKreis;
        ersterKreis = false;
        ed.AktRKreis = static_cast<std::uint8_t>(kreis);
        BildeBelegung(ed);
        BildeWireArray(ed);
        ZeigeKreis(ed);
    }
    (void)Querverweisliste(ed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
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
    ZeigeProjekt(ed);
    return 0;
}
