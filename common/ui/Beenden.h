// A program that the system ends (SIGTERM at logout or from a script, SIGINT, SIGHUP) ends at
// once and without questions, also with a modal dialog open or unsaved edits in the editor: every
// running event loop returns, and the program releases what it holds in order, among it the
// process image, whose name the last holder removes.
#pragma once

#include <csignal>

class QCoreApplication;

namespace qvr {

// The signals by which the system ends a program.
inline constexpr int BeendeSignale[] = {SIGTERM, SIGINT, SIGHUP};

// Turns each of the signals into an exit of every running event loop, delivered on the main
// thread. Called once, before the event loop runs.
void BeendeBeiSignalen(QCoreApplication& app);

// Runs the program's event loop until the program ends, in place of QApplication::exec. A
// signal that arrived before, while a start-up message waited in a loop of its own, has ended
// the program already: the event loop then does not start, and the program goes straight to
// its clean-up.
int Ausfuehren();

} // namespace qvr
