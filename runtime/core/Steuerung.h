// The runtime's control: start-up, loading and rewriting the module table, the message
// procedure and the control cycle. Everything here runs on the main thread; the only other
// thread is the tick thread, which posts tick events to the main window.
#pragma once

#include "Modultabelle.h"
#include "Prozessabbild.h"
#include "Taktgeber.h"
#include "Uhr.h"
#include "Zeitkanaele.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QObject;

namespace qvr {
class TIniFile;
}

namespace qvr::rt {

enum class TBetriebsart : std::int32_t
{
    Config = 1,
    Run = 2
};

// The largest body the runtime loads: as large as the editor's table buffer. The editor's
// tables are smaller (their head counts towards its buffer); a longer body is refused.
inline constexpr std::int32_t TableBodyGroesse = static_cast<std::int32_t>(TabellenGroesse);

// The settings while "QVR.INI" names none: the tick in ms, the UDP port of the I/O boxes and
// the module table file.
inline constexpr int ZeitrasterVorgabe = 20;
inline constexpr int UDPPortVorgabe = 7002;
inline constexpr const char* SteuerprogrammVorgabe = "Control.mtb";

// What the control shows in its window. The window implements it; tests record it.
class TAnzeige
{
public:
    virtual ~TAnzeige() = default;
    virtual void ZeigeDatei(const std::string& name) = 0; // the file label
    virtual void ZeigeModus(TBetriebsart modus) = 0;      // checks "Run" or "Config"
    virtual void ZeigeZyklus(int cycleCounter) = 0;       // the counter label
    virtual void Fehler(const std::string& text) = 0;     // a message box (UTF-8 text)
};

// The I/O boxes as start-up and the control cycle reach them. The box table, the UDP component
// and the telegrams live behind this interface; until boxes are configured nothing is active
// and every call is a no-op.
class TBoxen
{
public:
    virtual ~TBoxen() = default;
    // Clears the 64 box records (start-up, before the settings are read).
    virtual void BoardsLeeren() {}
    // Reads the "Board1" .. "Board64" sections; true when at least one box is active.
    virtual bool BoardsLesen(const TIniFile& ini)
    {
        (void)ini;
        return false;
    }
    // Creates the UDP component with `udpPort` as remote and local port (not listening yet);
    // replies go into `abbild`. The boxes share the ownership of the process image: it stays
    // mapped for as long as they may reach it, whichever of them and the control ends first.
    virtual void UdpErzeugen(int udpPort, std::shared_ptr<TProzessabbild> abbild)
    {
        (void)udpPort;
        (void)abbild;
    }
    // The control's tick goes before the replies: `tickWartet` says whether one waits.
    virtual void TickZuerst(std::function<bool()> tickWartet) { (void)tickWartet; }
    // Switches listening for the boxes' replies on or off.
    virtual void TCPListenEnable(bool ein) { (void)ein; }
    // Sends each active box its output telegram, boxes 1..64 in ascending order.
    virtual void SendeTelegramme() {}
};

// How far start-up came.
enum class TStart
{
    Laeuft,      // table loaded, checksum published, ticking
    Abgelehnt,   // the table file was refused; idle, "Run" checked
    Abgebrochen, // an error ended start-up (message shown); idle, no mode checked
    KeinAbbild,  // no view of the process image (message shown); idle
    // Another runtime runs on the process image (message shown): this one let go of it
    // without a write and ends.
    LaeuftBereits,
};

class TSteuerung
{
public:
    TSteuerung(TAnzeige& anzeige, TUhrQuelle& uhrQuelle, TBoxen& boxen);
    ~TSteuerung();
    TSteuerung(const TSteuerung&) = delete;
    TSteuerung& operator=(const TSteuerung&) = delete;

    // Start-up of the main window once its controls exist: settings from `iniDatei`, the I/O
    // boxes, the process image `abbildName`, the table, its checksum, the tick (posted to
    // `tickFenster`; none when it is null) and the UDP component. The window enables
    // "Neu laden" and starts its one-second timer when this returns Laeuft.
    TStart FormCreate(const std::string& iniDatei, const std::string& abbildName, QObject* tickFenster);

    // Loads the file `Steuerprogramm`: false when it refused it (nothing changed), true with
    // the body's sums when it loaded it. File errors throw.
    bool ReadRegelfile(TChecksum& summen);
    // Rewrites the file: the process image's time program, then the body as it was loaded.
    // File errors throw; the file is then unchanged.
    void WriteRegelfile();

    // "Neu laden": reloads the table and starts control again with a first pass, also after an
    // error stopped it.
    void NewLoadClick();
    // "I/O-Setup" before its dialog: control stops and the mode is Config until "Run".
    void btSetupClick();
    void rbConfigClick() { Betriebsart = TBetriebsart::Config; }
    void rbRunClick() { Betriebsart = TBetriebsart::Run; }

    // The main window's message procedure, for every event it receives; `tick` for the tick.
    void WndProc(bool tick);
    // One control cycle. Errors propagate and leave `CycleBusy` set.
    void OnTimer();
    void StartControl(bool ein);
    void Uhr();
    void DoExecute();

    TProzessabbild* Prozessabbild() { return sicht_ ? &sicht_->Abbild() : nullptr; }
    const TUhrWerte& UhrWerte() const { return uhr_; }
    bool TaktLaeuft() const { return takt_ != nullptr; }

    // Evaluates the 32 time channels on a reading of the clock; called by every 100th cycle.
    std::function<void()> Process_SKanal;
    const TZeitkanaele& Zeitkanaele() const { return zeitkanaele_; }

    // Settings, read once at start.
    int Zeitraster = ZeitrasterVorgabe;
    int UDPPort = UDPPortVorgabe;
    std::string Steuerprogramm = SteuerprogrammVorgabe;

    TBetriebsart Betriebsart = TBetriebsart::Config;
    bool FirstRun = true;
    bool ControlStarted = false;
    bool CycleBusy = false;
    bool BoardAktiv = false;
    int CycleCounter = 0;
    std::int32_t TableBodySize = 0;
    std::int32_t CurrentAbtastzeit = 0;

private:
    TAnzeige& anzeige_;
    TUhrQuelle& uhrQuelle_;
    TBoxen& boxen_;
    TUhrWerte uhr_;
    TZeitkanaele zeitkanaele_;
    std::unique_ptr<std::uint8_t[]> tableBody_;
    std::shared_ptr<TProzessabbildSicht> sicht_; // shared with the boxes (UdpErzeugen)
    // Last: ends before anything it could reach. The boxes, which may outlive the control,
    // only look at it while it lives (FormCreate).
    std::shared_ptr<TTaktgeber> takt_;
};

} // namespace qvr::rt
