#include "IOBoxVerkehr.h"

#include <span>

namespace qvr::rt {

TIOBoxen::TIOBoxen(std::function<void(const std::exception&)> fehlerAnzeige)
    : fehlerAnzeige_(std::move(fehlerAnzeige))
{
}

TIOBoxen::~TIOBoxen() = default;

void TIOBoxen::UdpErzeugen(int udpPort, std::shared_ptr<TProzessabbild> abbild)
{
    udp_.reset(); // before the image it writes into is let go
    abbild_ = std::move(abbild);
    udpPort_ = udpPort >= 1 && udpPort <= 0xFFFF ? static_cast<std::uint16_t>(udpPort) : 0;
    udp_ = std::make_unique<TUdpSockUtil>();
    udp_->SetRemotePort(udpPort_);
    udp_->SetRecvSockPort(udpPort_);
    udp_->OnReceive = [this](TUdpSockUtil&) { UdpSockUtil1Receive(); };
    udp_->OnException = fehlerAnzeige_;
    udp_->Vorrang = tickWartet_;
}

void TIOBoxen::TickZuerst(std::function<bool()> tickWartet)
{
    tickWartet_ = std::move(tickWartet);
    if (udp_) {
        udp_->Vorrang = tickWartet_;
    }
}

void TIOBoxen::TCPListenEnable(bool enable)
{
    if (!udp_) {
        return;
    }
    if (!enable) {
        udp_->SetListen(false);
    } else if (!udp_->Listen()) {
        udp_->SetRecvSockPort(udpPort_);
        udp_->SetListen(true);
    }
}

std::int32_t TIOBoxen::GetIOTele(int box)
{
    return abbild_ != nullptr ? rt::GetIOTele(Boards[box], *abbild_, sendePuffer_) : 0;
}

void TIOBoxen::SendeTelegramme()
{
    if (!udp_) {
        return;
    }
    for (int nr = 1; nr <= AnzahlBoards; ++nr) {
        const TBoard& box = Boards[nr];
        // A box whose address is no address would switch the component to broadcast, and every
        // box would then get every other box's outputs; such a box is not served.
        if (box.Aktiv == 0 || box.IP == KeineAdresse) {
            continue;
        }
        udp_->SetRemoteHost(InetNtoa(box.IP));
        const std::int32_t n = GetIOTele(nr);
        if (n > 0 && n <= MaxSendeLaenge) {
            udp_->SendBuf(std::span(sendePuffer_.data(), static_cast<std::size_t>(n)));
        }
    }
}

void TIOBoxen::UdpSockUtil1Receive()
{
    // Empty datagrams are taken off the socket with the rest: left waiting they would hold back
    // every reply behind them.
    const std::int32_t n = udp_->EmpfangeWartende(empfang_);
    for (std::size_t i = 0; abbild_ != nullptr && i < static_cast<std::size_t>(n); ++i) {
        if (const auto daten = empfang_.Daten(i); !daten.empty()) {
            EingangsTelegramm(Boards, empfang_.Absender(i), daten, *abbild_);
        }
    }
}

} // namespace qvr::rt
