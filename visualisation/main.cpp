// Quvera_PANO: shows live values of the process image over a plant picture.
#include "Form1.h"
#include "Uebersetzung.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quvera_PANO");
    qvr::LadeQtUebersetzung(app);
    qvr::pano::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
