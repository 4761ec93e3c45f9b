// Quvera_RT: runs the module table cyclically on the process image.
#include "Form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quvera_RT");
    qvr::rt::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
