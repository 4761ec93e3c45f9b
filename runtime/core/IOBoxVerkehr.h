// The runtime's traffic with its I/O boxes: the box table, the UDP component on the port of the
// settings, the box pass that ends every cycle, and the replies that arrive between cycles.
#pragma once

#include "IOBoxen.h"
#include "UdpSockUtil.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace qvr {
class TIniFile;
}

namespace qvr::rt {

// How many datagrams one read notification takes off the socket at most.
inline constexpr std::size_t EmpfangsStapel = 64;

class TIOBoxen
{
public:
    // `fehlerAnzeige` shows an error raised while a reply is handled; replies arrive outside
    // any cycle, so nothing else could show it.
    explicit TIOBoxen(std::function<void(const std::exception&)> fehlerAnzeige = {});
    ~TIOBoxen();
    TIOBoxen(const TIOBoxen&) = delete;
    TIOBoxen& operator=(const TIOBoxen&) = delete;

    TBoards Boards;

    void BoardsLeeren() { Boards.Leeren(); }
    // The "Board1" .. "Board64" sections; true when at least one box is active.
    bool BoardsLesen(const TIniFile& ini) { return rt::BoardsLesen(ini, Boards); }

    // The UDP component with `udpPort` as remote and local port, not listening yet; replies are
    // written into `abbild`, which the boxes keep alive. A port outside 1..65535 counts as 0,
    // which listening refuses.
    void UdpErzeugen(int udpPort, std::shared_ptr<TProzessabbild> abbild);
    // The control's tick goes before the replies: while `tickWartet` says a tick waits, reading
    // is put off to the event loop's next pass (see TUdpSockUtil::Vorrang).
    void TickZuerst(std::function<bool()> tickWartet);
    // Reception on (on the settings' port) or off.
    void TCPListenEnable(bool enable);
    // The box pass: each active box 1..64 in ascending order gets its output telegram, when it
    // is 1 to 512 bytes long. Socket errors propagate and end the cycle.
    void SendeTelegramme();
    // The component's receive handler: every datagram already waiting, up to EmpfangsStapel,
    // into the process image; those of no active box are dropped before anything else.
    void UdpSockUtil1Receive();
    // The output telegram of box 1..64 in the send buffer; its length.
    std::int32_t GetIOTele(int box);

    TUdpSockUtil* UdpSockUtil1() { return udp_.get(); }
    const TTelegramm& SendePuffer() const { return sendePuffer_; }

private:
    std::function<void(const std::exception&)> fehlerAnzeige_;
    std::uint16_t udpPort_ = 0;
    std::shared_ptr<TProzessabbild> abbild_; // outlives the component that writes into it
    TTelegramm sendePuffer_{};
    // Replies read per notification: under a flood of datagrams one notification, one pass of
    // the event loop and one system call take many of them.
    TEmpfangsStapel empfang_{EmpfangsStapel, TelegrammGroesse};
    std::function<bool()> tickWartet_;
    std::unique_ptr<TUdpSockUtil> udp_;
};

} // namespace qvr::rt
