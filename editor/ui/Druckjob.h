// One print job on the printer that the print dialog prepared. Pages meant for a PDF file are
// collected in memory and written as one file when the job ends: a file that cannot be written
// is reported with the platform's message instead of being left half written or empty, and the
// printer object, which lives as long as its window, is never left with a broken job. Pages
// for a printer go to it as Qt sends them.
#pragma once

#include <QBuffer>
#include <QFont>

#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace qvr {

// The font as the print uses it: its letters one by one, without the ligatures a font may
// join "ff" or "fl" into, so that every word of a printed file is found as typed.
QFont Druckschrift(QFont schrift);

// What a job says whose printer does not open.
inline constexpr const char* DruckerOeffnetNicht = "Der Drucker kann nicht geöffnet werden.";

class TDruckjob
{
public:
    // `drucker` outlives the job.
    explicit TDruckjob(QPrinter& drucker);
    ~TDruckjob();
    TDruckjob(const TDruckjob&) = delete;
    TDruckjob& operator=(const TDruckjob&) = delete;

    // The device the pages are painted on: the paper, resolution and title the printer has.
    QPagedPaintDevice& Geraet();
    // Begins the job with `maler` on the device, in the print's font; false when the printer
    // cannot be opened.
    bool Beginne(QPainter& maler);
    // Ends the job: the pages reach the printer or the file. Throws the platform's error when
    // they cannot; no half file is left behind then.
    void Beende(QPainter& maler);
    // Drops the job: nothing reaches the printer or the file.
    void Verwerfe(QPainter& maler);

private:
    QPrinter& drucker_;
    QBuffer seiten_;
    std::unique_ptr<QPdfWriter> pdf_; // only for a PDF file
};

} // namespace qvr
