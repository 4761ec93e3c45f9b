// What every module letter is, in one table: the sizes of its record, of its table entry and
// of its runtime state, its height on the grid and where it may be placed, and its pins. Table
// generation, the runtime's walk and handlers, the hints, the printing and the placement rules
// read these facts here instead of each keeping its own switch over the letters.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qvr {

// The four wire fields of a cell (TCell::XE .. YA): analog input and output, digital input and
// output. A pin is one of them in one cell of the module.
enum class TWireFeld : std::uint8_t
{
    XE,
    XA,
    YE,
    YA
};

constexpr bool IstAnalog(TWireFeld feld)
{
    return feld == TWireFeld::XE || feld == TWireFeld::XA;
}
constexpr bool IstEingang(TWireFeld feld)
{
    return feld == TWireFeld::XE || feld == TWireFeld::YE;
}

// One pin field of a record: an Int32 at Offset that holds the global wire number of the wire
// at wire field Feld of cell Zelle (1 = head cell), or 0 while the pin is unconnected.
struct TPinInfo
{
    std::string_view Name; // the record field, "In", "Out2", "Soll", ...
    int Offset;
    int Zelle;
    TWireFeld Feld;
};

struct TModulInfo
{
    char Typ;
    int Nutzlast;       // bytes of the record copied into the table entry
    int Eintrag;        // entry size in the table: 12-byte entry header + Nutzlast
    int Zustand;        // bytes of runtime state, 0 for a stateless letter
    int SpeicherOffset; // offset of the Int32 `Speicher` in the record, -1 for a stateless letter
    int Hoehe;          // cells the module covers, downwards from its head cell
    int Klasse;         // placement class 1..7
    int ErsteSpalte;    // columns the head cell may take
    int LetzteSpalte;
    // I, O, U and X yield a table entry only while their output (YA of cell 1) is connected.
    bool NurMitAusgang;
    std::span<const TPinInfo> Pins; // in record order

    bool Zustandsbehaftet() const { return Zustand > 0; }
    // The state block in the runtime's state area, counted in Int32 units.
    int ZustandEinheiten() const { return Zustand / 4; }
    // Rows the head cell may take: the module must end inside the 15 rows.
    int LetzteZeile() const;
    // The pin at wire field `feld` of cell `zelle`; nullptr when the module has none there.
    const TPinInfo* Pin(int zelle, TWireFeld feld) const;
};

// The facts of a module letter 'A'..'Z'; nullptr for any other character (an empty cell's '*',
// an unknown letter in a table read from a file).
const TModulInfo* ModulInfo(char typ);

// The entry header in front of every payload of the module table.
inline constexpr int ModulKopfGroesse = 12;

// The tallest modules (J, W) cover five cells.
inline constexpr int GroessteModulHoehe = 5;

} // namespace qvr
