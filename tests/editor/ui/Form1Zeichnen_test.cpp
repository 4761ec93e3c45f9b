#include "Form1.h"

#include "Bildflaeche.h"
#include "Bildschnitte.h"
#include "Editorfenster.h"
#include "Gitterbild.h"
#include "Module.h"
#include "TestProjekt.h"
#include "WireNetze.h"
#include "Zugriff.h"

#include <QAction>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace qvr;
namespace fs = std::filesystem;

namespace {

constexpr int Kreis = 1;
const QColor Rot{255, 0, 0};
const QColor Blau{0, 0, 255};
const QColor Weiss{255, 255, 255};
const QColor Schwarz{0, 0, 0};

struct TText
{
    QPoint Pos;
    QString Text;
};

// The editor started in a program folder with the pictures of the build, loop 1 current.
class Form1ZeichnenTest : public test::TEditorfensterTest
{
protected:
    TCell& Setze(int c, int r, char typ) { return test::Setze(editor->QVR, Kreis, c, r, typ); }
    template <ModulRecord T> void Param(TCell& zelle, const T& modul) { SchreibeModul(zelle.Param, modul); }

    // Every editing operation ends like this.
    void Zeichne()
    {
        BildeBelegung(*editor);
        BildeWireArray(*editor);
        form->ZeichneAlles();
    }

    const QImage& Bild() const { return form->Image1->Canvas; }
    // The part of the grid picture at (x, y) of the size of `wie`.
    QImage Ausschnitt(int x, int y, const QImage& wie) const
    {
        return Bild().copy(x, y, wie.width(), wie.height());
    }
    QImage Datei(const std::string& name) const
    {
        return QImage(QString::fromStdString(ordner / name)).convertToFormat(QImage::Format_RGB32);
    }
    QImage Modulbild(const std::string& name) const { return Datei("designs/Standard/" + name); }

    // A picture with texts written over it as the grid writes them: black in the grid's font
    // on a white box of the text's size, the box's top left at the given place.
    QImage MitTexten(QImage bild, const std::vector<TText>& texte) const
    {
        const QFont& schrift = form->Image1->Schrift;
        const QFontMetrics masse(schrift, &bild);
        QPainter p(&bild);
        p.setFont(schrift);
        for (const TText& t : texte) {
            p.fillRect(t.Pos.x(), t.Pos.y(), masse.horizontalAdvance(t.Text), masse.height(), Qt::white);
            p.setPen(Qt::black);
            p.drawText(t.Pos.x(), t.Pos.y() + masse.ascent(), t.Text);
        }
        return bild;
    }

    int Zaehle(const QRect& bereich, const QColor& farbe) const
    {
        return test::Zaehle(Bild(), bereich, farbe);
    }

    // The outline of the rectangle of breite x hoehe pixels from (x, y) is `farbe` all round.
    bool Umrandet(int x, int y, int breite, int hoehe, const QColor& farbe) const
    {
        const int rechts = x + breite - 1;
        const int unten = y + hoehe - 1;
        const int umfang = 2 * (breite + hoehe) - 4;
        return Zaehle({x, y, breite, 1}, farbe) + Zaehle({x, unten, breite, 1}, farbe) +
                   Zaehle({x, y + 1, 1, hoehe - 2}, farbe) + Zaehle({rechts, y + 1, 1, hoehe - 2}, farbe) ==
               umfang;
    }
};

TEST_F(Form1ZeichnenTest, ModulesWithTheirNumbersAndTheWireBetweenThem)
{
    TEModul e{};
    e.Nummer = 5;
    Param(Setze(1, 2, 'E'), e);
    TAModul a{};
    a.Nummer = -3;
    Param(Setze(4, 2, 'A'), a);
    test::Verbinde(editor->QVR, Kreis, true, 1, 1, 2, 4, 2);
    TFModul f{};
    f.Nummer = 7;
    f.Wert = 12.5;
    Param(Setze(1, 5, 'F'), f);
    TIModul i{};
    i.Nummer = -12;
    i.Invers = 1;
    Param(Setze(6, 5, 'I'), i);
    Zeichne();
    ASSERT_TRUE(dialoge.Protokoll.empty()) << dialoge.Protokoll.front().toStdString();

    EXPECT_EQ(Ausschnitt(35, 70, Modulbild("ModE.bmp")), MitTexten(Modulbild("ModE.bmp"), {{{10, 16}, "5"}}));
    // The absolute value of the output's number.
    const QImage aBild = Modulbild("ModA.bmp");
    EXPECT_EQ(Ausschnitt(140, 70, aBild), MitTexten(aBild, {{{10, 16}, "3"}}));
    // F: the number above, its value with one decimal below.
    const QImage fBild = Modulbild("ModF.bmp");
    EXPECT_EQ(Ausschnitt(35, 175, fBild), MitTexten(fBild, {{{10, 13}, "7"}, {{4, 24}, "12.5"}}));
    EXPECT_NE(Ausschnitt(35, 175, fBild), MitTexten(fBild, {{{10, 13}, "7"}, {{4, 24}, "12.50"}}));
    EXPECT_NE(Ausschnitt(35, 175, fBild), fBild);
    // An inverted input: the inverted picture of its letter.
    const QImage iBild = Modulbild("IModI.bmp");
    ASSERT_NE(iBild, Modulbild("ModI.bmp"));
    EXPECT_EQ(Ausschnitt(210, 175, iBild), MitTexten(iBild, {{{10, 16}, "12"}}));

    // The wire runs straight from the output of column 1 to the input of column 4 in routing
    // row 12: a horizontal analog tile in every routing cell between the two modules.
    const QImage kachel = Datei("rv1.bmp");
    ASSERT_EQ(kachel.size(), QSize(7, 7));
    for (int x = 10; x <= 19; ++x) {
        EXPECT_EQ(Ausschnitt(7 * x, 7 * 12, kachel), kachel) << x;
    }
    EXPECT_EQ(editor->RoutingGrid[9][12].Zustand, TZustand::Modul);
    EXPECT_EQ(Zaehle({7 * 12, 7 * 11, 7, 7}, Weiss), 49); // nothing above the wire
}

// The grid writes a signal module's number, and the constant's value, on a white box of the
// text's size: the picture must have nothing there but its white inside, or the letter and the
// box's edges are cut where the text goes.
TEST_F(Form1ZeichnenTest, TheTextsOfSignalModulesCoverNothingOfTheirPictures)
{
    struct TFall
    {
        const char* Bild;
        std::vector<TText> Texte;
    };
    const auto bei = [](const TTextPos& pos) { return QPoint(pos.X, pos.Y); };
    // The widest texts the grid writes often: three digits, a setpoint with its decimal.
    const std::vector<TText> nummer{{bei(TextPos), "256"}};
    const std::vector<TFall> faelle = {
        {"ModE.bmp", nummer},
        {"ModA.bmp", nummer},
        {"ModH.bmp", nummer},
        {"ModV.bmp", nummer},
        {"ModI.bmp", nummer},
        {"IModI.bmp", nummer},
        {"ModQ.bmp", nummer},
        {"IModQ.bmp", nummer},
        {"ModM.bmp", nummer},
        {"IModM.bmp", nummer},
        {"ModS.bmp", {{bei(TextPos), "32"}}},
        {"IModS.bmp", {{bei(TextPos), "32"}}},
        {"ModF.bmp", {{bei(FNummerPos), "256"}, {bei(FWertPos), "55.0"}}},
    };
    const QFontMetrics masse(form->Image1->Schrift, &form->Image1->Canvas);
    for (const TFall& fall : faelle) {
        const QImage bild = Modulbild(fall.Bild);
        ASSERT_FALSE(bild.isNull()) << fall.Bild;
        for (const TText& text : fall.Texte) {
            const QRect kasten = QRect(text.Pos, QSize(masse.horizontalAdvance(text.Text), masse.height()))
                                     .intersected(bild.rect());
            EXPECT_EQ(test::Zaehle(bild, kasten, Weiss), kasten.width() * kasten.height())
                << fall.Bild << ": pixels under \"" << text.Text.toStdString() << "\"";
        }
    }
}

TEST_F(Form1ZeichnenTest, TilesComeFromTheRoutingGridAlone)
{
    struct TFall
    {
        int X, Y;
        TRoutingCell Zelle;
        const char* Kachel; // nullptr: nothing drawn
    };
    const TFall faelle[] = {
        {30, 30, {TZustand::Wire, 1, 1, 130, 130}, "v12.bmp"}, // analog across, digital down
        {40, 40, {TZustand::Wire, 1, 1, 2, 2}, "rv12.bmp"},    // two analog wires
        {44, 10, {TZustand::Wire, 0, 131, 0, 131}, "v4.bmp"},
        {74, 74, {TZustand::Wire, 3, 0, 0, 3}, "rv3.bmp"}, // the last routing cell
        {50, 50, {TZustand::Frei, 1, 1, 0, 0}, nullptr},
        {60, 20, {TZustand::Modul, 1, 1, 0, 0}, nullptr},
    };
    for (const TFall& f : faelle) {
        editor->RoutingGrid[static_cast<std::size_t>(f.X)][static_cast<std::size_t>(f.Y)] = f.Zelle;
    }
    form->ZeichneAlles();
    ASSERT_TRUE(dialoge.Protokoll.empty());
    for (const TFall& f : faelle) {
        const QImage kachel = Datei(f.Kachel != nullptr ? f.Kachel : "v0.bmp");
        if (f.Kachel != nullptr) {
            EXPECT_EQ(Ausschnitt(7 * f.X, 7 * f.Y, kachel), kachel) << f.Kachel;
        } else {
            EXPECT_EQ(Zaehle({7 * f.X + 1, 7 * f.Y + 1, 5, 5}, Weiss), 25) << f.X;
        }
    }
    EXPECT_NE(Datei("v12.bmp"), Datei("rv12.bmp"));
}

TEST_F(Form1ZeichnenTest, EveryCellOfAModuleWithAnErrorGetsARedFrame)
{
    ASSERT_EQ(ModulInfo('R')->Hoehe, 3);
    Setze(3, 4, 'R');
    for (int r = 4; r < 7; ++r) {
        editor->QVR.Zellen(Kreis, 3, r).Fehler = -10;
    }
    Setze(8, 4, 'R');                               // no error
    editor->QVR.Zellen(Kreis, 10, 10).Fehler = -10; // an empty cell is never framed
    Zeichne();

    for (int r = 4; r < 7; ++r) {
        // The frame spans pixels 0 to 30 of the cell.
        EXPECT_TRUE(Umrandet(105, 35 * r, 31, 31, Rot)) << r;
        EXPECT_NE(Bild().pixelColor(105 + 31, 35 * r + 5), Rot);
        EXPECT_NE(Bild().pixelColor(105 + 5, 35 * r + 31), Rot);
    }
    EXPECT_EQ(Zaehle({280, 140, 35, 105}, Rot), 0);
    EXPECT_EQ(Zaehle({350, 350, 35, 35}, Rot), 0);
    // The module's picture lies under its frames.
    const QImage rBild = Modulbild("ModR.bmp");
    ASSERT_EQ(rBild.size(), QSize(35, 105));
    EXPECT_EQ(Ausschnitt(105 + 1, 140 + 1, rBild.copy(1, 1, 29, 29)), rBild.copy(1, 1, 29, 29));
    EXPECT_EQ(Ausschnitt(280, 140, rBild), rBild);
}

TEST_F(Form1ZeichnenTest, MarkedCellAndMarkedArea)
{
    test::TZugriff::BereichStatus(*editor) = 1;
    test::TZugriff::Bereich(*editor).BereichSpalte1 = 5;
    test::TZugriff::Bereich(*editor).BereichZeile1 = 5;
    test::TZugriff::Bereich(*editor).BereichSpalte2 = 9;
    test::TZugriff::Bereich(*editor).BereichZeile2 = 9;
    form->ZeichneAlles();
    // One cell: outlined in black, hatched in blue, white between the lines.
    EXPECT_TRUE(Umrandet(175, 175, 35, 35, Schwarz));
    EXPECT_GT(Zaehle({176, 176, 33, 33}, Blau), 50);
    EXPECT_GT(Zaehle({176, 176, 33, 33}, Weiss), 500);
    EXPECT_EQ(Zaehle({0, 0, 525, 525}, Blau), Zaehle({176, 176, 33, 33}, Blau));

    // The area from (2, 3) to (4, 6) once both corners are chosen. A module in a later cell of
    // the area is drawn over the hatch, one in the area's first cell under it.
    test::TZugriff::BereichStatus(*editor) = 2;
    test::TZugriff::Bereich(*editor).BereichSpalte1 = 2;
    test::TZugriff::Bereich(*editor).BereichZeile1 = 3;
    test::TZugriff::Bereich(*editor).BereichSpalte2 = 4;
    test::TZugriff::Bereich(*editor).BereichZeile2 = 6;
    Setze(3, 4, 'S');
    Setze(2, 3, 'S');
    Zeichne();
    EXPECT_TRUE(Umrandet(70, 105, 105, 140, Schwarz));
    EXPECT_GT(Zaehle({71, 106, 103, 138}, Blau), 1000);
    EXPECT_EQ(Zaehle({175, 0, 350, 525}, Blau), 0);
    const QImage sBild = MitTexten(Modulbild("ModS.bmp"), {{{10, 16}, "0"}});
    EXPECT_EQ(Ausschnitt(105, 140, sBild), sBild);
    EXPECT_NE(Ausschnitt(70, 105, sBild), sBild);

    test::TZugriff::BereichStatus(*editor) = 0;
    form->ZeichneAlles();
    EXPECT_EQ(Zaehle({0, 0, 525, 525}, Blau), 0);
}

TEST_F(Form1ZeichnenTest, CaptionNamesTheProjectFile)
{
    EXPECT_EQ(form->windowTitle(), "Quvera   Unbekannt");
    editor->DateiName = "Heizung.qvr";
    form->ZeichneAlles();
    EXPECT_EQ(form->windowTitle(), "Quvera   Heizung.qvr");
}

TEST_F(Form1ZeichnenTest, LabelsOfTheLoopAreDrawnOnlyWithGrafikTexte)
{
    editor->Texte = {"a~b||=10412", "|zwei|drei=10103", "anderer Kreis=20707"};
    editor->GrafikTexte = false;
    form->ZeichneAlles();
    const QImage ohne = Bild().copy();

    editor->GrafikTexte = true;
    form->ZeichneAlles();
    EXPECT_EQ(Bild().copy(140, 420, 35, 35), MitTexten(ohne.copy(140, 420, 35, 35), {{{0, 2}, "a=b"}}));
    EXPECT_EQ(Bild().copy(35, 105, 35, 35),
              MitTexten(ohne.copy(35, 105, 35, 35), {{{0, 12}, "zwei"}, {{0, 22}, "drei"}}));
    EXPECT_NE(Bild().copy(140, 420, 35, 35), ohne.copy(140, 420, 35, 35));
    // The label of loop 2 stays off loop 1.
    EXPECT_EQ(Bild().copy(245, 245, 35, 35), ohne.copy(245, 245, 35, 35));
}

TEST_F(Form1ZeichnenTest, LibraryLadenOnlyIntoAnEmptyLoop)
{
    EXPECT_TRUE(form->LibraryLaden->isEnabled());
    Setze(14, 14, 'A');
    Zeichne();
    EXPECT_FALSE(form->LibraryLaden->isEnabled());
    // Another loop that holds modules does not count.
    editor->AktRKreis = 2;
    Zeichne();
    EXPECT_TRUE(form->LibraryLaden->isEnabled());
}

TEST_F(Form1ZeichnenTest, RedrawShowsTheLoopsFieldsThroughTheirChangeHandlers)
{
    editor->QVR.Abtastzeit(Kreis) = 250;
    editor->QVR.Beschreibung(Kreis) = "Heizkreis\r\nS\xFC"
                                      "d";
    int zeitAenderungen = 0;
    QObject::connect(form->edZeit, &QLineEdit::textChanged, [&zeitAenderungen] { ++zeitAenderungen; });
    form->ZeichneAlles();
    EXPECT_EQ(form->edZeit->text(), "250");
    EXPECT_EQ(form->RKBeschreibung->toPlainText(), QString::fromUtf8("Heizkreis\nSüd"));
    EXPECT_EQ(zeitAenderungen, 1);
}

TEST_F(Form1ZeichnenTest, MissingPictureEndsTheRedrawWithTheFileError)
{
    Setze(0, 0, 'E');
    Setze(5, 0, 'A');
    Setze(7, 0, 'E');
    test::Verbinde(editor->QVR, Kreis, true, 1, 0, 0, 5, 0);
    editor->QVR.Abtastzeit(Kreis) = 50;
    fs::remove(ordner / "designs/Standard/ModA.bmp");
    Zeichne();

    ASSERT_EQ(dialoge.Fehlermeldungen().size(), 1);
    const QString datei = QString::fromStdString(ordner / "Designs/Standard/ModA.bmp");
    const QString grund = "Das System kann die angegebene Datei nicht finden";
    EXPECT_EQ(dialoge.Fehlermeldungen()[0], "Datei " + datei + " kann nicht geöffnet werden. " + grund);
    // What was drawn before stays; nothing behind the failing picture is drawn.
    const QImage eBild = Modulbild("ModE.bmp");
    EXPECT_EQ(Ausschnitt(0, 0, eBild).copy(0, 0, 35, 16), eBild.copy(0, 0, 35, 16));
    EXPECT_EQ(Zaehle({246, 1, 33, 33}, Weiss), 33 * 33);
    EXPECT_EQ(Zaehle({7 * 10 + 1, 7 * 2 + 1, 5, 5}, Weiss), 25);
    EXPECT_EQ(form->edZeit->text(), "10");

    // Once the file is back the next redraw draws it all.
    fs::copy(fs::path(QVR_BIN_DIR) / "designs/Standard/ModA.bmp", ordner / "designs/Standard/ModA.bmp");
    dialoge.Protokoll.clear();
    form->ZeichneAlles();
    EXPECT_TRUE(dialoge.Protokoll.empty());
    EXPECT_EQ(Ausschnitt(245, 0, eBild).copy(0, 0, 35, 16), eBild.copy(0, 0, 35, 16));
    EXPECT_EQ(Ausschnitt(70, 14, Datei("rv1.bmp")), Datei("rv1.bmp"));
    EXPECT_EQ(form->edZeit->text(), "50");
}

TEST_F(Form1ZeichnenTest, APictureThatIsAFolderEndsTheRedrawLikeAMissingOne)
{
    Setze(0, 0, 'E');
    Setze(5, 0, 'A');
    test::Verbinde(editor->QVR, Kreis, true, 1, 0, 0, 5, 0);
    for (const char* name : {"designs/Standard/ModA.bmp", "rv1.bmp"}) {
        SCOPED_TRACE(name);
        fs::remove(ordner / name);
        fs::create_directory(ordner / name);
        dialoge.Protokoll.clear();
        Zeichne();
        ASSERT_EQ(dialoge.Fehlermeldungen().size(), 1);
        EXPECT_TRUE(dialoge.Fehlermeldungen()[0].endsWith(
            " kann nicht geöffnet werden. Der Pfad ist ein Verzeichnis"))
            << dialoge.Fehlermeldungen()[0].toStdString();
        fs::remove(ordner / name);
        fs::copy(fs::path(QVR_BIN_DIR) / name, ordner / name);
    }
}

// A picture or tile whose pixel rows stop early is no picture: it ends the redraw like a missing
// one, and nothing of it is drawn.
TEST_F(Form1ZeichnenTest, APictureCutShortEndsTheRedrawLikeAMissingOne)
{
    Setze(0, 0, 'E');
    Setze(5, 0, 'A');
    test::Verbinde(editor->QVR, Kreis, true, 1, 0, 0, 5, 0);
    struct TFall
    {
        const char* Datei;
        std::string Gebaut; // the name the drawing builds, which the message names
        QRect Platz;        // inside the picture's place on the grid
    };
    const TFall faelle[] = {
        {"designs/Standard/ModA.bmp", ordner / "Designs/Standard/ModA.bmp", {176, 1, 33, 33}},
        {"rv1.bmp", ordner / "rv1.bmp", {7 * 10 + 1, 7 * 2, 6, 7}}, // right of the grid line
    };
    for (const TFall& fall : faelle) {
        const std::string ganz = ordner.Lies(fall.Datei);
        for (const std::size_t laenge : test::Schnitte(ganz)) {
            SCOPED_TRACE(std::string(fall.Datei) + " cut to " + std::to_string(laenge));
            ordner.Schreibe(fall.Datei, ganz.substr(0, laenge));
            dialoge.Protokoll.clear();
            Zeichne();
            EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList{QString::fromStdString(
                                                     "Datei " + fall.Gebaut + " ist kein gültiges Bitmap.")});
            EXPECT_EQ(Zaehle(fall.Platz, Weiss), fall.Platz.width() * fall.Platz.height());
        }
        ordner.Schreibe(fall.Datei, ganz);
    }
    dialoge.Protokoll.clear();
    Zeichne();
    EXPECT_TRUE(dialoge.Protokoll.empty());
    EXPECT_EQ(Ausschnitt(70, 14, Datei("rv1.bmp")), Datei("rv1.bmp"));
}

TEST_F(Form1ZeichnenTest, MissingTileEndsTheRedrawAfterTheModules)
{
    Setze(0, 0, 'E');
    Setze(5, 0, 'A');
    test::Verbinde(editor->QVR, Kreis, true, 1, 0, 0, 5, 0);
    editor->Texte = {"Zuluft=10101"};
    fs::remove(ordner / "rv1.bmp");
    Zeichne();

    ASSERT_EQ(dialoge.Fehlermeldungen().size(), 1);
    const QString kachel = QString::fromStdString(ordner / "rv1.bmp");
    EXPECT_TRUE(dialoge.Fehlermeldungen()[0].startsWith("Datei " + kachel + " kann nicht geöffnet werden."));
    const QImage aBild = Modulbild("ModA.bmp");
    EXPECT_EQ(Ausschnitt(175, 0, aBild).copy(0, 0, 35, 16), aBild.copy(0, 0, 35, 16));
    EXPECT_FALSE(form->LibraryLaden->isEnabled());
    // No label: the redraw ended before them.
    EXPECT_EQ(Zaehle({36, 36, 33, 33}, Weiss), 33 * 33);
}

TEST_F(Form1ZeichnenTest, PictureReplacedOnDiskIsTakenAtTheNextRedraw)
{
    Setze(0, 0, 'E');
    form->ZeichneAlles();
    const std::string datei = ordner / "designs/Standard/ModE.bmp";
    const auto vorher = fs::last_write_time(datei);

    QImage gruen(35, 35, QImage::Format_RGB32);
    gruen.fill(QColor(0, 255, 0));
    ASSERT_TRUE(gruen.save(QString::fromStdString(datei), "BMP"));
    fs::last_write_time(datei, vorher + std::chrono::seconds(1));
    form->ZeichneAlles();
    EXPECT_EQ(Bild().pixelColor(2, 2), QColor(0, 255, 0));

    // A file that holds no picture is an error like a missing one.
    ordner.Schreibe("designs/Standard/ModE.bmp", "kein Bild");
    form->ZeichneAlles();
    ASSERT_EQ(dialoge.Fehlermeldungen().size(), 1);
    EXPECT_TRUE(dialoge.Fehlermeldungen()[0].contains("ModE.bmp"));
}

TEST_F(Form1ZeichnenTest, PicturesOfTheChosenDesign)
{
    fs::create_directories(ordner / "designs/Blau");
    QImage blau(35, 35, QImage::Format_RGB32);
    blau.fill(QColor(0, 0, 128));
    ASSERT_TRUE(blau.save(QString::fromStdString(ordner / "designs/Blau/modv.BMP"), "BMP"));
    Setze(2, 2, 'V');
    editor->Design = "Blau";
    form->ZeichneAlles();
    ASSERT_TRUE(dialoge.Protokoll.empty());
    EXPECT_EQ(Bild().pixelColor(72, 72), QColor(0, 0, 128));
}

} // namespace
