#include "Taktgeber.h"

#include <QCoreApplication>

#include <sys/prctl.h>

namespace qvr::rt {

void TimeCallBack(QObject* fenster)
{
    QCoreApplication::postEvent(fenster, new QEvent(TickEreignis));
}

TTaktgeber::TTaktgeber(QObject* fenster, int periodeMs)
    : fenster_(fenster), periodeMs_(periodeMs), faden_([this] { Lauf(); })
{
}

TTaktgeber::~TTaktgeber()
{
    {
        const std::lock_guard sperre(mutex_);
        ende_ = true;
    }
    wecker_.notify_one();
    faden_.join();
}

void TTaktgeber::TickAngekommen()
{
    // Only this thread takes ticks away, so the count seen here can only have grown since.
    if (wartend_.load(std::memory_order_relaxed) > 0) {
        wartend_.fetch_sub(1, std::memory_order_relaxed);
    }
}

std::chrono::microseconds PhasenFehler(std::chrono::system_clock::time_point wand, int periodeMs)
{
    using namespace std::chrono;
    const long long periode = static_cast<long long>(periodeMs) * 1000;
    const long long us =
        duration_cast<microseconds>(wand.time_since_epoch()).count() - TTaktgeber::Versatz.count();
    long long fehler = (us % periode + periode) % periode;
    if (fehler > periode / 2) {
        fehler -= periode;
    }
    return microseconds(fehler);
}

std::chrono::microseconds TTaktgeber::Phasenfehler(std::chrono::steady_clock::time_point zeitpunkt) const
{
    using namespace std::chrono;
    const auto wand =
        system_clock::now() + duration_cast<system_clock::duration>(zeitpunkt - steady_clock::now());
    return PhasenFehler(wand, periodeMs_);
}

void TTaktgeber::Lauf()
{
    // Absolute deadlines keep the period from drifting by the time each wake-up takes; a
    // deadline already past (the thread was held up) posts at once, so the count stays right.
    // Each deadline is pulled back onto the wall clock's grid; that moves it by less than half
    // a period, so a step of the wall clock shifts one period and never costs a tick.
    // The tick thread wakes exactly at its deadlines rather than within the kernel's default
    // slack, so the ticks meet their milliseconds.
    ::prctl(PR_SET_TIMERSLACK, 1UL);
    const auto periode = std::chrono::milliseconds(periodeMs_);
    auto faellig = std::chrono::steady_clock::now() + periode;
    faellig -= Phasenfehler(faellig);
    std::unique_lock sperre(mutex_);
    while (!ende_) {
        if (wecker_.wait_until(sperre, faellig, [this] { return ende_; })) {
            break;
        }
        // Counted before it is posted: the window may take it at once.
        wartend_.fetch_add(1, std::memory_order_relaxed);
        TimeCallBack(fenster_);
        faellig += periode;
        faellig -= Phasenfehler(faellig);
    }
}

} // namespace qvr::rt
