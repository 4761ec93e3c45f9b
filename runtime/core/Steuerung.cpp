#include "Steuerung.h"

#include "Datei.h"
#include "Dateien.h"
#include "Fehler.h"
#include "IniFile.h"
#include "Modultabelle.h"
#include "Zahlen.h"
#include "execute.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <vector>

namespace qvr::rt {
namespace {

// The message for the first state block of a body that does not lie inside the module state
// area, or "" when all do. Only loops that can run are looked at.
std::string PruefeZustandsbloecke(const std::uint8_t* body, std::int32_t groesse)
{
    std::string fehler;
    std::int32_t kreis = 0;
    LiesRumpf(
        std::span(body, static_cast<std::size_t>(groesse)),
        [&](const TBlock& block) {
            kreis = block.Nummer;
            return block.Abtastzeit > 0 && fehler.empty();
        },
        [&](const TEintrag& eintrag) {
            if (eintrag.Info == nullptr || !eintrag.Info->Zustandsbehaftet() || !fehler.empty()) {
                return;
            }
            const auto speicher =
                LeseLE<std::int32_t>(eintrag.Nutzlast.data() + eintrag.Info->SpeicherOffset);
            const int einheiten = eintrag.Info->ZustandEinheiten();
            if (speicher < 0 || speicher > DatenspeicherEinheiten - einheiten) {
                fehler = "Der Zustandsspeicher des Moduls " + std::string(1, eintrag.Typ) +
                         " in Regelkreis " + IntToStr(kreis) +
                         " liegt außerhalb des Datenspeichers (Speicher " + IntToStr(speicher) + ", " +
                         IntToStr(einheiten) + " Einheiten, höchstens bis Einheit " +
                         IntToStr(DatenspeicherEinheiten - 1) + ").";
            }
        });
    return fehler;
}

} // namespace

TSteuerung::TSteuerung(TAnzeige& anzeige, TUhrQuelle& uhrQuelle, TBoxen& boxen)
    : anzeige_(anzeige), uhrQuelle_(uhrQuelle), boxen_(boxen),
      tableBody_(std::make_unique<std::uint8_t[]>(TableBodyGroesse))
{
    Process_SKanal = [this] {
        if (sicht_ != nullptr) {
            zeitkanaele_.Process_SKanal(sicht_->Abbild(), uhrQuelle_.Jetzt());
        }
    };
}

TSteuerung::~TSteuerung() = default;

TStart TSteuerung::FormCreate(const std::string& iniDatei, const std::string& abbildName,
                              QObject* tickFenster)
{
    ControlStarted = false;
    CycleBusy = false;
    CycleCounter = 0;
    FirstRun = true;
    try {
        boxen_.BoardsLeeren();

        const TIniFile ini(iniDatei);
        Zeitraster = ini.ReadInteger("SETTINGS", "Zeitraster", ZeitrasterVorgabe);
        UDPPort = ini.ReadInteger("SETTINGS", "UDPPort", UDPPortVorgabe);
        Steuerprogramm = ini.ReadString("VERZEICHNISSE", "Steuerprogramm", SteuerprogrammVorgabe);
        anzeige_.ZeigeDatei(Steuerprogramm);

        BoardAktiv = false;
        BoardAktiv = boxen_.BoardsLesen(ini);

        sicht_ = TProzessabbildSicht::OeffnenOderErzeugen(abbildName);
        if (!sicht_) {
            anzeige_.Fehler(KeinAbbildText(abbildName));
            return TStart::KeinAbbild;
        }
        // Two runtimes on one block would fight over every output: the second one leaves
        // before it writes anything, and lets go of the block before its message waits.
        if (int fehler = 0; !sicht_->NimmLaufsperre(&fehler)) {
            sicht_.reset();
            anzeige_.Fehler(fehler == 0 ? "Quvera_RT läuft bereits auf " + abbildName
                                        : KeinAbbildText(abbildName));
            return fehler == 0 ? TStart::LaeuftBereits : TStart::KeinAbbild;
        }

        Betriebsart = TBetriebsart::Run;
        TChecksum summen{};
        const bool geladen = ReadRegelfile(summen);
        anzeige_.ZeigeModus(TBetriebsart::Run);
        if (!geladen) {
            return TStart::Abgelehnt;
        }

        TProzessabbild& abbild = sicht_->Abbild();
        for (int k = 0; k < 4; ++k) {
            abbild.Checksum[k] = summen[static_cast<std::size_t>(k)];
        }
        abbild.Kommando = 0;

        // A period below one millisecond cannot be ticked; the control then stays without
        // cycles, while the window, the debugger and "Neu laden" keep working.
        if (Zeitraster < 1) {
            anzeige_.Fehler("Ungültiger Zeitraster " + IntToStr(Zeitraster) +
                            " ms: die Steuerung läuft nicht.");
        } else if (tickFenster != nullptr) {
            takt_ = std::make_shared<TTaktgeber>(tickFenster, Zeitraster);
        }

        // A pointer into the mapping that owns a share of it.
        boxen_.UdpErzeugen(UDPPort, std::shared_ptr<TProzessabbild>(sicht_, &abbild));
        boxen_.TickZuerst([takt = std::weak_ptr<const TTaktgeber>(takt_)] {
            const auto lebt = takt.lock();
            return lebt != nullptr && lebt->TickWartet();
        });
        return TStart::Laeuft;
    } catch (const std::exception& fehler) {
        anzeige_.Fehler(fehler.what());
        return TStart::Abgebrochen;
    }
}

bool TSteuerung::ReadRegelfile(TChecksum& summen)
{
    TDateiStrom datei(FindeOhneFall(Steuerprogramm), TDateiStrom::Modus::Lesen);
    const std::int64_t laenge = datei.Groesse();
    if (laenge <= static_cast<std::int64_t>(TabellenKopfGroesse) || sicht_ == nullptr) {
        return false;
    }
    const std::int64_t koerper = laenge - static_cast<std::int64_t>(TabellenKopfGroesse);
    if (koerper > TableBodyGroesse) {
        anzeige_.Fehler("Die Modultabelle " + Steuerprogramm + " ist zu groß: " + IntToStr(koerper) +
                        " Bytes hinter dem Zeitprogramm, höchstens " + IntToStr(TableBodyGroesse) +
                        " sind erlaubt.");
        return false;
    }

    // Read and check everything before anything changes: a refused or unreadable file leaves
    // the running table, its size and the process image as they were.
    TSchaltprogramm kopf;
    datei.ReadBuffer(&kopf, sizeof(kopf));
    std::vector<std::uint8_t> neu(static_cast<std::size_t>(koerper));
    datei.ReadBuffer(neu.data(), neu.size());
    const auto groesse = static_cast<std::int32_t>(koerper);
    if (const auto fehler = PruefeZustandsbloecke(neu.data(), groesse); !fehler.empty()) {
        anzeige_.Fehler(fehler);
        return false;
    }

    std::memcpy(&sicht_->Abbild().Schaltprogramm, &kopf, sizeof(kopf));
    std::memcpy(tableBody_.get(), neu.data(), neu.size());
    TableBodySize = groesse;
    summen = RumpfChecksum(std::span(tableBody_.get(), static_cast<std::size_t>(TableBodySize)));
    return true;
}

void TSteuerung::WriteRegelfile()
{
    const std::string name = FindeOhneFall(Steuerprogramm);
    // The rewrite puts the loaded table back and creates none: a file that is gone, or a folder
    // in its place, is reported as opening it reports it.
    TDateiStrom(name, TDateiStrom::Modus::Lesen).Schliessen();
    if (TableBodySize <= 0 || sicht_ == nullptr) {
        return;
    }
    // The visualisation may change switching points at any moment: write one snapshot.
    TSchaltprogramm kopf;
    std::memcpy(&kopf, &sicht_->Abbild().Schaltprogramm, sizeof(kopf));
    // A new file of exactly head and loaded body replaces the old one whole, also when that had
    // grown meanwhile; a rewrite that fails leaves the table as it was, never a part of it.
    TDateiStrom datei(name, TDateiStrom::Modus::Ersetzen);
    datei.WriteBuffer(&kopf, sizeof(kopf));
    datei.WriteBuffer(tableBody_.get(), static_cast<std::size_t>(TableBodySize));
    datei.Schliessen();
}

void TSteuerung::NewLoadClick()
{
    if (sicht_ == nullptr) {
        return;
    }
    const TBetriebsart gemerkt = Betriebsart;
    Betriebsart = TBetriebsart::Config;
    ControlStarted = false;
    CycleBusy = false;
    CycleCounter = 0;
    FirstRun = true;
    try {
        TChecksum summen{};
        if (ReadRegelfile(summen)) {
            for (int k = 0; k < 4; ++k) {
                sicht_->Abbild().Checksum[k] = summen[static_cast<std::size_t>(k)];
            }
        }
    } catch (const std::exception& fehler) {
        // The mode stays Config: control stays stopped with the old table until "Run".
        anzeige_.Fehler(fehler.what());
        return;
    }
    Betriebsart = gemerkt;
}

void TSteuerung::btSetupClick()
{
    ControlStarted = false;
    Betriebsart = TBetriebsart::Config;
}

void TSteuerung::WndProc(bool tick)
{
    if (tick && takt_ != nullptr) {
        takt_->TickAngekommen();
    }
    if (sicht_ != nullptr && sicht_->Abbild().Kommando == cmdWriteRegelfile) {
        // Cleared first: the request is served also when the rewrite fails, and the failure
        // is shown once.
        sicht_->Abbild().Kommando = 0;
        try {
            WriteRegelfile();
        } catch (const std::exception& fehler) {
            anzeige_.Fehler(fehler.what());
        }
    }
    if (tick && !CycleBusy) {
        try {
            OnTimer();
        } catch (const std::exception& fehler) {
            // The cycle ended at the error and `CycleBusy` stays set: no further cycle runs
            // until "Neu laden".
            anzeige_.Fehler(fehler.what());
        }
    }
}

void TSteuerung::OnTimer()
{
    const bool run = Betriebsart == TBetriebsart::Run;
    anzeige_.ZeigeModus(run ? TBetriebsart::Run : TBetriebsart::Config);
    if (run && !ControlStarted) {
        StartControl(true);
    } else if (!run && ControlStarted) {
        StartControl(false);
    }

    if (!CycleBusy && ControlStarted) {
        CycleBusy = true;
        if (++CycleCounter >= 100) {
            CycleCounter = 0;
            if (Process_SKanal) {
                Process_SKanal();
            }
        }
        Uhr();
        DoExecute();
        if (BoardAktiv) {
            anzeige_.ZeigeZyklus(CycleCounter);
            boxen_.SendeTelegramme();
        }
    }
    CycleBusy = false;
}

void TSteuerung::StartControl(bool ein)
{
    ControlStarted = ein;
    boxen_.TCPListenEnable(ein);
}

void TSteuerung::Uhr()
{
    rt::Uhr(uhr_, uhrQuelle_.Jetzt());
}

void TSteuerung::DoExecute()
{
    if (sicht_ == nullptr) {
        return;
    }
    TModulUmgebung umgebung{sicht_->Abbild(), FirstRun, uhr_, CurrentAbtastzeit, &zeitkanaele_};
    rt::DoExecute(umgebung, tableBody_.get(), TableBodySize);
    CurrentAbtastzeit = umgebung.CurrentAbtastzeit;
    FirstRun = false;
}

} // namespace qvr::rt
