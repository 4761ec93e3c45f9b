// The signal editor's table: the texts of one group of signals at a time, per signal its number,
// its name (read-only) and its description (the project's signal text of that kind). The window
// shows it and lets the description column be edited; the printed signal lists print it.
//
// The table and the group it holds live as long as the program, so the editor opens again on
// the group it showed last.
#pragma once

#include "Gitter.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace qvr {

class TEditor;

// The groups in the order of the editor's group selector. The time channels have none.
struct TSignalGruppe
{
    std::string_view Text;
    char Art;
};
inline constexpr std::array<TSignalGruppe, 8> SignalGruppen{{
    {"analoger Ausgang", 'A'},
    {"analoger Eingang", 'E'},
    {"analoger Festwert", 'F'},
    {"analoges Hilfssignal", 'H'},
    {"digtaler Eingang", 'I'},
    {"digitaler Merker", 'M'},
    {"digitaler Ausgang", 'Q'},
    {"analoges internes Signal", 'V'},
}};

inline constexpr std::int32_t KeineGruppe = -1;

// The columns of the table.
inline constexpr int SpalteNummer = 0;
inline constexpr int SpalteName = 1;
inline constexpr int SpalteBeschreibung = 2;
// Descriptions are stored with up to 21 characters but shown and edited with 20.
inline constexpr int BeschreibungAngezeigt = 20;

class TSignaleditor
{
public:
    explicit TSignaleditor(TEditor& ed);

    // The group whose rows the table holds: 0..7, or KeineGruppe.
    std::int32_t Gruppe() const { return gruppe_; }
    // Heading row "Nr.", "Signal", "Beschreibung", then row n for signal n of the group; 32 rows
    // until a group is chosen.
    const TGitter& sgEdit() const { return sgEdit_; }

    // The user chose group g: the group shown so far keeps its edits, then the table is filled
    // with g and cut as the window shows it.
    void RadioGroup1Click(std::int32_t g);
    // The window is about to be shown: the table is filled anew from the text tables (nothing
    // written back first), so that it shows what they hold now, e.g. after another project was
    // loaded.
    void Zeigen();
    // Writes the description column back into the text table of the group, each text cut to 21
    // characters; a text that changes marks the project modified. Nothing while no group is
    // chosen.
    void Update();
    // The window closed, by "OK" or otherwise: the edits are kept.
    void FormClose();
    // For printing: group g (0..6) becomes the shown one and the table is filled with its rows.
    // Nothing is written back and nothing is cut.
    void WaehleZumDruck(std::int32_t g);

    // A description typed into row `zeile`, cut to what the editor shows.
    void SetzeBeschreibung(int zeile, std::string_view text);
    // Every description longer than 20 characters is cut to its first 20, as the window does
    // whenever it draws the table.
    void KuerzeBeschreibungen();

private:
    void Fuelle(std::int32_t g);

    TEditor& ed_;
    std::int32_t gruppe_ = KeineGruppe;
    TGitter sgEdit_;
};

// Gives every signal module of every loop the text of its kind and number from the text tables;
// a module whose number lies outside its table keeps its text. The signal editor's menu item does
// this after the editor has closed.
void SchreibeSignalTexteInModule(TEditor& ed);

} // namespace qvr
