// The damper actuator and counter module J: a three-point drive by comparison (function 0), an
// actuator with a position model (function 1) and four counters (functions 2..5).
#include "ModulHilfen.h"
#include "Module.h"
#include "Zustaende.h"
#include "execute.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qvr::rt {
namespace {

// The actuator's phases.
enum : std::int32_t
{
    Pause = 0,
    Auf = 1,
    Zu = 2,
    Warten = 3,
    Planen = 4
};
// The counters' edge flags in the phase unit.
constexpr std::int32_t AufGesehen = 1;
constexpr std::int32_t AbGesehen = 2;

struct TJEingaenge
{
    const TProzessabbild& pa;
    const TJModul& r;

    bool Ein(std::int32_t pin) const { return Angeschlossen(pin) && An(pa.Y[pin]); }
    bool Aus(std::int32_t pin) const { return Angeschlossen(pin) && !An(pa.Y[pin]); }
};

void Stelle(TProzessabbild& pa, const TJModul& r, bool auf, bool zu)
{
    pa.Y[r.AusPlus] = Bit(auf);
    pa.Y[r.AusMinus] = Bit(zu);
}

// Function 0: opens while the actual value lies more than MaxDiff below the setpoint, closes
// while it lies more than Abtastzeit above it; drives closed for the run time after start and
// after a reset.
void Dreipunkt(TModulUmgebung& u, const TJModul& r, TJZustand& z)
{
    TProzessabbild& pa = u.Abbild;
    const TJEingaenge e{pa, r};
    const std::uint32_t jetzt = u.Uhr.SecondCounter;
    if (u.FirstRun) {
        z.Phase = Warten;
        z.Ende = jetzt + r.Laufzeit;
    }
    if (z.Phase != Warten) {
        z.Phase = Pause;
        if (e.Ein(r.Reset)) {
            z.Phase = Warten;
            z.Ende = jetzt + r.Laufzeit;
        }
        if (e.Ein(r.EinPlus)) {
            z.Phase = Auf;
        }
        if (e.Ein(r.EinMinus)) {
            z.Phase = Zu;
        }
        if (z.Phase == Pause) {
            if (pa.X[r.Ist] + r.MaxDiff < pa.X[r.Soll]) {
                z.Phase = Auf;
            } else if (pa.X[r.Soll] + r.Abtastzeit < pa.X[r.Ist]) {
                z.Phase = Zu;
            }
        }
    }
    switch (z.Phase) {
    case Pause:
        Stelle(pa, r, false, false);
        break;
    case Auf:
        Stelle(pa, r, true, false);
        break;
    case Zu:
        Stelle(pa, r, false, true);
        break;
    case Warten:
        Stelle(pa, r, false, true);
        if (EndReached(z.Ende, jetzt)) {
            z.Phase = Pause;
        }
        break;
    default:
        break;
    }
    if (Angeschlossen(r.Out)) {
        pa.X[r.Out] = 0.0;
    }
}

// Seconds of travel the control difference `differenz` asks for: in proportion to MaxDiff, one
// full step of Abtastzeit seconds per MaxDiff. Without a positive MaxDiff the drive never moves
// by itself.
double Schritt(const TJModul& r, double differenz)
{
    return r.MaxDiff > 0.0 ? differenz / r.MaxDiff * r.Abtastzeit : 0.0;
}

// Function 1: moves in steps of at most Abtastzeit seconds and keeps the position it drove to.
void Positionsmodell(TModulUmgebung& u, const TJModul& r, TJZustand& z)
{
    TProzessabbild& pa = u.Abbild;
    const TJEingaenge e{pa, r};
    const std::uint32_t jetzt = u.Uhr.SecondCounter;
    const double laufzeit = r.Laufzeit;
    const std::int64_t vollerSchritt = Trunc(r.Abtastzeit);
    const double soll = pa.X[r.Soll];
    const double ist = pa.X[r.Ist];

    if (u.FirstRun) {
        // Closed for the full run time: afterwards the position is known.
        z.Ende = jetzt + r.Laufzeit;
        z.Wert = 0.0;
        z.Phase = Zu;
    } else {
        if (e.Ein(r.Reset) || e.Ein(r.EinMinus)) {
            z.Ende = jetzt + r.Laufzeit;
            z.Wert = 0.0;
            z.Phase = Zu;
        }
        if (e.Ein(r.EinPlus)) {
            z.Ende = jetzt + r.Laufzeit;
            z.Wert = laufzeit;
            z.Phase = Auf;
        }
        if (z.Phase == Planen) {
            const std::int64_t k = std::min(Trunc(Schritt(r, std::fabs(soll - ist))), vollerSchritt);
            std::int64_t p = Trunc(z.Wert);
            if (soll > ist && k >= 1) {
                z.Phase = Auf;
                p = std::min(p + k, static_cast<std::int64_t>(r.Laufzeit));
                z.Ende = EndeNach(jetzt, k);
            } else if (soll < ist && k >= 1) {
                z.Phase = Zu;
                p = std::max<std::int64_t>(p - k, 0);
                z.Ende = EndeNach(jetzt, k);
            } else {
                z.Phase = Pause;
            }
            z.Wert = static_cast<double>(p);
        }
    }

    switch (z.Phase) {
    case Pause:
        Stelle(pa, r, false, false);
        z.Ende = EndeNach(jetzt, vollerSchritt < 0 ? -vollerSchritt : vollerSchritt);
        z.Phase = Warten;
        break;
    case Auf:
        Stelle(pa, r, true, false);
        if (EndReached(z.Ende, jetzt)) {
            // Go on at once while the remaining difference needs a full step.
            z.Phase = vollerSchritt > Trunc(Schritt(r, soll - ist)) ? Pause : Planen;
        }
        break;
    case Zu:
        Stelle(pa, r, false, true);
        if (EndReached(z.Ende, jetzt)) {
            z.Phase = vollerSchritt > Trunc(Schritt(r, ist - soll)) ? Pause : Planen;
        }
        break;
    case Warten:
        Stelle(pa, r, false, false);
        if (EndReached(z.Ende, jetzt)) {
            z.Phase = Planen;
        }
        break;
    default:
        break;
    }

    if (Angeschlossen(r.Out)) {
        // A drive without run time has no travel: its opening is 0.
        const double prozent = r.Laufzeit > 0 ? static_cast<double>(Trunc(z.Wert)) / laufzeit * 100.0 : 0.0;
        pa.X[r.Out] = std::clamp(prozent, 0.0, 100.0);
    }
}

// The count as it lies in the state; a block that holds no count in range reads as the nearest
// one (0 for a NaN).
std::uint32_t Zaehlstand(double wert)
{
    constexpr double Groesster = std::numeric_limits<std::uint32_t>::max();
    if (!(wert > 0.0)) {
        return 0;
    }
    return wert >= Groesster ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(wert);
}

// Functions 2..5: count rising edges of EinPlus up and of EinMinus down and compare the count
// with Laufzeit (2, 4) or with the wires Soll and Ist (3, 5). 4 and 5 cap the output value at
// the compare value; the count itself goes on.
void Zaehler(TModulUmgebung& u, const TJModul& r, TJZustand& z)
{
    TProzessabbild& pa = u.Abbild;
    const TJEingaenge e{pa, r};
    if (u.FirstRun || e.Ein(r.Reset)) {
        z.Wert = 0.0;
        z.Phase = 0;
    }
    std::int32_t flags = z.Phase;
    if (e.Aus(r.EinPlus)) {
        flags &= ~AufGesehen;
    }
    if (e.Aus(r.EinMinus)) {
        flags &= ~AbGesehen;
    }
    std::uint32_t c = Zaehlstand(z.Wert);
    if (e.Ein(r.EinPlus) && (flags & AufGesehen) == 0) {
        if (c != std::numeric_limits<std::uint32_t>::max()) {
            ++c;
        }
        flags |= AufGesehen;
    }
    if (e.Ein(r.EinMinus) && (flags & AbGesehen) == 0) {
        if (c != 0) {
            --c;
        }
        flags |= AbGesehen;
    }
    z.Phase = flags;
    z.Wert = c;

    // The output value; the caps may set it to a compare value of any sign.
    double wert = c;
    const double l = r.Laufzeit;
    const auto setze = [&pa](std::int32_t pin, bool an) {
        if (Angeschlossen(pin)) {
            pa.Y[pin] = Bit(an);
        }
    };
    switch (r.Funktion) {
    case 2:
        setze(r.AusPlus, wert > l);
        setze(r.AusMinus, wert < l);
        break;
    case 3:
        if (Angeschlossen(r.Soll)) {
            setze(r.AusPlus, wert > pa.X[r.Soll]);
        }
        if (Angeschlossen(r.Ist)) {
            setze(r.AusMinus, wert < pa.X[r.Ist]);
        }
        break;
    case 4:
        setze(r.AusPlus, wert >= l);
        if (wert >= l) {
            wert = l;
        }
        setze(r.AusMinus, wert == 0.0);
        break;
    case 5:
        if (Angeschlossen(r.Soll)) {
            const double grenze = pa.X[r.Soll];
            setze(r.AusPlus, wert >= grenze);
            if (wert >= grenze) {
                wert = std::trunc(grenze);
            }
        }
        if (Angeschlossen(r.Ist)) {
            const double grenze = pa.X[r.Ist];
            setze(r.AusMinus, wert <= grenze);
            if (wert <= grenze) {
                wert = std::trunc(grenze);
            }
        }
        break;
    default:
        break;
    }
    if (Angeschlossen(r.Out)) {
        pa.X[r.Out] = wert;
    }
}

} // namespace

void DoJModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TJModul>(payload);
    if (r.Funktion < 0 || r.Funktion > 5) {
        return;
    }
    // The actuators read Soll and Ist and write both drive outputs without a guard.
    if (r.Funktion <= 1 && !WireIndizes({r.Soll, r.Ist, r.AusPlus, r.AusMinus})) {
        return;
    }
    TZustand<TJZustand> z(u.Abbild, r.Speicher);
    if (!z) {
        return;
    }
    switch (r.Funktion) {
    case 0:
        Dreipunkt(u, r, *z);
        break;
    case 1:
        Positionsmodell(u, r, *z);
        break;
    default:
        Zaehler(u, r, *z);
        break;
    }
}

} // namespace qvr::rt
