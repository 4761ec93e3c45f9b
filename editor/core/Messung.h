// Measurement logging: at a chosen interval, one line per signal kind with the values of all
// 256 signals of that kind from the process image, appended to one CSV file per kind and day.
//
// File "<MessDir><kind>_<dd.mm.yyyy>.csv", code page 1252, no header; per sample one line of
// 257 fields separated by ";": the time of day "hh:mm:ss", then signals 1..256 in the general
// number format (analog) or "1"/"0" (digital, the raw bit), ended by CR LF. Each sample opens,
// appends to and closes its files, so other programs can read them between samples.
#pragma once

#include "Online.h"

#include <ctime>
#include <string>

namespace qvr {

class TEditor;
struct TProzessabbild;

// The kinds written per sample, in this order (the trend graph reads more kinds than these).
inline constexpr char MessprobeArten[] = {'E', 'A', 'I', 'Q', 'H'};
inline constexpr char MessTrenner = ';';
inline constexpr int MessFelder = 257;
// The interval used for a text of 0 or less.
inline constexpr int MesszeitVorgabe = 60;

// The interval of the text of the interval field: a decimal integer, 0 or less gives 60.
// Throws EConvertError for a text that is no integer.
int MesszeitAusText(const std::string& text);

std::string MessDateiName(const std::string& messDir, char art, const std::tm& datum);
// One line of kind `art` at time of day `zeit`, without its line end.
std::string MessZeile(const TProzessabbild& pa, char art, const std::tm& zeit);

// Appends the line of the kind to the file of the day of `jetzt`, creating it when missing.
// Throws EInOutError when the file cannot be opened or written.
void WriteMesswerte(TEditor& ed, char art, const std::tm& jetzt);

// "Messen", behind the folder dialog: the chosen folder ends with a separator and becomes
// MessDir, stored at once in the settings; the interval comes from `messzeitText` (an
// EConvertError ends the operation here); the tick count starts at 0; then the attach. On
// success logging is on.
TAnbindung MessungStarten(TEditor& ed, const std::string& ordner, const std::string& messzeitText,
                          const std::string& abbildName);
// "Stop" of logging. A partial interval is dropped.
void MessungBeenden(TEditor& ed);

// One 500 ms tick while logging: when the interval has passed, the five files of one sample,
// all with the time `jetzt`. A file that fails ends the sample there (thrown); the next sample
// is tried one interval later.
void MessSchritt(TEditor& ed, const std::tm& jetzt);

// The local time now.
std::tm Jetzt();

} // namespace qvr
