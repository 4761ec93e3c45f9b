// The drawing of the current loop on the grid picture. Nothing is drawn incrementally: every
// change redraws the whole picture from the project, the routing grid, the marked area and
// the text labels.
#include "Form1.h"

#include "Bildcache.h"
#include "Bildflaeche.h"
#include "Fehler.h"
#include "Kreisbild.h"
#include "QtText.h"

#include <QAction>

#include <optional>

namespace qvr {
namespace {

// Dotted grey for the grid lines, red for a cell's error frame, and blue for the hatching of a
// marked area.
const QColor gridFarbe{128, 128, 128};
const QColor fehlerFarbe{255, 0, 0};
const QColor bereichFarbe{0, 0, 255};
// The error frame spans the cell but its last four pixels in each direction.
constexpr int FehlerRahmen = 31;

// The rows of a label's three lines within its cell.
constexpr int LabelZeilen[] = {2, 12, 22};

// The routing grid is indexed by x first, then y, with no bounds check; the callers keep both in 0
// to RoutingGroesse-1.
const TRoutingCell& Routing(const TEditor& ed, int x, int y)
{
    return ed.RoutingGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

} // namespace

void TForm1::ZeichneAlles(TBildfehler umgang)
{
    // Within the drawing scope the error is only kept as text, so any dialog opens after the
    // TZeichnung has ended. Werfen passes the exception on, Zeigen shows it, and any other mode
    // drops it.
    std::optional<QString> fehler;
    {
        TBildflaeche::TZeichnung zeichnung(*Image1);
        bilder_->NeuerDurchgang();
        try {
            ZeichneKreis();
        } catch (const EQvrFehler& f) {
            // The redraw ends here; what it drew so far stays on the picture.
            if (umgang == TBildfehler::Werfen) {
                throw;
            }
            fehler = QString::fromUtf8(f.what());
        }
    }
    if (fehler && umgang == TBildfehler::Zeigen) {
        dialoge_.Fehler(*fehler);
    }
}

void TForm1::ZeichneKreis()
{
    // The order matters because later steps paint over earlier ones: background and grid, then
    // modules with their frames, then wire tiles, then live values, and finally the labels on top.
    const int kreis = ed_.AktRKreis;
    ShowFileTitle(ed_.DateiName);
    ZeichneFlaeche();

    bool belegt = false;
    for (int c = 0; c < AnzahlSpalten; ++c) {
        for (int r = 0; r < AnzahlZeilen; ++r) {
            const TCell& zelle = ed_.QVR.Zellen(kreis, c, r);
            ZeichneModul(ZellPixel * c, ZellPixel * r, zelle.Typ);
            // Only an occupied cell with a negative Fehler gets the red frame.
            if (!zelle.IstLeer() && zelle.Fehler < 0) {
                ZeichneErrRahmen(ZellPixel * c, ZellPixel * r);
            }
            // The area frame is drawn once, at its first corner. With one corner chosen it covers
            // a single cell; once chosen, columns 2 to 4 give a width of 4-2+1 = 3 cells.
            const TBereich& wahl = ed_.Bereichswahl.Bereich();
            const bool bereichAnfang = c == wahl.BereichSpalte1 && r == wahl.BereichZeile1;
            if (ed_.Bereichswahl.BereichStatus() == bereich::ErsteEcke && bereichAnfang) {
                ZeichneSelRahmen(ZellPixel * c, ZellPixel * r, 1, 1);
            }
            if (ed_.Bereichswahl.BereichStatus() == bereich::Gewaehlt && bereichAnfang) {
                ZeichneSelRahmen(ZellPixel * c, ZellPixel * r, wahl.BereichSpalte2 - wahl.BereichSpalte1 + 1,
                                 wahl.BereichZeile2 - wahl.BereichZeile1 + 1);
            }
            belegt = belegt || !zelle.IstLeer();
        }
    }
    // A library loop is loaded only into an empty loop.
    LibraryLaden->setEnabled(!belegt);

    for (int x = 0; x < RoutingGroesse; ++x) {
        for (int y = 0; y < RoutingGroesse; ++y) {
            // Only routing cells in the Wire state get a tile; all other states leave the grid
            // visible.
            if (Routing(ed_, x, y).Zustand == TZustand::Wire) {
                ZeichneVBind(x, y);
            }
        }
    }

    // Live values are drawn only while attached, and after the wires so that their text lies on
    // top.
    if (ed_.DebugModus) {
        for (int c = 0; c < AnzahlSpalten; ++c) {
            for (int r = 0; r < AnzahlZeilen; ++r) {
                const TCell& zelle = ed_.QVR.Zellen(kreis, c, r);
                if (!zelle.IstLeer()) {
                    ZeichneDebug(ZellPixel * c, ZellPixel * r, zelle.Typ);
                }
            }
        }
    }

    // Setting the fields runs their change handlers as typing would.
    ZeigeKreisfelder(kreis);

    if (ed_.GrafikTexte) {
        ZeichneTexte(kreis);
    }
}

void TForm1::ZeichneTexte(int kreis)
{
    TBildflaeche::TZeichnung zeichnung(*Image1);
    for (const TKreisText& label : KreisTexte(ed_.Texte, kreis)) {
        for (std::size_t i = 0; i < label.Text.Zeilen.size(); ++i) {
            const std::string& zeile = label.Text.Zeilen[i];
            if (!zeile.empty()) {
                const int y = ZellPixel * label.Zeile + LabelZeilen[i];
                Image1->TextOut(ZellPixel * label.Spalte, y, VonCp1252(zeile));
            }
        }
    }
}

void TForm1::ShowFileTitle(const std::string& name)
{
    // Without a file name the title reads "Unbekannt".
    setWindowTitle("Quvera   " + (name.empty() ? QString("Unbekannt") : VonDateiname(name)));
}

void TForm1::ZeichneFlaeche()
{
    TBildflaeche::TZeichnung zeichnung(*Image1);
    QPainter& p = Image1->Maler();
    Image1->Pinsel = Qt::white;
    p.fillRect(Image1->Canvas.rect(), Image1->Pinsel);
    // The white fill has wiped everything drawn before, including any rubber band, so the
    // connection tool is told that the picture is new.
    ed_.Verbindung.BildErneuert();
    // The last line lies on the picture's last pixel, not beyond it.
    const int ende = Image1->Canvas.width();
    const auto linie = [ende](int i) { return i == AnzahlSpalten ? ende - 1 : ZellPixel * i; };
    p.setPen(QPen(gridFarbe, 1, Qt::DotLine));
    for (int i = 0; i <= AnzahlSpalten; ++i) {
        p.drawLine(0, linie(i), ende, linie(i));
    }
    for (int i = 0; i <= AnzahlSpalten; ++i) {
        p.drawLine(linie(i), 0, linie(i), ende);
    }
    // The black solid pen stays set for the steps that follow, and is kept in Stift so that the
    // frame routines can restore it.
    Image1->Stift = QPen(Qt::black, 1, Qt::SolidLine);
    p.setPen(Image1->Stift);
}

void TForm1::ZeichneModul(int x, int y, char buchstabe)
{
    // Pixel coordinates are turned back into a cell. A picture is drawn only at a module's head
    // cell; the other cells of the same module return here.
    const int c = x / ZellPixel;
    const int r = y / ZellPixel;
    if (!ZeichnetBild(buchstabe) || !IstZelle(c, r)) {
        return;
    }
    const TCell& kopf = ed_.QVR.Zellen(ed_.AktRKreis, c, r);
    if (!kopf.IstKopf()) {
        return;
    }
    TBildflaeche::TZeichnung zeichnung(*Image1);
    const TModulBeschriftung beschriftung = ModulBeschriftung(buchstabe, kopf.Param);
    // The file depends on the design and on the module's Invers flag, and bilder_ supplies the
    // image for it. An F module shows two texts at fixed spots, any other module at most one.
    const std::string datei = ModulBildDatei(ed_.ProgDir, ed_.Design, buchstabe, beschriftung.Invers);
    Image1->Draw(x, y, bilder_->Bild(datei));
    if (buchstabe == 'F') {
        Image1->TextOut(x + FNummerPos.X, y + FNummerPos.Y, QString::fromStdString(beschriftung.Text1));
        Image1->TextOut(x + FWertPos.X, y + FWertPos.Y, QString::fromStdString(beschriftung.Text2));
    } else if (!beschriftung.Text1.empty()) {
        Image1->TextOut(x + TextPos.X, y + TextPos.Y, QString::fromStdString(beschriftung.Text1));
    }
}

void TForm1::ZeichneErrRahmen(int x, int y)
{
    if (x < 0 || y < 0) {
        return;
    }
    TBildflaeche::TZeichnung zeichnung(*Image1);
    QPainter& p = Image1->Maler();
    p.setPen(fehlerFarbe);
    p.setBrush(Qt::NoBrush);
    // A stroked rectangle covers one pixel more than its size.
    p.drawRect(x, y, FehlerRahmen - 1, FehlerRahmen - 1);
    p.setPen(Image1->Stift);
    // Pen and Pinsel are reset, so the next drawing step starts from the picture's defaults.
    Image1->Pinsel = Qt::white;
}

void TForm1::ZeichneSelRahmen(int x, int y, int w, int h)
{
    // The area's corners are sorted before it is marked, so it spans at least one cell.
    if (x < 0 || y < 0 || w < 1 || h < 1) {
        return;
    }
    TBildflaeche::TZeichnung zeichnung(*Image1);
    QPainter& p = Image1->Maler();
    p.setPen(Image1->Stift);
    p.setBrush(QBrush(bereichFarbe, Qt::BDiagPattern));
    // Subtracting one makes the stroke end on the last pixel of the area: with w = 3 the width is
    // 3*ZellPixel-1, exactly three cells. The hatch brush is removed afterwards.
    p.drawRect(x, y, ZellPixel * w - 1, ZellPixel * h - 1);
    p.setBrush(Qt::NoBrush);
    Image1->Pinsel = Qt::white;
}

void TForm1::ZeichneVBind(int x, int y)
{
    if (x < 0 || x >= RoutingGroesse || y < 0 || y >= RoutingGroesse) {
        return;
    }
    TBildflaeche::TZeichnung zeichnung(*Image1);
    // The tile is chosen from the routing cell's state and laid on a RoutingPixel raster, which is
    // finer than the cell grid.
    const QImage& kachel = bilder_->Bild(ed_.ProgDir + VBindKachel(Routing(ed_, x, y)));
    Image1->Draw(RoutingPixel * x, RoutingPixel * y, kachel);
}

void TForm1::ImagePaint()
{
    // Runs only once. Setting the mouse positions to -1 means no cell is under the mouse;
    // PlatzierKlick relies on this when it checks ZellX and ZellY.
    if (bildVorbereitet_) {
        return;
    }
    bildVorbereitet_ = true;
    ed_.ZellX = ed_.ZellY = -1;
    ed_.AktSpalte = ed_.AktZeile = -1;
    TBildflaeche::TZeichnung zeichnung(*Image1);
    Image1->Pinsel = Qt::white;
    Image1->Maler().fillRect(Image1->Canvas.rect(), Image1->Pinsel);
}

} // namespace qvr
