// Printing into a PDF file instead of a printer, and reading the printed text back.
#pragma once

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace qvr::test {

// Sets the printer to write the PDF file `datei`.
inline void DruckeInPdf(QPrinter& drucker, const QString& datei)
{
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
}

// A printer dialog that chooses the PDF file `datei` and is closed with OK or, with `ok` false,
// cancelled. `aufrufe` counts its openings when given.
inline std::function<bool(QPrinter&)> PdfDruckdialog(const QString& datei, bool ok = true,
                                                     int* aufrufe = nullptr)
{
    return [datei, ok, aufrufe](QPrinter& drucker) {
        if (aufrufe != nullptr) {
            ++*aufrufe;
        }
        DruckeInPdf(drucker, datei);
        return ok;
    };
}

// The text of the PDF file as pdftotext reads it; `layout` keeps the columns of each line.
inline QString PdfText(const QString& datei, bool layout)
{
    QProcess text;
    text.start("pdftotext", layout ? QStringList{"-layout", datei, "-"} : QStringList{datei, "-"});
    EXPECT_TRUE(text.waitForFinished());
    return QString::fromUtf8(text.readAllStandardOutput());
}

// A word of a printed page where pdftotext finds it, in points from the page's top left corner.
struct TPdfWort
{
    QString Text;
    double Links = 0;
    double Oben = 0;
    double Rechts = 0;
    double Unten = 0;
};
struct TPdfSeite
{
    double Breite = 0;
    double Hoehe = 0;
    std::vector<TPdfWort> Woerter;
};

// Every page of the PDF file with its words, in the order pdftotext reads them.
inline std::vector<TPdfSeite> PdfWoerter(const QString& datei)
{
    QProcess text;
    text.start("pdftotext", {"-bbox", datei, "-"});
    EXPECT_TRUE(text.waitForFinished());
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    static const QRegularExpression marke(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<TPdfSeite> seiten;
    for (auto treffer = marke.globalMatch(html); treffer.hasNext();) {
        const QRegularExpressionMatch m = treffer.next();
        if (!m.captured(1).isEmpty()) {
            seiten.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (!seiten.empty()) {
            seiten.back().Woerter.push_back({m.captured(7), m.captured(3).toDouble(),
                                             m.captured(4).toDouble(), m.captured(5).toDouble(),
                                             m.captured(6).toDouble()});
        }
    }
    return seiten;
}

// The words of a page in lines, top to bottom: the words whose tops round to the same point
// make one line, in the order pdftotext reads them, left to right.
inline std::vector<std::vector<TPdfWort>> PdfZeilen(const TPdfSeite& seite)
{
    std::map<long, std::vector<TPdfWort>> nachOben;
    for (const TPdfWort& wort : seite.Woerter) {
        nachOben[std::lround(wort.Oben)].push_back(wort);
    }
    std::vector<std::vector<TPdfWort>> zeilen;
    for (auto& [oben, woerter] : nachOben) {
        zeilen.push_back(std::move(woerter));
    }
    return zeilen;
}

} // namespace qvr::test
