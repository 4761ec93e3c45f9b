// What every module letter is, in one table: the sizes of its record, of its table entry and
// of its runtime state, its height on the grid and where it may be placed, its pins, the name
// and the defaults a new module starts with, the caption of its parameter dialog and what kind
// of module it is. Table generation, the runtime's walk and handlers, placement, the dialogs,
// the hints and the printing read these facts here instead of each keeping its own switch over
// the letters; what follows from the pins (which cells take a wire) is asked of the pins.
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

// How a record field is stored.
enum class TFeldArt : std::uint8_t
{
    Int32,
    UInt32,
    UInt8,
    Double
};

// A named field of the record and the value a new module starts with. Every default is a small
// integer or a decimal that a double holds exactly, so one double carries them all.
struct TVorgabe
{
    std::string_view Feld; // the record field, "Nummer", "PBand", ...
    int Offset;
    TFeldArt Art;
    double Wert;
};

struct TModulInfo
{
    char Typ;
    int Nutzlast;       // bytes of the record copied into the table entry
    int Eintrag;        // entry size in the table: 12-byte entry header + Nutzlast
    int Zustand;        // bytes of runtime state (the size of its state block), 0 when stateless
    int SpeicherOffset; // offset of the Int32 `Speicher` in the record, -1 for a stateless letter
    int Hoehe;          // cells the module covers, downwards from its head cell
    int Klasse;         // placement class 1..7
    int ErsteSpalte;    // columns the head cell may take
    int LetzteSpalte;
    // I, O, U and X yield a table entry only while their output (YA of cell 1) is connected.
    bool NurMitAusgang;
    // The module stands for one signal of the kind with its letter (A, E, F, H, I, M, Q, S, V);
    // its record begins with that signal's number (`Nummer`, for S the channel `Kanal`), and its
    // description is always that signal's text.
    bool SignalModul;
    // The grid hints list every other place of the project that uses the module's signal.
    bool Querverweis;
    std::span<const TPinInfo> Pins; // in record order
    // UTF-8. The description a new module starts with while its cell has none; a signal module
    // takes its signal's text and has a name only as the fallback for an empty text ("Schaltuhr").
    std::string_view Name;
    std::string_view Titel; // UTF-8: the caption of its parameter dialog
    // The named fields of a new module's record; all others but the pins keep what the cell held.
    std::span<const TVorgabe> Vorgaben;

    bool Zustandsbehaftet() const { return Zustand > 0; }
    // The state block in the runtime's state area, counted in Int32 units.
    int ZustandEinheiten() const { return Zustand / 4; }
    // Rows the head cell may take: the module must end inside the 15 rows.
    int LetzteZeile() const;
    // The pin at wire field `feld` of cell `zelle`; nullptr when the module has none there.
    const TPinInfo* Pin(int zelle, TWireFeld feld) const;
    // Whether any cell of the module takes a wire (E, F, I, S and V take none).
    bool HatEingang() const;
    // Writes the defaults of a new module into the record at `param`: the named fields, then
    // every pin 0 (not connected). Reserved bytes and `Speicher` keep their contents.
    void SchreibeVorgaben(std::uint8_t* param) const;
};

// The facts of a module letter 'A'..'Z'; nullptr for any other character (an empty cell's '*',
// an unknown letter in a table read from a file).
const TModulInfo* ModulInfo(char typ);

// Whether `typ` is a module that stands for one signal of its kind (see TModulInfo::SignalModul).
bool IstSignalModul(char typ);

// The entry header in front of every payload of the module table.
inline constexpr int ModulKopfGroesse = 12;

// The tallest modules (J, W) cover five cells.
inline constexpr int GroessteModulHoehe = 5;

} // namespace qvr
