// The controller modules: limit values with hysteresis, the PID controller and the two-point
// controller.
#include "ModulHilfen.h"
#include "Module.h"
#include "Zustaende.h"
#include "execute.h"

#include <algorithm>
#include <cmath>

namespace qvr::rt {

void DoNModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TNModul>(payload);
    if (!WireIndex(r.In)) {
        return;
    }
    TZustand<TNZustand> z(u.Abbild, r.Speicher);
    if (!z) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    const double punkte[4] = {r.Punkt1, r.Punkt2, r.Punkt3, r.Punkt4};
    const std::int32_t ausgaenge[4] = {r.Out1, r.Out2, r.Out3, r.Out4};
    const double x = pa.X[r.In];
    std::int32_t stufen = z->Stufen;
    for (int k = 0; k < 4; ++k) {
        if (!Angeschlossen(ausgaenge[k])) {
            continue;
        }
        const std::int32_t bit = 1 << k;
        const bool warAn = (stufen & bit) != 0;
        const bool an = x >= punkte[k] || (warAn && x >= punkte[k] - r.Hysterese);
        pa.Y[ausgaenge[k]] = Bit(an);
        stufen = an ? stufen | bit : stufen & ~bit;
    }
    z->Stufen = stufen;
}

void DoRModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TRModul>(payload);
    if (!WireIndizes({r.Soll, r.Ist, r.Out})) {
        return;
    }
    TZustand<TRZustand> z(u.Abbild, r.Speicher);
    if (!z) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    const double e = pa.X[r.Soll] - pa.X[r.Ist];
    const std::int32_t tick = u.Uhr.MsTick;
    if (u.FirstRun) {
        z->I = 0.0;
        z->LetzterTick = tick;
        z->e1 = e;
        z->e2 = e;
    }
    if (Angeschlossen(r.Reset) && An(pa.Y[r.Reset])) {
        z->I = 0.0;
    }

    // The step since the previous pass, also across the wrap of the millisecond count: the
    // difference of the two counts taken modulo 2^32.
    std::int32_t dt = static_cast<std::int32_t>(static_cast<std::uint32_t>(tick) -
                                                static_cast<std::uint32_t>(z->LetzterTick));
    z->LetzterTick = tick;
    if (dt <= 0) {
        dt = u.CurrentAbtastzeit;
    }
    const double dtS = dt * 0.001;

    const double kp = r.PBand > 0.0 ? 100.0 / r.PBand : 0.0;
    const double p = kp * e;
    if (r.Nachstellzeit > 0.0) {
        // A failed input (NaN) must not stick in the integral after the input has recovered.
        const double integral = std::clamp(z->I + kp * dtS / r.Nachstellzeit * z->e1, -100.0, 100.0);
        if (!std::isnan(integral)) {
            z->I = integral;
        }
    } else {
        z->I = 0.0;
    }
    const double d =
        r.Vorhaltezeit > 0.0 && dtS != 0.0 && e != z->e2 ? kp * r.Vorhaltezeit / dtS * (e - z->e2) : 0.0;
    z->e2 = z->e1;
    z->e1 = e;
    pa.X[r.Out] = (p + z->I + d) * r.Verstaerkung;
}

void DoZModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TZModul>(payload);
    if (!Angeschlossen(r.In) || !Angeschlossen(r.Out)) {
        return;
    }
    TZustand<TZZustand> z(u.Abbild, r.Speicher);
    if (!z) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    const auto ein = Grenze(pa, r.Einschaltpunkt);
    const auto aus = Grenze(pa, r.Ausschaltpunkt);
    if (!ein || !aus) {
        return;
    }
    const double x = pa.X[r.In];
    bool an = z->An != 0;
    if (*ein < *aus) {
        // Heating: on at or below the on point, off above the off point.
        an = an ? !(x > *aus) : x <= *ein;
    } else {
        // Cooling: on at or above the on point, off below the off point.
        an = an ? !(x < *aus) : x >= *ein;
    }
    z->An = an ? 1 : 0;
    pa.Y[r.Out] = Ausgang(an, r.Invers);
}

} // namespace qvr::rt
