// Quvera: the editor of control loops.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quvera");
    QWidget form1;
    form1.setWindowTitle("Quvera   Unbekannt");
    form1.show();
    return QApplication::exec();
}
