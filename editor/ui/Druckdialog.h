// Qt's print dialog, which refuses a PDF file in whose place something other than a file stands
// before anything opens it. Qt's own check of the chosen file opens it for appending when the
// user clicks "Print", and opening a pipe for writing waits for a reader, for ever when none
// comes: the editor would hang before its print job ever began. So a pipe, a device or a folder
// chosen as the file is reported ("Der Pfad ist keine Datei") and the dialog stays open for
// another name.
#pragma once

#include <QPrintDialog>

class QPrinter;
class QWidget;

namespace qvr {

class TDialoge;

class TDruckdialog : public QPrintDialog
{
    Q_OBJECT
public:
    TDruckdialog(QPrinter& drucker, TDialoge& dialoge, QWidget* parent = nullptr);

    // Closing with the result "Accepted" takes the printer's file only when it may be one.
    void done(int ergebnis) override;

    // Whether the PDF file `datei` may be printed into; when not, the error is shown.
    bool DateiPasst(const QString& datei);

private:
    // "Print": the file typed into the dialog is checked before Qt's own check opens it.
    void DruckenGeklickt();

    TDialoge& dialoge_;
};

// Shows the print dialog for `drucker` through the dialog port; true when the user chose to
// print, the printer then prepared as chosen.
bool WaehleDrucker(QPrinter& drucker, TDialoge& dialoge, QWidget* parent);

} // namespace qvr
