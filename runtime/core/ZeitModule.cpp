// The modules that count seconds: averaging over samples taken at a fixed interval, pulse and
// timer. Every time is an end time on the second counter, tested so that its wrap does no harm.
#include "ModulHilfen.h"
#include "Module.h"
#include "Zustaende.h"
#include "execute.h"

#include <algorithm>

namespace qvr::rt {
namespace {

// The averaging module's reach test takes a narrower window for end times ahead of now than
// EndReached: an end more than 2^27 seconds ahead counts as passed.
bool ProbeFaellig(std::uint32_t naechste, std::uint32_t jetzt)
{
    constexpr std::uint32_t Zurueck = 2147483647u;
    constexpr std::uint32_t Voraus = 134217727u;
    if (naechste <= jetzt) {
        return jetzt - naechste < Zurueck;
    }
    return naechste - jetzt > Voraus;
}

} // namespace

void DoDModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TDModul>(payload);
    if (!Angeschlossen(r.In) || !Angeschlossen(r.Out)) {
        return;
    }
    TZustand<TDZustand> z(u.Abbild, r.Speicher);
    if (!z) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    const std::int32_t anzahl = r.Anzahl;
    const int n = std::clamp(anzahl, 1, TDZustand::MaxProben);
    const std::uint32_t jetzt = u.Uhr.SecondCounter;

    if (u.FirstRun) {
        for (int i = 0; i <= n; ++i) {
            z->d[i] = pa.X[r.In];
        }
        pa.X[r.Out] = pa.X[r.In];
        z->Naechste = jetzt + r.Abtastzeit;
    }
    if (ProbeFaellig(z->Naechste, jetzt)) {
        for (int i = n; i >= 2; --i) {
            z->d[i] = z->d[i - 1];
        }
        z->d[1] = pa.X[r.In];
        z->Naechste = jetzt + r.Abtastzeit;
    }

    double minimum = DivisionDurchNull;
    double maximum = -DivisionDurchNull;
    double summe = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double probe = z->d[i];
        minimum = probe < minimum ? probe : minimum;
        maximum = probe > maximum ? probe : maximum;
        summe += probe;
    }
    const double mittel = summe / n;
    switch (r.Funktion) {
    case 0:
        pa.X[r.Out] = minimum;
        break;
    case 1:
        pa.X[r.Out] = maximum;
        break;
    case 2:
        pa.X[r.Out] = mittel;
        break;
    case 3:
        // The change of the mean since the previous pass: non-zero only after a new sample.
        pa.X[r.Out] = mittel - z->d[0];
        z->d[0] = mittel;
        break;
    default:
        break;
    }
}

void DoPModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    enum : std::int32_t
    {
        Ruhe = 0,
        Warten = 2,
        Puls = 3
    };
    const auto r = LiesModul<TPModul>(payload);
    TZustand<TPZustand> z(u.Abbild, r.Speicher);
    if (!z) {
        return;
    }
    if (u.FirstRun) {
        z->Phase = Ruhe;
    }
    if (!Angeschlossen(r.In) || !Angeschlossen(r.Out)) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    const std::uint32_t jetzt = u.Uhr.SecondCounter;
    const bool eingang = An(pa.Y[r.In]);

    if (z->Phase == Ruhe && eingang) {
        z->Ende = jetzt + static_cast<std::uint32_t>(r.Dauer);
        z->Phase = Puls;
    } else if (z->Phase == Puls && EndReached(z->Ende, jetzt)) {
        z->Phase = Warten;
    }
    if (z->Phase == Puls) {
        pa.Y[r.Out] = Ausgang(true, r.Invers);
    } else if (z->Phase == Warten) {
        pa.Y[r.Out] = Ausgang(false, r.Invers);
    }
    // The next pulse needs the input to drop first. The input is read afresh: on the wire of the
    // output it has just been switched off.
    if (z->Phase == Warten && !An(pa.Y[r.In])) {
        z->Phase = Ruhe;
    }
    if (z->Phase == Ruhe) {
        pa.Y[r.Out] = Ausgang(false, r.Invers);
    }
}

void DoTModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    constexpr std::int32_t Gesehen = TTZustand::EingangGesehen;
    constexpr std::int32_t AusgangAn = TTZustand::AusgangAn;
    constexpr std::int32_t Laeuft = TTZustand::Laeuft;

    const auto r = LiesModul<TTModul>(payload);
    // The input of the delays and the output are used without a guard.
    if (!WireIndizes({r.In, r.Out})) {
        return;
    }
    TZustand<TTZustand> z(u.Abbild, r.Speicher);
    if (!z) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    const std::uint32_t jetzt = u.Uhr.SecondCounter;
    const auto nach = [jetzt](std::int32_t sekunden) { return jetzt + static_cast<std::uint32_t>(sekunden); };
    const bool eingang = An(pa.Y[r.In]);
    std::int32_t flags = u.FirstRun ? 0 : z->Flags;

    switch (r.Funktion) {
    case 0: // flasher: on for Parameter1, off for Parameter2, while the input is on
        if (r.In > 0 && eingang) {
            if ((flags & Laeuft) == 0) {
                flags = Laeuft | AusgangAn | Gesehen;
                z->Ende = nach(r.Parameter1);
            } else if (EndReached(z->Ende, jetzt)) {
                flags ^= AusgangAn;
                z->Ende = nach((flags & AusgangAn) != 0 ? r.Parameter1 : r.Parameter2);
            }
        } else {
            flags = 0;
        }
        break;
    case 1: // on delay: the output comes Parameter1 after the input and drops with it
        if ((flags & Laeuft) == 0) {
            if ((flags & Gesehen) == 0 && eingang) {
                flags = Laeuft | Gesehen;
                z->Ende = nach(r.Parameter1);
            } else {
                flags = eingang ? Gesehen : 0;
            }
        } else if (!eingang) {
            flags = 0;
        } else if ((flags & AusgangAn) != 0 || EndReached(z->Ende, jetzt)) {
            flags = Laeuft | AusgangAn | Gesehen;
        }
        break;
    case 2: // off delay: the output follows the input up and drops Parameter1 after it
        if (eingang) {
            flags = AusgangAn;
            z->Ende = nach(r.Parameter1);
        } else if (EndReached(z->Ende, jetzt)) {
            flags = 0;
        }
        break;
    default:
        break;
    }
    z->Flags = flags;
    pa.Y[r.Out] = Ausgang((flags & AusgangAn) != 0, r.Invers);
}

} // namespace qvr::rt
