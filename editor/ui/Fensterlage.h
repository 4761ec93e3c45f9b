// Where the editor's windows appear.
#pragma once

class QWidget;

namespace qvr {

// Moves a window that is about to be shown into the centre of its parent, the main window;
// a window without a parent stays where it is.
void ZentriereAufEltern(QWidget& fenster);

} // namespace qvr
