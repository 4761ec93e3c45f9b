// The tick of the control cycle: 2,000 ticks of 20 ms as the main thread's event loop receives
// them. Reports the median period, the largest deviation and the ticks lost.
#include "Taktgeber.h"

#include "Ereignisschleife.h"

#include <QCoreApplication>
#include <QObject>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

class TEmpfaenger : public QObject
{
public:
    // Reserving up front keeps a reallocation out of the handler while ticks are being stamped.
    explicit TEmpfaenger(int anzahl) : anzahl_(anzahl) { Zeiten.reserve(static_cast<std::size_t>(anzahl)); }
    std::vector<Uhr::time_point> Zeiten;

protected:
    bool event(QEvent* ereignis) override
    {
        // Events other than ticks go to the base class.
        if (ereignis->type() != qvr::rt::TickEreignis) {
            return QObject::event(ereignis);
        }
        Zeiten.push_back(Uhr::now());
        // The event loop ends once the requested number of ticks has arrived.
        if (static_cast<int>(Zeiten.size()) == anzahl_) {
            QCoreApplication::quit();
        }
        return true;
    }

private:
    int anzahl_;
};

void BM_Taktgeber(benchmark::State& state)
{
    constexpr int Periode = 20;
    const int anzahl = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TEmpfaenger empfaenger(anzahl);
        {
            // The timer lives only in this block, so it is destroyed as soon as exec returns,
            // before the periods are evaluated.
            qvr::rt::TTaktgeber takt(&empfaenger, Periode);
            QCoreApplication::exec();
        }
        std::vector<double> perioden;
        for (std::size_t i = 1; i < empfaenger.Zeiten.size(); ++i) {
            perioden.push_back(
                std::chrono::duration<double, std::milli>(empfaenger.Zeiten[i] - empfaenger.Zeiten[i - 1])
                    .count());
        }
        std::vector<double> sortiert = perioden;
        // With 2000 ticks there are 1999 periods, and nth_element puts the middle one, index 999,
        // in place without a full sort.
        std::nth_element(sortiert.begin(), sortiert.begin() + static_cast<long>(sortiert.size() / 2),
                         sortiert.end());
        const double median = sortiert[sortiert.size() / 2];
        double groessteAbweichung = 0.0;
        for (const double p : perioden) {
            // The deviation is measured from the nominal 20 ms, both early and late.
            groessteAbweichung = std::max(groessteAbweichung, std::abs(p - Periode));
        }
        // Periods between the first and the last tick that brought no tick of their own.
        const double spanne =
            std::chrono::duration<double, std::milli>(empfaenger.Zeiten.back() - empfaenger.Zeiten.front())
                .count();
        // A span of 39,990 ms gives round(1999.5) + 1 = 2001 expected ticks; if 1990 arrived, 11
        // count as lost.
        const long erwartet = std::lround(spanne / Periode) + 1;
        state.counters["Median_ms"] = median;
        state.counters["GroessteAbweichung_ms"] = groessteAbweichung;
        state.counters["Verloren"] =
            static_cast<double>(erwartet - static_cast<long>(empfaenger.Zeiten.size()));
        state.counters["Ticks"] = static_cast<double>(empfaenger.Zeiten.size());
    }
}
// A single iteration of 2000 ticks takes about 40 seconds of real time.
BENCHMARK(BM_Taktgeber)->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    return qvr::bench::EreignisBenchmarks(argc, argv);
}
