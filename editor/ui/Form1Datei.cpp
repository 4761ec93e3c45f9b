// The project and library files of the main window: "Speichern", "Laden", "Neu",
// "Library speichern" and "Library laden".
#include "Form1.h"

#include "Dateien.h"
#include "Dialoge.h"
#include "Fehler.h"
#include "Form6.h"
#include "Projektdateien.h"
#include "QtText.h"
#include "WireNetze.h"

namespace qvr {
namespace {

// The project dialog starts in ProjektDir. When a project is named, it proposes that name with its
// extension changed to .qvr; an unnamed project gets no proposed name.
TDateiDialog ProjektDialog(const TEditor& ed)
{
    TDateiDialog dialog;
    dialog.Filter = "Regelkreis|*.qvr";
    dialog.StandardEndung = "qvr";
    dialog.Ordner = VonDateiname(ed.ProjektDir);
    if (!ed.DateiName.empty()) {
        dialog.Dateiname = VonDateiname(AendereEndung(ed.DateiName, ".qvr"));
    }
    return dialog;
}

// The library dialog starts in LibraryDir and proposes no file name.
TDateiDialog LibraryDialog(const TEditor& ed)
{
    TDateiDialog dialog;
    dialog.Filter = "Librarydatei|*.rkl";
    dialog.StandardEndung = "rkl";
    dialog.Ordner = VonDateiname(ed.LibraryDir);
    return dialog;
}

// Stores the folder of the chosen file both in the editor and in the ini file under
// VERZEICHNISSE/Library, so the next library dialog opens there.
void MerkeLibraryOrdner(TEditor& ed, const std::string& pfad)
{
    ed.LibraryDir = OrdnerVon(pfad);
    ed.Ini.WriteString("VERZEICHNISSE", "Library", ed.LibraryDir);
}

std::string Pfad(const QString& name)
{
    return NachDateiname(name);
}

} // namespace

bool TForm1::SpeichernNeuClick()
{
    // A cancelled dialog returns false, so AskSave and its callers stop as if the save had failed.
    const auto gewaehlt = dialoge_.DateiSpeichern(ProjektDialog(ed_));
    if (!gewaehlt) {
        return false;
    }
    const std::string pfad = Pfad(*gewaehlt);
    try {
        MerkeProjektdatei(ed_, pfad);
        SchreibeProjekt(ed_, pfad);
    } catch (const EQvrFehler& fehler) {
        ZeigeFehler(fehler);
        return false;
    }
    return true;
}

void TForm1::LadenNeuClick()
{
    if (!AskSave()) {
        return;
    }
    const auto gewaehlt = dialoge_.DateiOeffnen(ProjektDialog(ed_));
    if (!gewaehlt) {
        return;
    }
    const std::string pfad = Pfad(*gewaehlt);
    // The live display ends only once a file has been chosen; a cancelled dialog leaves it
    // running.
    BeendeLiveAnzeige();
    try {
        // If emptying the project fails, the load stops before the file is read.
        InitRKreise();
    } catch (const EQvrFehler& fehler) {
        ZeigeFehler(fehler);
        return;
    }
    try {
        MerkeProjektdatei(ed_, pfad);
        LiesProjektdatei(ed_, pfad);
    } catch (const EQvrFehler& fehler) {
        ZeigeFehler(fehler);
        // What was read of a broken file is dropped, and the editor no longer names the file,
        // so that a later "Speichern" cannot overwrite it with a partial project.
        InitRKreise([this](const EQvrFehler& f) { ZeigeFehler(f); });
        ed_.DateiName.clear();
        ZeichneAlles();
        ed_.Modified = false;
        return;
    }
    // After a successful read, the page files are read, the occupancy, the wire array, the FR
    // array and the F values are rebuilt in that order, and then the loop is redrawn. Modified is
    // cleared last, because the project now matches the file.
    LiesSeitendateien(ed_, pfad);
    BildeBelegung(ed_);
    BildeWireArray(ed_);
    ed_.BildeFRArray();
    ed_.SetzeFWerte();
    ZeichneAlles();
    ed_.Modified = false;
}

void TForm1::Libraryspeichern1Click()
{
    const auto gewaehlt = dialoge_.DateiSpeichern(LibraryDialog(ed_));
    if (!gewaehlt) {
        return;
    }
    const std::string pfad = Pfad(*gewaehlt);
    try {
        MerkeLibraryOrdner(ed_, pfad);
        SchreibeLibrary(ed_, ed_.AktRKreis, pfad);
    } catch (const EQvrFehler& fehler) {
        ZeigeFehler(fehler);
    }
}

void TForm1::Libraryladen1Click()
{
    // Modified is set before the empty-loop check, so even a refused or cancelled library load
    // marks the project as changed.
    ed_.Modified = true;
    if (!ed_.QVR.KreisLeer(ed_.AktRKreis)) {
        return; // a library loop goes only into an empty loop; refused without a word
    }
    const auto gewaehlt = dialoge_.DateiOeffnen(LibraryDialog(ed_));
    if (!gewaehlt) {
        return;
    }
    const std::string pfad = Pfad(*gewaehlt);
    BeendeLiveAnzeige();
    try {
        MerkeLibraryOrdner(ed_, pfad);
        LiesLibrary(ed_, ed_.AktRKreis, pfad);
    } catch (const EQvrFehler& fehler) {
        ZeigeFehler(fehler);
        // The loop is redrawn after the error, so the grid shows whatever state LiesLibrary left
        // it in.
        ZeichneAlles();
        return;
    }
    // Only the occupancy and the wires are rebuilt for the loaded loop; no page files are read
    // here.
    BildeBelegung(ed_);
    BildeWireArray(ed_);
    ZeichneAlles();
}

void TForm1::Neu1Click()
{
    if (!AskSave()) {
        return;
    }
    BeendeLiveAnzeige();
    try {
        InitRKreise();
    } catch (const EQvrFehler& fehler) {
        ZeigeFehler(fehler);
        return;
    }
    // The empty project is drawn first; then the project data, the file name and the cell texts
    // are cleared.
    ZeichneAlles();
    LeereProjektdaten(ed_.Projektdaten);
    ed_.DateiName.clear();
    ed_.Texte.clear();
    ed_.Modified = false;
    // When the "Projektdaten" window exists, it opens modally so that the data for the new project
    // can be entered.
    if (Form6 != nullptr) {
        dialoge_.ZeigeModal(*Form6);
    }
}

} // namespace qvr
