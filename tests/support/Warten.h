// Waiting for a state that a running program or another thread brings about, polled, with a
// time limit. The waiting thread only sleeps between the polls: it runs no event loop, so
// nothing posted to it is delivered meanwhile.
#pragma once

#include <QElapsedTimer>
#include <QThread>

#include <functional>

inline bool Warte(const std::function<bool()>& bedingung, int ms = 20000)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms) {
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}
