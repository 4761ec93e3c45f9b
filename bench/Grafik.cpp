// The trend graph window offscreen: showing 16 curves of a day of 1-second samples from the
// offline data (the chart filled and drawn), one online sample with a day of samples already
// held, and rebuilding the tree of its 11,000 signals as every activation of the window does.
#include "Editor.h"
#include "FensterMain.h"
#include "Form5.h"
#include "Messtag.h"
#include "Prozessabbild.h"
#include "SkriptDialoge.h"
#include "TxyGraph.h"

#include <QApplication>
#include <QLineSeries>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <cmath>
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

constexpr double Tag = 46370.0;
constexpr double Sekunde = 1.0 / 86400.0;

// Curves E 1..8, A 1..4 and I 1..4 from the tree.
void WaehleKurven(TFenster& f)
{
    const std::pair<int, int> kurven[] = {{0, 8}, {1, 4}, {2, 4}}; // group, signals
    for (const auto& [gruppe, anzahl] : kurven) {
        for (int n = 1; n <= anzahl; ++n) {
            f.Dialoge.FarbAntworten.push_back(QColor::fromHsv((gruppe * 8 + n) * 20 % 360, 255, 200));
            f.Form.lbKurve->setCurrentItem(f.Form.lbKurve->topLevelItem(gruppe)->child(n - 1));
            f.Form.lbKurveDblClick();
        }
    }
}

// The same curves over a day of rows.
void FuegeKurvenHinzu(TFenster& f)
{
    f.Form.Messreihe.Reihe('E').LiesText(Messdatei(8, false), Tag);
    f.Form.Messreihe.Reihe('A').LiesText(Messdatei(4, false), Tag);
    f.Form.Messreihe.Reihe('I').LiesText(Messdatei(4, true), Tag);
    f.Form.FormActivate();
    WaehleKurven(f);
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
        gezeichnet += f->Form.xyGraph1->GezeichnetePunkte(n).size();
    }
    if (punkte != 16 * static_cast<std::size_t>(ZeilenProTag)) {
        state.SkipWithError("not every point reached the chart");
    }
    state.counters["points"] = static_cast<double>(punkte);
    state.counters["drawn"] = static_cast<double>(gezeichnet);
}
// 0: the chart filled; 1: filled and drawn.
BENCHMARK(BM_ShowOfflineGraph)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Recording online with a day of 1-second samples already held in each of the 16 curves: one
// sample of the process image (Timer1Timer) appends a point to every curve.
void BM_OnlineProbe(benchmark::State& state)
{
    auto f = std::make_unique<TFenster>();
    auto abbild = std::make_unique<TProzessabbild>();
    f->Ed.Prozessabbild = abbild.get();
    f->Form.FormActivate();
    WaehleKurven(*f);
    TxyGraph& graph = *f->Form.xyGraph1;
    graph.SetPlotting(false);
    for (int n = 1; n <= graph.SeriesCount(); ++n) {
        std::vector<TGraphPunkt> tag(static_cast<std::size_t>(ZeilenProTag));
        for (std::size_t s = 0; s < tag.size(); ++s) {
            tag[s] = {Tag + static_cast<double>(s) * Sekunde, 20.0 + n + 5.0 * std::sin(s / (300.0 + n))};
        }
        graph.Series(n).AddPunkte(tag);
    }
    graph.SetPlotting(true);
    // Shown, as while recording, so that the chart lays its series out on every change.
    f->Form.show();
    QApplication::processEvents();
    double jetzt = Tag + ZeilenProTag * Sekunde;
    f->Form.Uhr = [&jetzt] { return jetzt; };
    f->Form.btStartClick();
    const bool zeichnen = state.range(0) != 0;
    long long probe = 0;
    for (auto _ : state) {
        ++probe;
        jetzt += Sekunde;
        for (int n = 1; n <= 8; ++n) {
            abbild->E[n] = 20.0 + n + 5.0 * std::sin(static_cast<double>(probe) / (300.0 + n));
        }
        for (int n = 1; n <= 4; ++n) {
            abbild->A[n] = 50.0 * std::cos(static_cast<double>(probe) / (100.0 + n));
            abbild->I[n] = static_cast<std::uint8_t>(probe / (60 * n) % 2);
        }
        f->Form.Timer1Timer();
        if (zeichnen) {
            benchmark::DoNotOptimize(graph.grab());
        }
    }
    f->Form.btStopClick();
    if (graph.Series(1).Punkte().size() != static_cast<std::size_t>(ZeilenProTag + probe)) {
        state.SkipWithError("the samples did not reach the chart");
    }
    qsizetype gezeichnet = 0;
    for (int n = 1; n <= graph.SeriesCount(); ++n) {
        gezeichnet += graph.GezeichnetePunkte(n).size();
    }
    state.counters["held"] = static_cast<double>(graph.Series(1).Punkte().size());
    state.counters["drawn"] = static_cast<double>(gezeichnet);
}
// 0: the sample; 1: the sample and the chart drawn.
BENCHMARK(BM_OnlineProbe)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
