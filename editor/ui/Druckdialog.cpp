#include "Druckdialog.h"

#include "Dateien.h"
#include "Dialoge.h"
#include "Fehler.h"
#include "QtText.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QPrinter>

#include <cerrno>

namespace qvr {
namespace {

// The field of the PDF file, as Qt names it in its dialog's form.
constexpr const char* DateiFeld = "filename";

} // namespace

TDruckdialog::TDruckdialog(QPrinter& drucker, TDialoge& dialoge, QWidget* parent)
    : QPrintDialog(&drucker, parent), dialoge_(dialoge)
{
    // Qt sends "Print" straight to its own check of the fields, which opens the file. Ours comes
    // in between and hands on to Qt's, whose other checks (a file that exists, one that cannot
    // be written) stay as they are.
    auto* knoepfe = findChild<QDialogButtonBox*>();
    if (knoepfe != nullptr && disconnect(knoepfe, SIGNAL(accepted()), this, SLOT(_q_checkFields()))) {
        connect(knoepfe, &QDialogButtonBox::accepted, this, &TDruckdialog::DruckenGeklickt);
    }
}

void TDruckdialog::DruckenGeklickt()
{
    // The field is enabled while the dialog prints into a file; Qt opens its text as typed.
    const auto* feld = findChild<QLineEdit*>(DateiFeld);
    if (feld != nullptr && feld->isEnabled() && !DateiPasst(feld->text())) {
        return;
    }
    QMetaObject::invokeMethod(this, "_q_checkFields");
}

void TDruckdialog::done(int ergebnis)
{
    // The printer holds the file as it will be written (a relative name is taken in the home
    // folder), also when the dialog is closed without its button.
    const QPrinter& drucker = *printer();
    if (ergebnis == Accepted && drucker.outputFormat() == QPrinter::PdfFormat &&
        !DateiPasst(drucker.outputFileName())) {
        return;
    }
    QPrintDialog::done(ergebnis);
}

bool TDruckdialog::DateiPasst(const QString& datei)
{
    const std::string name = NachDateiname(datei);
    if (!AnderesAlsDatei(name)) {
        return true;
    }
    dialoge_.Fehler(QString::fromUtf8(EFCreateError(name, ESPIPE).what()));
    return false;
}

bool WaehleDrucker(QPrinter& drucker, TDialoge& dialoge, QWidget* parent)
{
    TDruckdialog dialog(drucker, dialoge, parent);
    return dialoge.ZeigeModal(dialog) == QDialog::Accepted;
}

} // namespace qvr
