// The editor's shared state: the project record and every editor-wide variable, in one object
// that main creates and hands by reference to every window. Windows and editing operations
// read and write these fields directly; dialogs exchange their data through them.
#pragma once

#include "Bereichswahl.h"
#include "IniFile.h"
#include "ModulInfo.h"
#include "Projekt.h"
#include "Projektdaten.h"
#include "RoutingGrid.h"
#include "SignalTexte.h"
#include "Signaleditor.h"
#include "Tabellengenerator.h"
#include "Verbindung.h"
#include "Wiring.h"
#include "typen.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qvr {

struct TProzessabbild;
class TProzessabbildSicht;
class EQvrFehler;

// Handed every data file error when an operation is to go on behind the failing file.
using TFehlerWeiter = std::function<void(const EQvrFehler&)>;

// The bytes of module state the settings allow while "QVR.INI" names none.
inline constexpr std::int32_t DatenspeicherVorgabe = 262144;

class TEditor
{
public:
    // `progDir`: the program folder with a trailing "/"; the settings file lies in it.
    explicit TEditor(std::string progDir);
    TEditor(const TEditor&) = delete;
    TEditor& operator=(const TEditor&) = delete;
    ~TEditor();

private:
    std::unique_ptr<TQVR> qvrSpeicher_; // before QVR, which refers to it

public:
    TQVR& QVR;

    std::uint8_t AktRKreis = 1; // current loop, 1..200
    char Werkzeug = 0;          // current tool; 0 until a button or key chooses one
    bool Modified = false;

    // Entry n is the text of error code -n; entry 0 is unused.
    std::vector<std::string> Fehlertexte;

    TTextTabelle ETexte{AnzahlSignale};
    TTextTabelle FTexte{AnzahlSignale};
    TTextTabelle ITexte{AnzahlSignale};
    TTextTabelle STexte{AnzahlKanaele};
    TTextTabelle ATexte{AnzahlSignale};
    TTextTabelle QTexte{AnzahlSignale};
    TTextTabelle VTexte{AnzahlVariablen};
    TTextTabelle HTexte{AnzahlSignale};
    TTextTabelle MTexte{AnzahlSignale};
    // Shown by the signal editor, never stored; only I, Q and V are filled.
    TTextTabelle ENamen{AnzahlSignale};
    TTextTabelle FNamen{AnzahlSignale};
    TTextTabelle INamen{AnzahlSignale};
    TTextTabelle QNamen{AnzahlSignale};
    TTextTabelle ANamen{AnzahlSignale};
    TTextTabelle VNamen{AnzahlVariablen};
    TTextTabelle MNamen{AnzahlSignale};
    TTextTabelle HNamen{AnzahlSignale};

    // Festwerte[n] is the value of constant F n; entry 0 is unused.
    std::array<double, AnzahlSignale + 1> Festwerte{};

    std::string ProgDir;
    std::string ProjektDir;
    std::string LibraryDir;
    std::string MessDir;
    std::string DateiName; // current project file without folder; empty = none
    TIniFile Ini;          // "QVR.INI" in ProgDir
    std::int32_t Datenspeicher = DatenspeicherVorgabe;
    std::string Design;
    std::vector<std::string> DesignListe;

    TSchaltprogramm Schaltprogramm{};
    TProjektdaten Projektdaten{};
    std::vector<std::string> Texte; // the cell text labels

    // Display flags.
    bool TipBeschreibung = false;
    bool TipParameter = false;
    bool TipQuerverweis = false;
    bool GrafikTexte = true;

    bool DebugModus = false;
    // The sums of the running table that "Debug" found equal to the project's: the live display
    // goes on only while the runtime publishes these.
    TChecksum DebugChecksum{};
    bool MessModus = false;
    // The runtime's process image once attached, mapped until the editor ends.
    TProzessabbild* Prozessabbild = nullptr;
    std::unique_ptr<TProzessabbildSicht> ProzessabbildHandle;
    // Measurement logging: the interval in seconds and the 500 ms ticks since the last sample.
    std::int32_t Messzeit = 0;
    std::int32_t MessTakt = 0;

    // The signal editor's table and group, kept from one opening to the next.
    TSignaleditor Signaleditor{*this};

    // The module table of the last generation, its checksum and the generator's running state.
    TTabellengenerator Generator;

    // The routing grid of the loop last rebuilt, and the one router that lays wires into it.
    TRoutingGrid RoutingGrid{};
    TWiring Wiring{RoutingGrid};

    // Grid editing: the cell the mouse entered last (-1 until it first enters the grid), its
    // pixel corner and the mouse position, which every tool works with; the state machines of
    // the connect tool with the module drag and of the area tool.
    std::int32_t AktSpalte = -1;
    std::int32_t AktZeile = -1;
    std::int32_t ZellX = -1;
    std::int32_t ZellY = -1;
    std::int32_t MausX = 0;
    std::int32_t MausY = 0;
    TVerbindungsAutomat Verbindung{*this};
    TBereichsAutomat Bereichswahl;

    // The text and name tables of a signal kind by its letter; nullptr for other letters.
    TTextTabelle* TextTabelle(char art);
    const TTextTabelle* TextTabelle(char art) const;
    TTextTabelle* NamenTabelle(char art);

    // The text of error code `code` (-n gives entry n); empty when there is none.
    std::string FehlerText(int code) const;

    // Empties the project and reloads the default texts. A signal file that cannot be read
    // ends the loading there (thrown), unless `weiter` is given: then it is handed the error
    // and the remaining files are loaded all the same.
    void InitRKreise(const TFehlerWeiter& weiter = {});
    // Steps of InitRKreise: the empty project with loop 1 selected, then the default texts
    // of every signal kind in their fixed order.
    void LeereProjekt();
    void LadeStandardTexte(const TFehlerWeiter& weiter = {});
    // Rebuilds Festwerte from the F modules of all loops.
    void BildeFRArray();
    // Gives every F module with number n (1..256) the value Festwerte[n].
    void SetzeFWert(int n);
    // SetzeFWert for every number at once, in one walk over the cells (after a loading).
    void SetzeFWerte();

    // Start-up steps that draw nothing.
    void LeseEinstellungen(); // folders, design and state memory limit from "QVR.INI"
    void LeseFehlertexte();   // throws EFOpenError; Fehlertexte stays empty then
    void BildeDesignListe();  // DesignListe from the design folders; Design falls back to "Default"
    void ReadSettings();      // the display flags
    // Writes the four display flags as "true" or "false", each at once; the first key that
    // cannot be written throws, and the keys behind it are not written.
    void WriteSettings();

    // Folder of the design pictures, "designs/" in the program folder.
    std::string DesignOrdner() const;
};

// Appends the names of the sub-folders of `ordner` (ending in "/") to `liste`, skipping names
// that begin with "."; with a depth above 1 it also descends into each of them.
void OrdnerListe(int tiefe, const std::string& ordner, std::vector<std::string>& liste);

// "Tabelle erzeugen" and its relatives on the editor's project, through the editor's generator
// (Tabellengenerator.h) with its time program and its state memory limit.
//
// Generates the table with its checksum and writes the pins and `Speicher` fields into the
// project; returns the status, also kept in the generator.
TTabellenStatus ErzeugeModulTabelle(TEditor& ed);
// Regenerates the table in memory for its checksum and its side effect on the pin fields.
void BuildChecksum(TEditor& ed);
// DoppelAusgaengePruefen of the project: true when no output channel is driven twice.
bool DoppelAusgaengePruefen(TEditor& ed);
// Why the last generated table is not saved; empty when it may be or when there is none.
std::string TabellenFehlerText(const TEditor& ed);
// What the main window's generation answers: true when the last generation wrote some loop and
// its state total does not exceed the settings' Datenspeicher. A table too large for the buffer
// answers true as well; it is refused for saving by TabellenFehlerText, not by this answer.
bool TabelleErzeugt(const TEditor& ed);
// Saves the last generated table as `datei`: its folder becomes the project folder, written at
// once to the settings, then the table file and its side file are written. Callers save only a
// table that is Speicherbar. File errors throw the error kinds of Fehler.h.
void SpeichereModulTabelle(TEditor& ed, const std::string& datei);
// One line per cell with a negative error code, loops 1..200, in each loop row by row and
// within a row column by column: "Regelkreis: %d Zeile: %d Spalte: %d  %s" with row and column
// counted from 1 and the code's error text, cut to FehlerZeileLaenge characters (code page 1252).
std::vector<std::string> FehlerZeilen(const TEditor& ed);

// The file names of the data files beside the editor.
inline constexpr const char* FehlertexteDatei = "Fehlertexte.txt";

} // namespace qvr
