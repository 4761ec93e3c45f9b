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
#include <type_traits>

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

// The kind of a record field of type F.
template <class F> constexpr TFeldArt FeldArt()
{
    if constexpr (std::is_same_v<F, double>) {
        return TFeldArt::Double;
    } else if constexpr (std::is_same_v<F, std::int32_t>) {
        return TFeldArt::Int32;
    } else if constexpr (std::is_same_v<F, std::uint32_t>) {
        return TFeldArt::UInt32;
    } else {
        static_assert(std::is_same_v<F, std::uint8_t>, "a default is written to a number field");
        return TFeldArt::UInt8;
    }
}

// The bytes a record field of kind `art` takes.
constexpr int FeldBreite(TFeldArt art)
{
    switch (art) {
    case TFeldArt::Double:
        return 8;
    case TFeldArt::UInt8:
        return 1;
    case TFeldArt::Int32:
    case TFeldArt::UInt32:
        break;
    }
    return 4;
}

// The integer field (Int32, UInt32 or UInt8) of kind `art` at `feld`.
std::int64_t LiesGanzzahl(const std::uint8_t* feld, TFeldArt art);

// A named field of the record and the value a new module starts with. Every default is a small
// integer or a decimal that a double holds exactly, so one double carries them all.
struct TVorgabe
{
    std::string_view Feld; // the record field, "Nummer", "PBand", ...
    int Offset;
    TFeldArt Art;
    double Wert;
};

// The printed documentation describes every module in a block of text lines, built from parts:
// fixed texts and fields of the module's record, each printed as its part says. One list of
// parts holds all lines of a kind; `Neu` and `Darunter` begin the next one.
enum class TDruckArt : std::uint8_t
{
    Text,     // `Text` as it stands (UTF-8)
    Fix,      // the Double at `Offset` in fixed-point notation with `Stellen` decimals
    Dec,      // the number at `Offset` (Int32 or UInt32, as `Feld` says) in decimal
    Signal,   // the line of the letter's signal file named by the number at `Offset` (from 1)
    Funktion, // the line of the letter's function list for the code at `Offset` (from 0)
    Pfeil,    // the line's second segment begins here, printed directly behind the first
    Neu,      // the next line begins, at the margin
    Darunter, // the next line begins; its one segment stands where the second segment of the
              // line before began, so that it lines up under it
};

struct TDruckTeil
{
    TDruckArt Art;
    std::string_view Text = {};
    int Offset = 0;
    TFeldArt Feld = TFeldArt::Int32;
    int Stellen = 0;
};

// The grid's hint shows a module's parameters one a line: a label and a field of the record.
enum class THinweisArt : std::uint8_t
{
    Wert,   // a Double with five significant digits and two decimals, an integer in decimal
    Betrag, // an Int32 without its sign
    Grenze, // a limit of G or Z: a plain number, or the constant F n or the signal H n it names
};

struct THinweisZeile
{
    std::string_view Text; // UTF-8: the label in front of the value
    int Offset;
    TFeldArt Feld;
    THinweisArt Art;
};

// What the grid writes into a module's head cell beside its picture.
enum class TBeschriftung : std::uint8_t
{
    Keine,
    Nummer,    // the signal number, the first Int32 of the record, as it stands
    Betrag,    // the absolute value of the signal number
    Konstante, // F: its number and its value
};

struct TModulInfo
{
    char Typ;
    int Nutzlast;       // bytes of the record copied into the table entry
    int Eintrag;        // entry size in the table: 12-byte entry header + Nutzlast
    int Zustand;        // bytes of runtime state (the size of its state block), 0 when stateless
    int SpeicherOffset; // offset of the Int32 `Speicher` in the record, -1 for a stateless letter
    int InversOffset;   // offset of the UInt8 `Invers` in the record, -1 for a letter without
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
    TBeschriftung Beschriftung;
    std::span<const TPinInfo> Pins; // in record order
    // UTF-8. The description a new module starts with while its cell has none; a signal module
    // takes its signal's text and has a name only as the fallback for an empty text ("Schaltuhr").
    std::string_view Name;
    std::string_view Titel; // UTF-8: the caption of its parameter dialog
    // The named fields of a new module's record; all others but the pins keep what the cell held.
    std::span<const TVorgabe> Vorgaben;
    // The printed block: what its heading names behind "Modul: <letter> - " (up to the
    // position), the parameter lines, and the pin lines that show the pins' wire numbers.
    std::span<const TDruckTeil> DruckKopf;
    std::span<const TDruckTeil> DruckParameter;
    std::span<const TDruckTeil> DruckPins;
    // The parameter lines of the grid's hint; none for a letter without parameters to show.
    std::span<const THinweisZeile> Hinweis;

    bool Zustandsbehaftet() const { return Zustand > 0; }
    // Whether the record at `param` has its output inverted: its `Invers` is set. A letter
    // without the field never inverts.
    bool Invertiert(const std::uint8_t* param) const { return InversOffset >= 0 && param[InversOffset] != 0; }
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

// Whether the signals of letter `typ` are named in a signal file, line n for signal n: the
// inputs, outputs and variables A, E, I, Q and V. The constants, auxiliary signals, markers
// and time channels have none.
constexpr bool HatSignalDatei(char typ)
{
    return std::string_view("AEIQV").find(typ) != std::string_view::npos;
}

// The entry header in front of every payload of the module table.
inline constexpr int ModulKopfGroesse = 12;

// The tallest modules (J, W) cover five cells.
inline constexpr int GroessteModulHoehe = 5;

} // namespace qvr
