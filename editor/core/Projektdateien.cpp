#include "Projektdateien.h"

#include "Datei.h"
#include "Dateien.h"
#include "Editor.h"
#include "Fehler.h"
#include "ModulInfo.h"

#include <type_traits>

namespace qvr {
namespace {

constexpr const char* SektionsEnde = "--";
constexpr std::size_t DateiNameMax = 200;

// A loop block without its number: what the library file holds.
void SchreibeKreisRumpf(TDateiStrom& datei, TQVR& qvr, int kreis)
{
    datei.Schreibe<std::int32_t>(qvr.Abtastzeit(kreis));
    for (int spalte = 0; spalte < AnzahlSpalten; ++spalte) {
        for (int zeile = 0; zeile < AnzahlZeilen; ++zeile) {
            const TCell& zelle = qvr.Zellen(kreis, spalte, zeile);
            if (zelle.IstLeer()) {
                continue;
            }
            datei.Schreibe<std::uint8_t>(static_cast<std::uint8_t>(spalte));
            datei.Schreibe<std::uint8_t>(static_cast<std::uint8_t>(zeile));
            datei.Schreibe(zelle);
        }
    }
    datei.Schreibe<std::uint8_t>(ZellenEnde);
    const std::string& beschreibung = qvr.Beschreibung(kreis);
    datei.Schreibe<std::int32_t>(static_cast<std::int32_t>(beschreibung.size()));
    datei.WriteBuffer(beschreibung.data(), beschreibung.size());
    datei.WriteBuffer(qvr.XWireBlock(kreis).data(), sizeof(TWire) * WiresProKreis);
    datei.WriteBuffer(qvr.YWireBlock(kreis).data(), sizeof(TWire) * WiresProKreis);
}

void SchreibeKreis(TDateiStrom& datei, TQVR& qvr, int kreis)
{
    datei.Schreibe<std::int32_t>(kreis);
    SchreibeKreisRumpf(datei, qvr, kreis);
}

void LeereFehler(TQVR& qvr, int kreis)
{
    for (int spalte = 0; spalte < AnzahlSpalten; ++spalte) {
        for (int zeile = 0; zeile < AnzahlZeilen; ++zeile) {
            qvr.Zellen(kreis, spalte, zeile).Fehler = 0;
        }
    }
}

void LiesKreis(TDateiStrom& datei, TQVR& qvr, int kreis)
{
    qvr.Abtastzeit(kreis) = datei.Lies<std::int32_t>();
    for (;;) {
        const auto spalte = datei.Lies<std::uint8_t>();
        if (spalte == ZellenEnde) {
            break;
        }
        const auto zeile = datei.Lies<std::uint8_t>();
        if (spalte >= AnzahlSpalten || zeile >= AnzahlZeilen) {
            throw EReadError();
        }
        qvr.Zellen(kreis, spalte, zeile) = datei.Lies<TCell>();
    }
    const auto laenge = datei.Lies<std::int32_t>();
    const std::int64_t rest = datei.Groesse() - datei.Position();
    if (laenge < 0 || laenge > rest) {
        throw EReadError();
    }
    std::string beschreibung(static_cast<std::size_t>(laenge), '\0');
    datei.ReadBuffer(beschreibung.data(), beschreibung.size());
    qvr.Beschreibung(kreis) = std::move(beschreibung);
    datei.ReadBuffer(qvr.XWireBlock(kreis).data(), sizeof(TWire) * WiresProKreis);
    datei.ReadBuffer(qvr.YWireBlock(kreis).data(), sizeof(TWire) * WiresProKreis);
}

} // namespace

void UebernimmSignalTexte(TEditor& ed, int kreis)
{
    for (int spalte = 0; spalte < AnzahlSpalten; ++spalte) {
        for (int zeile = 0; zeile < AnzahlZeilen; ++zeile) {
            TCell& zelle = ed.QVR.Zellen(kreis, spalte, zeile);
            zelle.Fehler = 0;
            if (!IstSignalModul(zelle.Typ)) {
                continue;
            }
            const int nummer = LeseLE<std::int32_t>(zelle.Param); // Nummer or Kanal
            if (TTextTabelle* tabelle = ed.TextTabelle(zelle.Typ); tabelle && tabelle->Gueltig(nummer)) {
                tabelle->Setze(nummer, zelle.Beschreibung.Text());
            }
        }
    }
}

namespace {

// A side file of one record: taken when it holds the whole record, else the record keeps its
// contents.
template <class T> void LiesRecord(const std::string& datei, T& record)
{
    static_assert(std::is_trivially_copyable_v<T>);
    T gelesen;
    if (LiesDateiAnfang(datei, &gelesen, sizeof(gelesen)) == sizeof(gelesen)) {
        record = gelesen;
    }
}

template <class F> void Ueberspringbar(F&& lesen)
{
    try {
        lesen();
    } catch (const EQvrFehler&) {
        // A missing or damaged side file is skipped without a word.
    }
}

} // namespace

void SchreibeProjekt(TEditor& ed, const std::string& pfad)
{
    {
        TDateiStrom datei(pfad, TDateiStrom::Modus::Ersetzen);
        datei.Schreibe<std::int32_t>(ProjektVersion);
        for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
            LeereFehler(ed.QVR, kreis);
            if (!ed.QVR.KreisLeer(kreis)) {
                SchreibeKreis(datei, ed.QVR, kreis);
            }
        }
        datei.Schreibe<std::int32_t>(ProjektEndeMarke);
        datei.Schliessen();
    }
    SchreibeDatei(Seitendatei(pfad, ".uhr"), &ed.Schaltprogramm, sizeof(ed.Schaltprogramm));
    SchreibeSignaltexte(ed, Seitendatei(pfad, ".desc"));
    SchreibeZeilen(Seitendatei(pfad, ".txl"), ed.Texte);
    // Saved only once every file of the family is written: after a failed side file the
    // project still counts as changed, and ending the editor asks again.
    ed.Modified = false;
}

void LiesProjektdatei(TEditor& ed, const std::string& pfad)
{
    TDateiStrom datei(pfad, TDateiStrom::Modus::Lesen);
    datei.Lies<std::int32_t>(); // the version is not looked at
    for (;;) {
        const auto kreis = datei.Lies<std::int32_t>();
        if (kreis < 0) {
            break;
        }
        if (kreis == 0) {
            continue;
        }
        if (kreis > AnzahlRegelkreise) {
            throw EReadError();
        }
        LiesKreis(datei, ed.QVR, kreis);
    }
    for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
        UebernimmSignalTexte(ed, kreis);
    }
}

void SchreibeLibrary(TEditor& ed, int kreis, const std::string& pfad)
{
    TDateiStrom datei(pfad, TDateiStrom::Modus::Ersetzen);
    LeereFehler(ed.QVR, kreis);
    if (!ed.QVR.KreisLeer(kreis)) {
        datei.Schreibe<std::int32_t>(ProjektVersion);
        SchreibeKreisRumpf(datei, ed.QVR, kreis);
    }
    datei.Schliessen();
}

void LiesLibrary(TEditor& ed, int kreis, const std::string& pfad)
{
    TDateiStrom datei(pfad, TDateiStrom::Modus::Lesen);
    try {
        datei.Lies<std::int32_t>(); // the version is not looked at
        LiesKreis(datei, ed.QVR, kreis);
    } catch (const EQvrFehler&) {
        ed.QVR.LeereKreisDaten(kreis);
        throw;
    }
    UebernimmSignalTexte(ed, kreis);
}

void LiesSeitendateien(TEditor& ed, const std::string& pfad)
{
    Ueberspringbar([&] { LiesRecord(Seitendatei(pfad, ".uhr"), ed.Schaltprogramm); });
    Ueberspringbar([&] { LiesSignaltexte(ed, Seitendatei(pfad, ".desc")); });
    Ueberspringbar([&] { LiesProjektdaten(ed.Projektdaten, Seitendatei(pfad, ".qvp")); });
    ed.Texte.clear();
    Ueberspringbar([&] { ed.Texte = LiesZeilen(Seitendatei(pfad, ".txl")); });
}

void MerkeProjektdatei(TEditor& ed, const std::string& pfad)
{
    ed.ProjektDir = OrdnerVon(pfad);
    ed.DateiName = KuerzeName(NameVon(pfad), DateiNameMax);
    ed.Ini.WriteString("VERZEICHNISSE", "Projekt", ed.ProjektDir);
}

void SchreibeSignaltexte(const TEditor& ed, const std::string& datei)
{
    std::vector<std::string> zeilen;
    for (const char art : SignalSektionen) {
        const TTextTabelle* tabelle = ed.TextTabelle(art);
        for (int n = 1; n <= tabelle->Anzahl(); ++n) {
            zeilen.push_back((*tabelle)[n]);
        }
        zeilen.emplace_back(SektionsEnde);
    }
    SchreibeZeilen(datei, zeilen);
}

namespace {

// Whether the file holds every section whole, as saving writes it: each section's count of lines,
// then its end mark. Only such a file can hold a text of exactly "--" that is not an end mark.
bool SektionenVollstaendig(const TEditor& ed, const std::vector<std::string>& zeilen)
{
    std::size_t ende = 0;
    for (const char art : SignalSektionen) {
        ende += static_cast<std::size_t>(ed.TextTabelle(art)->Anzahl());
        if (ende >= zeilen.size() || zeilen[ende] != SektionsEnde) {
            return false;
        }
        ++ende;
    }
    return true;
}

// Each section's lines by their place, the end marks skipped.
void LiesSektionenNachPlatz(TEditor& ed, const std::vector<std::string>& zeilen)
{
    std::size_t platz = 0;
    for (const char art : SignalSektionen) {
        TTextTabelle& tabelle = *ed.TextTabelle(art);
        for (int nummer = 1; nummer <= tabelle.Anzahl(); ++nummer) {
            tabelle.Setze(nummer, zeilen[platz++]);
        }
        ++platz;
    }
}

} // namespace

void LiesSignaltexte(TEditor& ed, const std::string& datei)
{
    const auto zeilen = LiesZeilen(datei);
    // A text "--" cannot be told from an end mark line by line: it would end its section early
    // and move every text after it into the next section. A file as saving writes it is read by
    // place instead, which gives the same texts for any file without such a text.
    if (SektionenVollstaendig(ed, zeilen)) {
        LiesSektionenNachPlatz(ed, zeilen);
        return;
    }
    std::size_t sektion = 0;
    int nummer = 1;
    for (const auto& zeile : zeilen) {
        if (sektion >= std::size(SignalSektionen)) {
            break;
        }
        if (zeile == SektionsEnde) {
            ++sektion;
            nummer = 1;
            continue;
        }
        ed.TextTabelle(SignalSektionen[sektion])->Setze(nummer, zeile); // beyond the count: ignored
        ++nummer;
    }
}

} // namespace qvr
