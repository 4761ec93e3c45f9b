#include "Druckjob.h"

#include "Datei.h"
#include "Fehler.h"
#include "QtText.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace qvr {
namespace {

bool InDatei(const QPrinter& drucker)
{
    return drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty();
}

} // namespace

QFont Druckschrift(QFont schrift)
{
    // Latin text needs no shaping; without it every letter keeps its own glyph and its own
    // character in the file's text.
    schrift.setStyleStrategy(QFont::StyleStrategy(schrift.styleStrategy() | QFont::PreferNoShaping));
    return schrift;
}

TDruckjob::TDruckjob(QPrinter& drucker) : drucker_(drucker)
{
    if (InDatei(drucker_)) {
        seiten_.open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(&seiten_);
        pdf_->setPdfVersion(drucker_.pdfVersion());
        pdf_->setResolution(drucker_.resolution());
        pdf_->setPageLayout(drucker_.pageLayout());
        pdf_->setTitle(drucker_.docName());
        pdf_->setCreator(drucker_.creator());
    }
}

TDruckjob::~TDruckjob() = default;

QPagedPaintDevice& TDruckjob::Geraet()
{
    if (pdf_ != nullptr) {
        return *pdf_;
    }
    return drucker_;
}

bool TDruckjob::Beginne(QPainter& maler)
{
    if (!maler.begin(&Geraet())) {
        return false;
    }
    maler.setFont(Druckschrift(maler.font()));
    return true;
}

void TDruckjob::Beende(QPainter& maler)
{
    const bool fertig = maler.end();
    if (pdf_ == nullptr) {
        if (!fertig) {
            throw EQvrFehler("Der Druckauftrag kann nicht an den Drucker übergeben werden.");
        }
        return;
    }
    // The file is replaced whole or not at all: a job that cannot be written leaves no half
    // document, and an older file of that name stays as it was.
    SchreibeDatei(NachDateiname(drucker_.outputFileName()), seiten_.data().constData(),
                  static_cast<std::size_t>(seiten_.data().size()));
}

void TDruckjob::Verwerfe(QPainter& maler)
{
    if (pdf_ == nullptr) {
        drucker_.abort();
    }
    maler.end();
}

} // namespace qvr
