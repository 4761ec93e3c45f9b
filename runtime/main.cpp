// Quvera_RT: runs the module table cyclically on the process image.
#include "Beenden.h"
#include "Dateien.h"
#include "Dialoge.h"
#include "Form1.h"
#include "Form2.h"
#include "IOBoxAnbindung.h"
#include "Prozessabbild.h"
#include "Schaltkanal.h"
#include "Schriften.h"
#include "Uebersetzung.h"
#include "UnitSP.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quvera_RT");
    qvr::LadeQtUebersetzung(app);
    qvr::SetzeFensterschrift();
    qvr::BeendeBeiSignalen(app);

    qvr::TQtDialoge dialoge;
    // The INI file is looked up in the program folder through FindeOhneFall, and the block name of
    // the process image comes from the environment; the window gets both, the setup dialog only
    // the INI path.
    const qvr::rt::TStartOrte orte{qvr::FindeOhneFall(qvr::ProgDir() + qvr::IniDatei),
                                   qvr::ProzessabbildNameAusUmgebung()};
    auto boxen = std::make_unique<qvr::rt::TIOBoxAnbindung>(
        [&dialoge](const std::exception& fehler) { dialoge.Fehler(QString::fromStdString(fehler.what())); });
    // The board table is taken before the boxes move into the window: moving the unique_ptr leaves
    // the boxes object in place, so this reference stays valid for TForm2.
    qvr::rt::TBoards& boards = boxen->Boxen().Boards;
    qvr::rt::TForm1 form1(dialoge, orte, std::move(boxen));
    // The constructor has already run the start-up, so the result can be tested here; another
    // runtime on the block ends this one with 1 before any window shows.
    if (form1.StartErgebnis() == qvr::rt::TStart::LaeuftBereits) {
        return 1; // the runtime that runs on the block has it; this one has said so
    }
    qvr::rt::TForm2 form2(dialoge, boards, orte.IniDatei);
    form1.SetzeIOSetup(&form2);
    qvr::TFormSP formSP(&form1);
    qvr::prozess::TForm_S formS(dialoge, formSP, &form1);
    form1.SetzeSUhr(formS);
    // Centres the window on the primary screen's free area; without a screen it stays where Qt
    // puts it.
    if (const QScreen* bildschirm = QApplication::primaryScreen()) {
        form1.move(bildschirm->availableGeometry().center() - form1.rect().center());
    }
    form1.show();
    return qvr::Ausfuehren();
}
