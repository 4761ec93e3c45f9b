// Quvera_PANO: shows live values of the process image over a plant picture.
#include "Beenden.h"
#include "Dateien.h"
#include "Dialoge.h"
#include "Form1.h"
#include "Prozessabbild.h"
#include "Schaltkanal.h"
#include "Schriften.h"
#include "Uebersetzung.h"
#include "UnitSP.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The application object must exist before any window or dialog is created.
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quvera_PANO");
    qvr::LadeQtUebersetzung(app);
    qvr::SetzeFensterschrift();
    qvr::BeendeBeiSignalen(app);

    qvr::TQtDialoge dialoge;
    qvr::pano::TForm1 form1(dialoge, {qvr::ProgDir(), qvr::ProzessabbildNameAusUmgebung()});
    // If startup fails, the program exits with code 1 before the other forms are created.
    if (!form1.Gestartet()) {
        return 1;
    }
    // Both forms get form1 as parent and outlive nothing of it. The time program form is handed to
    // form1 before the window is shown.
    qvr::TFormSP formSP(&form1);
    qvr::prozess::TForm_S formS(dialoge, formSP, &form1);
    form1.SetzeZeitprogramm(formS);
    form1.show();
    // The program's exit code is the result of Ausfuehren.
    return qvr::Ausfuehren();
}
