#include "Tabellengenerator.h"

#include "Datei.h"
#include "Dateien.h"
#include "ModulInfo.h"
#include "Module.h"
#include "Prozessabbild.h"
#include "Zahlen.h"

#include <array>
#include <cstring>
#include <optional>

namespace qvr {
namespace {

// The loop-local wire number in wire field `feld` of a cell.
std::int32_t WireFeld(const TCell& zelle, TWireFeld feld)
{
    switch (feld) {
    case TWireFeld::XE:
        return zelle.XE;
    case TWireFeld::XA:
        return zelle.XA;
    case TWireFeld::YE:
        return zelle.YE;
    case TWireFeld::YA:
        return zelle.YA;
    }
    return 0;
}

// Writes the global wire number of every pin of the module with its head cell at (spalte,
// zeile) into its record, 0 for an unconnected pin. A pin whose cell would lie below the grid
// (a damaged module in a loaded file) counts as unconnected.
void SetzePins(TQVR& qvr, int kreis, int spalte, int zeile, const TModulInfo& info)
{
    TCell& kopf = qvr.Zellen(kreis, spalte, zeile);
    for (const TPinInfo& pin : info.Pins) {
        const int zeileDesPins = zeile + pin.Zelle - 1;
        std::int32_t nummer = 0;
        if (zeileDesPins < AnzahlZeilen) {
            const std::int32_t wire = WireFeld(qvr.Zellen(kreis, spalte, zeileDesPins), pin.Feld);
            if (wire > 0) {
                nummer = GlobaleWireNummer(kreis, wire);
            }
        }
        SchreibeLE(kopf.Param + pin.Offset, nummer);
    }
}

// One generation: the writer lays the table out, the rest is what the project is told.
class TLauf
{
public:
    TLauf(TTabellengenerator& gen, TQVR& qvr, const TSchaltprogramm& programm, std::int32_t datenspeicher)
        : gen_(gen), qvr_(qvr), programm_(programm), datenspeicher_(datenspeicher), schreiber_(gen.Puffer())
    {
    }

    void Erzeuge()
    {
        std::memset(gen_.Puffer().data(), 0, TabellenGroesse);
        gen_.Offset = 0;
        gen_.Zustandssumme = 0;
        gen_.KreisGeschrieben = false;
        gen_.FehlerModul = {0, 0, 0};

        schreiber_.SchreibeKopf(programm_);
        for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
            if (!qvr_.KreisLeer(kreis)) {
                Kreis(kreis);
            }
        }
        Abschluss();
    }

private:
    void Kreis(int kreis)
    {
        schreiber_.BeginneBlock(kreis, qvr_.Abtastzeit(kreis));
        gen_.KreisGeschrieben = true;
        for (int spalte = 0; spalte < AnzahlSpalten; ++spalte) {
            for (int zeile = 0; zeile < AnzahlZeilen; ++zeile) {
                const TCell& zelle = qvr_.Zellen(kreis, spalte, zeile);
                if (zelle.IstKopf() && IstModulBuchstabe(zelle.Typ)) {
                    Modul(kreis, spalte, zeile, *ModulInfo(zelle.Typ));
                }
            }
        }
        schreiber_.BeendeBlock();
    }

    void Modul(int kreis, int spalte, int zeile, const TModulInfo& info)
    {
        TCell& zelle = qvr_.Zellen(kreis, spalte, zeile);
        if (info.NurMitAusgang && zelle.YA <= 0) {
            return;
        }
        SetzePins(qvr_, kreis, spalte, zeile, info);
        if (info.Zustandsbehaftet()) {
            Zustand(kreis, spalte, zeile, info);
        }
        // Once the buffer is full the writer refuses everything, but the walk goes on so that
        // every module of the project still gets its pins and its state place.
        schreiber_.SchreibeEintrag(info.Typ, ModulPosition(spalte, zeile), zelle.Param);
    }

    void Zustand(int kreis, int spalte, int zeile, const TModulInfo& info)
    {
        const std::int32_t speicher = gen_.Zustandssumme;
        SchreibeLE(qvr_.Zellen(kreis, spalte, zeile).Param + info.SpeicherOffset, speicher);
        gen_.Zustandssumme += info.Zustand;
        // `Speicher` counts bytes but the runtime takes it as an index of Int32 units, so the
        // blocks end far behind the byte total; the first that leaves the area is remembered.
        const TZellOrt ort{kreis, spalte, zeile};
        if (!ausserhalb_ && speicher + info.ZustandEinheiten() > DatenspeicherEinheiten) {
            ausserhalb_ = ort;
        }
        if (!zuGross_ && gen_.Zustandssumme > datenspeicher_) {
            zuGross_ = ort;
        }
    }

    void Abschluss()
    {
        if (!schreiber_.Fertig()) {
            // The writer stopped at a part that did not fit: what it wrote is a table cut short.
            gen_.Offset = schreiber_.Laenge();
            gen_.Checksum = {};
            gen_.Status = TTabellenStatus::ZuGross;
            return;
        }
        gen_.Offset = schreiber_.Laenge();
        gen_.Checksum = RumpfChecksum(schreiber_.Rumpf());
        if (!gen_.KreisGeschrieben) {
            gen_.Status = TTabellenStatus::KeinKreis;
        } else if (zuGross_) {
            gen_.Status = TTabellenStatus::ZustandZuGross;
            gen_.FehlerModul = *zuGross_;
        } else if (ausserhalb_) {
            gen_.Status = TTabellenStatus::ZustandAusserhalb;
            gen_.FehlerModul = *ausserhalb_;
        } else {
            gen_.Status = TTabellenStatus::Ok;
        }
    }

    TTabellengenerator& gen_;
    TQVR& qvr_;
    const TSchaltprogramm& programm_;
    const std::int32_t datenspeicher_;
    TTabellenSchreiber schreiber_;
    // The first module whose state block ends outside the runtime's area, and the first that
    // takes the state total above Datenspeicher.
    std::optional<TZellOrt> ausserhalb_;
    std::optional<TZellOrt> zuGross_;
};

// Marks the module when flag n of the channel table is already set; sets the flag. Numbers
// outside the table (a damaged record) cannot be checked and are left alone.
bool PruefeKanal(std::array<bool, AnzahlSignale + 1>& belegt, std::int32_t n, TCell& zelle)
{
    if (n < 0 || n > AnzahlSignale) {
        return true;
    }
    const bool frei = !belegt[static_cast<std::size_t>(n)];
    if (!frei) {
        zelle.Fehler = FehlerDoppelterAusgang;
    }
    belegt[static_cast<std::size_t>(n)] = true;
    return frei;
}

std::string Ort(const TZellOrt& ort)
{
    return "Regelkreis " + IntToStr(ort.Kreis) + ", Zeile " + IntToStr(ort.Zeile + 1) + ", Spalte " +
           IntToStr(ort.Spalte + 1);
}

} // namespace

TTabellengenerator::TTabellengenerator() : puffer_(std::make_unique<std::uint8_t[]>(TabellenGroesse)) {}

TTabellenStatus TTabellengenerator::Erzeuge(TQVR& qvr, const TSchaltprogramm& programm,
                                            std::int32_t datenspeicher)
{
    TLauf(*this, qvr, programm, datenspeicher).Erzeuge();
    return Status;
}

std::span<const std::uint8_t> TTabellengenerator::Tabelle() const
{
    if (Status == TTabellenStatus::ZuGross || !KreisGeschrieben) {
        return {};
    }
    return {puffer_.get(), Offset};
}

bool DoppelAusgaengePruefen(TQVR& qvr)
{
    bool ergebnis = true;
    std::array<bool, AnzahlSignale + 1> analog{};
    std::array<bool, AnzahlSignale + 1> digital{};
    qvr.JedeZelle([&](TCell& zelle, const TZellOrt&) {
        if (zelle.Typ == TAModul::Typ && zelle.XE > 0) {
            ergebnis = PruefeKanal(analog, LiesModul<TAModul>(zelle.Param).Nummer, zelle) && ergebnis;
        } else if (zelle.Typ == TQModul::Typ && zelle.YE > 0) {
            ergebnis = PruefeKanal(digital, LiesModul<TQModul>(zelle.Param).Nummer, zelle) && ergebnis;
        }
    });
    return ergebnis;
}

bool Speicherbar(const TTabellengenerator& generator)
{
    return generator.Status == TTabellenStatus::Ok;
}

std::string TabellenFehlerText(const TTabellengenerator& gen, std::int32_t datenspeicher)
{
    switch (gen.Status) {
    case TTabellenStatus::Ok:
    case TTabellenStatus::KeinKreis:
        return {};
    case TTabellenStatus::ZuGross:
        return "Die Modultabelle ist größer als " + IntToStr(static_cast<std::int64_t>(TabellenGroesse)) +
               " Bytes und wird nicht gespeichert.";
    case TTabellenStatus::ZustandZuGross:
        return "Die Module brauchen " + IntToStr(gen.Zustandssumme) +
               " Bytes Zustandsspeicher, der Datenspeicher erlaubt " + IntToStr(datenspeicher) + " Bytes (" +
               Ort(gen.FehlerModul) + "). Die Modultabelle wird nicht gespeichert.";
    case TTabellenStatus::ZustandAusserhalb:
        return "Der Zustandsspeicher der Module reicht über den Datenspeicher der Laufzeit hinaus (" +
               Ort(gen.FehlerModul) + "). Die Modultabelle wird nicht gespeichert.";
    }
    return {};
}

void SchreibeModulTabelle(const TTabellengenerator& generator, const std::string& datei)
{
    // The table and its side file belong together: both are written whole beside the old pair
    // before either replaces its file, so that a failure on the way leaves the old pair.
    const auto tabelle = generator.Tabelle();
    TDateiStrom tabellenDatei(datei, TDateiStrom::Modus::Ersetzen);
    tabellenDatei.WriteBuffer(tabelle.data(), tabelle.size());
    tabellenDatei.Bereitstellen();
    const std::vector<std::uint8_t> nullen(SeitendateiGroesse, 0);
    TDateiStrom seitenDatei(Seitendatei(datei, ".des"), TDateiStrom::Modus::Ersetzen);
    seitenDatei.WriteBuffer(nullen.data(), nullen.size());
    seitenDatei.Bereitstellen();
    tabellenDatei.Schliessen();
    seitenDatei.Schliessen();
}

} // namespace qvr
