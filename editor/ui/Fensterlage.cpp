/*
 * Centres the window on its parent by moving its own frame rectangle onto the centre of the
 * parent's frame.
 */
#include "Fensterlage.h"

#include <QWidget>

namespace qvr {

void ZentriereAufEltern(QWidget& fenster)
{
    if (const QWidget* haupt = fenster.parentWidget()) {
        QRect rahmen = fenster.frameGeometry();
        rahmen.moveCenter(haupt->frameGeometry().center());
        fenster.move(rahmen.topLeft());
    }
}

} // namespace qvr
