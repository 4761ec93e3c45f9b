// One stateful module run pass by pass on a process image in memory, with a clock the test
// steps: the second counter for the timers, the millisecond tick for the PID controller, and
// weekday, hour and minute for the optimum start and stop.
#pragma once

#include "Module.h"
#include "Zeitkanaele.h"
#include "execute.h"

#include <cstring>
#include <memory>
#include <vector>

template <class TRecord> class TModulLauf
{
public:
    TModulLauf(qvr::rt::TModulHandler handler, const TRecord& record)
        : Abbild(std::make_unique<qvr::TProzessabbild>()), Record(record), handler_(handler)
    {
    }

    // One pass; the first one is the first pass after start.
    void Pass()
    {
        std::vector<std::uint8_t> payload(sizeof(TRecord));
        std::memcpy(payload.data(), &Record, sizeof(TRecord));
        qvr::rt::TModulUmgebung u{*Abbild, FirstRun, Uhr, CurrentAbtastzeit, Zeitkanaele};
        handler_(u, payload.data());
        FirstRun = false;
    }
    // A pass at second `sekunde` of the second counter.
    void PassBei(std::uint32_t sekunde)
    {
        Uhr.SecondCounter = sekunde;
        Pass();
    }

    // The state block as it lies at unit `Speicher` of the state area.
    template <class TZustand> TZustand Zustand(std::int32_t speicher) const
    {
        TZustand z;
        std::memcpy(&z, &Abbild->Datenspeicher[speicher], sizeof(z));
        return z;
    }
    template <class TZustand> void SetzeZustand(std::int32_t speicher, const TZustand& z)
    {
        std::memcpy(&Abbild->Datenspeicher[speicher], &z, sizeof(z));
    }

    std::unique_ptr<qvr::TProzessabbild> Abbild;
    TRecord Record;
    qvr::rt::TUhrWerte Uhr;
    bool FirstRun = true;
    std::int32_t CurrentAbtastzeit = 10;
    const qvr::rt::TZeitkanaele* Zeitkanaele = nullptr;

private:
    qvr::rt::TModulHandler handler_;
};
