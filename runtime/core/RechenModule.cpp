// The arithmetic and curve modules: calculation, three-segment cascade, limiter and
// characteristic curve.
#include "ModulHilfen.h"
#include "Module.h"
#include "execute.h"

namespace qvr::rt {
namespace {

// One segment of the cascade: the start value left of it, the end value right of it, the
// straight line between.
double Segment(double x, double sx, double sy, double ex, double ey)
{
    if (x < sx) {
        return sy;
    }
    if (x > ex) {
        return ey;
    }
    if (ex == sx) {
        return DivisionDurchNull;
    }
    return sy + (x - sx) / (ex - sx) * (ey - sy);
}

} // namespace

void DoBModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TBModul>(payload);
    if (!Angeschlossen(r.In1) || !Angeschlossen(r.In2) || !Angeschlossen(r.Out)) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    const double a = pa.X[r.In1];
    const double b = pa.X[r.In2];
    const double k = r.Skalierung;
    switch (r.Funktion) {
    case 0:
        pa.X[r.Out] = (a + b) * k;
        break;
    case 1:
        pa.X[r.Out] = (a - b) * k;
        break;
    case 2:
        pa.X[r.Out] = a * b * k;
        break;
    case 3:
        pa.X[r.Out] = b == 0.0 ? DivisionDurchNull : a / b * k;
        break;
    case 4:
        pa.X[r.Out] = a < b ? a * k : b * k;
        break;
    case 5:
        pa.X[r.Out] = a > b ? a * k : b * k;
        break;
    default:
        break;
    }
}

void DoCModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TCModul>(payload);
    if (!Angeschlossen(r.In) || !Angeschlossen(r.Out1) || !Angeschlossen(r.Out2) || !Angeschlossen(r.Out3)) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    const double x = pa.X[r.In];
    pa.X[r.Out1] = Segment(x, r.StartX1, r.StartY1, r.EndeX1, r.EndeY1);
    pa.X[r.Out2] = Segment(x, r.StartX2, r.StartY2, r.EndeX2, r.EndeY2);
    pa.X[r.Out3] = Segment(x, r.StartX3, r.StartY3, r.EndeX3, r.EndeY3);
}

void DoGModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TGModul>(payload);
    if (!Angeschlossen(r.In) || !Angeschlossen(r.Out)) {
        return;
    }
    TProzessabbild& pa = u.Abbild;
    const auto lo = Grenze(pa, r.Untergrenze);
    const auto hi = Grenze(pa, r.Obergrenze);
    if (!lo || !hi) {
        return;
    }
    const double x = pa.X[r.In];
    pa.X[r.Out] = x > *hi ? *hi : x < *lo ? *lo : x;
}

void DoKModul(TModulUmgebung& u, const std::uint8_t* payload)
{
    const auto r = LiesModul<TKModul>(payload);
    if (!Angeschlossen(r.In) || !Angeschlossen(r.Out)) {
        return;
    }
    const double px[5] = {r.X1, r.X2, r.X3, r.X4, r.X5};
    const double py[5] = {r.Y1, r.Y2, r.Y3, r.Y4, r.Y5};
    TProzessabbild& pa = u.Abbild;
    const double x = pa.X[r.In];
    // Below the second point the first segment, from the fourth on the last: the curve
    // extrapolates at both ends.
    const int i = x < px[1] ? 0 : x < px[2] ? 1 : x < px[3] ? 2 : 3;
    const double breite = px[i + 1] - px[i];
    // A segment of zero width has no slope: it gives the value of a division by zero, as the
    // cascade's zero-width segment does.
    pa.X[r.Out] = breite == 0.0 ? DivisionDurchNull : py[i] + (x - px[i]) / breite * (py[i + 1] - py[i]);
}

} // namespace qvr::rt
