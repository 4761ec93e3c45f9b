/*
 * Attaches the editor to the runtime's process image and decides whether the runtime runs this
 * project's table. Anbinden maps the block once and keeps the view in ed, regenerates the table
 * through BuildChecksum, then compares the generator's four sums with those the image publishes.
 * DebugStarten keeps the sums that matched, and PruefeLaufendeTabelle later compares the image
 * against those kept sums without generating again.
 */
#include "Online.h"

#include "Editor.h"
#include "Prozessabbild.h"
#include "Tabellengenerator.h"
#include "Zahlen.h"

namespace qvr {
namespace {

std::string Summen(const std::uint32_t* summen)
{
    std::string text;
    // The four sums are joined by single blanks, as in "11 12 13 14".
    for (int k = 0; k < 4; ++k) {
        text += (k > 0 ? " " : "") + IntToStr(summen[k]);
    }
    return text;
}

// Why a generation gave nothing to compare; empty when it gave a whole table.
std::string OhneTabelleGrund(const TTabellengenerator& generator)
{
    // A non-empty table means the generation succeeded; otherwise ZuGross is told apart, and every
    // other status is reported as a project without modules.
    if (!generator.Tabelle().empty()) {
        return {};
    }
    const std::string vorne = "Keine Modultabelle zum Vergleich der Checksum: ";
    if (generator.Status == TTabellenStatus::ZuGross) {
        return vorne + "sie wäre größer als " + IntToStr(static_cast<long long>(TabellenGroesse)) + " Bytes.";
    }
    return vorne + "das Projekt enthält keine Module.";
}

// The project's sums against those the process image publishes: the mismatch, or Ok.
TAnbindung Vergleiche(const TChecksum& eigen, const std::uint32_t (&abbild)[4])
{
    // The first differing sum ends the loop, but the message still lists all four sums of both
    // sides.
    for (std::size_t k = 0; k < eigen.size(); ++k) {
        if (eigen[k] != abbild[k]) {
            return {TAnbindungsStatus::ChecksumFalsch, ChecksumText(eigen, abbild)};
        }
    }
    return {TAnbindungsStatus::Ok, {}};
}

} // namespace

std::string ChecksumText(const TChecksum& eigen, const std::uint32_t (&abbild)[4])
{
    return "Checksum nicht identisch " + Summen(eigen.data()) + "-" + Summen(abbild);
}

TAnbindung Anbinden(TEditor& ed, const std::string& name)
{
    if (ed.Prozessabbild == nullptr) {
        // Absent, held by no running program, or not to be mapped: to the user all the same.
        ed.ProzessabbildHandle = TProzessabbildSicht::Oeffnen(name);
        if (ed.ProzessabbildHandle == nullptr) {
            return {TAnbindungsStatus::KeinServer, KeinServerText};
        }
        ed.Prozessabbild = &ed.ProzessabbildHandle->Abbild();
    }
    // The table is regenerated on every attach, also when the image is mapped already, so edits
    // made since the last attach are compared.
    BuildChecksum(ed);
    if (std::string grund = OhneTabelleGrund(ed.Generator); !grund.empty()) {
        return {TAnbindungsStatus::KeineTabelle, std::move(grund)};
    }
    return Vergleiche(ed.Generator.Checksum, ed.Prozessabbild->Checksum);
}

TAnbindung Anbinden(TEditor& ed)
{
    return Anbinden(ed, ProzessabbildNameAusUmgebung());
}

TAnbindung DebugStarten(TEditor& ed, const std::string& name)
{
    TAnbindung ergebnis = Anbinden(ed, name);
    if (ergebnis.Ok()) {
        ed.DebugModus = true;
        // Later checks compare against these sums, so edits made in the editor after "Debug" do
        // not count as a mismatch.
        ed.DebugChecksum = ed.Generator.Checksum;
        ed.Werkzeug = '+';
    }
    return ergebnis;
}

TAnbindung PruefeLaufendeTabelle(const TEditor& ed)
{
    if (ed.Prozessabbild == nullptr) {
        return {TAnbindungsStatus::KeinServer, KeinServerText};
    }
    return Vergleiche(ed.DebugChecksum, ed.Prozessabbild->Checksum);
}

void DebugBeenden(TEditor& ed)
{
    ed.DebugModus = false;
}

bool ZeitgeberNoetig(const TEditor& ed)
{
    return ed.DebugModus || ed.MessModus;
}

void HoleSchaltprogramm(TEditor& ed)
{
    // Without the live display or a mapped image the project's time program stays as it is.
    if (!ed.DebugModus || ed.Prozessabbild == nullptr) {
        return;
    }
    ed.Schaltprogramm = ed.Prozessabbild->Schaltprogramm;
}

} // namespace qvr
