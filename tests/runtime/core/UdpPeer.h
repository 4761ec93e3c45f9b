// A plain UDP socket on 127.0.0.1 (or another loopback address) that plays the other end, and a
// way to let the event loop run until something happened.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Runs the event loop until `erfuellt` holds or `ms` have passed; whether it holds.
inline bool WarteBis(const std::function<bool()>& erfuellt, int ms = 2000)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!erfuellt()) {
        if (uhr.elapsed() > ms) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ::usleep(1000);
    }
    return true;
}

// Runs the event loop for `ms`.
inline void LassLaufen(int ms)
{
    WarteBis([] { return false; }, ms);
}

struct TDatagramm
{
    std::vector<std::uint8_t> Daten;
    std::uint16_t AbsenderPort = 0;
};

class TUdpPeer
{
public:
    // Bound to 127.0.0.1 and `port`, or a port of the system's choice; or to another loopback
    // address, as a box of that address sends from it.
    explicit TUdpPeer(std::uint16_t port = 0, const char* adresse = "127.0.0.1")
    {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a = Loopback(port);
        a.sin_addr.s_addr = ::inet_addr(adresse);
        ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        socklen_t laenge = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &laenge);
        port_ = ntohs(a.sin_port);
    }
    ~TUdpPeer()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    TUdpPeer(const TUdpPeer&) = delete;
    TUdpPeer& operator=(const TUdpPeer&) = delete;

    bool Ok() const { return ok_; }
    std::uint16_t Port() const { return port_; }

    void SendeAn(std::uint16_t port, const std::vector<std::uint8_t>& daten) const
    {
        const sockaddr_in ziel = Loopback(port);
        ::sendto(fd_, daten.data(), daten.size(), 0, reinterpret_cast<const sockaddr*>(&ziel), sizeof ziel);
    }

    std::optional<TDatagramm> Empfange(int ms = 2000) const
    {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, ms) != 1) {
            return std::nullopt;
        }
        TDatagramm d;
        d.Daten.resize(65536);
        sockaddr_in von{};
        socklen_t laenge = sizeof von;
        const ssize_t n =
            ::recvfrom(fd_, d.Daten.data(), d.Daten.size(), 0, reinterpret_cast<sockaddr*>(&von), &laenge);
        if (n < 0) {
            return std::nullopt;
        }
        d.Daten.resize(static_cast<std::size_t>(n));
        d.AbsenderPort = ntohs(von.sin_port);
        return d;
    }

    static sockaddr_in Loopback(std::uint16_t port)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }

private:
    int fd_ = -1;
    bool ok_ = false;
    std::uint16_t port_ = 0;
};

// A port that was free a moment ago.
inline std::uint16_t FreierPort()
{
    const TUdpPeer probe;
    return probe.Port();
}

// Whether a socket can bind `port` on every address right now.
inline bool PortFrei(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    const bool frei = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return frei;
}
