#include "Tabellengenerator.h"

#include "Datei.h"
#include "Dateien.h"
#include "Editor.h"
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
    explicit TLauf(TEditor& ed) : ed_(ed), gen_(ed.Generator), schreiber_(gen_.Puffer()) {}

    void Erzeuge()
    {
        std::memset(gen_.Puffer().data(), 0, TabellenGroesse);
        gen_.Offset = 0;
        gen_.Zustandssumme = 0;
        gen_.KreisGeschrieben = false;
        gen_.FehlerModul = {0, 0, 0};

        schreiber_.SchreibeKopf(ed_.Schaltprogramm);
        for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
            if (!ed_.QVR.KreisLeer(kreis)) {
                Kreis(kreis);
            }
        }
        Abschluss();
    }

private:
    void Kreis(int kreis)
    {
        schreiber_.BeginneBlock(kreis, ed_.QVR.Abtastzeit(kreis));
        gen_.KreisGeschrieben = true;
        for (int spalte = 0; spalte < AnzahlSpalten; ++spalte) {
            for (int zeile = 0; zeile < AnzahlZeilen; ++zeile) {
                const TCell& zelle = ed_.QVR.Zellen(kreis, spalte, zeile);
                if (zelle.IstKopf() && IstModulBuchstabe(zelle.Typ)) {
                    Modul(kreis, spalte, zeile, *ModulInfo(zelle.Typ));
                }
            }
        }
        schreiber_.BeendeBlock();
    }

    void Modul(int kreis, int spalte, int zeile, const TModulInfo& info)
    {
        TCell& zelle = ed_.QVR.Zellen(kreis, spalte, zeile);
        if (info.NurMitAusgang && zelle.YA <= 0) {
            return;
        }
        SetzePins(ed_.QVR, kreis, spalte, zeile, info);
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
        SchreibeLE(ed_.QVR.Zellen(kreis, spalte, zeile).Param + info.SpeicherOffset, speicher);
        gen_.Zustandssumme += info.Zustand;
        // `Speicher` counts bytes but the runtime takes it as an index of Int32 units, so the
        // blocks end far behind the byte total; the first that leaves the area is remembered.
        const TZellOrt ort{kreis, spalte, zeile};
        if (!ausserhalb_ && speicher + info.ZustandEinheiten() > DatenspeicherEinheiten) {
            ausserhalb_ = ort;
        }
        if (!zuGross_ && gen_.Zustandssumme > ed_.Datenspeicher) {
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

    TEditor& ed_;
    TTabellengenerator& gen_;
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

std::span<const std::uint8_t> TTabellengenerator::Tabelle() const
{
    if (Status == TTabellenStatus::ZuGross || !KreisGeschrieben) {
        return {};
    }
    return {puffer_.get(), Offset};
}

bool DoppelAusgaengePruefen(TEditor& ed)
{
    bool ergebnis = true;
    std::array<bool, AnzahlSignale + 1> analog{};
    std::array<bool, AnzahlSignale + 1> digital{};
    for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
        for (int spalte = 0; spalte < AnzahlSpalten; ++spalte) {
            for (int zeile = 0; zeile < AnzahlZeilen; ++zeile) {
                TCell& zelle = ed.QVR.Zellen(kreis, spalte, zeile);
                if (zelle.Typ == TAModul::Typ && zelle.XE > 0) {
                    ergebnis = PruefeKanal(analog, LiesModul<TAModul>(zelle.Param).Nummer, zelle) && ergebnis;
                } else if (zelle.Typ == TQModul::Typ && zelle.YE > 0) {
                    ergebnis =
                        PruefeKanal(digital, LiesModul<TQModul>(zelle.Param).Nummer, zelle) && ergebnis;
                }
            }
        }
    }
    return ergebnis;
}

TTabellenStatus ErzeugeModulTabelle(TEditor& ed)
{
    TLauf(ed).Erzeuge();
    return ed.Generator.Status;
}

void BuildChecksum(TEditor& ed)
{
    ErzeugeModulTabelle(ed);
}

bool Speicherbar(const TTabellengenerator& generator)
{
    return generator.Status == TTabellenStatus::Ok;
}

std::string TabellenFehlerText(const TEditor& ed)
{
    const TTabellengenerator& gen = ed.Generator;
    switch (gen.Status) {
    case TTabellenStatus::Ok:
    case TTabellenStatus::KeinKreis:
        return {};
    case TTabellenStatus::ZuGross:
        return "Die Modultabelle ist größer als " + IntToStr(static_cast<std::int64_t>(TabellenGroesse)) +
               " Bytes und wird nicht gespeichert.";
    case TTabellenStatus::ZustandZuGross:
        return "Die Module brauchen " + IntToStr(gen.Zustandssumme) +
               " Bytes Zustandsspeicher, der Datenspeicher erlaubt " + IntToStr(ed.Datenspeicher) +
               " Bytes (" + Ort(gen.FehlerModul) + "). Die Modultabelle wird nicht gespeichert.";
    case TTabellenStatus::ZustandAusserhalb:
        return "Der Zustandsspeicher der Module reicht über den Datenspeicher der Laufzeit hinaus (" +
               Ort(gen.FehlerModul) + "). Die Modultabelle wird nicht gespeichert.";
    }
    return {};
}

void SchreibeModulTabelle(const TTabellengenerator& generator, const std::string& datei)
{
    const auto tabelle = generator.Tabelle();
    SchreibeDatei(datei, tabelle.data(), tabelle.size());
    const std::vector<std::uint8_t> nullen(SeitendateiGroesse, 0);
    SchreibeDatei(Seitendatei(datei, ".des"), nullen.data(), nullen.size());
}

void SpeichereModulTabelle(TEditor& ed, const std::string& datei)
{
    ed.ProjektDir = OrdnerVon(datei);
    ed.Ini.WriteString("VERZEICHNISSE", "Projekt", ed.ProjektDir);
    SchreibeModulTabelle(ed.Generator, datei);
}

std::vector<std::string> FehlerZeilen(const TEditor& ed)
{
    std::vector<std::string> zeilen;
    for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
        for (int zeile = 0; zeile < AnzahlZeilen; ++zeile) {
            for (int spalte = 0; spalte < AnzahlSpalten; ++spalte) {
                const std::int16_t code = ed.QVR.Zellen(kreis, spalte, zeile).Fehler;
                if (code >= 0) {
                    continue;
                }
                std::string text = "Regelkreis: " + IntToStr(kreis) + " Zeile: " + IntToStr(zeile + 1) +
                                   " Spalte: " + IntToStr(spalte + 1) + "  " + ed.FehlerText(code);
                if (text.size() > FehlerZeileLaenge) {
                    text.resize(FehlerZeileLaenge);
                }
                zeilen.push_back(std::move(text));
            }
        }
    }
    return zeilen;
}

} // namespace qvr
