// The optimum start and stop module W: heats a room up early enough to reach its setpoint at
// the time channel's next on point, stops heating early before the next off point so that the
// room coasts down to the lower comfort limit, and learns both factors from each run.
#include "ModulHilfen.h"
#include "Module.h"
#include "Zustaende.h"
#include "execute.h"

#include <algorithm>

namespace qvr::rt {
namespace {

// The phases; from 100 on the room is occupied.
struct TWPhase
{
    static constexpr std::int32_t Ruhe = 0;
    static constexpr std::int32_t Planen = 1;
    static constexpr std::int32_t WartenAufStart = 2;
    static constexpr std::int32_t Aufheizen = 3;
    static constexpr std::int32_t Aufgeheizt = 4;
    static constexpr std::int32_t Belegt = 100;
    static constexpr std::int32_t Auslaufen = 101;
    static constexpr std::int32_t Ausgelaufen = 102;
};

struct TWPass
{
    TProzessabbild& pa;
    const TWModul& r;
    TWZustand& z;
    std::int64_t h;
    std::int64_t m;

    std::int64_t Jetzt() const { return h * 60 + m; }
    std::int64_t Plan() const { return static_cast<std::int64_t>(z.PlanStunde) * 60 + z.PlanMinute; }
    bool Erreicht() const { return h > z.PlanStunde || (h == z.PlanStunde && m >= z.PlanMinute); }
    bool MitAussen() const { return Angeschlossen(r.AussenTemp); }
    double Tr() const { return pa.X[r.RaumTemp]; }
    double Ta() const { return pa.X[r.AussenTemp]; }

    // The four outputs, always together.
    void Schreibe(bool belegt, bool aufHeiz, bool out, bool stop) const
    {
        pa.Y[r.Belegt] = Bit(belegt);
        pa.Y[r.AufHeiz] = Bit(aufHeiz);
        pa.Y[r.Out] = Bit(out);
        pa.Y[r.Stop] = Bit(stop);
    }
    void MerkeStart()
    {
        z.StartStunde = static_cast<std::int32_t>(h);
        z.StartMinute = static_cast<std::int32_t>(m);
    }
    std::int64_t Start() const { return static_cast<std::int64_t>(z.StartStunde) * 60 + z.StartMinute; }
};

// Minutes of heating the room needs to make up its deficit to the target.
std::int64_t Heizzeit(const TWPass& w)
{
    const TWModul& r = w.r;
    const double dT = w.MitAussen() && w.Ta() < r.AuslegungMin ? (r.AuslegungMin - w.Ta()) / 4.0 : 0.0;
    const double rest = w.z.Tz - w.Tr() + dT;
    return std::min<std::int64_t>(Trunc(rest * rest * w.z.fH) + r.MinEinzeit, r.MaxOptZeit);
}

// Minutes before the off point at which heating may stop.
std::int64_t Auslaufzeit(const TWPass& w)
{
    const TWModul& r = w.r;
    const double abstand = w.Tr() - w.Ta();
    std::int64_t t = abstand > 0.0 ? Trunc((w.Tr() - w.z.Tz) * w.z.fA / abstand) : r.MaxOptZeit;
    t = std::max<std::int64_t>(t, 0) + r.MinAuszeit;
    return std::min<std::int64_t>(t, r.MaxOptZeit);
}

void Plane(TWPass& w, const TSchaltpunkt& naechster, bool heute, double ziel, std::int32_t wochentag)
{
    std::int32_t stunde = 0;
    std::int32_t minute = 0;
    if (heute) {
        if (naechster.Ein == 0) {
            ziel = w.pa.X[w.r.RaumSoll] - w.r.Komfort;
        }
        stunde = naechster.Stunde;
        minute = naechster.Minute;
    }
    w.z.Wochentag = wochentag;
    w.z.PlanStunde = stunde;
    w.z.PlanMinute = minute;
    w.z.Tz = ziel;
    // Points are planned on their own day only, so no plan crosses midnight.
    if (heute && (stunde > w.h || (stunde == w.h && minute > w.m))) {
        w.z.Phase = naechster.Ein != 0 ? TWPhase::WartenAufStart : TWPhase::Belegt;
    }
}

void Heize(TWPass& w)
{
    const TWModul& r = w.r;
    TWZustand& z = w.z;
    w.Schreibe(true, true, true, false);
    if (w.Tr() < z.Tz - z.d0) {
        return;
    }
    // Half the deficit is made up: learn how long that took, unless the outdoor temperature
    // lay below the design range.
    z.Phase = TWPhase::Aufgeheizt;
    if (!w.MitAussen() || w.Ta() > r.AuslegungMin) {
        const std::int64_t e = w.Jetzt() - w.Start() - r.MinEinzeit;
        if (e > 0 && z.d0 > 0.0) {
            z.fH = static_cast<double>(e) * r.Wichtung / (z.d0 * z.d0) / 100.0 +
                   (100.0 - r.Wichtung) * z.fH / 100.0;
        }
    }
}

void BelegtBisStop(TWPass& w)
{
    TWZustand& z = w.z;
    if (!w.MitAussen()) {
        // Without an outdoor temperature there is no early stop.
        if (w.Erreicht()) {
            z.Phase = TWPhase::Ruhe;
        }
        return;
    }
    const std::int64_t stop = std::max<std::int64_t>(w.Plan() - Auslaufzeit(w), 0);
    if (w.Jetzt() >= stop) {
        w.MerkeStart();
        z.d0 = w.Tr() - z.Tz;
        z.Phase = TWPhase::Auslaufen;
    }
    w.Schreibe(true, false, true, false);
    if (w.Erreicht()) {
        z.Phase = TWPhase::Ruhe;
    }
}

void LaufeAus(TWPass& w)
{
    const TWModul& r = w.r;
    TWZustand& z = w.z;
    w.Schreibe(true, false, false, true);
    if (w.Tr() <= z.Tz) {
        const std::int64_t e = std::max<std::int64_t>(w.Jetzt() - w.Start() - r.MinAuszeit, 0);
        if (z.d0 > 0.0) {
            z.fA = (100.0 - r.Wichtung) * z.fA / 100.0 +
                   static_cast<double>(e) * r.Wichtung * w.Ta() / z.d0 / 100.0;
        }
        z.Phase = TWPhase::Ausgelaufen;
    }
    if (w.Erreicht()) {
        z.Phase = TWPhase::Ruhe;
    }
}

} // namespace

void DoWModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TWModul>(payload);
    if (r.Kanal < 1 || r.Kanal > AnzahlKanaele) {
        return;
    }
    // Room temperature, setpoint and the four outputs are used without a guard.
    if (!WireIndizes(
            {r.RaumTemp, r.AussenTemp, r.RaumSoll, r.Freigabe, r.Belegt, r.AufHeiz, r.Out, r.Stop})) {
        return;
    }
    TZustand<TWZustand> zustand(u.Abbild, r.Speicher);
    if (!zustand) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    TWZustand& z = *zustand;
    TWPass w{pa, r, z, u.Uhr.Stunde, u.Uhr.Minute};
    const TSchaltpunkt naechster =
        u.Zeitkanaele != nullptr ? u.Zeitkanaele->NextSchaltpunkt(r.Kanal) : TSchaltpunkt{};
    const bool heute = (naechster.Wochentage & u.Uhr.WeekdayMask) != 0;

    if (u.FirstRun) {
        z.Phase = TWPhase::Ruhe;
        z.fH = r.HeizfaktorEin;
        z.fA = r.HeizfaktorAus;
    }
    if (Angeschlossen(r.Freigabe) && !An(pa.Y[r.Freigabe])) {
        z.Phase = TWPhase::Ruhe;
    }
    const double ziel = z.Phase >= TWPhase::Belegt ? pa.X[r.RaumSoll] - r.Komfort : pa.X[r.RaumSoll];

    switch (z.Phase) {
    case TWPhase::Ruhe:
        if (heute) {
            const bool s = An(pa.S[r.Kanal]);
            w.Schreibe(s, false, s, false);
        }
        if (!u.FirstRun && Angeschlossen(r.RaumTemp) && w.Tr() > 0.0) {
            z.Phase = TWPhase::Planen;
        }
        break;
    case TWPhase::Planen:
        Plane(w, naechster, heute, ziel, u.Uhr.Wochentag);
        break;
    case TWPhase::WartenAufStart:
        if (w.Jetzt() >= std::max<std::int64_t>(w.Plan() - Heizzeit(w), 0)) {
            w.MerkeStart();
            z.d0 = (z.Tz - w.Tr()) / 2.0;
            z.Phase = TWPhase::Aufheizen;
        }
        break;
    case TWPhase::Aufheizen:
        Heize(w);
        break;
    case TWPhase::Aufgeheizt:
        w.Schreibe(true, true, true, false);
        if (w.Erreicht()) {
            z.Phase = TWPhase::Ruhe;
        }
        break;
    case TWPhase::Belegt:
        BelegtBisStop(w);
        break;
    case TWPhase::Auslaufen:
        LaufeAus(w);
        break;
    case TWPhase::Ausgelaufen:
        w.Schreibe(true, false, false, true);
        if (w.Erreicht()) {
            z.Phase = TWPhase::Ruhe;
        }
        break;
    default:
        break;
    }
}

} // namespace qvr::rt
