// The printed loop pages: the loop's picture, number and description, then one block of lines
// per module that says where it stands, what it is, its parameters and, on request, the wire
// numbers of its pins. What a block holds per letter is the per-letter table's; here it is
// filled with the record's values and the names read from the signal files and function lists.
// The page frame prints the lines; DruckeZeilen places their segments.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qvr {

class TDruckrahmen;
class TEditor;
class TQVR;
struct TCell;

// A printed line in code page 1252: its first segment at the margin, or with `Darunter` where
// the second segment of the line before began; a second segment directly behind the first.
// Only the last segment of a line advances to the next line.
struct TDruckZeile
{
    std::string Text = {};
    std::optional<std::string> Zweiter = {};
    bool Darunter = false;

    bool operator==(const TDruckZeile&) const = default;
};

// The separator behind every module block.
inline constexpr std::string_view ModulTrenner = "------------------------------------------";

// The names the blocks print, from the files in the program folder as they are at the time of
// printing (not the project's text tables). A file is read again only when it changed on disk
// since it was last read, so the modules of a loop read each file once.
class TDruckListen
{
public:
    // `progDir` ends in "/".
    explicit TDruckListen(std::string progDir);

    // Line `nummer` (from 1) of the letter's signal file ("ASignale.txt" for 'A').
    const std::string& SignalName(char typ, std::int64_t nummer);
    // The name of function code `code`: line `code` + 1 of the letter's list ("BItems.txt").
    // Both throw EFOpenError when the file cannot be read and EStringListError when it has no
    // such line (a number 0, a number behind its last line).
    const std::string& Funktion(char typ, std::int64_t code);

private:
    struct TListe
    {
        std::vector<std::string> Zeilen;
        std::int64_t Zeit = 0;
        std::uintmax_t Groesse = 0;
    };
    const std::vector<std::string>& Lies(const std::string& name);

    std::string progDir_;
    std::map<std::string, TListe> listen_;
};

// The block of the module whose head cell `kopf` stands at (spalte, zeile): the heading, the
// cell's description (also when empty), the parameter lines and, with `pinZeilen`, the pin
// lines. Without the separator; an empty block for a cell that is no module's head.
std::vector<TDruckZeile> ModulBlock(const TCell& kopf, int spalte, int zeile, bool pinZeilen,
                                    TDruckListen& listen);

// Prints the lines through the page frame, each segment where its line says.
void DruckeZeilen(TDruckrahmen& rahmen, std::span<const TDruckZeile> zeilen);

// The module blocks of loop `kreis` of the editor's project, column by column and within a
// column from the top, each followed by the separator, printed through the frame. The names are
// read from the files of the editor's program folder as they are now; an error there ends the
// print behind the blocks printed so far.
void DruckeModulbloecke(TDruckrahmen& rahmen, const TEditor& ed, int kreis, bool xySignale);

// What a loop page takes from the main window: the loop's picture and its description as the
// window draws and wraps them for the current loop.
class TKreisAnzeige
{
public:
    virtual ~TKreisAnzeige() = default;

    // The editor's current loop has changed: the picture and the description show it. A
    // picture that cannot be loaded throws: that loop cannot be printed, and the print ends.
    virtual void NeuAufbauen() = 0;
    // The print is over and the loop from before is current again: it is shown as after any
    // change. Behind an error that ended the print (`nachFehler`) nothing is reported and
    // nothing thrown: that error's message is the run's one.
    virtual void Zurueck(bool nachFehler) = 0;
    // The lines the description field shows, from the top, in code page 1252.
    virtual std::vector<std::string> Beschreibungszeilen() = 0;
    // Prints the picture into the square of side `seite` whose top left corner is (x, y).
    virtual void Bild(std::int32_t x, std::int32_t y, std::int32_t seite) = 0;
};

// The loop pages of loops 1..200 with `All`, else of the current loop: each loop with a module
// becomes current for a moment, its picture is printed with its number and description, then
// its module blocks on a new page, with the wire numbers of the pins with `xySignale`. Only the
// first loop of the range goes on the page already begun. The loop current before is current
// again at the end, also when an error ends the print, and no page is printed of a loop whose
// picture could not be drawn.
void PrintRKreis(TDruckrahmen& rahmen, TEditor& ed, bool All, bool xySignale, TKreisAnzeige& anzeige);

} // namespace qvr
