// The logic and selection modules: comparison, OR, AND, exclusive OR and selector.
#include "ModulHilfen.h"
#include "Module.h"
#include "execute.h"

namespace qvr::rt {
namespace {

// O and U: each of the three inputs is optional. `alle` selects AND; with no input connected
// OR gives off and AND gives on. Nothing when a connected input lies outside the wire array.
template <class TRecord> void Verknuepfe(TModulUmgebung& u, const TRecord& r, bool alle)
{
    const std::int32_t eingaenge[3] = {r.In1, r.In2, r.In3};
    bool ergebnis = alle;
    for (const std::int32_t pin : eingaenge) {
        if (pin <= 0) {
            continue;
        }
        if (!Angeschlossen(pin)) {
            return;
        }
        const bool an = An(u.Abbild.Y[pin]);
        ergebnis = alle ? ergebnis && an : ergebnis || an;
    }
    if (Angeschlossen(r.Out)) {
        u.Abbild.Y[r.Out] = Ausgang(ergebnis, r.Invers);
    }
}

} // namespace

void DoLModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TLModul>(payload);
    if (!Angeschlossen(r.In1) || !Angeschlossen(r.In2) || !Angeschlossen(r.Out)) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    const double a = pa.X[r.In1];
    const double b = pa.X[r.In2];
    bool ergebnis = false;
    switch (r.Funktion) {
    case 0:
        ergebnis = a == b;
        break;
    case 1:
        ergebnis = a > b;
        break;
    case 2:
        ergebnis = a >= b;
        break;
    case 3:
        ergebnis = a < b;
        break;
    case 4:
        ergebnis = a <= b;
        break;
    default:
        break;
    }
    pa.Y[r.Out] = Ausgang(ergebnis, r.Invers);
}

void DoOModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    Verknuepfe(u, LiesModul<TOModul>(payload), false);
}

void DoUModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    Verknuepfe(u, LiesModul<TUModul>(payload), true);
}

void DoXModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TXModul>(payload);
    if (!Angeschlossen(r.In1) || !Angeschlossen(r.In2) || !Angeschlossen(r.Out)) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    pa.Y[r.Out] = Ausgang(pa.Y[r.In1] != pa.Y[r.In2], r.Invers);
}

void DoYModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TYModul>(payload);
    if (!Angeschlossen(r.Out) || r.Sel > AnzahlWires) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    const bool zwei = r.Sel > 0 && An(pa.Y[r.Sel]);
    const std::int32_t eingang = zwei ? r.In2 : r.In1;
    if (!WireIndex(eingang)) {
        return;
    }
    pa.X[r.Out] = eingang == 0 ? 0.0 : pa.X[eingang];
}

} // namespace qvr::rt
