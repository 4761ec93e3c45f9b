// Quvera: the editor of control loops.
#include "About.h"
#include "Beenden.h"
#include "Dateien.h"
#include "Dialoge.h"
#include "Editor.h"
#include "Form1.h"
#include "Form10.h"
#include "Form13.h"
#include "Form14.h"
#include "Form2.h"
#include "Form3.h"
#include "Form5.h"
#include "Form6.h"
#include "Form7.h"
#include "Form9.h"
#include "Moduldialoge.h"
#include "Schriften.h"
#include "Uebersetzung.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    // The application object comes before every widget, font and translation set up below, all of
    // which need it.
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quvera");
    qvr::LadeQtUebersetzung(app);
    qvr::SetzeFensterschrift();
    qvr::BeendeBeiSignalen(app);

    qvr::TEditor editor(qvr::ProgDir());
    qvr::TQtDialoge dialoge;
    // The main window is created first; closing it ends the program.
    qvr::TForm1 form1(editor, dialoge);
    // Each dialog is a child of form1 and known to it through one of its members; being locals,
    // they are destroyed in reverse order, the dialogs before form1, so form1 never deletes them
    // itself.
    qvr::TAbout about(editor.ProgDir, &form1);
    form1.About = &about;
    qvr::ErzeugeModuldialoge(form1, editor, dialoge);
    qvr::TForm2 form2(dialoge, &form1);
    form1.Form2 = &form2;
    qvr::TForm10 form10(editor, &form1);
    form1.Form10 = &form10;
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    // Without a primary screen the form is given a height of 0.
    qvr::TForm5 form5(editor, dialoge, bildschirm != nullptr ? bildschirm->geometry().height() : 0, &form1);
    form1.Form5 = &form5;
    qvr::TForm13 form13(dialoge, &form1);
    form1.Form13 = &form13;
    qvr::TForm14 form14(&form1);
    form1.Form14 = &form14;
    qvr::TForm3 form3(editor, &form1);
    form1.Form3 = &form3;
    qvr::TForm6 form6(editor, dialoge, &form1);
    form1.Form6 = &form6;
    // Form7 takes form3, which is therefore built first.
    qvr::TForm7 form7(editor, dialoge, form1, &form3, &form1);
    form1.Form7 = &form7;
    qvr::TForm9 form9(editor, dialoge, &form1);
    form1.Form9 = &form9;

    form1.show();
    // The whole frame is centred on the usable area of the primary screen; without a screen the
    // window stays where it was shown.
    if (bildschirm != nullptr) {
        QRect rahmen = form1.frameGeometry();
        rahmen.moveCenter(bildschirm->availableGeometry().center());
        form1.move(rahmen.topLeft());
    }
    return qvr::Ausfuehren();
}
