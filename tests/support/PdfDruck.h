// Printing into a PDF file instead of a printer, and reading the printed text back.
#pragma once

#include <QPrinter>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

#include <functional>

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

} // namespace qvr::test
