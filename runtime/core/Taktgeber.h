// The periodic tick of the control cycle. A thread of its own waits for absolute deadlines
// and does nothing but post one tick event per period to the main window, whose event loop runs
// the cycle. Ticks queue: a long cycle leaves the ticks that came meanwhile in the queue, and
// each of them runs one cycle afterwards; none is merged or dropped.
//
// The deadlines lie just behind the wall clock's milliseconds that are multiples of the period.
// The scheduler counts elapsed time from the millisecond of each clock reading and runs a loop
// when that count is a multiple of its sampling time; a tick at a steady but arbitrary phase
// would, with a precise timer, never meet those multiples. On the grid, a loop whose sampling
// time is a multiple of the period runs on time (for periods that divide a second).
#pragma once

#include <QEvent>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class QObject;

namespace qvr::rt {

// The tick message, WM_USER + 2.
inline constexpr QEvent::Type TickEreignis = static_cast<QEvent::Type>(1026);

// Posts one tick event to `fenster`; the only thing the tick thread does per period.
void TimeCallBack(QObject* fenster);

// How far the wall clock time `wand` lies from the nearest tick point of `periodeMs` (a grid
// point + TTaktgeber::Versatz), in (-period/2, period/2]; positive when it lies behind it.
std::chrono::microseconds PhasenFehler(std::chrono::system_clock::time_point wand, int periodeMs);

class TTaktgeber
{
public:
    // Starts ticking at once; the first tick comes one period after the start. `fenster` must
    // outlive the tick thread, which ends with this object.
    TTaktgeber(QObject* fenster, int periodeMs);
    ~TTaktgeber();
    TTaktgeber(const TTaktgeber&) = delete;
    TTaktgeber& operator=(const TTaktgeber&) = delete;

    int PeriodeMs() const { return periodeMs_; }

    // Whether a tick was posted that the window has not taken yet; other work on the main
    // thread can then leave the event loop to the tick first.
    bool TickWartet() const { return wartend_.load(std::memory_order_relaxed) > 0; }
    // The window took a tick (main thread only).
    void TickAngekommen();

    // How far behind a grid point of the wall clock the ticks come.
    static constexpr std::chrono::microseconds Versatz{50};

private:
    void Lauf();
    // PhasenFehler of a deadline on the steady clock.
    std::chrono::microseconds Phasenfehler(std::chrono::steady_clock::time_point zeitpunkt) const;

    QObject* fenster_;
    int periodeMs_;
    std::mutex mutex_;
    std::condition_variable wecker_;
    bool ende_ = false;
    std::atomic<int> wartend_{0}; // ticks posted and not yet taken
    std::thread faden_;
};

} // namespace qvr::rt
