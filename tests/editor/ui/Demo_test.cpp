// The demo plant beside the programs opens in the editor like any project.
#include "Form1.h"

#include "Bildflaeche.h"
#include "Datei.h"
#include "Gitterbild.h"
#include "Programmordner.h"
#include "QtDruck.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "WireNetze.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace qvr;

TEST(DemoAnlage, OpensInTheEditorWithItsLoopsRoutedAndDrawn)
{
    TTempOrdner programm;
    KopiereProgrammdaten(programm.Pfad());
    TEditor editor(programm.Pfad());
    TSkriptDialoge dialoge;
    TForm1 form(editor, dialoge);
    dialoge.DateiAntworten.push_back(QString::fromStdString(programm / "demo/Demo.qvr"));
    form.LadenNeuClick();
    ASSERT_TRUE(dialoge.Fehlermeldungen().isEmpty()) << dialoge.Fehlermeldungen().join("; ").toStdString();

    EXPECT_EQ(editor.QVR.Zellen(3, 1, 2).Typ, 'E');
    EXPECT_EQ(editor.QVR.Zellen(4, 13, 2).Typ, 'Q');
    // Every signal module carries the text its signal has in the tables, as read from the
    // signal text file: the signal editor writes nothing else back into it.
    int signalModule = 0;
    editor.QVR.JedeZelle([&](const TCell& zelle, const TZellOrt& ort) {
        if (const TTextTabelle* texte = editor.TextTabelle(zelle.Typ); texte != nullptr && zelle.IstKopf()) {
            ++signalModule;
            EXPECT_EQ(zelle.Beschreibung.Text(), (*texte)[LeseLE<std::int32_t>(zelle.Param)])
                << zelle.Typ << " in loop " << ort.Kreis;
        }
    });
    EXPECT_EQ(signalModule, 7);
    // Loop 3 shown as a change of the loop number shows it: routed, then drawn.
    editor.AktRKreis = 3;
    BildeBelegung(editor);
    BildeWireArray(editor);
    form.ZeichneAlles();
    EXPECT_EQ(form.windowTitle(), "Quvera   Demo.qvr");
    // Loop 3 carries wires from E to the controller and from it to the valve: the routing
    // grid between them holds wire cells, which the drawing covers with tiles.
    int drahtZellen = 0;
    for (int x = 0; x < 75; ++x) {
        for (int y = 0; y < 75; ++y) {
            drahtZellen +=
                editor.RoutingGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].Zustand ==
                        TZustand::Wire
                    ? 1
                    : 0;
        }
    }
    EXPECT_GT(drahtZellen, 10);
    // The E module's picture in column 1, row 2 is drawn.
    EXPECT_GT(test::BemaltePixel(form.Image1->Canvas, 1, 2), 50);
}

// The demo installed as run-demo installs it: its own settings make its folder the editor's
// project folder, so that "Laden" opens there and Demo.qvr is one click away.
TEST(DemoAnlage, ItsSettingsOpenTheLoadDialogInTheDemoFolder)
{
    TTempOrdner ziel;
    const std::string demo = ziel / "demo";
    const std::string befehl =
        "'" QVR_SOURCE_DIR "/tools/install-demo.sh' '" QVR_BIN_DIR "' '" + demo + "' >/dev/null";
    ASSERT_EQ(std::system(befehl.c_str()), 0) << befehl;

    TEditor editor(demo + "/");
    TSkriptDialoge dialoge;
    TForm1 form(editor, dialoge);
    EXPECT_EQ(editor.ProjektDir, demo + "/");
    dialoge.DateiAntworten.push_back(QString::fromStdString(demo + "/Demo.qvr"));
    form.LadenNeuClick();
    ASSERT_EQ(dialoge.DateiDialoge.size(), 1u);
    EXPECT_EQ(dialoge.DateiDialoge[0].Ordner.toStdString(), demo + "/");
    EXPECT_TRUE(dialoge.DateiDialoge[0].Dateiname.isEmpty());
    ASSERT_TRUE(dialoge.Fehlermeldungen().isEmpty()) << dialoge.Fehlermeldungen().join("; ").toStdString();

    // "Regelkreis" 3, typed as a user types it.
    form.edNum->setText("3");
    EXPECT_EQ(editor.AktRKreis, 3);
    EXPECT_EQ(editor.QVR.Zellen(3, 1, 2).Typ, 'E');
    EXPECT_EQ(form.windowTitle(), "Quvera   Demo.qvr");
}
