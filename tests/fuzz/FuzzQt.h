// The Qt application of the harnesses that show what they read in a window: one for the run,
// on the offscreen platform, in the programs' font. It lives until the process ends.
#pragma once

#include "Schriften.h"

#include <QApplication>

namespace qvr::fuzz {

inline QApplication& QtAnwendung()
{
    static QApplication* const anwendung = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "qvr_fuzz";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);
        SetzeFensterschrift();
        return a;
    }();
    return *anwendung;
}

// What the event loop does between two inputs: the posted events, among them the deletions
// that the windows asked for.
inline void Ereignisse()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace qvr::fuzz
