// The trend graph window offscreen: showing 16 curves of a day of 1-second samples from the
// offline data (the chart filled and drawn), and rebuilding the tree of its 11,000 signals as
// every activation of the window does.
#include "Editor.h"
#include "FensterMain.h"
#include "Form5.h"
#include "Messtag.h"
#include "SkriptDialoge.h"
#include "TxyGraph.h"

#include <QLineSeries>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <memory>

using namespace qvr;
using namespace qvr::bench;

namespace {

struct TFenster
{
    TSkriptDialoge Dialoge;
    TEditor Ed{QVR_BIN_DIR "/"};
    TForm5 Form{Ed, Dialoge, 1080};
    TFenster()
    {
        Ed.LadeStandardTexte([](const EQvrFehler&) {});
    }
};

// Curves E 1..8, A 1..4 and I 1..4 over a day of rows.
void FuegeKurvenHinzu(TFenster& f)
{
    f.Form.Messreihe.Reihe('E').LiesText(Messdatei(8, false), 46370.0);
    f.Form.Messreihe.Reihe('A').LiesText(Messdatei(4, false), 46370.0);
    f.Form.Messreihe.Reihe('I').LiesText(Messdatei(4, true), 46370.0);
    f.Form.FormActivate();
    const std::pair<int, int> kurven[] = {{0, 8}, {1, 4}, {2, 4}}; // group, signals
    for (const auto& [gruppe, anzahl] : kurven) {
        for (int n = 1; n <= anzahl; ++n) {
            f.Dialoge.FarbAntworten.push_back(QColor::fromHsv((gruppe * 8 + n) * 20 % 360, 255, 200));
            f.Form.lbKurve->setCurrentItem(f.Form.lbKurve->topLevelItem(gruppe)->child(n - 1));
            f.Form.lbKurveDblClick();
        }
    }
}

void BM_ShowOfflineGraph(benchmark::State& state)
{
    auto f = std::make_unique<TFenster>();
    FuegeKurvenHinzu(*f);
    const bool zeichnen = state.range(0) != 0;
    for (auto _ : state) {
        f->Form.ShowOfflineGraph();
        if (zeichnen) {
            benchmark::DoNotOptimize(f->Form.xyGraph1->grab());
        }
    }
    std::size_t punkte = 0;
    qsizetype gezeichnet = 0;
    for (int n = 1; n <= f->Form.xyGraph1->SeriesCount(); ++n) {
        punkte += f->Form.xyGraph1->Series(n).Punkte().size();
        gezeichnet += f->Form.xyGraph1->Linie(n)->count();
    }
    if (punkte != 16 * static_cast<std::size_t>(ZeilenProTag)) {
        state.SkipWithError("not every point reached the chart");
    }
    state.counters["points"] = static_cast<double>(punkte);
    state.counters["drawn"] = static_cast<double>(gezeichnet);
}
// 0: the chart filled; 1: filled and drawn.
BENCHMARK(BM_ShowOfflineGraph)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BaumBeiAktivierung(benchmark::State& state)
{
    auto f = std::make_unique<TFenster>();
    for (auto _ : state) {
        f->Form.FormActivate();
    }
    int knoten = 0;
    for (int g = 0; g < f->Form.lbKurve->topLevelItemCount(); ++g) {
        knoten += 1 + f->Form.lbKurve->topLevelItem(g)->childCount();
    }
    state.counters["nodes"] = knoten;
}
BENCHMARK(BM_BaumBeiAktivierung)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return FensterBenchmarks(argc, argv);
}
