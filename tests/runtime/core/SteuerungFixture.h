// A runtime control in a temporary folder, on a process image of its own, with a clock the
// test steps and a window that records what it is shown.
#pragma once

#include "Fehler.h"
#include "IniFile.h"
#include "Steuerung.h"
#include "TempOrdner.h"
#include "TestAbbild.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TStufenUhr : public qvr::rt::TUhrQuelle
{
public:
    // Milliseconds since a Monday 00:00:00.000.
    long long Ms = 0;
    qvr::rt::TUhrZeit Jetzt() override
    {
        return qvr::rt::TUhrZeit{.Wochentag = static_cast<int>(Ms / 86400000 % 7) + 1,
                                 .Stunde = static_cast<int>(Ms / 3600000 % 24),
                                 .Minute = static_cast<int>(Ms / 60000 % 60),
                                 .Sekunde = static_cast<int>(Ms / 1000 % 60),
                                 .Millisekunde = static_cast<int>(Ms % 1000)};
    }
};

class TProtokollAnzeige : public qvr::rt::TAnzeige
{
public:
    std::string Datei;
    std::vector<qvr::rt::TBetriebsart> Modi;
    std::vector<int> Zyklen;
    std::vector<std::string> Fehlermeldungen;

    void ZeigeDatei(const std::string& name) override { Datei = name; }
    void ZeigeModus(qvr::rt::TBetriebsart modus) override { Modi.push_back(modus); }
    void ZeigeZyklus(int cycleCounter) override { Zyklen.push_back(cycleCounter); }
    void Fehler(const std::string& text) override { Fehlermeldungen.push_back(text); }
};

class TTestBoxen : public qvr::rt::TBoxen
{
public:
    bool Aktiv = false;
    bool SendenScheitert = false;
    bool ListenScheitert = false;
    int Sendungen = 0;
    int UdpPort = 0;
    std::vector<bool> Listen;

    bool BoardsLesen(const qvr::TIniFile&) override { return Aktiv; }
    std::function<bool()> TickWartet;

    void UdpErzeugen(int port, std::shared_ptr<qvr::TProzessabbild>) override { UdpPort = port; }
    void TickZuerst(std::function<bool()> tickWartet) override { TickWartet = std::move(tickWartet); }
    void TCPListenEnable(bool ein) override
    {
        Listen.push_back(ein);
        if (ListenScheitert) {
            throw qvr::EQvrFehler("Port belegt");
        }
    }
    void SendeTelegramme() override
    {
        if (SendenScheitert) {
            throw qvr::EQvrFehler("Senden gescheitert");
        }
        ++Sendungen;
    }
};

// The control ends before its process image's name is removed: the members go in reverse.
class SteuerungTest : public ::testing::Test
{
protected:
    std::string Tabelle() const { return ordner / "Control.mtb"; }

    // Writes the settings (the table named by its full path) and runs the start-up.
    qvr::rt::TStart Starte(const std::string& datei, const std::string& settings = "Zeitraster=20\r\n",
                           QObject* tickFenster = nullptr)
    {
        ordner.Schreibe("Control.mtb", datei);
        ordner.Schreibe("QVR.INI", "[SETTINGS]\r\n" + settings +
                                       "[VERZEICHNISSE]\r\nSteuerprogramm=" + Tabelle() + "\r\n");
        steuerung = std::make_unique<qvr::rt::TSteuerung>(anzeige, uhr, boxen);
        return steuerung->FormCreate(ordner / "QVR.INI", abbildName, tickFenster);
    }

    // One tick at `ms` milliseconds of the stepped clock.
    void Tick(long long ms)
    {
        uhr.Ms = ms;
        steuerung->WndProc(true);
    }

    qvr::TProzessabbild& Abbild() { return *steuerung->Prozessabbild(); }

    TTempOrdner ordner;
    const qvr::test::TTestAbbild abbild{"rt"};
    const std::string& abbildName = abbild.Name;
    TStufenUhr uhr;
    TProtokollAnzeige anzeige;
    TTestBoxen boxen;
    std::unique_ptr<qvr::rt::TSteuerung> steuerung;
};
