// The runtime's main thread under a flood of datagrams from strangers: the CPU time the main
// thread spends, event loop included, to take 1,000 datagrams that no box sent off the I/O
// boxes' socket. Strangers cost the cycle its time: the cycle runs on the same thread.
//
// Each round the strangers fill the socket's queue, then the one active box answers behind
// them; the round ends when the box's value has reached the process image, so every stranger
// before it has been taken off the socket.
#include "IOBoxVerkehr.h"
#include "WinSock.h"

#include "Ereignisschleife.h"
#include "UdpPeer.h"

#include <QCoreApplication>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace qvr;
using namespace qvr::rt;

constexpr int ProRunde = 200; // fits the socket's default queue with room to spare
constexpr int Runden = 1000 / ProRunde;
constexpr const char* FremdAdresse = "127.0.0.1";
constexpr const char* BoxAdresse = "127.0.0.2";
// How long a round waits for the box's answer before it counts as lost.
constexpr int WarteMs = 2000;

double ThreadCpuUs()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The box's answer: no digital inputs, one analog input of `hundertstel`.
std::vector<std::uint8_t> Antwort(std::int16_t hundertstel)
{
    const auto w = static_cast<std::uint16_t>(hundertstel);
    return {0, 0, 0, 1, static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w & 0xFF)};
}

void BM_FremdeTelegramme(benchmark::State& state)
{
    auto abbild = std::make_shared<TProzessabbild>();
    TIOBoxen boxen;
    TBoard& box = boxen.Boards[1];
    box.Aktiv = 1;
    box.IP = InetAddr(BoxAdresse);
    box.EAnzahl = 1;
    box.EAb = 1;
    const std::uint16_t port = FreierPort();
    boxen.UdpErzeugen(port, abbild);
    boxen.TCPListenEnable(true);
    const TUdpPeer fremder(0, FremdAdresse);
    const TUdpPeer antwortende(0, BoxAdresse);
    if (!fremder.Ok() || !antwortende.Ok()) {
        state.SkipWithError("no sockets on the loopback addresses");
        return;
    }
    // A stranger's datagram as long as a box's answer of 8 inputs.
    const std::vector<std::uint8_t> fremd(22, 0x55);

    // Wakes the waiting event loop when the answer is lost.
    QTimer frist;
    frist.setSingleShot(true);
    std::int16_t marke = 0;
    double cpuUs = 0.0;
    bool angekommen = true;
    for (auto _ : state) {
        double runde = 0.0;
        for (int r = 0; r < Runden && angekommen; ++r) {
            for (int i = 0; i < ProRunde; ++i) {
                fremder.SendeAn(port, fremd);
            }
            marke = static_cast<std::int16_t>(marke % 30000 + 1);
            antwortende.SendeAn(port, Antwort(marke));
            frist.start(WarteMs);
            const double vorher = ThreadCpuUs();
            while (abbild->E[1] != marke / 100.0 && frist.isActive()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            runde += ThreadCpuUs() - vorher;
            angekommen = abbild->E[1] == marke / 100.0;
        }
        if (!angekommen) {
            state.SkipWithError("the box's answer did not reach the process image");
            break;
        }
        state.SetIterationTime(runde / 1e6);
        cpuUs += runde;
    }
    if (angekommen) {
        state.counters["CPU_us_pro_1000"] = cpuUs / static_cast<double>(state.iterations());
    }
}
BENCHMARK(BM_FremdeTelegramme)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return qvr::bench::EreignisBenchmarks(argc, argv);
}
