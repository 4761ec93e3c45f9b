/*
 * Implements the operations on the editor's shared state: emptying loops and the whole project,
 * loading the default signal texts, keeping Festwerte and the values of the F modules in step,
 * reading and writing settings, and the free functions that hand the editor's generator, project,
 * time program and memory limit on to table generation. Signal kinds are looked up by letter in a
 * table of member pointers, so one search serves both the text tables and the name tables.
 * BildeFRArray copies values from the modules into Festwerte, and SetzeFWert and SetzeFWerte copy
 * them back out to the modules.
 */
#include "Editor.h"

#include "Datei.h"
#include "Dateien.h"
#include "Fehler.h"
#include "Module.h"
#include "Prozessabbild.h"
#include "Zahlen.h"

namespace qvr {
namespace {

// Reinterprets the cell's parameter block as an F module; every caller here checks zelle.Typ ==
// 'F' first.
TFModul& FModul(TCell& zelle)
{
    return ModulSicht<TFModul>(zelle.Param);
}

// An F module takes the shared value of its number; one whose number is out of range keeps its
// own.
void GibFestwert(TFModul& f, const std::array<double, AnzahlSignale + 1>& festwerte)
{
    // Festwerte has AnzahlSignale + 1 entries with index 0 unused, so only 1..AnzahlSignale can
    // index it; a module numbered 0 keeps its own Wert.
    if (f.Nummer >= 1 && f.Nummer <= AnzahlSignale) {
        f.Wert = festwerte[static_cast<std::size_t>(f.Nummer)];
    }
}

} // namespace

// Looks only at the cells; a loop that still has a description or wires but no modules counts as
// empty.
bool TQVR::KreisLeer(int kreis) const
{
    for (int spalte = 0; spalte < AnzahlSpalten; ++spalte) {
        for (int zeile = 0; zeile < AnzahlZeilen; ++zeile) {
            if (!Zellen(kreis, spalte, zeile).IstLeer()) {
                return false;
            }
        }
    }
    return true;
}

// The description becomes a single blank and the sampling time 10; wires are numbered from 1, so
// 1..WiresProKreis covers each one on both axes.
void TQVR::LeereKreisDaten(int kreis)
{
    Beschreibung(kreis) = " ";
    Abtastzeit(kreis) = 10;
    for (int w = 1; w <= WiresProKreis; ++w) {
        XWires(kreis, w).Leeren();
        YWires(kreis, w).Leeren();
    }
    for (int spalte = 0; spalte < AnzahlSpalten; ++spalte) {
        for (int zeile = 0; zeile < AnzahlZeilen; ++zeile) {
            Zellen(kreis, spalte, zeile).Leeren();
        }
    }
}

// qvrSpeicher_ is declared before QVR and ProgDir before Ini, so the reference binds to a
// constructed TQVR and the settings path is built from an initialised ProgDir.
TEditor::TEditor(std::string progDir)
    : qvrSpeicher_(std::make_unique<TQVR>()), QVR(*qvrSpeicher_), ProgDir(std::move(progDir)),
      Ini(FindeOhneFall(ProgDir + IniDatei))
{
}

TEditor::~TEditor() = default;

// The non-const overload only takes a member's address and writes nothing, so the cast does not
// change the object.
const TTextTabelle* TEditor::TextTabelle(char art) const
{
    return const_cast<TEditor*>(this)->TextTabelle(art);
}

namespace {

// The text and name tables of each signal kind; the time channels have texts but no names.
struct TTabellenPaar
{
    char Art;
    TTextTabelle TEditor::*Texte;
    TTextTabelle TEditor::*Namen;
};

// Letters missing from this table ('R', for example) make both lookups return nullptr.
constexpr TTabellenPaar TabellenPaare[] = {
    {'E', &TEditor::ETexte, &TEditor::ENamen}, {'F', &TEditor::FTexte, &TEditor::FNamen},
    {'I', &TEditor::ITexte, &TEditor::INamen}, {'S', &TEditor::STexte, nullptr},
    {'A', &TEditor::ATexte, &TEditor::ANamen}, {'Q', &TEditor::QTexte, &TEditor::QNamen},
    {'V', &TEditor::VTexte, &TEditor::VNamen}, {'H', &TEditor::HTexte, &TEditor::HNamen},
    {'M', &TEditor::MTexte, &TEditor::MNamen},
};

const TTabellenPaar* TabellenPaar(char art)
{
    for (const TTabellenPaar& paar : TabellenPaare) {
        if (paar.Art == art) {
            return &paar;
        }
    }
    return nullptr;
}

} // namespace

TTextTabelle* TEditor::TextTabelle(char art)
{
    const TTabellenPaar* paar = TabellenPaar(art);
    return paar != nullptr ? &(this->*paar->Texte) : nullptr;
}

TTextTabelle* TEditor::NamenTabelle(char art)
{
    const TTabellenPaar* paar = TabellenPaar(art);
    // 'S' has a text table but a null Namen pointer, so it returns nullptr like an unknown letter.
    return paar != nullptr && paar->Namen != nullptr ? &(this->*paar->Namen) : nullptr;
}

std::string TEditor::FehlerText(int code) const
{
    // Negates in long long so that the lowest int does not overflow; code -3 gives entry 3, and 0
    // or any positive code gives empty text.
    const long long n = -static_cast<long long>(code);
    if (n < 1 || n >= static_cast<long long>(Fehlertexte.size())) {
        return {};
    }
    return Fehlertexte[static_cast<std::size_t>(n)];
}

void TEditor::InitRKreise(const TFehlerWeiter& weiter)
{
    // Emptying comes first, so a signal file that throws still leaves the project empty and
    // AktRKreis at 1.
    LeereProjekt();
    LadeStandardTexte(weiter);
}

void TEditor::LeereProjekt()
{
    // Marks an emptied project as changed. RoutingGrid is reset in place, so the Wiring
    // constructed on it keeps working on the same object.
    Modified = true;
    for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
        QVR.LeereKreisDaten(kreis);
    }
    RoutingGrid = {};
    AktRKreis = 1;
}

void TEditor::LadeStandardTexte(const TFehlerWeiter& weiter)
{
    // Without `weiter` the error is rethrown, and tables loaded before the failing file keep their
    // new texts; with `weiter` the next file is loaded.
    const auto lade = [&](char typ, TTextTabelle& texte, TTextTabelle* namen) {
        try {
            LeseSignalDatei(FindeOhneFall(ProgDir + SignalDatei(typ)), texte, namen);
        } catch (const EQvrFehler& fehler) {
            if (!weiter) {
                throw;
            }
            weiter(fehler);
        }
    };
    lade('A', ATexte, nullptr);
    lade('E', ETexte, nullptr);
    // F, H and M texts are generated ("Festwert 1", …) rather than read, but a throw from the A or
    // E file ends the loading before this step.
    for (int n = 1; n <= AnzahlSignale; ++n) {
        FTexte.Setze(n, "Festwert " + IntToStr(n));
        HTexte.Setze(n, "Hilfssignal " + IntToStr(n));
        MTexte.Setze(n, "Merker " + IntToStr(n));
    }
    lade('I', ITexte, &INamen);
    lade('Q', QTexte, &QNamen);
    lade('V', VTexte, &VNamen);
}

void TEditor::BildeFRArray()
{
    // Modules with several copies of one number leave the value of the last one the walk visits;
    // numbers no module carries keep their old entry. An out-of-range number is reset to 1 and
    // takes Festwerte[1] as it stands at that point in the walk.
    QVR.JedeZelle([this](TCell& zelle, const TZellOrt&) {
        if (zelle.Typ != 'F') {
            return;
        }
        TFModul& f = FModul(zelle);
        const std::int32_t n = f.Nummer;
        if (n >= 1 && n <= AnzahlSignale) {
            Festwerte[static_cast<std::size_t>(n)] = f.Wert;
        } else {
            f.Nummer = 1;
            f.Wert = Festwerte[1];
        }
    });
}

void TEditor::SetzeFWert(int n)
{
    // An `n` outside 1..AnzahlSignale matches no module that GibFestwert would change.
    QVR.JedeZelle([this, n](TCell& zelle, const TZellOrt&) {
        if (zelle.Typ == 'F' && FModul(zelle).Nummer == n) {
            GibFestwert(FModul(zelle), Festwerte);
        }
    });
}

void TEditor::SetzeFWerte()
{
    QVR.JedeZelle([this](TCell& zelle, const TZellOrt&) {
        if (zelle.Typ == 'F') {
            GibFestwert(FModul(zelle), Festwerte);
        }
    });
}

void TEditor::LeseEinstellungen()
{
    ProjektDir = Ini.ReadString("VERZEICHNISSE", "Projekt", "QVRProjekte");
    Design = Ini.ReadString("VERZEICHNISSE", "Design", "Standard");
    LibraryDir = Ini.ReadString("VERZEICHNISSE", "Library", "QVRLibrary");
    MessDir = Ini.ReadString("VERZEICHNISSE", "Messdaten", "QVRMess");
    // Missing keys give these defaults, for example "QVRProjekte" as the project folder and 262144
    // bytes of state memory.
    Datenspeicher = Ini.ReadInteger("SETTINGS", "Datenspeicher", DatenspeicherVorgabe);
}

void TEditor::LeseFehlertexte()
{
    // Clearing first means that if LiesZeilen throws, the assignment never runs and Fehlertexte is
    // left empty rather than stale.
    Fehlertexte.clear();
    Fehlertexte = LiesZeilen(FindeOhneFall(ProgDir + FehlertexteDatei));
}

std::string TEditor::DesignOrdner() const
{
    // Relies on ProgDir ending in "/".
    return ProgDir + "designs/";
}

void TEditor::BildeDesignListe()
{
    DesignListe.clear();
    // Depth 1 lists only the direct sub-folders of the design folder.
    OrdnerListe(1, DesignOrdner(), DesignListe);
    bool gefunden = false;
    for (const auto& name : DesignListe) {
        gefunden = gefunden || name == Design;
    }
    // Also taken when no design folder exists; whether "Default" exists is not checked.
    if (!gefunden) {
        Design = "Default";
    }
}

namespace {

// The display flags and their keys in the settings file.
struct TAnzeigeSchalter
{
    const char* Section;
    const char* Key;
    bool Vorgabe;
    bool TEditor::*Flag;
};
constexpr TAnzeigeSchalter AnzeigeSchalter[] = {
    {"TOOLTIPS", "Beschreibung", false, &TEditor::TipBeschreibung},
    {"TOOLTIPS", "Parameter", false, &TEditor::TipParameter},
    {"TOOLTIPS", "Querverweis", false, &TEditor::TipQuerverweis},
    {"GRAPHIK", "Texte", true, &TEditor::GrafikTexte},
};

const char* Wahrheitstext(bool wert)
{
    return wert ? "true" : "false";
}

} // namespace

void TEditor::ReadSettings()
{
    for (const auto& schalter : AnzeigeSchalter) {
        // Only the exact lower-case text switches a flag on; "True" and "1" switch it off.
        this->*schalter.Flag =
            Ini.ReadString(schalter.Section, schalter.Key, Wahrheitstext(schalter.Vorgabe)) == "true";
    }
}

void TEditor::WriteSettings()
{
    for (const auto& schalter : AnzeigeSchalter) {
        Ini.WriteString(schalter.Section, schalter.Key, Wahrheitstext(this->*schalter.Flag));
    }
}

void OrdnerListe(int tiefe, const std::string& ordner, std::vector<std::string>& liste)
{
    // Names are appended without their parent path, depth first: each folder's name comes directly
    // before those of its own sub-folders, and the same name at two levels appears twice.
    for (const auto& name : Unterordner(ordner)) {
        liste.push_back(name);
        if (tiefe > 1) {
            OrdnerListe(tiefe - 1, FindeOhneFall(ordner) + name + "/", liste);
        }
    }
}

TTabellenStatus ErzeugeModulTabelle(TEditor& ed)
{
    return ed.Generator.Erzeuge(ed.QVR, ed.Schaltprogramm, ed.Datenspeicher);
}

void BuildChecksum(TEditor& ed)
{
    // Only the generator's new checksum and the pin fields written into the project count here;
    // the returned status is dropped.
    ErzeugeModulTabelle(ed);
}

bool DoppelAusgaengePruefen(TEditor& ed)
{
    return DoppelAusgaengePruefen(ed.QVR);
}

std::string TabellenFehlerText(const TEditor& ed)
{
    return TabellenFehlerText(ed.Generator, ed.Datenspeicher);
}

bool TabelleErzeugt(const TEditor& ed)
{
    // Both conditions are needed: a generation that wrote no loop answers false even when its
    // total is 0.
    return ed.Generator.KreisGeschrieben && ed.Generator.Zustandssumme <= ed.Datenspeicher;
}

void SpeichereModulTabelle(TEditor& ed, const std::string& datei)
{
    // The folder and settings are updated before the table is written, so a failing write still
    // leaves the new project folder recorded.
    ed.ProjektDir = OrdnerVon(datei);
    ed.Ini.WriteString("VERZEICHNISSE", "Projekt", ed.ProjektDir);
    SchreibeModulTabelle(ed.Generator, datei);
}

std::vector<std::string> FehlerZeilen(const TEditor& ed)
{
    std::vector<std::string> zeilen;
    for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
        for (int zeile = 0; zeile < AnzahlZeilen; ++zeile) {
            for (int spalte = 0; spalte < AnzahlSpalten; ++spalte) {
                const std::int16_t code = ed.QVR.Zellen(kreis, spalte, zeile).Fehler;
                // Only negative codes are errors; 0 and positive codes produce no line.
                if (code >= 0) {
                    continue;
                }
                // A code with no text still gives a line, ending in the two blanks.
                std::string text = "Regelkreis: " + IntToStr(kreis) + " Zeile: " + IntToStr(zeile + 1) +
                                   " Spalte: " + IntToStr(spalte + 1) + "  " + ed.FehlerText(code);
                if (text.size() > FehlerZeileLaenge) {
                    text.resize(FehlerZeileLaenge);
                }
                zeilen.push_back(std::move(text));
            }
        }
    }
    return zeilen;
}

} // namespace qvr
