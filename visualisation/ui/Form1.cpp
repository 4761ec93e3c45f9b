#include "Form1.h"

namespace qvr::pano {

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setWindowTitle("Quvera_PANO");
    resize(640, 480);
}

} // namespace qvr::pano
