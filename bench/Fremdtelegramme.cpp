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

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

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

double ThreadCpuUs()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// A UDP socket bound to `adresse` that sends to the runtime's port.
class TSender
{
public:
    TSender(const char* adresse, std::uint16_t ziel) : ziel_(Ort(InetAddr("127.0.0.1"), ziel))
    {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const sockaddr_in eigen = Ort(InetAddr(adresse), 0);
        ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&eigen), sizeof eigen) == 0;
    }
    ~TSender() { ::close(fd_); }
    TSender(const TSender&) = delete;
    TSender& operator=(const TSender&) = delete;

    bool Ok() const { return ok_; }
    void Sende(const std::vector<std::uint8_t>& daten) const
    {
        ::sendto(fd_, daten.data(), daten.size(), 0, reinterpret_cast<const sockaddr*>(&ziel_), sizeof ziel_);
    }

private:
    static sockaddr_in Ort(std::uint32_t adresse, std::uint16_t port)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = adresse;
        a.sin_port = htons(port);
        return a;
    }

    int fd_ = -1;
    bool ok_ = false;
    sockaddr_in ziel_;
};

std::uint16_t FreierPort()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t laenge = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &laenge);
    ::close(fd);
    return ntohs(a.sin_port);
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
    const TSender fremder(FremdAdresse, port);
    const TSender antwortende(BoxAdresse, port);
    if (!fremder.Ok() || !antwortende.Ok()) {
        state.SkipWithError("no sockets on the loopback addresses");
        return;
    }
    // A stranger's datagram as long as a box's answer of 8 inputs.
    const std::vector<std::uint8_t> fremd(22, 0x55);

    std::int16_t marke = 0;
    double cpuUs = 0.0;
    for (auto _ : state) {
        double runde = 0.0;
        for (int r = 0; r < Runden; ++r) {
            for (int i = 0; i < ProRunde; ++i) {
                fremder.Sende(fremd);
            }
            marke = static_cast<std::int16_t>(marke % 30000 + 1);
            antwortende.Sende(Antwort(marke));
            const double vorher = ThreadCpuUs();
            while (abbild->E[1] != marke / 100.0) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            runde += ThreadCpuUs() - vorher;
        }
        state.SetIterationTime(runde / 1e6);
        cpuUs += runde;
    }
    state.counters["CPU_us_pro_1000"] = cpuUs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FremdeTelegramme)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return qvr::bench::EreignisBenchmarks(argc, argv);
}
