// The programs' handling of the termination signals, installed as a program's main installs it,
// for one test only: afterwards every signal takes its default action again, so that the other
// tests of the test program end by a signal as any program does.
#pragma once

#include "Beenden.h"

#include <QCoreApplication>

#include <csignal>

namespace qvr::test {

class TSignalbehandlung
{
public:
    TSignalbehandlung() { BeendeBeiSignalen(*QCoreApplication::instance()); }
    ~TSignalbehandlung()
    {
        for (const int signal : BeendeSignale) {
            std::signal(signal, SIG_DFL);
        }
    }
    TSignalbehandlung(const TSignalbehandlung&) = delete;
    TSignalbehandlung& operator=(const TSignalbehandlung&) = delete;
};

} // namespace qvr::test
