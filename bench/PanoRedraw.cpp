// One redraw of the visualisation's window (offscreen) over a 1024 x 768 picture: 100 live
// elements of every painted kind, and a mix with buttons and edit fields, all visible, over a
// process image whose values change between redraws. Includes painting the picture control.
#include "FensterMain.h"
#include "Form1.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "TestAbbild.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace qvr;
using namespace qvr::pano;

namespace {

// The picture is 1024 x 768, and the element positions below are spread over it.
constexpr int Breite = 1024;
constexpr int Hoehe = 768;

// Element i (1..100) of kind `objekt`, spread over the picture, bound to V i.
std::string Element(int i, char objekt)
{
    // Ten elements to a row, 98 apart and 70 between rows: element 37 lands at x = 20 + 7 * 98 =
    // 706, y = 40 + 3 * 70 = 250, and element 100 starts an eleventh row at x = 20, y = 740.
    const int x = 20 + (i % 10) * 98;
    const int y = 40 + (i / 10) * 70;
    std::string s = "[Element" + std::to_string(i) + "]\r\nObjekt=" + objekt +
                    "\r\nXPos=" + std::to_string(x) + "\r\nYPos=" + std::to_string(y) +
                    "\r\nFarbe=" + std::to_string(1 + i % 19) +
                    "\r\nEvent=*\r\nVariable=V\r\nNummer=" + std::to_string(i) + "\r\n";
    // The kind letter picks the parameter lines that follow the common keys; letters without a
    // case of their own, such as 'S' and 'I', fall to the default.
    switch (objekt) {
    case 'b':
    case 'B':
        return s + "Param1=5\r\nParam2=80\r\nParam3=12\r\n";
    case 'E':
        return s + "Param1=60\r\nParam2=40\r\n";
    case 'P':
        return s +
               "Param1=40\r\nParam2=0\r\nParam3=20\r\nParam4=30\r\nParam5=-20\r\nParam6=10\r\nParam7=-40\r\n"
               "Param8=-20\r\n";
    case 'T':
        return s + "Text=Vorlauftemperatur\r\nParam1=14\r\n";
    case 'V':
        return s + "Param1=18\r\nParam2=6\r\nParam3=1\r\n";
    default: // buttons and edit fields
        return s + "Text=Hand\r\nParam1=70\r\nParam2=22\r\n";
    }
}

class TFenster
{
public:
    explicit TFenster(const std::string& arten)
    {
        // An empty background of the full picture size is saved as BMP, and the "Bild=" line of
        // the INI names that file.
        QImage bild(Breite, Hoehe, QImage::Format_RGB888);
        bild.fill(QColor(246, 247, 249));
        bild.save(QString::fromStdString(ordner_ / "Anlage.bmp"), "BMP");
        std::string ini = "[GRAFIK]\r\nBild=Anlage.bmp\r\n";
        for (int i = 1; i <= MaxElemente; ++i) {
            // Kinds are dealt out in turn, so element i takes arten[(i - 1) % size]: with
            // "bBEPTV", element 7 is 'b' again. arten must not be empty, or the modulo divides by
            // zero.
            ini += Element(i, arten[static_cast<std::size_t>(i - 1) % arten.size()]);
        }
        ordner_.Schreibe("QVR_PANO.INI", ini);
        // The picture and QVR_PANO.INI are already in the folder when the form is built from its
        // path.
        form_ = std::make_unique<TForm1>(dialoge_, TPanoOrte{ordner_.Pfad(), abbild_.Name});
        form_->show();
    }

    TForm1& Form() { return *form_; }
    const TSkriptDialoge& Dialoge() const { return dialoge_; }

private:
    // Members are destroyed in reverse order, so form_ goes first, before the dialogs, the process
    // image and the folder it was built with.
    TTempOrdner ordner_;
    test::TTestAbbild abbild_{"bench_pano"};
    TSkriptDialoge dialoge_;
    std::unique_ptr<TForm1> form_;
};

void Miss(benchmark::State& state, const std::string& arten)
{
    TFenster f(arten);
    TProzessabbild& pa = *f.Form().Prozessabbild();
    double wert = 0.0;
    for (auto _ : state) {
        // The value climbs in steps of 1.25 to 101.25 and then restarts at 0, so no two
        // neighbouring redraws see the same numbers.
        wert = wert > 100.0 ? 0.0 : wert + 1.25;
        for (int i = 1; i <= MaxElemente; ++i) {
            // Adding i gives each element its own value.
            pa.V[i] = wert + i;
        }
        f.Form().Timer1Timer();
        // repaint() paints the picture control at once, so the painting falls inside the timed
        // loop.
        f.Form().Pano->repaint();
    }
    // Any message the dialogs recorded turns the run into an error with the first one.
    if (!f.Dialoge().Protokoll.empty()) {
        state.SkipWithError(f.Dialoge().Protokoll.front().toStdString().c_str());
    }
    state.counters["elements"] = f.Form().Visualisierung()->Elemente().Anzahl;
}

void BM_Redraw_100GemalteElemente(benchmark::State& state)
{
    Miss(state, "bBEPTV");
}
BENCHMARK(BM_Redraw_100GemalteElemente)->Unit(benchmark::kMillisecond);

void BM_Redraw_MitKnoepfenUndEingaben(benchmark::State& state)
{
    Miss(state, "bBEPTVSIVT");
}
BENCHMARK(BM_Redraw_MitKnoepfenUndEingaben)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return qvr::bench::FensterBenchmarks(argc, argv);
}
