// One control cycle of the running control with 64 active I/O boxes at the 20 ms tick: the
// cycle over a small table and the box pass, which builds and sends the 64 output telegrams.
//
// As root the benchmark moves itself into a network namespace of its own whose boxes lie
// behind a veth pair, so every telegram takes the whole way out through a network device and
// none reaches a real network. Otherwise the boxes are at 127.0.0.x, whose telegrams come back
// to the runtime's own socket.
#include "Ereignisschleife.h"
#include "IOBoxAnbindung.h"
#include "Module.h"
#include "Modultabelle.h"
#include "Steuerung.h"
#include "TempOrdner.h"
#include "TestAbbild.h"

#include <benchmark/benchmark.h>

#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using namespace qvr;
using namespace qvr::rt;

// The boxes' network: true when they lie behind the veth pair of a namespace of our own.
bool EigenesNetz()
{
    static const bool netz = [] {
        if (::geteuid() != 0 || ::unshare(CLONE_NEWNET) != 0) {
            return false;
        }
        return std::system("ip link add qvrb0 type veth peer name qvrb1 && "
                           "ip addr add 10.88.0.1/16 dev qvrb0 && ip link set qvrb0 arp off && "
                           "ip link set qvrb0 up && ip link set qvrb1 up && ip link set lo up") == 0;
    }();
    return netz;
}

std::string BoxAdresse(int nr)
{
    return (EigenesNetz() ? "10.88.1." : "127.0.0.") + std::to_string(nr + 1);
}

class TFesteUhr : public TUhrQuelle
{
public:
    long long Ms = 0;
    TUhrZeit Jetzt() override
    {
        return TUhrZeit{.Wochentag = 1,
                        .Stunde = static_cast<int>(Ms / 3600000 % 24),
                        .Minute = static_cast<int>(Ms / 60000 % 60),
                        .Sekunde = static_cast<int>(Ms / 1000 % 60),
                        .Millisekunde = static_cast<int>(Ms % 1000)};
    }
};

class TStilleAnzeige : public TAnzeige
{
public:
    std::vector<std::string> Fehlermeldungen;
    void ZeigeDatei(const std::string&) override {}
    void ZeigeModus(TBetriebsart) override {}
    void ZeigeZyklus(int) override {}
    void Fehler(const std::string& text) override { Fehlermeldungen.push_back(text); }
};

// One loop of ten modules, run in every cycle.
std::string Tabelle()
{
    std::vector<std::uint8_t> puffer(TabellenGroesse);
    TTabellenSchreiber schreiber(puffer);
    schreiber.SchreibeKopf(TSchaltprogramm{});
    schreiber.BeginneBlock(1, 1);
    for (std::int32_t i = 0; i < 5; ++i) {
        const TEModul e{.Nummer = i + 1, .Skalierung = 1.0, .Offset = 0.0, .Out = i + 1};
        const TAModul a{.Nummer = i + 1, .Skalierung = 1.0, .Offset = 0.0, .In = i + 1, .Out = 0};
        schreiber.SchreibeEintrag('E', 0, &e);
        schreiber.SchreibeEintrag('A', 0, &a);
    }
    schreiber.BeendeBlock();
    const auto tabelle = schreiber.Tabelle();
    return std::string(tabelle.begin(), tabelle.end());
}

// The control started as the program starts it, in a folder of its own, with 64 active boxes
// of `qAnzahl` digital and `aAnzahl` analog outputs each.
class TLaufendeSteuerung
{
public:
    TLaufendeSteuerung(int qAnzahl, int aAnzahl)
        : anbindung_([this](const std::exception& e) { anzeige_.Fehler(e.what()); })
    {
        ordner_.Schreibe("Control.mtb", Tabelle());
        const std::string ini = ordner_ / "QVR.INI";
        std::string text =
            "[SETTINGS]\r\nZeitraster=20\r\nUDPPort=7002\r\n[VERZEICHNISSE]\r\nSteuerprogramm=" +
            ordner_ / "Control.mtb" + "\r\n";
        for (int nr = 1; nr <= AnzahlBoards; ++nr) {
            text += "[" + BoardSection(nr) + "]\r\naktiv=1\r\nIP=" + BoxAdresse(nr) +
                    "\r\nQAnzahl=" + std::to_string(qAnzahl) +
                    "\r\nQAb=1\r\nAAnzahl=" + std::to_string(aAnzahl) + "\r\nAAb=1\r\n";
        }
        ordner_.Schreibe("QVR.INI", text);
        steuerung_ = std::make_unique<TSteuerung>(anzeige_, uhr_, anbindung_);
        gestartet_ = steuerung_->FormCreate(ini, abbild_.Name, nullptr) == TStart::Laeuft;
    }

    bool Laeuft() const { return gestartet_ && anzeige_.Fehlermeldungen.empty() && !steuerung_->CycleBusy; }
    std::string Fehler() const
    {
        return anzeige_.Fehlermeldungen.empty() ? "start-up failed" : anzeige_.Fehlermeldungen.front();
    }
    // One tick, 20 ms after the last.
    void Tick()
    {
        uhr_.Ms += 20;
        steuerung_->WndProc(true);
    }
    std::int32_t Laenge() { return anbindung_.Boxen().GetIOTele(1); }

private:
    TTempOrdner ordner_;
    test::TTestAbbild abbild_{"bench_box"};
    TFesteUhr uhr_;
    TStilleAnzeige anzeige_;
    TIOBoxAnbindung anbindung_;
    std::unique_ptr<TSteuerung> steuerung_;
    bool gestartet_ = false;
};

void BM_ZyklusMit64Boxen(benchmark::State& state)
{
    TLaufendeSteuerung steuerung(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    steuerung.Tick(); // the first cycle switches reception on
    if (!steuerung.Laeuft()) {
        state.SkipWithError(steuerung.Fehler().c_str());
        return;
    }
    for (auto _ : state) {
        steuerung.Tick();
    }
    if (!steuerung.Laeuft()) {
        state.SkipWithError(steuerung.Fehler().c_str());
    }
    state.counters["Telegrammbytes"] = steuerung.Laenge();
    state.SetLabel(EigenesNetz() ? "veth" : "loopback");
}
// A box of 16 digital and 8 analog outputs (22 bytes), and the longest telegram sent (512 bytes).
BENCHMARK(BM_ZyklusMit64Boxen)->Args({16, 8})->Args({256, 238})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return qvr::bench::EreignisBenchmarks(argc, argv);
}
