// Waiting for a running program to reach a state, polled, with a time limit.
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
