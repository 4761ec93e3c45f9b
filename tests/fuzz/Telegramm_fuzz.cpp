// An input telegram as the I/O-box receive handler applies it. The first byte picks the sender
// among three configured boxes (one reaching the last variables) and an unknown address; the
// rest is the datagram.
#include "IOBoxen.h"
#include "Prozessabbild.h"
#include "WinSock.h"

#include <array>
#include <memory>

namespace {

using namespace qvr::rt;

TBoards Boxen()
{
    TBoards boards;
    boards[1] = TBoard{1, InetAddr("10.0.0.1"), 16, 1, 16, 1, 8, 1, 8, 1, 16, 1};
    boards[2] = TBoard{1, InetAddr("10.0.0.2"), 256, 1, 0, 0, 256, 1, 0, 0, 9216, 1};
    boards[64] = TBoard{1, InetAddr("10.0.0.64"), 8, 250, 8, 250, 4, 254, 4, 254, 16, 9210};
    return boards;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static const auto abbild = std::make_unique<qvr::TProzessabbild>();
    static const TBoards boards = Boxen();
    static const std::array<std::uint32_t, 4> absender{InetAddr("10.0.0.1"), InetAddr("10.0.0.2"),
                                                       InetAddr("10.0.0.64"), InetAddr("10.0.0.99")};
    if (groesse == 0) {
        return 0;
    }
    (void)EingangsTelegramm(boards, absender[daten[0] % absender.size()], std::span(daten + 1, groesse - 1),
                            *abbild);
    return 0;
}
