// "QVR_PANO.INI" and a point file as the visualisation reads them at start, in its window on
// the offscreen platform: the window builds its buttons and edit fields with their places,
// sizes and fonts, paints the picture and then does what it does every second and on the
// operator's input: a click on every button, a text typed into every edit field and Enter, a
// redraw, and the window painted whole.
//
// Input: the settings file, a NUL, the point file "Punkte.ini" (which an element's "GDatei" may
// name), a NUL, then the texts typed into the edit fields, one a line (the fields take them in
// turn; without them each gets "21,5"). The settings' background "Anlage.bmp" lies beside them.
#include "AlteDateien.h"
#include "Form1.h"
#include "FuzzHilfe.h"
#include "FuzzQt.h"
#include "SkriptDialoge.h"
#include "TestAbbild.h"

#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace qvr;

// The texts of the edit fields, one a line.
std::vector<QString> Eingaben(std::string_view text)
{
    std::vector<QString> zeilen;
    while (!text.empty()) {
        const auto ende = std::min(text.find('\n'), text.size());
        zeilen.push_back(QString::fromUtf8(text.data(), static_cast<qsizetype>(ende)));
        text.remove_prefix(std::min(ende + 1, text.size()));
    }
    if (zeilen.empty()) {
        zeilen.push_back("21,5");
    }
    return zeilen;
}

void Bediene(pano::TForm1& form, const std::vector<QString>& eingaben)
{
    for (QPushButton* knopf : form.Knoepfe) {
        if (knopf != nullptr) {
            knopf->click();
        }
    }
    std::size_t n = 0;
    for (QLineEdit* feld : form.Eingaben) {
        if (feld == nullptr) {
            continue;
        }
        feld->setText(eingaben[n++ % eingaben.size()]);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(feld, &enter);
    }
}

void ZeigeVisualisierung(const std::vector<QString>& eingaben)
{
    TSkriptDialoge dialoge;
    // A process image of this run's own, new for every input and removed with its window.
    static const test::TTestAbbild abbild("fuzz_pano");
    pano::TForm1 form(dialoge, {fuzz::Ordner().Pfad(), abbild.Name});
    if (!form.Gestartet()) {
        return;
    }
    Bediene(form, eingaben);
    form.Timer1Timer();
    QImage bild(form.size(), QImage::Format_RGB32);
    form.render(&bild);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    fuzz::QtAnwendung();
    // The background the seeds name; a small one, since every input copies it several times.
    static const bool hintergrund = QImage(64, 48, QImage::Format_RGB32)
                                        .save(QString::fromStdString(fuzz::Ordner() / "Anlage.bmp"), "BMP");
    (void)hintergrund;
    const std::vector<std::string_view> teile = fuzz::Stuecke(fuzz::Text(daten, groesse), 3);
    fuzz::SchreibeEingabe(pano::EinstellungsDatei, teile[0]);
    fuzz::SchreibeEingabe("Punkte.ini", teile.size() > 1 ? teile[1] : std::string_view());
    ZeigeVisualisierung(Eingaben(teile.size() > 2 ? teile[2] : std::string_view()));
    fuzz::Ereignisse();
    return 0;
}
