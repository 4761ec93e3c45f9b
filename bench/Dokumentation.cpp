// The whole printed documentation of a full project into a PDF file: 200 densely wired loops,
// each drawn by the main window and printed with its texts, the cross references and the
// signal lists.
#include "Datei.h"
#include "FensterMain.h"
#include "Form1.h"
#include "Form7.h"
#include "ModulInfo.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "VollerKreis.h"

#include <QPrinter>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

using namespace qvr;
using namespace qvr::bench;

namespace {

// Every loop in release builds; debug builds (run-tests runs every benchmark once) print three.
#ifdef NDEBUG
constexpr int Kreise = AnzahlRegelkreise;
#else
constexpr int Kreise = 3;
#endif

struct TFenster
{
    TSkriptDialoge Dialoge;
    TEditor Ed{QVR_BIN_DIR "/"};
    TForm1 Form{Ed, Dialoge};
    TForm7 Form7{Ed, Dialoge, Form};
};

// Every loop a copy of the full first loop.
void BaueVollesProjekt(TEditor& ed)
{
    BaueVollenKreis(ed);
    // Signal modules print the names of their numbers: each gets one that its file names.
    for (int c = 0; c < AnzahlSpalten; ++c) {
        for (int r = 0; r < AnzahlZeilen; ++r) {
            TCell& zelle = ed.QVR.Zellen(Kreis, c, r);
            if (IstSignalModul(zelle.Typ)) {
                SchreibeLE(zelle.Param, static_cast<std::int32_t>(r + 1));
            }
        }
    }
    KopiereInAlleKreise(ed, Kreise);
    for (int kreis = 2; kreis <= Kreise; ++kreis) {
        ed.QVR.Beschreibung(kreis) = "Heizkreis " + std::to_string(kreis) + "\r\nVorlauf und Pumpe";
    }
}

void BM_Dokumentation_VollesProjekt(benchmark::State& state)
{
    auto f = std::make_unique<TFenster>();
    BaueVollesProjekt(f->Ed);
    TTempOrdner ordner;
    const QString pdf = QString::fromStdString(ordner / "doku.pdf");
    f->Form7.PrintDialog1 = [&](QPrinter& drucker) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        return true;
    };
    for (auto _ : state) {
        f->Form7.btDruckClick();
    }
    if (!f->Dialoge.Protokoll.empty()) {
        state.SkipWithError(f->Dialoge.Protokoll.front().toStdString().c_str());
        return;
    }
    state.counters["loops"] = Kreise;
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(pdf.toStdString())) / 1e6;
}
BENCHMARK(BM_Dokumentation_VollesProjekt)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return FensterBenchmarks(argc, argv);
}
