#include "Form1.h"

namespace qvr::rt {

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setWindowTitle("Quvera_RT");
    resize(480, 360);
}

} // namespace qvr::rt
