/*
 * Tests the results window, which collects text lines, shows them in a memo and prints them. The
 * fixture draws the form's pages onto white images through ZeichneSeiten. It passes a callback
 * that ends the current painter and starts a fresh image for each new page, so the tests can check
 * pixel bands for text, for blank lines and for the frame 200 pixels in from every edge. The
 * printing tests drive the print button through a scripted dialog port and a PDF print dialog,
 * then read the file's text or word positions back to check paging, wrapping and error reports.
 */
#include "Form2.h"

#include "PdfDruck.h"
#include "QtDruck.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"

#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace qvr;

namespace {

class Form2Test : public ::testing::Test
{
protected:
    // The memo's lines as they fall on pages of white pixels.
    std::vector<QImage> Seiten(const QSize& groesse)
    {
        std::vector<QImage> seiten;
        QPainter p;
        // Ends the painter before emplace_back, because a growing vector may move its images and
        // leave an active painter pointing at the old one.
        const auto neu = [&] {
            if (p.isActive()) {
                p.end();
            }
            seiten.emplace_back(groesse, QImage::Format_RGB32);
            seiten.back().fill(Qt::white);
            p.begin(&seiten.back());
        };
        // Page one is open before drawing starts, so the painter is already active when
        // ZeichneSeiten runs; the callback is handed over for any further page.
        neu();
        form.ZeichneSeiten(p, groesse, neu);
        // Finishes painting the last image before the vector is returned.
        p.end();
        return seiten;
    }
    QImage Seite(const QSize& groesse)
    {
        const std::vector<QImage> seiten = Seiten(groesse);
        // More than one page fails the check but still returns the first; zero pages cannot occur,
        // since neu always adds one before drawing.
        EXPECT_EQ(seiten.size(), 1u);
        return seiten.front();
    }
    static void PruefeRahmen(const QImage& bild)
    {
        // Right and bottom frame edges sit 201 pixels in from the size, i.e. a 200-pixel margin;
        // for 600x700 that is r = 399, u = 499 and the checked midpoints are (200,349), (399,349),
        // (299,200) and (299,499).
        const int r = bild.width() - 201;
        const int u = bild.height() - 201;
        const QPoint mitte((200 + r) / 2, (200 + u) / 2);
        for (const QPoint punkt :
             {QPoint(200, mitte.y()), QPoint(r, mitte.y()), QPoint(mitte.x(), 200), QPoint(mitte.x(), u)}) {
            EXPECT_EQ(bild.pixel(punkt), qRgb(0, 0, 0)) << punkt.x() << "," << punkt.y();
        }
    }
    static bool Weiss(const QImage& bild, const QRect& bereich)
    {
        // Both QRect bounds are inclusive here (bottom is top + height - 1); an empty rectangle
        // counts as white.
        for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
            for (int x = bereich.left(); x <= bereich.right(); ++x) {
                if (bild.pixel(x, y) != qRgb(255, 255, 255)) {
                    return false;
                }
            }
        }
        return true;
    }
    int ZeilenHoehe() const
    {
        // A fresh painter's default font gives the line pitch that the page checks below rely on.
        QImage bild(1, 1, QImage::Format_RGB32);
        QPainter p(&bild);
        return p.fontMetrics().height();
    }

    TSkriptDialoge dialoge;
    // Declared after dialoge, so members are initialised in that order and the port exists when
    // the form is built.
    TForm2 form{dialoge};
};

TEST_F(Form2Test, WindowAndLines)
{
    EXPECT_EQ(form.windowTitle(), "Ergebnisse");
    EXPECT_EQ(form.size(), QSize(626, 496));
    EXPECT_EQ(form.Memo1->geometry(), QRect(0, 0, 561, 496));
    EXPECT_EQ(form.btDruck->text(), "Drucken");
    EXPECT_TRUE(form.Zeilen().isEmpty());

    form.AddLine("Regelkreis: 1 Zeile: 1 Spalte: 5  Ausgangskanal doppelt belegt");
    // A line of one space is kept as it is, not dropped.
    form.AddLine(" ");
    form.AddLine("Wärme");
    EXPECT_EQ(form.Zeilen(),
              QStringList({"Regelkreis: 1 Zeile: 1 Spalte: 5  Ausgangskanal doppelt belegt", " ", "Wärme"}));
    // ClearLines empties the list, and lines added later start from an empty memo.
    form.ClearLines();
    EXPECT_TRUE(form.Zeilen().isEmpty());
    form.AddLine("neu");
    EXPECT_EQ(form.Zeilen(), QStringList({"neu"}));
}

TEST_F(Form2Test, PageHasTheLinesFromTheMarginDownAndTheFrame)
{
    form.AddLine("XXXX");
    form.AddLine("");
    form.AddLine("XXXX");
    const QSize groesse(1000, 1400);
    const QImage bild = Seite(groesse);
    const int h = ZeilenHoehe();
    // Line i has its top at 200 + i x the text height; the empty one leaves its band white.
    EXPECT_FALSE(Weiss(bild, QRect(201, 201, 100, h - 2)));
    EXPECT_TRUE(Weiss(bild, QRect(201, 200 + h + 1, 100, h - 2)));
    EXPECT_FALSE(Weiss(bild, QRect(201, 200 + 2 * h + 1, 100, h - 2)));
    EXPECT_TRUE(Weiss(bild, QRect(201, 200 + 3 * h + 1, 500, 600))); // nothing behind the last line
    // The frame from (200, 200) to (799, 1199), nothing outside it.
    for (const QPoint punkt : {QPoint(200, 700), QPoint(799, 700), QPoint(500, 200), QPoint(500, 1199),
                               QPoint(200, 200), QPoint(799, 1199)}) {
        EXPECT_EQ(bild.pixel(punkt), qRgb(0, 0, 0)) << punkt.x() << "," << punkt.y();
    }
    // With a 1000x1400 page the frame ends at 799 and 1199, so the top 200 rows, the columns from
    // 800 and the rows from 1200 must stay white.
    EXPECT_TRUE(Weiss(bild, QRect(0, 0, 1000, 200)));
    EXPECT_TRUE(Weiss(bild, QRect(800, 0, 200, 1400)));
    EXPECT_TRUE(Weiss(bild, QRect(0, 1200, 1000, 200)));
}

// A list longer than a page goes on on the next one, each page framed; none of its lines is lost.
TEST_F(Form2Test, LongMemoGoesOnOnFurtherPagesEachFramed)
{
    for (int i = 0; i < 500; ++i) {
        form.AddLine(QString("Zeile %1").arg(i));
    }
    const int h = ZeilenHoehe();
    const std::vector<QImage> seiten = Seiten(QSize(600, 700));
    // Lines per page are the height minus both 200-pixel margins, divided by the line height and
    // truncated; with h = 16 that is 300 / 16 = 18 lines, and (500 + 17) / 18 = 28 pages.
    const std::size_t proSeite = static_cast<std::size_t>((700 - 400) / h);
    EXPECT_EQ(seiten.size(), (500 + proSeite - 1) / proSeite);
    for (const QImage& seite : seiten) {
        EXPECT_FALSE(Weiss(seite, QRect(201, 201, 50, h - 2)));
        // Nothing below the frame's foot.
        EXPECT_TRUE(Weiss(seite, QRect(0, 500, 600, 200)));
        PruefeRahmen(seite);
    }

    TTempOrdner ordner;
    const QString datei = QString::fromStdString(ordner / "ergebnisse.pdf");
    // Sends the print button's output into a PDF in the temporary folder instead of a printer.
    form.DruckerWaehlen = test::PdfDruckdialog(datei);
    form.btDruck->click();
    EXPECT_TRUE(dialoge.Fehlermeldungen().isEmpty());
    QStringList gedruckt = test::PdfText(datei, false).split('\n', Qt::SkipEmptyParts);
    // Page breaks come out as form feeds: lone ones are dropped here, and those stuck to a line
    // are stripped in the loop below.
    gedruckt.removeAll("\f");
    ASSERT_EQ(gedruckt.size(), 500);
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(gedruckt[i].remove('\f'), QString("Zeile %1").arg(i));
    }
    // The word list holds one entry per page, so this checks that the PDF has several pages.
    EXPECT_GT(test::PdfWoerter(datei).size(), 1u);
}

// A cross reference with more places than a line holds goes on under its first place; a line
// that fits is printed as one line.
TEST_F(Form2Test, LongLineGoesOnUnderItsFirstEntry)
{
    // Forty places of three words each after "S1:" make the line far wider than a printed line.
    QString lang = "S1:  ";
    for (int kreis = 1; kreis <= 40; ++kreis) {
        lang += QString("  R%1: Z1 S1").arg(kreis);
    }
    form.AddLine("E5:   R3: Z2 S4  R7: Z1 S1");
    form.AddLine(lang);
    form.AddLine("Q4:   R4: Z3 S14");
    TTempOrdner ordner;
    const QString datei = QString::fromStdString(ordner / "querverweis.pdf");
    form.DruckerWaehlen = test::PdfDruckdialog(datei);
    form.btDruck->click();
    const auto seiten = test::PdfWoerter(datei);
    ASSERT_EQ(seiten.size(), 1u);
    const test::TPdfSeite& seite = seiten[0];
    const auto zeilen = test::PdfZeilen(seite);
    ASSERT_GE(zeilen.size(), 4u);
    // The seven words are "E5:", "R3:", "Z2", "S4", "R7:", "Z1" and "S1".
    EXPECT_EQ(zeilen.front().size(), 7u);        // E5: and two places of three words
    // The second word of the first S1 line is where R1: starts, and every continuation line must
    // start there.
    const double einzug = zeilen[1].at(1).Links; // the first place of S1
    QStringList orte;
    // Runs over the S1 lines only, skipping the E5 line in front and the Q4 line at the end.
    for (std::size_t z = 1; z + 1 < zeilen.size(); ++z) {
        const auto& woerter = zeilen[z];
        // On the line that starts with "S1:" the first place is its second word; on continuation
        // lines it is the first word; both must match within half a point.
        EXPECT_NEAR(woerter[woerter.front().Text == "S1:" ? 1 : 0].Links, einzug, 0.5);
        for (const test::TPdfWort& wort : woerter) {
            // Inside the frame, 200 of 1200 pixels per inch from the edge.
            EXPECT_LT(wort.Rechts, seite.Breite - 200.0 * 72 / 1200) << wort.Text.toStdString();
            if (wort.Text.startsWith('R')) {
                orte << wort.Text;
            }
        }
    }
    // All forty places appear once and in order, so the wrapping loses and repeats none.
    ASSERT_EQ(orte.size(), 40);
    for (int kreis = 1; kreis <= 40; ++kreis) {
        EXPECT_EQ(orte[kreis - 1], QString("R%1:").arg(kreis));
    }
    EXPECT_EQ(zeilen.back().front().Text, "Q4:");
}

TEST_F(Form2Test, PrintingAsksThroughTheDialogPortAndACancelPrintsNothing)
{
    form.AddLine("eins");
    form.btDruck->click(); // the scripted port closes the print dialog: cancelled
    // Exactly one modal dialog is logged and no error follows, so a cancel prints and reports
    // nothing.
    ASSERT_EQ(dialoge.Protokoll.size(), 1u);
    EXPECT_TRUE(dialoge.Protokoll[0].startsWith("Modal: "));
    EXPECT_TRUE(dialoge.Fehlermeldungen().isEmpty());
}

TEST_F(Form2Test, FileThatCannotBeWrittenIsReportedWithThePlatformsMessage)
{
    form.AddLine("eins");
    form.DruckerWaehlen = test::PdfDruckdialog("/nonexistent/folder/x.pdf");
    form.btDruck->click();
    // The report names the file followed by the system's message text.
    EXPECT_EQ(dialoge.Fehlermeldungen(),
              QStringList({"Datei /nonexistent/folder/x.pdf kann nicht erstellt werden. Das System kann die "
                           "angegebene Datei nicht finden"}));
    // A failed print leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists("/nonexistent/folder/x.pdf"));
}

} // namespace
