// What the module parameter dialogs do that draws nothing: which texts their numeric fields
// accept, where the record of the module under the mouse lies, how a limit is shown and stored
// as a number or an F/H reference, the project-wide value of a constant, the function lists
// read from the item files, and what "Ok" of the time switch stores.
#pragma once

#include "Module.h"
#include "Projekt.h"
#include "typen.h"

#include <optional>
#include <string>
#include <vector>

namespace qvr {

class TEditor;

// The kinds of number a numeric field takes. Texts are judged with leading and trailing blanks
// removed; an empty text and a decimal comma are never a number.
enum class TZahlKlasse
{
    Real,          // optional sign, digits with an optional "." and fraction, optional exponent
    Ganz,          // optional sign and decimal digits that fit a signed 32-bit integer
    Vorzeichenlos, // decimal digits, with an optional "+", that fit an unsigned 32-bit integer
    Schwelle,      // a Real of at most GroessteSchwelle
    NichtNegativ,  // a Real of at least 0
};

// A plain threshold must stay below the values that read as F or H references.
inline constexpr double GroessteSchwelle = 32499.0;

bool ZahlGueltig(TZahlKlasse klasse, const std::string& text);

// "Ok" of an unsigned field (the sampling time of D, the run time of J): the value of a text of
// class Vorzeichenlos; any other text, a negative number too, raises the conversion error
// "'%s' ist kein gültiger Integerwert" as every number that is no number of its field. So a
// value the field shows, up to 4294967295, is stored again as it stands.
std::uint32_t StrToVorzeichenlos(const std::string& text);

// The row of the head cell of the module that covers (kreis, spalte, zeile): the walk goes up
// while the cell's `Teil` is above 1, and never above row 0.
int KopfZeile(const TQVR& qvr, int kreis, int spalte, int zeile);

// The cell a dialog of letter `typ` works on: for a letter that covers several cells the head
// cell above the current cell (AktRKreis, AktSpalte, AktZeile), otherwise that cell itself.
// nullptr while the current cell lies outside the grid. AktZeile is left as it is.
TCell* ModulKopfzelle(TEditor& ed, char typ);

// Limits of the G and Z records. The F list of the reference selector offers F 1..100 only:
// 32500 + n names F n just up to 100, and 32601 already reads as H 1.
inline constexpr int GrenzFEintraege = 100;
inline constexpr int GrenzHEintraege = AnzahlSignale;

// What the selector shows for a stored limit: the source, and the list entry (0 = signal 1)
// of a reference or the plain number. An entry beyond the list selects nothing.
struct TGrenzAnzeige
{
    TGrenzQuelle Quelle;
    int Eintrag; // 0 for a plain number
    double Zahl; // 0 for a reference
    bool operator==(const TGrenzAnzeige&) const = default;
};

TGrenzAnzeige GrenzAnzeige(double wert);
// The stored value of a reference to list entry `eintrag` of F or H (32501 + entry, 32601 +
// entry); nothing when the entry is none of the list's (no entry selected).
std::optional<double> GrenzReferenz(TGrenzQuelle quelle, int eintrag);

// A constant shows the project-wide value of its F signal: a number outside 1..256 becomes 1,
// then Wert := Festwerte[Nummer].
void FestwertZuNummer(TEditor& ed, TFModul& f);
// "Ok" of a constant: Wert := wert and Festwerte[Nummer] := wert; a number outside 1..256
// becomes 1 with the value of F 1 instead.
void SpeichereFestwert(TEditor& ed, TFModul& f, double wert);

// "BItems.txt" .. "TItems.txt": line k names function code k of the letter.
std::string FunktionslisteDatei(char typ);
// Throws EFOpenError when the file cannot be read.
std::vector<std::string> LiesFunktionsliste(const std::string& progDir, char typ);

// "Ok" of a time switch: the channel (at most 32) and invert flag into the record, the text as
// the cell's description and as the channel's S text, the error code cleared.
void SpeichereSchaltsignal(TEditor& ed, TCell& zelle, int kanal, bool invers, const std::string& text);

} // namespace qvr
