// A datagram through the loopback interface into the runtime's UDP component, raised by its
// socket notifier in the event loop and applied by the box receive handler; then the box pass
// that ends a cycle, whose telegram to the box on 127.0.0.1 comes back as the next reply.
#include "IOBoxVerkehr.h"
#include "UdpPeer.h"

#include <QCoreApplication>

#include <memory>

namespace {

using namespace qvr::rt;

struct TVerbindung
{
    int argc = 1;
    char name[16] = "fuzz_udp";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    std::shared_ptr<qvr::TProzessabbild> abbild = std::make_shared<qvr::TProzessabbild>();
    TIOBoxen boxen{[](const std::exception&) {}};
    TUdpPeer gegenstelle;
    std::uint16_t port = FreierPort();

    TVerbindung()
    {
        boxen.Boards[1] = TBoard{1, InetAddr("127.0.0.1"), 16, 1, 16, 1, 8, 1, 8, 1, 16, 9201};
        boxen.UdpErzeugen(port, abbild);
        boxen.TCPListenEnable(true);
    }
};

// The largest payload of one UDP datagram over IPv4.
constexpr std::size_t GroessteNutzlast = 65507;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static TVerbindung v;
    v.gegenstelle.SendeAn(v.port,
                          std::vector<std::uint8_t>(daten, daten + std::min(groesse, GroessteNutzlast)));
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    v.boxen.SendeTelegramme();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    return 0;
}
