// Filling the signal editor with the 9,216 rows of the variables: the table of the core alone,
// and the window (offscreen) showing it, from the refill to the first painted picture.
#include "Editor.h"
#include "FensterMain.h"
#include "Form3.h"
#include "Zahlen.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <memory>

using namespace qvr;

namespace {

constexpr int GruppeV = 7;

std::unique_ptr<TEditor> MitTexten()
{
    auto ed = std::make_unique<TEditor>("/");
    for (int n = 1; n <= AnzahlVariablen; ++n) {
        ed->VTexte.Setze(n, "Variable Nummer " + IntToStr(n)); // longer than the 15 bytes kept inline
        ed->VNamen.Setze(n, "V-Name " + IntToStr(n));
    }
    return ed;
}

void BM_Signaleditor_FuelleV(benchmark::State& state)
{
    auto ed = MitTexten();
    ed->Signaleditor.RadioGroup1Click(GruppeV);
    for (auto _ : state) {
        ed->Signaleditor.Zeigen();
        benchmark::DoNotOptimize(&ed->Signaleditor.sgEdit());
    }
    state.counters["rows"] = ed->Signaleditor.sgEdit().Zeilen() - 1;
}
BENCHMARK(BM_Signaleditor_FuelleV)->Unit(benchmark::kMillisecond);

void BM_Signaleditor_FensterV(benchmark::State& state)
{
    auto ed = MitTexten();
    TForm3 form(*ed);
    form.show();
    form.Gruppen->button(GruppeV)->click();
    QApplication::processEvents();
    for (auto _ : state) {
        form.hide();
        form.show(); // refills the table and the view from the text tables
        benchmark::DoNotOptimize(form.grab());
    }
    state.counters["rows"] = form.Modell->rowCount();
}
BENCHMARK(BM_Signaleditor_FensterV)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return qvr::bench::FensterBenchmarks(argc, argv);
}
