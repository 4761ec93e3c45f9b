// The parameter dialogs of the 26 module letters, created once at start-up as windows of the
// main window, which shows the dialog of a letter when a module is placed or edited.
#pragma once

namespace qvr {

class TDialoge;
class TEditor;
class TForm1;

// Creates TForm_A .. TForm_Z (for S the editor's time switch dialog with its switching point
// dialog) in the order the editor creates its windows, and registers each with the main window.
void ErzeugeModuldialoge(TForm1& form, TEditor& ed, TDialoge& dialoge);

} // namespace qvr
