// The visualisation's window offscreen, over a process image of its own: start-up, what one
// redraw paints on the pixels of the picture, and what the operator's controls write.
#include "Form1.h"

#include "Bildschnitte.h"
#include "Schaltkanal.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "TestAbbild.h"
#include "UnitSP.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

using namespace qvr;
using namespace qvr::pano;

namespace {

// Reference colours for the pixel checks. The tests expect palette colour 3 to be Rot, 4 Gruen, 5
// Blau and 25 Oliv.
const QColor Weiss(255, 255, 255);
const QColor Rot(255, 0, 0);
const QColor Gruen(0, 128, 0);
const QColor Blau(0, 0, 255);
const QColor Oliv(128, 128, 0);

// Builds one element section of the settings file with CRLF line ends. `schluessel` brings the key
// lines, each ending in "\r\n".
std::string Element(int i, const std::string& schluessel)
{
    return "[Element" + std::to_string(i) + "]\r\n" + schluessel;
}

class PanoFenster : public ::testing::Test
{
protected:
    PanoFenster()
    {
        // Numbers are shown and read with "." whatever the machine's locale; a test of another
        // separator sets its locale itself.
        QLocale::setDefault(QLocale::c());
        // The window looks for its settings and picture in this temporary folder and opens the
        // process image named by the test's own TTestAbbild.
        orte.ProgrammOrdner = ordner.Pfad();
        orte.AbbildName = abbild.Name;
        // A white 400 by 400 plant picture, so any non-white pixel was painted by an element. The
        // window takes this size unless a control reaches beyond it.
        QImage weiss(400, 400, QImage::Format_RGB32);
        weiss.fill(Weiss);
        weiss.save(QString::fromStdString(ordner / "Anlage.bmp"), "BMP");
    }
    ~PanoFenster() override
    {
        // The windows are destroyed before the default locale is put back.
        formS.reset();
        form.reset();
        QLocale::setDefault(spracheVorher);
    }

    // Starts the window on the white picture with these elements; `vorher` sets values first.
    void Starte(const std::string& elemente, const std::function<void(TProzessabbild&)>& vorher = {})
    {
        // QVR_PANO.INI names the white picture in [GRAFIK], followed by the element sections.
        ordner.Schreibe("QVR_PANO.INI", "[GRAFIK]\r\nBild=Anlage.bmp\r\n" + elemente);
        StarteOhneBild(vorher);
    }
    void StarteOhneBild(const std::function<void(TProzessabbild&)>& vorher = {})
    {
        if (vorher) {
            // The window finds what another holder wrote before it started.
            auto sicht = TProzessabbildSicht::OeffnenOderErzeugen(orte.AbbildName);
            // The view is opened under the same name the window will open, so values written
            // through it are there at start-up.
            ASSERT_TRUE(sicht);
            vorher(sicht->Abbild());
            // Kept in `halter` so the view stays open while the window runs. The number test
            // resets it along with the window between its pictures.
            halter = std::move(sicht);
        }
        form = std::make_unique<TForm1>(dialoge, orte);
        // A picture that cannot be loaded still counts as started (see the start-up tests below).
        // Only a process image that cannot be opened makes this false.
        ASSERT_TRUE(form->Gestartet());
        formS = std::make_unique<prozess::TForm_S>(dialoge, formSP);
        // Hands the time-program dialog to the window; a double click on the picture opens it.
        form->SetzeZeitprogramm(*formS);
    }
    // The image the window itself opened. Values written here are shown by the next Timer1Timer
    // redraw.
    TProzessabbild& Abbild() { return *form->Prozessabbild(); }
    // Reads the canvas of the picture widget, not the screen, so checks work even when the window
    // is never shown.
    QColor Pixel(int x, int y) const { return form->Pano->Leinwand().pixelColor(x, y); }
    // Pixels of `farbe` in the rectangle from (x1, y1) up to but not including (x2, y2).
    int Zaehle(const QColor& farbe, int x1, int y1, int x2, int y2) const
    {
        // Counts over a half-open rectangle, x from x1 up to x2 and y from y1 up to y2. Widening
        // it by one pixel on every side therefore takes in exactly the surrounding frame.
        int n = 0;
        for (int x = x1; x < x2; ++x) {
            for (int y = y1; y < y2; ++y) {
                n += Pixel(x, y) == farbe ? 1 : 0;
            }
        }
        return n;
    }
    // Every pixel of the rectangle has the colour, and the frame of one pixel around it has not.
    void PruefeRechteck(const QColor& farbe, int x1, int y1, int x2, int y2) const
    {
        EXPECT_EQ(Zaehle(farbe, x1, y1, x2, y2), (x2 - x1) * (y2 - y1))
            << x1 << "," << y1 << " " << x2 << "," << y2;
        // Example: for (100, 240) to (120, 300), both the 20 by 60 rectangle and the 22 by 62 one
        // around it must hold exactly 1200 pixels of the colour.
        EXPECT_EQ(Zaehle(farbe, x1 - 1, y1 - 1, x2 + 1, y2 + 1), (x2 - x1) * (y2 - y1)) << "outside";
    }

    const QLocale spracheVorher;
    test::TTestAbbild abbild{"pano"};
    TTempOrdner ordner;
    TPanoOrte orte;
    TSkriptDialoge dialoge;
    std::unique_ptr<TProzessabbildSicht> halter;
    std::unique_ptr<TForm1> form;
    TFormSP formSP;
    std::unique_ptr<prozess::TForm_S> formS;
};

TEST_F(PanoFenster, BarsCoverTheirCornersOnThePicture)
{
    // With E5 = 50, both bars start at (100, 300), are 60 pixels long and 20 wide: 'B' grows
    // upwards, 'b' to the right.
    Starte(Element(1, "Objekt=B\r\nXPos=100\r\nYPos=300\r\nFarbe=3\r\nEvent=*\r\nVariable=E\r\nNummer=5\r\n"
                      "Param1=10\r\nParam2=110\r\nParam3=20\r\n") +
               Element(2,
                       "Objekt=b\r\nXPos=100\r\nYPos=300\r\nFarbe=5\r\nEvent=*\r\nVariable=E\r\nNummer=5\r\n"
                       "Param1=10\r\nParam2=110\r\nParam3=20\r\n"),
           [](TProzessabbild& pa) { pa.E[5] = 50.0; });
    // The vertical bar from (100, 300) up to (120, 240), the horizontal one to (160, 320).
    PruefeRechteck(Rot, 100, 240, 120, 300);
    PruefeRechteck(Blau, 100, 300, 160, 320);

    // With E5 = 150, past Param2 = 110, the test expects both bars to reach 160 pixels rather than
    // stop.
    Abbild().E[5] = 150.0;
    form->Timer1Timer();
    PruefeRechteck(Rot, 100, 140, 120, 300);
    PruefeRechteck(Blau, 100, 300, 260, 320);
    EXPECT_EQ(Zaehle(Rot, 100, 240, 120, 300), 20 * 60)
        << "the new bar is drawn over the background, not the old bar";
}

TEST_F(PanoFenster, EllipsePolygonAndColoursOnThePicture)
{
    Starte(
        Element(1, "Objekt=p\r\nXPos=100\r\nYPos=100\r\nFarbe=4\r\nEvent=*\r\nParam1=10\r\nParam2=0\r\n"
                   "Param3=0\r\nParam4=10\r\nParam5=-10\r\nParam6=0\r\n") +
        Element(2, "Objekt=E\r\nXPos=200\r\nYPos=200\r\nFarbe=25\r\nEvent=*\r\nParam1=40\r\nParam2=20\r\n") +
        Element(3, "Objekt=e\r\nXPos=300\r\nYPos=300\r\nFarbe=-3\r\nEvent=*\r\nParam1=40\r\nParam2=40\r\n"));
    // The polygon's vertices (100, 100), (110, 100), (110, 110), (100, 110) and its inside.
    for (const QPoint ecke : {QPoint(100, 100), QPoint(110, 100), QPoint(110, 110), QPoint(100, 110)}) {
        EXPECT_EQ(Pixel(ecke.x(), ecke.y()), Gruen) << ecke.x() << "," << ecke.y();
    }
    // The edges are filled too: 11 by 11 pixels, from 100 to 110 inclusive.
    PruefeRechteck(Gruen, 100, 100, 111, 111);

    // Colour 25 is olive; the ellipse fills the middle of its rectangle and leaves its corners.
    EXPECT_EQ(Pixel(220, 210), Oliv);
    EXPECT_EQ(Pixel(201, 210), Oliv);
    EXPECT_EQ(Pixel(220, 201), Oliv);
    EXPECT_EQ(Pixel(200, 200), Weiss);
    EXPECT_EQ(Pixel(239, 219), Weiss);
    // The 40 by 20 box at (200, 200) spans 200 to 239 and 200 to 219. The wider area must hold no
    // more olive than the box itself.
    EXPECT_EQ(Zaehle(Oliv, 190, 190, 250, 230), Zaehle(Oliv, 200, 200, 240, 220)) << "inside its rectangle";
    // An ellipse fills about 78 % of its box, so requiring more than 600 of the 800 pixels leaves
    // room for its edges.
    EXPECT_GT(Zaehle(Oliv, 200, 200, 240, 220), 40 * 20 * 3 / 4);

    // Colour -3 is colour 0, "none": nothing is painted.
    EXPECT_EQ(Zaehle(Weiss, 290, 290, 350, 350), 60 * 60);
}

TEST_F(PanoFenster, ColoursTenAndElevenAreTheSystemsWindowColours)
{
    const std::string balken = "Objekt=b\r\nYPos=10\r\nEvent=*\r\nParam1=20\r\nParam2=20\r\nParam3=20\r\n";
    Starte(Element(1, balken + "XPos=10\r\nFarbe=10\r\n") + Element(2, balken + "XPos=40\r\nFarbe=11\r\n"));
    const QPalette system = QApplication::palette();
    // The two palette colours must differ, or the test could not tell colour 10 from colour 11.
    ASSERT_NE(system.color(QPalette::Window), system.color(QPalette::WindowText));
    PruefeRechteck(system.color(QPalette::Window), 10, 10, 30, 30);
    PruefeRechteck(system.color(QPalette::WindowText), 40, 10, 60, 30);
}

TEST_F(PanoFenster, LaterElementsPaintOverEarlierOnes)
{
    Starte(Element(1, "Objekt=b\r\nXPos=10\r\nYPos=10\r\nFarbe=3\r\nEvent=*\r\nParam1=50\r\nParam2="
                      "50\r\nParam3=50\r\n") +
           Element(2, "Objekt=b\r\nXPos=30\r\nYPos=30\r\nFarbe=5\r\nEvent=*\r\nParam1=50\r\nParam2="
                      "50\r\nParam3=50\r\n"));
    // The two 50-pixel squares overlap from 30 to 59. There element 2, painted later, shows blue.
    EXPECT_EQ(Pixel(20, 20), Rot);
    EXPECT_EQ(Pixel(40, 40), Blau);
    EXPECT_EQ(Pixel(59, 59), Blau);
}

TEST_F(PanoFenster, VisibilityHidesFiguresAndControls)
{
    Starte(
        Element(
            1, "Objekt=b\r\nXPos=10\r\nYPos=10\r\nFarbe=3\r\nEventVar=H\r\nVarnum=1\r\nEvent=<\r\nWert=20\r\n"
               "Param1=50\r\nParam2=50\r\nParam3=50\r\n") +
            Element(2, "Objekt=S\r\nXPos=100\r\nYPos=10\r\nEventVar=H\r\nVarnum=1\r\nEvent=>\r\nWert=20\r\n"
                       "Text=Hand\r\nParam1=60\r\nParam2=24\r\n") +
            Element(3, "Objekt=I\r\nXPos=100\r\nYPos=50\r\nEventVar=H\r\nVarnum=1\r\nEvent=#\r\nWert=20\r\n"
                       "Variable=F\r\nParam1=60\r\nParam2=24\r\n"),
        [](TProzessabbild& pa) { pa.H[1] = 19.0; });
    // isVisible is true only once the window itself is shown, while isHidden reflects only the
    // widget's own hiding. Hence the show() before the checks.
    form->show();
    EXPECT_EQ(Pixel(20, 20), Rot);
    // With H1 = 19, the bar ('<' 20) and the edit field ('#' 20) show, and the button ('>' 20)
    // does not. A hidden control is also disabled.
    EXPECT_TRUE(form->Knoepfe[1]->isHidden());
    EXPECT_FALSE(form->Knoepfe[1]->isEnabled());
    EXPECT_TRUE(form->Eingaben[1]->isVisible());
    EXPECT_TRUE(form->Eingaben[1]->isEnabled());

    Abbild().H[1] = 21.0;
    form->Timer1Timer();
    EXPECT_EQ(Pixel(20, 20), Weiss);
    EXPECT_TRUE(form->Knoepfe[1]->isVisible());
    EXPECT_TRUE(form->Knoepfe[1]->isEnabled());

    // At exactly 20, both '>' and '#' fail, so both controls hide and the field is disabled.
    Abbild().H[1] = 20.0;
    form->Timer1Timer();
    EXPECT_TRUE(form->Knoepfe[1]->isHidden());
    EXPECT_TRUE(form->Eingaben[1]->isHidden());
    EXPECT_FALSE(form->Eingaben[1]->isEnabled());
}

// The pixels of a number element showing `wert` and of a text element with `text`, alike.
TEST_F(PanoFenster, NumberShowsItsDigitsWithTheSystemsDecimalSeparator)
{
    // Starts a window with V7 set to `wert`, copies its canvas, then drops the window and the held
    // view so the next call starts afresh.
    const auto bild = [this](const std::string& element, double wert) {
        Starte(Element(1, element), [wert](TProzessabbild& pa) { pa.V[7] = wert; });
        QImage leinwand = form->Pano->Leinwand();
        form.reset();
        halter.reset();
        return leinwand;
    };
    const std::string zahl = "Objekt=V\r\nXPos=20\r\nYPos=30\r\nEvent=*\r\nVariable=V\r\nNummer=7\r\n"
                             "Param1=24\r\nParam2=6\r\nParam3=1\r\n";
    const auto text = [](const char* t) {
        return std::string("Objekt=T\r\nXPos=20\r\nYPos=30\r\nEvent=*\r\nParam1=24\r\nText=") + t + "\r\n";
    };
    const QImage gezeigt = bild(zahl, 12.345);
    EXPECT_EQ(gezeigt, bild(text("12.3"), 0.0));
    EXPECT_NE(gezeigt, bild(text("12.35"), 0.0));
    // Black ink only inside the line from (20, 30), 24 pixels high.
    int innen = 0;
    int aussen = 0;
    for (int x = 0; x < gezeigt.width(); ++x) {
        for (int y = 0; y < gezeigt.height(); ++y) {
            // Dark pixels on the white picture count as ink.
            const bool tinte = gezeigt.pixelColor(x, y).lightness() < 128;
            (x >= 20 && y >= 30 && y < 54 ? innen : aussen) += tinte ? 1 : 0;
        }
    }
    EXPECT_GT(innen, 30);
    EXPECT_EQ(aussen, 0);

    // Under the German locale, the number must paint the same pixels as the text "12,3". The
    // locale goes back to C right after.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QImage komma = bild(zahl, 12.345);
    const QImage kommaText = bild(text("12,3"), 0.0);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(komma, kommaText);
}

// A negative font height, as settings written on Windows carry it, is the height of the letters;
// a positive one the height of the line, which adds room above and below them.
TEST_F(PanoFenster, ANegativeFontHeightIsTheHeightOfTheLetters)
{
    // How many rows of the picture the text's ink reaches over.
    const auto tintenhoehe = [this](int hoehe) {
        Starte(Element(1, "Objekt=T\r\nXPos=20\r\nYPos=30\r\nEvent=*\r\nText=H\r\nParam1=" +
                              std::to_string(hoehe) + "\r\n"));
        const QImage leinwand = form->Pano->Leinwand();
        form.reset();
        int oben = leinwand.height();
        int unten = -1;
        for (int y = 0; y < leinwand.height(); ++y) {
            for (int x = 0; x < leinwand.width(); ++x) {
                if (leinwand.pixelColor(x, y).lightness() < 128) {
                    oben = std::min(oben, y);
                    unten = std::max(unten, y);
                }
            }
        }
        // The count of rows from the top-most to the bottom-most ink, inclusive. With no ink at
        // all, oben stays at the height and unten at -1, so the result is negative.
        return unten - oben + 1;
    };
    const int buchstaben = tintenhoehe(-40);
    // A capital letter fills most of the letters' height, and more than a line of 40 pixels
    // leaves for it.
    EXPECT_GT(buchstaben, 40 / 2);
    EXPECT_LE(buchstaben, 40);
    // A positive 40 is the whole line, so the letter inside it comes out shorter than with -40.
    EXPECT_GT(buchstaben, tintenhoehe(40));
    EXPECT_EQ(SchriftMitHoehe(QFont(), -40).pixelSize(), 40);
    // INT_MIN has no positive counterpart in int, so the test expects the largest int instead.
    EXPECT_EQ(SchriftMitHoehe(QFont(), std::numeric_limits<int>::min()).pixelSize(),
              std::numeric_limits<int>::max());
}

TEST_F(PanoFenster, ButtonsToggleTheirMarkersAndFollowThemOnTheRedraw)
{
    const std::string knopf = "Objekt=S\r\nYPos=10\r\nEvent=*\r\nVariable=M\r\nParam1=60\r\nParam2=24\r\n";
    Starte(Element(1, knopf + "XPos=10\r\nNummer=5\r\nText=Hand\r\n") +
           Element(2, knopf + "XPos=80\r\nNummer=6\r\n"));
    form->show();
    QPushButton* m5 = form->Knoepfe[1];
    QPushButton* m6 = form->Knoepfe[2];
    EXPECT_EQ(m5->text(), "Hand");
    // The geometry is XPos, YPos, Param1 and Param2.
    EXPECT_EQ(m5->geometry(), QRect(10, 10, 60, 24));
    // Without a Text, the button's accessible name is the variable letter and number.
    EXPECT_EQ(m6->accessibleName(), "M6");

    QTest::mouseClick(m5, Qt::LeftButton);
    EXPECT_EQ(Abbild().M[5], 1);
    EXPECT_TRUE(m5->isChecked());
    QTest::mouseClick(m5, Qt::LeftButton);
    EXPECT_EQ(Abbild().M[5], 0);
    EXPECT_FALSE(m5->isChecked());

    // Pressing the second while the first is pressed: M 6 = 1, M 5 stays 1, only one shows pressed.
    QTest::mouseClick(m5, Qt::LeftButton);
    QTest::mouseClick(m6, Qt::LeftButton);
    EXPECT_EQ(Abbild().M[5], 1);
    EXPECT_EQ(Abbild().M[6], 1);
    EXPECT_FALSE(m5->isChecked());
    EXPECT_TRUE(m6->isChecked());

    // The redraw shows the signals: the later button of the two that are on.
    Abbild().M[6] = 0;
    form->Timer1Timer();
    EXPECT_TRUE(m5->isChecked());
    EXPECT_FALSE(m6->isChecked());
    Abbild().M[6] = 1;
    // Both M5 and M6 are 1 now, and only the later button, M6, shows pressed.
    form->Timer1Timer();
    EXPECT_FALSE(m5->isChecked());
    EXPECT_TRUE(m6->isChecked());
}

// Buttons and edit fields: place and size from the element, a font whose lines are `Param2`
// high, and the palette colour as the colour of their text ("none" keeps the system's).
TEST_F(PanoFenster, ControlsTakePlaceSizeFontAndColourOfTheirElement)
{
    struct TFall
    {
        const char* Schluessel;
        QRect Geometrie;
        // Colour 0 and colour -3 both mean "none".
        QColor Farbe; // invalid: the system's text colour
    };
    const TFall faelle[] = {
        {"Objekt=S\r\nXPos=10\r\nYPos=20\r\nFarbe=3\r\nText=Hand\r\nParam1=70\r\nParam2=30\r\n",
         QRect(10, 20, 70, 30), Rot},
        {"Objekt=S\r\nXPos=100\r\nYPos=20\r\nFarbe=0\r\nText=Aus\r\nParam1=50\r\nParam2=18\r\n",
         QRect(100, 20, 50, 18), QColor()},
        {"Objekt=I\r\nXPos=10\r\nYPos=80\r\nFarbe=5\r\nVariable=F\r\nParam1=90\r\nParam2=26\r\n",
         QRect(10, 80, 90, 26), Blau},
        {"Objekt=I\r\nXPos=120\r\nYPos=80\r\nFarbe=-3\r\nVariable=F\r\nParam1=40\r\nParam2=20\r\n",
         QRect(120, 80, 40, 20), QColor()},
    };
    std::string elemente;
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        elemente += Element(static_cast<int>(i) + 1, std::string(faelle[i].Schluessel) + "Event=*\r\n");
    }
    Starte(elemente);
    const std::vector<QWidget*> controls = {form->Knoepfe[1], form->Knoepfe[2], form->Eingaben[1],
                                            form->Eingaben[2]};
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        const TFall& fall = faelle[i];
        QWidget* control = controls[i];
        SCOPED_TRACE(fall.Schluessel);
        EXPECT_EQ(control->geometry(), fall.Geometrie);
        // "Tag" holds the element number, 1 to 4 across both kinds, not the running number within
        // buttons or edit fields.
        EXPECT_EQ(control->property("Tag").toInt(), static_cast<int>(i) + 1);
        // Param2 sets the font's line height, within one pixel, so the text fills the control.
        EXPECT_NEAR(QFontMetrics(control->font()).height(), fall.Geometrie.height(), 1);
        // The first two cases are buttons, which colour their text with ButtonText; edit fields
        // use Text.
        const QPalette::ColorRole rolle = i < 2 ? QPalette::ButtonText : QPalette::Text;
        // The palette Qt gives this widget class, which serves as the expected colour for "none".
        const QColor system = QApplication::palette(control).color(rolle);
        EXPECT_EQ(control->palette().color(rolle), fall.Farbe.isValid() ? fall.Farbe : system);
    }
    EXPECT_EQ(form->Knoepfe[1]->text(), "Hand");
    EXPECT_TRUE(form->Knoepfe[1]->isCheckable());
}

// The resident memory of this process.
long long Speicher()
{
    long long seiten = 0;
    long long resident = 0;
    // The first two fields of statm are total and resident pages. If the file cannot be read, both
    // stay 0 and the result is 0.
    std::ifstream("/proc/self/statm") >> seiten >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// A hostile or mistyped settings file costs no more than a sane one: every control, its font and
// the window that holds them stay within the picture or the screen, whichever reaches further.
TEST_F(PanoFenster, HostileSizesAndPlacesAreBoundedByThePictureOrTheScreen)
{
    const std::string gross = "2147483647";
    const std::string klein = "-2147483648";
    const std::string knopf = "Objekt=S\r\nText=Hand\r\n";
    const std::string feld = "Objekt=I\r\nVariable=F\r\n";
    const std::string text = "Objekt=T\r\nText=Vorlauf\r\n";
    const std::string platz = "XPos=10\r\nYPos=10\r\n";
    const std::string grossePlaetze = "XPos=" + gross + "\r\nYPos=" + gross + "\r\n";
    const std::string kleinePlaetze = "XPos=" + klein + "\r\nYPos=" + klein + "\r\n";
    struct TFall
    {
        const char* Name;
        std::string Schluessel;
    };
    const TFall faelle[] = {
        {"a button of the largest height", knopf + platz + "Param1=60\r\nParam2=" + gross},
        {"a button wider than any screen", knopf + platz + "Param1=100000\r\nParam2=24"},
        {"an edit field of the largest size at the largest place",
         feld + grossePlaetze + "Param1=" + gross + "\r\nParam2=" + gross},
        {"an edit field of the largest size at the smallest place",
         feld + kleinePlaetze + "Param1=" + gross + "\r\nParam2=" + gross},
        {"a button of the smallest sizes", knopf + platz + "Param1=" + klein + "\r\nParam2=" + klein},
        {"a text of the largest height", text + platz + "Param1=" + gross},
        {"a text at the largest place", text + grossePlaetze + "Param1=24"},
        {"a text of the smallest height", text + platz + "Param1=" + klein},
    };
    const QSize bild(400, 400);
    // The larger of the picture and the primary screen in each direction.
    const QSize flaeche = bild.expandedTo(QGuiApplication::primaryScreen()->geometry().size());
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // The previous window is released before `vorher` is measured, so only this window's
        // growth counts.
        form.reset();
        const long long vorher = Speicher();
        Starte(Element(1, fall.Schluessel + "Event=*\r\n"));
        form->show();
        // Painting every control is where oversized fonts and widgets would cost memory.
        form->grab(); // every control painted, as the screen would show it
        EXPECT_LE(form->width(), flaeche.width());
        EXPECT_LE(form->height(), flaeche.height());
        // Direct children only: the picture widget and the controls.
        for (const QWidget* control : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect r = control->geometry();
            EXPECT_TRUE(r.left() >= -flaeche.width() && r.top() >= -flaeche.height())
                << control->metaObject()->className();
            // Empty rectangles, such as controls with negative sizes, pass whatever their place.
            EXPECT_TRUE(r.isEmpty() || (r.right() < flaeche.width() && r.bottom() < flaeche.height()));
            EXPECT_LE(std::abs(control->font().pixelSize()), flaeche.height());
        }
        // 64LL << 20 is 67,108,864 bytes.
        EXPECT_LT(Speicher() - vorher, 64LL << 20)
            << "bytes more than before this window (a sane one: ~8 MB)";
    }
}

TEST_F(PanoFenster, EditFieldsWriteOnEnterAndReportATextThatIsNoNumber)
{
    const std::string feld = "Objekt=I\r\nXPos=10\r\nEvent=*\r\nParam1=80\r\nParam2=24\r\n";
    Starte(Element(1, feld + "YPos=10\r\nVariable=F\r\nNummer=1\r\n") +
           Element(2, feld + "YPos=40\r\nVariable=Q\r\nNummer=7\r\n"));
    form->show();
    QLineEdit* sollwert = form->Eingaben[1];
    QLineEdit* q7 = form->Eingaben[2];
    EXPECT_EQ(sollwert->text(), "");
    EXPECT_EQ(sollwert->accessibleName(), "F1");

    // Typing alone writes nothing; the value is taken only on Enter.
    QTest::keyClicks(sollwert, "58.5");
    EXPECT_EQ(Abbild().F[1], 0.0) << "nothing before Enter";
    QTest::keyClick(sollwert, Qt::Key_Return);
    EXPECT_EQ(Abbild().F[1], 58.5);
    EXPECT_EQ(sollwert->text(), "58.5") << "the text stays";

    QTest::keyClicks(q7, "2");
    // The keypad Enter key writes as Return does. "2" gives Q7 = 1.
    QTest::keyClick(q7, Qt::Key_Enter);
    EXPECT_EQ(Abbild().Q[7], 1);
    // Text set from code is written on the next Enter just like typed text.
    q7->setText("0");
    QTest::keyClick(q7, Qt::Key_Return);
    EXPECT_EQ(Abbild().Q[7], 0);

    sollwert->setText("warm");
    QTest::keyClick(sollwert, Qt::Key_Return);
    // A text that is no number is reported once through the dialogs. F1 keeps 58.5, and the field
    // keeps the text.
    EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList{"'warm' ist kein gültiger Gleitkommawert"});
    EXPECT_EQ(Abbild().F[1], 58.5);
    EXPECT_EQ(sollwert->text(), "warm");
}

TEST_F(PanoFenster, DoubleClickOnThePictureAsksForTheTableRewriteAfterOkOnly)
{
    // A button beside the picture makes the window larger than the picture.
    Starte(Element(1, "Objekt=S\r\nXPos=390\r\nYPos=410\r\nEvent=*\r\nParam1=50\r\nParam2=20\r\n"),
           [](TProzessabbild& pa) {
               // One switching point, so the dialog's list must show exactly one entry.
               pa.Schaltprogramm.Punkt(1, 1) = TSchaltpunkt{1, {}, 0x1F, 6, 0};
           });
    // The button ends at 390 + 50 = 440 and 410 + 20 = 430, so the window grows from the picture's
    // 400 by 400 to 440 by 430.
    EXPECT_EQ(form->size(), QSize(440, 430));
    form->show();
    const auto ok = [](QDialog& d) {
        auto& s = dynamic_cast<prozess::TForm_S&>(d);
        EXPECT_EQ(s.lbZeit->count(), 1) << "the time program of the process image";
        s.btOk->click();
    };
    const auto abbrechen = [](QDialog&) {};

    // ModalAktionen says what the scripted dialogs do with the next modal dialog. `abbrechen`
    // leaves without OK, so no command is written.
    dialoge.ModalAktionen = {abbrechen};
    QTest::mouseDClick(form->Pano, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(dialoge.Protokoll, std::vector<QString>{"Modal: Schaltsignal"});
    EXPECT_EQ(Abbild().Kommando, 0);

    dialoge.ModalAktionen = {ok};
    QTest::mouseDClick(form->Pano, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(Abbild().Kommando, cmdWriteRegelfile);

    // Beside the picture: the same dialog, and no command word whatever it returns.
    Abbild().Kommando = 0;
    dialoge.ModalAktionen = {ok};
    // (420, 100) lies right of the 400-pixel picture, on the window. The dialog opens a third
    // time, but no command word is written even after OK.
    QTest::mouseDClick(form.get(), Qt::LeftButton, {}, QPoint(420, 100));
    EXPECT_EQ(dialoge.Protokoll.size(), 3u);
    EXPECT_EQ(Abbild().Kommando, 0);
}

TEST_F(PanoFenster, APictureThatCannotBeLoadedEndsTheStartUp)
{
    const std::string elemente = Element(1, "Objekt=S\r\nEvent=*\r\nParam1=50\r\nParam2=20\r\n");
    ordner.Schreibe("QVR_PANO.INI", "[GRAFIK]\r\nBild=Fehlt.bmp\r\n" + elemente);
    StarteOhneBild();
    // The window still starts, but with the single message about the missing file.
    ASSERT_EQ(dialoge.Fehlermeldungen().size(), 1);
    EXPECT_TRUE(dialoge.Fehlermeldungen()[0].startsWith(
        QString::fromStdString("Datei " + (ordner / "Fehlt.bmp") + " kann nicht geöffnet werden.")));
    // All elements are dropped after the failed load.
    EXPECT_EQ(form->Visualisierung()->Elemente().Anzahl, 0);
    // Knoepfe holds one entry more than there are buttons (2 for one button in a later test), so 1
    // means no button was made.
    EXPECT_EQ(form->Knoepfe.size(), 1u);
    // The redraw timer runs even after the failed start-up.
    EXPECT_TRUE(form->Timer1->isActive());

    form.reset();
    dialoge.Protokoll.clear();
    // A file that begins like a bitmap but holds none. It is named in another case than in the
    // settings, and the message names it as it lies on disk.
    ordner.Schreibe("Kaputt.bmp", "BM kein Bild");
    ordner.Schreibe("QVR_PANO.INI", "[GRAFIK]\r\nBild=kaputt.BMP\r\n" + elemente);
    StarteOhneBild();
    EXPECT_EQ(dialoge.Fehlermeldungen(),
              QStringList{
                  QString::fromStdString("Datei " + (ordner / "Kaputt.bmp") + " ist kein gültiges Bitmap.")});
    EXPECT_EQ(form->Visualisierung()->Elemente().Anzahl, 0);
}

// A plant picture whose pixel rows stop early is no picture: the start-up ends as for a missing
// one, and the window shows the empty area, never the rows the file lacks.
TEST_F(PanoFenster, APictureCutShortEndsTheStartUpLikeAMissingOne)
{
    const std::string ganz = ordner.Lies("Anlage.bmp");
    // Without a picture, the empty area is painted in the system's window colour.
    const QColor fenster = QApplication::palette().color(QPalette::Window);
    for (const std::size_t laenge : test::Schnitte(ganz)) {
        SCOPED_TRACE(laenge);
        ordner.Schreibe("Anlage.bmp", ganz.substr(0, laenge));
        form.reset();
        dialoge.Protokoll.clear();
        Starte(Element(1, "Objekt=E\r\nEvent=*\r\nFarbe=3\r\nParam1=50\r\nParam2=50\r\n"));
        EXPECT_EQ(dialoge.Fehlermeldungen(),
                  QStringList{QString::fromStdString("Datei " + (ordner / "Anlage.bmp") +
                                                     " ist kein gültiges Bitmap.")});
        EXPECT_EQ(form->Visualisierung()->Elemente().Anzahl, 0);
        form->Timer1Timer();
        // 640 by 480 is the window's size without a picture, as without settings.
        ASSERT_EQ(form->Pano->Leinwand().size(), QSize(640, 480));
        EXPECT_EQ(Zaehle(fenster, 0, 0, 640, 480), 640 * 480);
    }
}

TEST_F(PanoFenster, WithoutSettingsTheWindowStaysEmpty)
{
    StarteOhneBild();
    EXPECT_TRUE(dialoge.Protokoll.empty());
    EXPECT_EQ(form->Visualisierung()->Elemente().Anzahl, 0);
    // No settings: no message, no elements, a 640 by 480 window and a redraw every 1000 ms.
    EXPECT_EQ(form->size(), QSize(640, 480));
    EXPECT_EQ(form->windowTitle(), "Quvera_PANO");
    EXPECT_EQ(form->Timer1->interval(), 1000);
}

TEST_F(PanoFenster, TheSettingsFileIsFoundWhateverTheCaseOfItsName)
{
    ordner.Schreibe("qvr_pano.ini", Element(1, "Objekt=S\r\nEvent=*\r\nParam1=50\r\nParam2=20\r\n"));
    StarteOhneBild();
    EXPECT_EQ(form->Visualisierung()->Elemente().Anzahl, 1);
    // One button: one element, and Knoepfe holds 2 entries.
    EXPECT_EQ(form->Knoepfe.size(), 2u);
}

TEST_F(PanoFenster, PictureAndPointFileInFoldersAreFoundWhateverTheCaseOfTheirNames)
{
    QImage bild(300, 200, QImage::Format_RGB32);
    bild.fill(Weiss);
    std::filesystem::create_directories(ordner / "Bilder");
    // The picture lies under "Bilder/Anlage.BMP", while the settings name "bilder/anlage.bmp", so
    // each part of the path is matched ignoring case.
    ASSERT_TRUE(bild.save(QString::fromStdString(ordner / "Bilder/Anlage.BMP"), "BMP"));
    // From XPos/YPos (50, 50), adding (20, 0) and then (0, 20) gives the triangle's corners (70,
    // 50) and (70, 70).
    ordner.Schreibe("Punkte/Dreieck.INI", "[Point1]\r\nx=20\r\ny=0\r\n[Point2]\r\nx=0\r\ny=20\r\n");
    ordner.Schreibe("QVR_PANO.INI",
                    "[GRAFIK]\r\nBild=bilder/anlage.bmp\r\n" +
                        Element(1, "Objekt=P\r\nXPos=50\r\nYPos=50\r\nFarbe=3\r\nEvent=*\r\nGDatei=PUNKTE/"
                                   "dreieck.ini\r\n"));
    StarteOhneBild();
    EXPECT_TRUE(dialoge.Protokoll.empty());
    EXPECT_EQ(form->size(), QSize(300, 200)) << "the picture was loaded";
    // The triangle (50, 50), (70, 50), (70, 70) from the point file.
    EXPECT_EQ(Pixel(50, 50), Rot);
    EXPECT_EQ(Pixel(70, 70), Rot);
    EXPECT_EQ(Pixel(65, 55), Rot);
    // (55, 65) lies below the edge from (50, 50) to (70, 70), outside the triangle.
    EXPECT_EQ(Pixel(55, 65), Weiss);
}

TEST_F(PanoFenster, WithoutAProcessImageTheProgramEnds)
{
    // A name the process image cannot be opened under. The window reports it, does not start and
    // leaves the timer stopped.
    orte.AbbildName = "/kein/name";
    form = std::make_unique<TForm1>(dialoge, orte);
    EXPECT_FALSE(form->Gestartet());
    EXPECT_EQ(dialoge.Protokoll,
              std::vector<QString>{"Meldung: Kann Prozessabbild nicht öffnen: /kein/name"});
    EXPECT_FALSE(form->Timer1->isActive());
}

TEST_F(PanoFenster, TheProcessImageItCreatesIsHeldForALaterRuntime)
{
    StarteOhneBild();
    Abbild().V[3] = 4.5;
    // Another program opening the block now finds the value: the window holds the block.
    auto andere = TProzessabbildSicht::Oeffnen(orte.AbbildName);
    ASSERT_TRUE(andere);
    EXPECT_EQ(andere->Abbild().V[3], 4.5);
    // Neu() is false because this view opened the block rather than creating it.
    EXPECT_FALSE(andere->Neu());
}

} // namespace
