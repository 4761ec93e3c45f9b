// A program that the system ends (SIGTERM at logout or from a script, SIGINT, SIGHUP) ends as
// if its main window had closed: the event loop returns and everything the program holds is
// released in order, among it the process image, whose name the last holder removes.
#pragma once

class QCoreApplication;

namespace qvr {

// Turns the three signals into a quit of the application's event loops, delivered on the main
// thread. Called once, before the event loop runs.
void BeendeBeiSignalen(QCoreApplication& app);

} // namespace qvr
