/*
 * Tests the trend chart window: a tree of eight signal groups, a list of chosen curves each with
 * its colour, and a chart fed either online from a process image on each timer tick or offline
 * from one day's CSV measurement files. The fixture copies program data into a temporary folder,
 * fills the signal texts, points the measurement folder there and replaces the form's clock with
 * jetzt so sample times are fixed. Verbinde attaches a process image, which FormActivate needs
 * before it goes online. Curves are added by double click with a scripted colour answer and days
 * are loaded with scripted file answers. The tests follow the data into series points, drawn
 * pieces, PDF prints, saved chart files and the clipboard.
 */
#include "Form5.h"

#include "Editor.h"
#include "Form1.h"
#include "Gitterbild.h"
#include "GraphDesigner.h"
#include "Graphbild.h"
#include "Hauptfenster.h"
#include "ModalAktion.h"
#include "PdfDruck.h"
#include "Programmordner.h"
#include "Prozessabbild.h"
#include "QtDruck.h"
#include "Schreibgrenze.h"
#include "Signaltexte.h"
#include "SkriptDialoge.h"
#include "Tageszahl.h"
#include "TempOrdner.h"
#include "TxyGraph.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

using namespace qvr;

namespace {

constexpr double Tag = 46370.0; // 14.12.2026

// A measurement line: the time and the values of signals 1..256, all 0 but those given.
std::string Zeile(const std::string& zeit, std::initializer_list<std::pair<int, const char*>> gesetzt)
{
    // Each line holds 256 value fields, "0" unless given.
    std::vector<std::string> werte(256, "0");
    for (const auto& [n, text] : gesetzt) {
        // Signal numbers start at 1, so signal 5 fills werte[4].
        werte[static_cast<std::size_t>(n) - 1] = text;
    }
    std::string zeile = zeit;
    for (const auto& w : werte) {
        zeile += ";" + w;
    }
    // Rows end in carriage return and line feed.
    return zeile + "\r\n";
}

std::vector<double> YWerte(const TSeries& serie)
{
    std::vector<double> werte;
    for (const TGraphPunkt& p : serie.Punkte()) {
        werte.push_back(p.Y);
    }
    return werte;
}

class Form5Test : public ::testing::Test
{
protected:
    Form5Test()
    {
        KopiereProgrammdaten(ordner.Pfad());
        test::FuelleSignaltexte(ed);
        ed.MessDir = ordner / "mess/";
        // With 1080 the window has a frame; the first test shows that 600 gives a frameless one.
        form = std::make_unique<TForm5>(ed, dialoge, 1080);
        // Every sample is stamped with jetzt, a day count that the tests move by hand, 1/86400 per
        // second.
        form->Uhr = [this] { return jetzt; };
    }

    void Verbinde()
    {
        // The fixture owns the image and the editor keeps only a raw pointer to it; setting that
        // pointer to null is how a test takes it away.
        abbild = std::make_unique<TProzessabbild>();
        ed.Prozessabbild = abbild.get();
    }
    QTreeWidgetItem* Knoten(char art, int nummer) const
    {
        for (int g = 0; g < form->lbKurve->topLevelItemCount(); ++g) {
            QTreeWidgetItem* gruppe = form->lbKurve->topLevelItem(g);
            // Groups are found by their kind letter stored at UserRole + 1, and children are
            // counted from 1; an unknown letter gives null.
            if (gruppe->data(0, Qt::UserRole + 1).toChar() == QChar(art)) {
                return gruppe->child(nummer - 1);
            }
        }
        return nullptr;
    }
    // A double click on the signal's node, the colour dialog answered with `farbe`.
    void Fuege(char art, int nummer, QColor farbe = Qt::red)
    {
        // The colour answer is queued before the click; if the form asks for no colour, the answer
        // stays queued.
        dialoge.FarbAntworten.push_back(farbe);
        form->lbKurve->setCurrentItem(Knoten(art, nummer));
        form->lbKurveDblClick();
    }
    void Entferne(int zeile)
    {
        form->lbWerte->setCurrentRow(zeile - 1);
        form->lbWerteDblClick();
    }
    QStringList Zeilen() const
    {
        QStringList texte;
        for (int i = 0; i < form->lbWerte->count(); ++i) {
            texte << form->lbWerte->item(i)->text();
        }
        return texte;
    }
    TSeries& Serie(int n) { return form->xyGraph1->Series(n); }
    int Farbdialoge() const
    {
        // Each colour dialog the form opens leaves one "Farbe" entry in the protocol.
        return static_cast<int>(std::count(dialoge.Protokoll.begin(), dialoge.Protokoll.end(), "Farbe"));
    }
    // Three rows of E, A and I at 08:00:00, 08:00:01 and 08:00:02.
    void SchreibeTag()
    {
        // Signal E 5, A 2 and I 17 each get three rows, one second apart.
        ordner.Schreibe("mess/E_14.12.2026.csv", Zeile("08:00:00", {{5, "21.5"}}) +
                                                     Zeile("08:00:01", {{5, "22"}}) +
                                                     Zeile("08:00:02", {{5, "22.5"}}));
        ordner.Schreibe("mess/A_14.12.2026.csv", Zeile("08:00:00", {{2, "40"}}) +
                                                     Zeile("08:00:01", {{2, "41"}}) +
                                                     Zeile("08:00:02", {{2, "42"}}));
        ordner.Schreibe("mess/I_14.12.2026.csv", Zeile("08:00:00", {{17, "1"}}) +
                                                     Zeile("08:00:01", {{17, "0"}}) +
                                                     Zeile("08:00:02", {{17, "1"}}));
    }
    void LadeTag(const std::string& datei = "mess/I_14.12.2026.csv")
    {
        dialoge.DateiAntworten.push_back(QString::fromStdString(ordner / datei));
        form->btCSVLoadClick();
    }
    // 08:00:00 plus s seconds as a day count; s = 0 gives Tag + 28800 / 86400, a third of a day
    // past Tag.
    static double Sekunde(int s) { return Tag + (8 * 3600 + s) / 86400.0; }

    TTempOrdner ordner;
    TEditor ed{ordner.Pfad()};
    TSkriptDialoge dialoge;
    std::unique_ptr<TProzessabbild> abbild;
    std::unique_ptr<TForm5> form;
    // Half a day past Tag, which the cross wire shows as 12:00:00.
    double jetzt = Tag + 0.5;
};

TEST_F(Form5Test, TheWindowIsOfflineOnlineOrRecording)
{
    EXPECT_EQ(form->windowTitle(), "Grafik");
    EXPECT_EQ(form->size(), QSize(910, 600));
    EXPECT_FALSE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(TForm5(ed, dialoge, 600).windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form->btStart->isEnabled());
    EXPECT_FALSE(form->btStop->isEnabled());
    EXPECT_FALSE(form->OnlineModus);
    EXPECT_EQ(form->Timer1->interval(), 1000);

    struct Schritt
    {
        const char* was;
        std::function<void()> tun;
        bool online, timer, start, stop;
    };
    // Each step pairs an action with the state expected after it: online mode, timer running,
    // Start enabled and Stop enabled.
    const Schritt schritte[] = {
        {"activation, not attached", [&] { form->FormActivate(); }, false, false, false, false},
        {"activation, attached",
         [&] {
             Verbinde();
             form->FormActivate();
         },
         true, false, true, false},
        {"Start", [&] { form->btStart->click(); }, true, true, false, true},
        {"activation while recording", [&] { form->FormActivate(); }, true, true, false, true},
        {"Stop", [&] { form->btStop->click(); }, false, false, true, false},
        {"activation after Stop", [&] { form->FormActivate(); }, true, false, true, false},
        {"Löschen online", [&] { form->btClear->click(); }, false, false, true, false},
        {"Löschen offline", [&] { form->btClear->click(); }, false, false, false, false},
    };
    for (const auto& s : schritte) {
        s.tun();
        // The step's name is printed with any failure, so it shows which transition broke.
        EXPECT_EQ(form->OnlineModus, s.online) << s.was;
        EXPECT_EQ(form->Timer1->isActive(), s.timer) << s.was;
        EXPECT_EQ(form->btStart->isEnabled(), s.start) << s.was;
        EXPECT_EQ(form->btStop->isEnabled(), s.stop) << s.was;
    }
}

TEST_F(Form5Test, ActivationRebuildsTheTreeOfTheEightGroupsFromTheSignalTexts)
{
    form->xyGraph1->SetCrossWire(true);
    form->xyGraph1->SetGraphTitle("alt");
    form->FormActivate();
    // Activation switches the cross wire off and clears the title left from before.
    EXPECT_FALSE(form->xyGraph1->CrossWire());
    EXPECT_TRUE(form->xyGraph1->GraphTitle().isEmpty());
    const std::pair<QString, int> gruppen[] = {
        {"analoge Eingänge", 256},  {"analoge Ausgänge", 256}, {"digitale Eingänge", 256},
        {"digitale Ausgänge", 256}, {"analoge Merker", 256},   {"digitale Merker", 256},
        {"interne Variable", 9216}, {"Festwerte", 256},
    };
    ASSERT_EQ(form->lbKurve->topLevelItemCount(), 8);
    for (int g = 0; g < 8; ++g) {
        EXPECT_EQ(form->lbKurve->topLevelItem(g)->text(0), gruppen[g].first);
        EXPECT_EQ(form->lbKurve->topLevelItem(g)->childCount(), gruppen[g].second);
    }
    EXPECT_EQ(Knoten('V', 9216)->text(0), "Variable 9216");
    EXPECT_EQ(Knoten('F', 1)->text(0), "Festwert 1");
    // The bytes are Latin-1 for ß and ü, and the tree shows them decoded.
    ed.ETexte.Setze(256, "Au\xDF"
                         "enf\xFChler");
    form->FormActivate();
    EXPECT_EQ(Knoten('E', 256)->text(0), "Außenfühler");
    // Activating again rebuilds the groups instead of adding to them.
    EXPECT_EQ(form->lbKurve->topLevelItemCount(), 8);
}

TEST_F(Form5Test, ACurveNeedsASignalNodeAColourAndANewText)
{
    form->FormActivate();
    form->lbKurve->setCurrentItem(form->lbKurve->topLevelItem(0)); // a group
    // Neither a group node nor no node at all opens a colour dialog.
    form->lbKurveDblClick();
    form->lbKurve->setCurrentItem(nullptr);
    form->lbKurveDblClick();
    EXPECT_EQ(Farbdialoge(), 0);
    form->lbKurve->setCurrentItem(Knoten('E', 5));
    form->lbKurveDblClick(); // the colour dialog cancelled
    EXPECT_EQ(Farbdialoge(), 1);
    EXPECT_EQ(form->lbWerte->count(), 0);

    Fuege('E', 5, QColor(0, 128, 0));
    EXPECT_EQ(Zeilen(), QStringList{"Eingang 5"});
    // The first curve records its colour, its kind letter and its signal number.
    EXPECT_EQ(form->Kurven.Kurve(1), (TKurve{{0, 128, 0}, 'E', 5}));
    // The same text again, also of another signal: no colour is asked for.
    Fuege('E', 5);
    ed.ATexte.Setze(7, "Eingang 5");
    form->FormActivate();
    Fuege('A', 7);
    // Only two colour dialogs ever opened: the cancelled one and the one for E 5.
    EXPECT_EQ(Farbdialoge(), 2);
    EXPECT_EQ(form->lbWerte->count(), 1);

    // H signals fill the list up to MaxKurven, and the next curve is refused.
    for (int n = 1; form->lbWerte->count() < MaxKurven; ++n) {
        Fuege('H', n);
    }
    Fuege('V', 9216);
    EXPECT_EQ(form->lbWerte->count(), MaxKurven);
    EXPECT_EQ(form->Kurven.Anzahl(), MaxKurven);
    // Drops the colour answers that no dialog took.
    dialoge.FarbAntworten.clear();
}

TEST_F(Form5Test, LinesOfTheCurveListAreDrawnInTheirCurvesColours)
{
    form->FormActivate();
    Fuege('E', 5, QColor(255, 0, 0));
    Fuege('A', 2, QColor(0, 0, 255));
    // Clears the selection so its highlight does not hide the curve colours.
    form->lbWerte->clearSelection();
    form->show();
    QApplication::processEvents();
    const QImage bild = form->lbWerte->viewport()->grab().toImage();
    const auto zaehle = [this, &bild](int zeile, QColor farbe) {
        // Counts the pixels of one colour inside a single item's rectangle.
        return test::Zaehle(bild, form->lbWerte->visualItemRect(form->lbWerte->item(zeile)), farbe);
    };
    EXPECT_GT(zaehle(0, Qt::red), 10);
    EXPECT_EQ(zaehle(0, Qt::blue), 0);
    EXPECT_GT(zaehle(1, Qt::blue), 10);
}

TEST_F(Form5Test, OnlineSamplesPlotEverySignalOnTheAxisOfItsKind)
{
    Verbinde();
    form->FormActivate();
    const std::pair<char, int> signale[] = {{'E', 5}, {'A', 256}, {'I', 17}, {'V', 9216},
                                            {'F', 1}, {'H', 2},   {'M', 3},  {'Q', 4}};
    for (const auto& [art, n] : signale) {
        Fuege(art, n, QColor(1, 2, 3));
    }
    for (int i = 1; i <= 8; ++i) {
        const TSeries& s = Serie(i);
        EXPECT_TRUE(s.Active());
        EXPECT_EQ(s.LineColor(), QColor(1, 2, 3));
        EXPECT_EQ(s.LegendStatus(), LegendeGezeigt);
        EXPECT_EQ(s.LineStyle(), TLinienStil::Durchgezogen);
        EXPECT_FALSE(s.DrawPoints());
        EXPECT_EQ(s.Name(), form->lbWerte->item(i - 1)->text());
        // Each kind goes on the Y axis that YAchseVonArt gives for it.
        EXPECT_EQ(s.WhichYAxis(), YAchseVonArt(signale[i - 1].first)) << i;
    }
    form->btStart->click();
    abbild->E[5] = 21.5;
    abbild->A[256] = -3.25;
    abbild->I[17] = 1;
    abbild->V[9216] = 0.5;
    abbild->F[1] = 55.0;
    abbild->H[2] = 7.0;
    abbild->M[3] = 1;
    // The first tick samples every attached signal at jetzt.
    form->Timer1Timer();
    jetzt += 1.0 / 86400;
    abbild->I[17] = 0;
    abbild->Q[4] = 1;
    abbild->E[5] = 22.0;
    form->Timer1Timer();
    // Digital signals plot as 5 for on and 0 for off; a signal that was not set again repeats its
    // last value.
    const std::vector<double> erwartet[] = {{21.5, 22.0}, {-3.25, -3.25}, {5.0, 0.0}, {0.5, 0.5},
                                            {55.0, 55.0}, {7.0, 7.0},     {5.0, 5.0}, {0.0, 5.0}};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(YWerte(Serie(i)), erwartet[i - 1]) << i;
    }
    EXPECT_EQ(Serie(1).Punkte()[0].X, Tag + 0.5);
    EXPECT_EQ(Serie(1).Punkte()[1].X, Tag + 0.5 + 1.0 / 86400);
    // Both samples are also drawn, not only stored.
    EXPECT_EQ(form->xyGraph1->GezeichnetePunkte(1).size(), 2);

    // The process image gone: the window goes offline at the next tick.
    ed.Prozessabbild = nullptr;
    form->Timer1Timer();
    EXPECT_FALSE(form->OnlineModus);
    EXPECT_FALSE(form->Timer1->isActive());
    // Going offline adds no point.
    EXPECT_EQ(Serie(1).Punkte().size(), 2u);
}

TEST_F(Form5Test, ADayOfMeasurementFilesIsShownByRefresh)
{
    SchreibeTag();
    form->FormActivate();
    Fuege('E', 5);
    Fuege('A', 2);
    Fuege('I', 17);
    Fuege('H', 1); // no file of H that day
    LadeTag();
    ASSERT_EQ(dialoge.DateiDialoge.size(), 1u);
    // The file dialog opens in the measurement folder with the CSV filter and no name.
    EXPECT_EQ(dialoge.DateiDialoge[0].Ordner, QString::fromStdString(ordner / "mess/"));
    EXPECT_EQ(dialoge.DateiDialoge[0].Filter, "Messdaten (*.csv)|*.csv");
    EXPECT_TRUE(dialoge.DateiDialoge[0].Dateiname.isEmpty());
    // Loading does not redraw.
    EXPECT_TRUE(Serie(1).Punkte().empty());
    EXPECT_EQ(form->Messreihe.Reihe('E').Anzahl(), 3);

    form->btShow->click();
    EXPECT_EQ(Serie(1).Punkte(),
              (std::vector<TGraphPunkt>{{Sekunde(0), 21.5}, {Sekunde(1), 22.0}, {Sekunde(2), 22.5}}));
    EXPECT_EQ(YWerte(Serie(2)), (std::vector<double>{40, 41, 42}));
    // The digital I 17 rows 1, 0, 1 are plotted as 5, 0, 5.
    EXPECT_EQ(YWerte(Serie(3)), (std::vector<double>{5, 0, 5}));
    // H has no file that day, so its curve stays empty.
    EXPECT_TRUE(Serie(4).Punkte().empty());
    EXPECT_EQ(Serie(1).WhichYAxis(), 1);
    EXPECT_EQ(Serie(2).WhichYAxis(), 2);
    EXPECT_EQ(Serie(3).WhichYAxis(), 1);
    EXPECT_EQ(Serie(4).WhichYAxis(), 2);
    // The time axis spans exactly the loaded rows.
    EXPECT_EQ(form->xyGraph1->XMin(), Sekunde(0));
    EXPECT_EQ(form->xyGraph1->XMax(), Sekunde(2));
    EXPECT_TRUE(dialoge.Fehlermeldungen().isEmpty());

    // Removing curve 2 of 4 draws curves 1, 3 and 4 as lines 1 to 3.
    Entferne(2);
    EXPECT_EQ(Zeilen(), (QStringList{"Eingang 5", "Digitaleingang 17", "Hilfssignal 1"}));
    EXPECT_EQ(form->xyGraph1->SeriesCount(), 3);
    EXPECT_EQ(YWerte(Serie(2)), (std::vector<double>{5, 0, 5}));
    EXPECT_EQ(Serie(2).Name(), "Digitaleingang 17");
}

// A controller output that ran off to infinity is logged as "-INF", a value that is no number
// as "NAN": the day shows all the same, and the curve draws no point for them and breaks there.
TEST_F(Form5Test, ValuesThatAreNoNumberShowNoPointOfTheirCurve)
{
    ordner.Schreibe("mess/H_14.12.2026.csv",
                    Zeile("08:00:00", {{1, "21.5"}}) + Zeile("08:00:01", {{1, "NAN"}}) +
                        Zeile("08:00:02", {{1, "-INF"}}) + Zeile("08:00:03", {{1, "INF"}}) +
                        Zeile("08:00:04", {{1, "22"}}));
    form->FormActivate();
    Fuege('H', 1);
    LadeTag("mess/H_14.12.2026.csv");
    EXPECT_TRUE(dialoge.Fehlermeldungen().isEmpty()) << dialoge.Fehlermeldungen().join("; ").toStdString();
    form->btShow->click();
    // All five rows are kept as points, and NAN stays a NaN value.
    ASSERT_EQ(Serie(1).Punkte().size(), 5u);
    EXPECT_TRUE(std::isnan(Serie(1).Punkte()[1].Y));
    const QList<QPolygonF> gezeichnet = form->xyGraph1->GezeichneteStuecke(1);
    // The three rows that are no number split the line into two one-point pieces, 21.5 before and
    // 22 after.
    ASSERT_EQ(gezeichnet.size(), 2);
    EXPECT_EQ(gezeichnet[0].size(), 1);
    EXPECT_EQ(gezeichnet[0].front().y(), 21.5);
    EXPECT_EQ(gezeichnet[1].size(), 1);
    EXPECT_EQ(gezeichnet[1].front().y(), 22.0);
    EXPECT_LE(form->xyGraph1->Y2Bereich().Max - form->xyGraph1->Y2Bereich().Min, 10.0)
        << "the axis spans the values drawn";
}

namespace {

// The picture of the first page of a PDF file, at `dpi`.
QImage PdfSeite(const std::string& pdf, int dpi)
{
    QProcess bild;
    // pdftoppm writes only the first page, as the PDF's path with ".png" added.
    bild.start("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", QString::fromStdString(pdf),
                            QString::fromStdString(pdf)});
    EXPECT_TRUE(bild.waitForFinished());
    // If the program failed, the image is null, which the caller checks.
    return QImage(QString::fromStdString(pdf) + ".png");
}

} // namespace

// A sensor that delivered no number for three minutes of a logged day: its curve stops at the
// last value before and goes on at the first one after, on the screen and in print; and a
// recording of a value that is no number for a while breaks the same way.
TEST_F(Form5Test, ADayWithRowsThatAreNoNumberDrawsAGapOnScreenAndInPrint)
{
    std::string zeilen;
    for (int s = 0; s < 600; ++s) { // 08:00:00 .. 08:09:59, no number 08:03:00 .. 08:05:59
        const bool luecke = s >= 180 && s < 360;
        zeilen +=
            Zeile(QTime(8, 0).addSecs(s).toString("hh:mm:ss").toStdString(), {{5, luecke ? "NAN" : "21.5"}});
    }
    ordner.Schreibe("mess/E_14.12.2026.csv", zeilen);
    form->FormActivate();
    Fuege('E', 5, Qt::red);
    LadeTag("mess/E_14.12.2026.csv");
    form->btShow->click();
    form->show();
    QApplication::processEvents();
    TxyGraph& graph = *form->xyGraph1;
    const QList<QPolygonF> stuecke = graph.GezeichneteStuecke(1);
    ASSERT_EQ(stuecke.size(), 2);
    // The drawn x values are milliseconds since the epoch, so the first piece ends at the last
    // good second and the second piece starts at the first good one after.
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(stuecke[0].back().x())).time(),
              QTime(8, 2, 59));
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(stuecke[1].front().x())).time(),
              QTime(8, 6));

    const test::TSpaltenluecke schirm = test::LueckeAufDemSchirm(graph, Qt::red);
    // On screen, the red gap runs from the column of second 179 to that of second 360, within two
    // pixels.
    EXPECT_NEAR(schirm.Von, test::Spalte(graph, Sekunde(179)), 2.0);
    EXPECT_NEAR(schirm.Von + schirm.Breite, test::Spalte(graph, Sekunde(360)), 2.0);

    const std::string pdf = ordner / "graph.pdf";
    test::DruckeInPdf(form->Drucker, QString::fromStdString(pdf));
    // Accepts the print dialog when it appears, so the click prints.
    test::Waehrend<QPrintDialog>(dialoge, [](QPrintDialog& dialog) { dialog.done(QDialog::Accepted); });
    form->btDruck->click();
    const QImage seite = PdfSeite(pdf, 100);
    ASSERT_FALSE(seite.isNull());
    const test::TSpaltenluecke druck = test::Spaltenluecke(seite, seite.rect(), [](const QColor& c) {
        return c.red() - std::max(c.green(), c.blue()) > 80; // red, smoothed at its edges
    });
    // Over the 599 seconds the line spans, the gap takes 181 from second 179 on.
    const double spanne = druck.LinieBis - druck.LinieVon;
    ASSERT_GT(spanne, 300.0);
    // Ratios keep the check free of the page's scale: the gap starts 179/599 (about 0.30) along
    // the line.
    EXPECT_NEAR((druck.Von - druck.LinieVon) / spanne, 179.0 / 599.0, 0.01);
    EXPECT_NEAR(druck.Breite / spanne, 181.0 / 599.0, 0.01);

    // Online, a sample that is no number breaks the line up to the next one that is.
    form->btClear->click();
    Verbinde();
    form->FormActivate();
    form->btStart->click();
    for (int s = 0; s < 30; ++s) {
        jetzt = Tag + 0.5 + s / 86400.0;
        // Seconds 10 to 19 are NaN.
        abbild->E[5] = s >= 10 && s < 20 ? std::numeric_limits<double>::quiet_NaN() : 21.5;
        form->Timer1Timer();
    }
    const QList<QPolygonF> online = graph.GezeichneteStuecke(1);
    ASSERT_EQ(online.size(), 2);
    // Seconds 0 to 9 form one piece and seconds 20 to 29 the other.
    EXPECT_EQ(online[0].size(), 10);
    EXPECT_EQ(online[1].size(), 10);
}

TEST_F(Form5Test, LoadingMeasurementFilesKeepsWhatWasReadBeforeABadField)
{
    SchreibeTag();
    ordner.Schreibe("mess/H_14.12.2026.csv", Zeile("08:00:00", {{1, "viel"}}));
    form->FormActivate();
    LadeTag("mess/E_14.12.2026.csv");
    // The bad field in the H file is reported once.
    EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList{"'viel' ist kein gültiger Gleitkommawert"});
    EXPECT_EQ(form->Messreihe.Reihe('A').Anzahl(), 3);
    EXPECT_EQ(form->Messreihe.Reihe('H').Anzahl(), 0);
    EXPECT_EQ(form->Messreihe.Reihe('I').Anzahl(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr); // the hourglass is gone

    // A name without "_" loads nothing, and neither does Cancel; both start from an empty day.
    ordner.Schreibe("mess/ohne.csv", Zeile("08:00:00", {}));
    // A file name without "_" names no day, so nothing is loaded.
    LadeTag("mess/ohne.csv");
    EXPECT_EQ(form->Messreihe.Reihe('E').Anzahl(), 0);
    LadeTag();
    EXPECT_EQ(form->Messreihe.Reihe('E').Anzahl(), 3);
    // No queued answer means the file dialog is cancelled, which also leaves an empty day.
    form->btCSVLoad->click();
    EXPECT_EQ(form->Messreihe.Reihe('E').Anzahl(), 0);
}

TEST_F(Form5Test, RemovingCurvesWaitsForTheRecordingToStopAndPointsMoveWithTheirCurves)
{
    Verbinde();
    form->FormActivate();
    Fuege('E', 1);
    Fuege('E', 2);
    form->btStart->click();
    abbild->E[1] = 1.0;
    abbild->E[2] = 2.0;
    form->Timer1Timer();
    Entferne(1);
    // Double clicking during a recording removes nothing.
    EXPECT_EQ(form->lbWerte->count(), 2); // not while recording
    form->btStop->click();
    form->FormActivate(); // online again, waiting
    Entferne(1);
    EXPECT_EQ(Zeilen(), QStringList{"Eingang 2"});
    EXPECT_EQ(form->xyGraph1->SeriesCount(), 1);
    // The remaining curve keeps its own sample, 2.0, and its name.
    EXPECT_EQ(YWerte(Serie(1)), (std::vector<double>{2.0}));
    EXPECT_EQ(Serie(1).Name(), "Eingang 2");
}

TEST_F(Form5Test, AfterStopAChangedCurveListIsRedrawnFromTheOfflineData)
{
    SchreibeTag();
    form->FormActivate();
    LadeTag();
    Verbinde();
    form->FormActivate();
    Fuege('E', 5);
    form->btStart->click();
    abbild->E[5] = 99.0;
    form->Timer1Timer();
    EXPECT_EQ(YWerte(Serie(1)), (std::vector<double>{99.0}));
    form->btStop->click();
    Fuege('A', 2);
    // Changing the list after Stop redraws every curve from the loaded day, so the online value 99
    // is gone.
    EXPECT_EQ(YWerte(Serie(1)), (std::vector<double>{21.5, 22.0, 22.5}));
    EXPECT_EQ(YWerte(Serie(2)), (std::vector<double>{40, 41, 42}));
}

TEST_F(Form5Test, LoeschenEmptiesTheCurvesButKeepsThem)
{
    Verbinde();
    form->FormActivate();
    Fuege('E', 5, Qt::blue);
    form->btStart->click();
    form->Timer1Timer();
    form->xyGraph1->SetGraphTitle("Titel");
    form->btClear->click();
    // Clearing drops the points but keeps each curve active with its colour and its line in the
    // list.
    EXPECT_TRUE(Serie(1).Punkte().empty());
    EXPECT_TRUE(Serie(1).Active());
    EXPECT_EQ(Serie(1).LineColor(), QColor(Qt::blue));
    EXPECT_EQ(form->lbWerte->count(), 1);
    EXPECT_TRUE(form->xyGraph1->GraphTitle().isEmpty());
}

TEST_F(Form5Test, TheChartIsSavedAndReadBackWithItsCurvesAndPoints)
{
    SchreibeTag();
    form->FormActivate();
    LadeTag();
    Fuege('E', 5, QColor(200, 10, 10));
    Fuege('I', 17, QColor(10, 200, 10));
    form->cbLegende->click();
    // A snapshot of the chart model, used to check the round trip.
    const TGraphModell vorher = form->xyGraph1->Modell();

    dialoge.DateiAntworten.push_back(QString::fromStdString(ordner / "mein.gra"));
    form->btSave->click();
    const TDateiDialog speichern = dialoge.DateiDialoge.back();
    // The save dialog proposes "ubso.gra" with the gra extension and the chart filter.
    EXPECT_EQ(speichern.Dateiname, "ubso.gra");
    EXPECT_EQ(speichern.StandardEndung, "gra");
    EXPECT_EQ(speichern.Filter, "Graphen (*.gra)|*.gra");
    ASSERT_TRUE(std::filesystem::exists(ordner / "mein.gra"));

    form->btClear->click();
    form->cbLegende->click();
    Verbinde();
    form->FormActivate();
    // Records online before loading, to show that loading stops the recording.
    form->btStart->click();
    dialoge.DateiAntworten.push_back(QString::fromStdString(ordner / "mein.gra"));
    form->btLoad->click();
    EXPECT_EQ(dialoge.DateiDialoge.back().Dateiname, "ubso.rdt");
    EXPECT_EQ(dialoge.DateiDialoge.back().StandardEndung, "gra");
    EXPECT_TRUE(form->btStart->isEnabled());
    EXPECT_FALSE(form->btStop->isEnabled());
    // The loaded chart equals the saved one, including the points of the digital curve.
    EXPECT_EQ(form->xyGraph1->Modell(), vorher);
    EXPECT_EQ(YWerte(Serie(2)), (std::vector<double>{5, 0, 5}));
    EXPECT_TRUE(form->cbLegende->isChecked());

    ordner.Schreibe("kaputt.gra", "kein Graph");
    dialoge.DateiAntworten.push_back(QString::fromStdString(ordner / "kaputt.gra"));
    form->btLoad->click();
    // A file that is not a chart is reported with the line where reading failed, and the chart
    // stays as it was.
    EXPECT_EQ(dialoge.Fehlermeldungen(),
              QStringList{QString::fromStdString("Die Datei " + ordner / "kaputt.gra" +
                                                 " ist keine gültige Graphen-Datei (Zeile 1).")});
    EXPECT_EQ(form->xyGraph1->Modell(), vorher);
}

TEST_F(Form5Test, DruckenPrintsTheChartOnOnePdfPage)
{
    SchreibeTag();
    form->FormActivate();
    LadeTag();
    Fuege('E', 5);
    Fuege('A', 2);
    form->show(); // the window is open while it prints
    QApplication::processEvents();
    form->xyGraph1->SetGraphTitle("Heizkreis 2");
    form->cbLegende->click();
    const std::string pdf = ordner / "graph.pdf";
    test::DruckeInPdf(form->Drucker, QString::fromStdString(pdf));

    form->btDruck->click(); // closed without OK: nothing is printed
    EXPECT_FALSE(std::filesystem::exists(pdf));
    // The dialog offers a range of exactly page 1.
    test::Waehrend<QPrintDialog>(dialoge, [](QPrintDialog& dialog) {
        EXPECT_EQ(dialog.minPage(), 1);
        EXPECT_EQ(dialog.maxPage(), 1);
        EXPECT_EQ(dialog.fromPage(), 1);
        EXPECT_EQ(dialog.toPage(), 1);
        EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
        dialog.done(QDialog::Accepted);
    });
    form->btDruck->click();
    ASSERT_TRUE(std::filesystem::exists(pdf));

    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(pdf)});
    ASSERT_TRUE(info.waitForFinished());
    // pdfinfo confirms a single page.
    EXPECT_TRUE(QString(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
    const QString inhalt = test::PdfText(QString::fromStdString(pdf), false);
    // The PDF holds the title, the time axis title, both curve names and a time label.
    for (const char* erwartet : {"Heizkreis 2", "Zeit", "Eingang 5", "Ausgang 2", "14.12 08:00"}) {
        EXPECT_TRUE(inhalt.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << inhalt.toStdString();
    }
}

// A chart whose file cannot be written whole is reported and leaves no file; the next print
// into the same file is whole.
TEST_F(Form5Test, APrintThatCannotBeWrittenIsReportedAndTheNextOnePrints)
{
    SchreibeTag();
    form->FormActivate();
    LadeTag();
    Fuege('E', 5);
    form->show();
    QApplication::processEvents();
    const std::string pdf = ordner / "graph.pdf";
    test::DruckeInPdf(form->Drucker, QString::fromStdString(pdf));
    const auto drucke = [this] {
        test::Waehrend<QPrintDialog>(dialoge, [](QPrintDialog& dialog) { dialog.done(QDialog::Accepted); });
        form->btDruck->click();
    };
    {
        // The limit lives only inside this block, so only the first print runs under it.
        TSchreibgrenze grenze(4096);
        drucke();
    }
    EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList{"Stream-Schreibfehler"});
    // The failed write leaves no partial file behind.
    EXPECT_FALSE(std::filesystem::exists(pdf));

    // Empties the protocol so the next check sees only new errors.
    dialoge.Protokoll.clear();
    drucke();
    EXPECT_TRUE(dialoge.Fehlermeldungen().isEmpty());
    EXPECT_TRUE(test::PdfText(QString::fromStdString(pdf), false).contains("14.12 08:00"));
}

TEST_F(Form5Test, ClipboardGetsThePictureOfTheChart)
{
    QApplication::clipboard()->clear();
    form->btClip->click();
    const QImage bild = QApplication::clipboard()->image();
    // The clipboard picture has the chart widget's size.
    EXPECT_EQ(bild.size(), form->xyGraph1->size());
}

TEST_F(Form5Test, TheCrossWireReadsTimeAndBothAxesUnderTheMouse)
{
    form->FormActivate();
    TGraphEinstellungen e = form->xyGraph1->Einstellungen();
    // A minute across, so that a pixel is well below a second; the second axis runs downwards.
    e.X = {"Zeit", Tag + 0.5, Tag + 0.5 + 1.0 / 1440, false, true, false};
    e.Y = {"C", 0.0, 1.0, false, true, false};
    e.Y2 = {" ", -2e6, 2e6, false, false, true};
    form->xyGraph1->SetEinstellungen(e);
    form->show();
    QApplication::processEvents();
    TxyGraph& graph = *form->xyGraph1;
    const QRectF flaeche = graph.chart()->plotArea();
    // One pixel inside the top left corner of the plot area, mapped to viewport coordinates.
    const QPoint obenLinks = graph.mapFromScene(graph.chart()->mapToScene(flaeche.topLeft() + QPointF(1, 1)));

    QTest::mouseMove(graph.viewport(), obenLinks);
    EXPECT_TRUE(form->stWert->text().isEmpty()); // the cross wire is off

    form->btCross->click();
    EXPECT_TRUE(graph.CrossWire());
    // Moves away first so that the move back is a real change and reaches the form.
    QTest::mouseMove(graph.viewport(), obenLinks + QPoint(0, 1));
    QTest::mouseMove(graph.viewport(), obenLinks);
    EXPECT_EQ(form->stZeit->text(), "14.12.2026 12:00:00");
    // The top of the 0 to 1 axis reads 1.00.
    EXPECT_EQ(form->stWert->text(), "1.00");
    // 1.985E06 or so: a pixel below the top of four million.
    EXPECT_TRUE(form->stWert1->text().contains(QRegularExpression("^-1\\.9\\d\\dE06$")))
        << form->stWert1->text().toStdString();

    form->btCross->click();
    QTest::mouseMove(graph.viewport(), obenLinks + QPoint(5, 5));
    EXPECT_TRUE(form->stWert->text().isEmpty());
    EXPECT_TRUE(form->stWert1->text().isEmpty());
    // Switching the cross wire off clears both values but leaves the last time shown.
    EXPECT_EQ(form->stZeit->text(), "14.12.2026 12:00:00");
}

TEST_F(Form5Test, LegendeShowsTheLegendWhileTicked)
{
    form->cbLegende->click();
    EXPECT_TRUE(form->xyGraph1->LegendVisible());
    form->cbLegende->click();
    EXPECT_FALSE(form->xyGraph1->LegendVisible());
}

TEST_F(Form5Test, TheDesignerSetsTitlesRangesGridLegendAndColours)
{
    // The colour answer for the background button.
    dialoge.FarbAntworten.push_back(QColor(255, 255, 200));
    test::Waehrend<TGraphDesigner>(dialoge, [](TGraphDesigner& designer) {
        EXPECT_EQ(designer.windowTitle(), "Graph-Designer");
        EXPECT_EQ(designer.Y.Titel->text(), "°C");
        EXPECT_EQ(designer.Y.Min->text(), "-10");
        EXPECT_EQ(designer.Y2.Max->text(), "300");
        EXPECT_TRUE(designer.Y2.Umgekehrt->isChecked());
        EXPECT_FALSE(designer.Y2.Gitter->isChecked());
        designer.edTitel->setText("Heizung");
        designer.Y.Titel->setText("K");
        designer.Y.Automatisch->setChecked(false);
        designer.Y.Min->setText("0");
        designer.Y.Max->setText("80");
        designer.X.Gitter->setChecked(false);
        designer.X.Min->setText("14.12.2026 06:00:00");
        // A time without seconds is accepted as well.
        designer.X.Max->setText("14.12.2026 18:00");
        designer.cbLegende->setChecked(true);
        designer.btHintergrund->click();
        designer.btOk->click();
    });
    form->btDesign->click();
    const TGraphEinstellungen& e = form->xyGraph1->Einstellungen();
    EXPECT_EQ(e.Titel, "Heizung");
    EXPECT_EQ(e.Y, (TGraphAchse{"K", 0.0, 80.0, false, true, false}));
    EXPECT_FALSE(e.X.Gitter);
    // 06:00 and 18:00 are a quarter and three quarters of a day past Tag.
    EXPECT_EQ(e.X.Min, Tag + 0.25);
    EXPECT_EQ(e.X.Max, Tag + 0.75);
    EXPECT_EQ(e.Hintergrund, (TFarbe{255, 255, 200}));
    EXPECT_TRUE(e.Legende);
    // The legend setting from the designer also ticks the form's box.
    EXPECT_TRUE(form->cbLegende->isChecked());
    EXPECT_EQ(form->xyGraph1->YBereich().Max, 80.0);
    EXPECT_EQ(form->xyGraph1->chart()->title(), "Heizung");
}

TEST_F(Form5Test, TheDesignerRefusesRangesThatAreNoRangesAndTextsThatAreNoNumbers)
{
    const TGraphEinstellungen vorher = form->xyGraph1->Einstellungen();
    struct Fall
    {
        std::function<void(TGraphDesigner&)> eingabe;
        QString meldung;
    };
    // Each case pairs a bad input with the message it must produce.
    const Fall faelle[] = {
        {[](TGraphDesigner& d) { d.Y.Max->setText("-10"); }, "MAX/MINWerte inconsistent"},
        {[](TGraphDesigner& d) { d.Y2.Min->setText("viel"); }, "'viel' ist kein gültiger Gleitkommawert"},
        {[](TGraphDesigner& d) { d.X.Min->setText("32.12.2026"); }, "'32.12.2026' ist kein gültiges Datum"},
    };
    for (const auto& f : faelle) {
        dialoge.Protokoll.clear();
        test::Waehrend<TGraphDesigner>(dialoge, [&f](TGraphDesigner& designer) {
            f.eingabe(designer);
            designer.btOk->click();
            EXPECT_TRUE(designer.isVisible()); // stays open
            designer.btAbbrechen->click();
        });
        form->btDesign->click();
        EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList{f.meldung});
        // A refused input leaves the dialog open, and after Cancel the chart keeps its settings.
        EXPECT_EQ(form->xyGraph1->Einstellungen(), vorher);
    }
}

TEST_F(Form5Test, EndeClosesTheWindowAndTheCurvesStay)
{
    form->FormActivate();
    Fuege('E', 5);
    EXPECT_EQ(test::Oeffne<TForm5>(dialoge, *form,
                                   [](TForm5& f) {
                                       EXPECT_TRUE(f.btEnde->isDefault());
                                       f.btEnde->click();
                                       EXPECT_FALSE(f.isVisible());
                                   }),
              mrNone);
    EXPECT_EQ(form->lbWerte->count(), 1);
}

class Form5MenueTest : public test::THauptfensterTest
{
};

TEST_F(Form5MenueTest, GraphikShowsTheTrendGraphModally)
{
    TForm5 form5(Ed(), dialoge, 1080, form.get());
    // Links the chart to the main window, whose menu item then opens it.
    form->Form5 = &form5;
    ASSERT_TRUE(form->Graphik1->isEnabled());
    form->Graphik1->trigger();
    // The menu opens exactly one modal dialog, titled Grafik.
    EXPECT_EQ(dialoge.Protokoll, (std::vector<QString>{"Modal: Grafik"}));
    EXPECT_EQ(form5.lbKurve->topLevelItemCount(), 8); // activated on showing
}

} // namespace
