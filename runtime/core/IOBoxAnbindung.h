// The I/O boxes as the control reaches them: the box table, the UDP component and the box pass
// of TIOBoxen behind the control's TBoxen.
#pragma once

#include "IOBoxVerkehr.h"
#include "Steuerung.h"

#include <exception>
#include <functional>
#include <utility>

namespace qvr::rt {

class TIOBoxAnbindung final : public TBoxen
{
public:
    // `fehlerAnzeige` shows an error raised while a reply is handled, between cycles.
    explicit TIOBoxAnbindung(std::function<void(const std::exception&)> fehlerAnzeige)
        : boxen_(std::move(fehlerAnzeige))
    {
    }

    TIOBoxen& Boxen() { return boxen_; }

    void BoardsLeeren() override { boxen_.BoardsLeeren(); }
    bool BoardsLesen(const TIniFile& ini) override { return boxen_.BoardsLesen(ini); }
    void UdpErzeugen(int udpPort, std::shared_ptr<TProzessabbild> abbild) override
    {
        boxen_.UdpErzeugen(udpPort, std::move(abbild));
    }
    void TickZuerst(std::function<bool()> tickWartet) override { boxen_.TickZuerst(std::move(tickWartet)); }
    void TCPListenEnable(bool ein) override { boxen_.TCPListenEnable(ein); }
    void SendeTelegramme() override { boxen_.SendeTelegramme(); }

private:
    TIOBoxen boxen_;
};

} // namespace qvr::rt
