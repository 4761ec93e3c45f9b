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

using namespace qvr;

namespace {

class Form2Test : public ::testing::Test
{
protected:
    // The memo's lines as they fall on a page of white pixels.
    QImage Seite(const QSize& groesse)
    {
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        form.ZeichneSeite(p, groesse);
        return bild;
    }
    static bool Weiss(const QImage& bild, const QRect& bereich)
    {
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
        QImage bild(1, 1, QImage::Format_RGB32);
        QPainter p(&bild);
        return p.fontMetrics().height();
    }

    TSkriptDialoge dialoge;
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
    form.AddLine(" ");
    form.AddLine("Wärme");
    EXPECT_EQ(form.Zeilen(),
              QStringList({"Regelkreis: 1 Zeile: 1 Spalte: 5  Ausgangskanal doppelt belegt", " ", "Wärme"}));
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
    EXPECT_TRUE(Weiss(bild, QRect(0, 0, 1000, 200)));
    EXPECT_TRUE(Weiss(bild, QRect(800, 0, 200, 1400)));
    EXPECT_TRUE(Weiss(bild, QRect(0, 1200, 1000, 200)));
}

TEST_F(Form2Test, LongMemoPrintsItsFirstLinesOnOnePageWithTheFrame)
{
    for (int i = 0; i < 500; ++i) {
        form.AddLine(QString("Zeile %1").arg(i));
    }
    const QImage bild = Seite(QSize(600, 700));
    EXPECT_FALSE(Weiss(bild, QRect(201, 201, 50, 5)));
    EXPECT_EQ(bild.pixel(200, 300), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(399, 300), qRgb(0, 0, 0));

    TTempOrdner ordner;
    const QString datei = QString::fromStdString(ordner / "ergebnisse.pdf");
    form.DruckerWaehlen = test::PdfDruckdialog(datei);
    form.btDruck->click();
    ASSERT_TRUE(std::filesystem::exists(datei.toStdString()));
    const std::string pdf = ordner.Lies("ergebnisse.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    const QString text = QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size()));
    EXPECT_EQ(text.count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
}

TEST_F(Form2Test, PrintingAsksThroughTheDialogPortAndACancelPrintsNothing)
{
    form.AddLine("eins");
    form.btDruck->click(); // the scripted port closes the print dialog: cancelled
    ASSERT_EQ(dialoge.Protokoll.size(), 1u);
    EXPECT_TRUE(dialoge.Protokoll[0].startsWith("Modal: "));
    EXPECT_TRUE(dialoge.Fehlermeldungen().isEmpty());
}

TEST_F(Form2Test, FileThatCannotBeWrittenIsReportedWithThePlatformsMessage)
{
    form.AddLine("eins");
    form.DruckerWaehlen = test::PdfDruckdialog("/nonexistent/folder/x.pdf");
    form.btDruck->click();
    EXPECT_EQ(dialoge.Fehlermeldungen(),
              QStringList({"Datei /nonexistent/folder/x.pdf kann nicht erstellt werden. Das System kann die "
                           "angegebene Datei nicht finden"}));
    EXPECT_FALSE(std::filesystem::exists("/nonexistent/folder/x.pdf"));
}

} // namespace
