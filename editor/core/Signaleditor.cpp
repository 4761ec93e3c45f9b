/*
 * Keeps a three-column grid in step with the editor's text and name tables for one signal group at
 * a time. Filling copies the tables into the grid, and Update copies the description column back,
 * setting Modified only where a text changed. RadioGroup1Click calls Update before it switches, so
 * edits to the old group reach its table. SchreibeSignalTexteInModule then copies the tables into
 * each signal module's own description.
 */
#include "Signaleditor.h"

#include "Datei.h"
#include "Editor.h"
#include "ModulInfo.h"
#include "Zahlen.h"

namespace qvr {
namespace {

constexpr int RowCountAnfang = 32;

bool IstGruppe(std::int32_t g)
{
    return g >= 0 && g < static_cast<std::int32_t>(SignalGruppen.size());
}

char Art(std::int32_t g)
{
    return SignalGruppen[static_cast<std::size_t>(g)].Art;
}

} // namespace

TSignaleditor::TSignaleditor(TEditor& ed) : ed_(ed), sgEdit_({32, 147, 182}, RowCountAnfang, 1, 2)
{
    sgEdit_.Setze(SpalteNummer, 0, "Nr.");
    sgEdit_.Setze(SpalteName, 0, "Signal");
    sgEdit_.Setze(SpalteBeschreibung, 0, "Beschreibung");
}

void TSignaleditor::Fuelle(std::int32_t g)
{
    const char art = Art(g);
    const TTextTabelle& texte = *ed_.TextTabelle(art);
    const TTextTabelle& namen = *ed_.NamenTabelle(art);
    const int anzahl = texte.Anzahl();
    // One row per signal plus the heading row, so row n holds signal n.
    sgEdit_.SetzeZeilen(anzahl + 1);
    for (int n = 1; n <= anzahl; ++n) {
        sgEdit_.Setze(SpalteNummer, n, IntToStr(n));
        sgEdit_.Setze(SpalteName, n, namen[n]);
        sgEdit_.Setze(SpalteBeschreibung, n, texte[n]);
    }
}

void TSignaleditor::KuerzeBeschreibungen()
{
    for (int zeile = 1; zeile < sgEdit_.Zeilen(); ++zeile) {
        const std::string& text = sgEdit_.Zelle(SpalteBeschreibung, zeile);
        if (text.size() > BeschreibungAngezeigt) {
            sgEdit_.Setze(SpalteBeschreibung, zeile, std::string_view(text).substr(0, BeschreibungAngezeigt));
        }
    }
}

void TSignaleditor::SetzeBeschreibung(int zeile, std::string_view text)
{
    // Rows below FesteZeilen are the heading and stay untouched.
    if (zeile >= sgEdit_.FesteZeilen()) {
        sgEdit_.Setze(SpalteBeschreibung, zeile, text.substr(0, BeschreibungAngezeigt));
    }
}

void TSignaleditor::Update()
{
    if (!IstGruppe(gruppe_)) {
        return;
    }
    TTextTabelle& texte = *ed_.TextTabelle(Art(gruppe_));
    for (int n = 1; n <= texte.Anzahl(); ++n) {
        const std::string_view text =
            std::string_view(sgEdit_.Zelle(SpalteBeschreibung, n)).substr(0, BeschreibungLaenge);
        // The texts are saved with the project: a changed one must not be lost at "Ende".
        if (text != texte[n]) {
            texte.Setze(n, text);
            ed_.Modified = true;
        }
    }
}

void TSignaleditor::RadioGroup1Click(std::int32_t g)
{
    // Update runs while gruppe_ still names the old group, so its edits go into the old table
    // before the switch.
    Update();
    gruppe_ = g;
    if (IstGruppe(g)) {
        Fuelle(g);
        KuerzeBeschreibungen();
    }
}

void TSignaleditor::Zeigen()
{
    if (IstGruppe(gruppe_)) {
        Fuelle(gruppe_);
        KuerzeBeschreibungen();
    }
}

void TSignaleditor::FormClose()
{
    Update();
}

void TSignaleditor::WaehleZumDruck(std::int32_t g)
{
    if (IstGruppe(g)) {
        gruppe_ = g;
        Fuelle(g);
    }
}

void SchreibeSignalTexteInModule(TEditor& ed)
{
    ed.QVR.JedeZelle([&ed](TCell& zelle, const TZellOrt&) {
        if (!IstSignalModul(zelle.Typ)) {
            return;
        }
        // The first Int32 of the record is the signal number; a number outside the table, or a
        // letter without a table, leaves the module's text unchanged.
        const int nummer = LeseLE<std::int32_t>(zelle.Param); // Nummer or Kanal
        if (const TTextTabelle* tabelle = ed.TextTabelle(zelle.Typ); tabelle && tabelle->Gueltig(nummer)) {
            zelle.Beschreibung.Setze((*tabelle)[nummer]);
        }
    });
}

} // namespace qvr
