// A click on the grid applies the current tool to the cell under the mouse: a letter places a
// module, the mode tools label, edit, delete or connect. Every change ends with the loop routed
// anew and redrawn.
#include "Form1.h"

#include "Dialoge.h"
#include "Fehler.h"
#include "Form10.h"
#include "Kreisbild.h"
#include "Platzierung.h"
#include "WireNetze.h"

#include <QDialog>

namespace qvr {
namespace {

std::size_t DialogIndex(char buchstabe)
{
    return static_cast<std::size_t>(buchstabe - 'A');
}

} // namespace

void TForm1::SetzeModulDialog(char buchstabe, QDialog* dialog)
{
    if (IstModulBuchstabe(buchstabe)) {
        modulDialoge_[DialogIndex(buchstabe)] = dialog;
    }
}

void TForm1::ZeigeModulDialog(char buchstabe)
{
    QDialog* dialog = IstModulBuchstabe(buchstabe) ? modulDialoge_[DialogIndex(buchstabe)] : nullptr;
    if (dialog != nullptr) {
        // The dialogs read and write the cell through the editor's state; their result is
        // of no interest here.
        dialoge_.ZeigeModal(*dialog);
    }
}

void TForm1::NeuAufbauen(TBildfehler umgang)
{
    BildeBelegung(ed_);
    BildeWireArray(ed_);
    ZeichneAlles(umgang);
}

void TForm1::NeuAufbauenZumDruck(TBildfehler umgang)
{
    ZeigeKreisfelder(ed_.AktRKreis);
    NeuAufbauen(umgang);
}

void TForm1::Image1DblClick()
{
    TCell* zelle = AktZelle(ed_);
    if (zelle == nullptr) {
        return;
    }
    switch (ed_.Werkzeug) {
    case '7':
        TextKlick();
        break;
    case '+':
        // The cell is not checked first: on an empty cell it only marks the project changed.
        DatenEingabe(false);
        ZeichneAlles();
        break;
    case '#':
        ModulLoeschenKlick(*zelle);
        break;
    case '9':
        BereichKlick();
        break;
    case '0':
        ed_.Modified = true;
        VerbindungKlick();
        break;
    case '1':
        PinWiresKlick();
        break;
    default:
        PlatzierKlick(*zelle);
        break;
    }
}

void TForm1::TextKlick()
{
    if (Form10 == nullptr) {
        return;
    }
    Form10->Kreis = ed_.AktRKreis;
    Form10->Spalte = ed_.AktSpalte;
    Form10->Zeile = ed_.AktZeile;
    dialoge_.ZeigeModal(*Form10);
    if (ed_.GrafikTexte) {
        ZeichneAlles();
    }
}

void TForm1::ModulLoeschenKlick(const TCell& zelle)
{
    if (zelle.IstLeer() || !dialoge_.Frage("Modul löschen?")) {
        return;
    }
    ed_.Modified = true;
    LoescheModul(ed_, ed_.AktSpalte, ed_.AktZeile);
    NeuAufbauen();
}

void TForm1::BereichKlick()
{
    switch (ed_.Bereichswahl.Klick(ed_.AktSpalte, ed_.AktZeile)) {
    case TBereichsKlick::Zeichnen:
        ZeichneAlles();
        break;
    case TBereichsKlick::Fragen:
        ZeichneAlles();
        ed_.Bereichswahl.Beantworte(ed_, dialoge_.Frage("Bereich löschen?"));
        ZeichneAlles();
        break;
    case TBereichsKlick::Nichts:
        break;
    }
}

void TForm1::PinWiresKlick()
{
    ed_.Modified = true;
    if (AmEingang(ed_.MausX)) {
        if (!dialoge_.Frage("Verbindungen dieses Eingangs löschen?")) {
            return;
        }
        LoescheEingangsWires(ed_, ed_.AktSpalte, ed_.AktZeile);
    } else {
        if (!dialoge_.Frage("Verbindungen dieses Ausgangs löschen?")) {
            return;
        }
        LoescheAusgangsWires(ed_, ed_.AktSpalte, ed_.AktZeile);
    }
    NeuAufbauen();
}

void TForm1::PlatzierKlick(const TCell& zelle)
{
    if (!zelle.IstLeer()) {
        return;
    }
    ed_.Modified = true;
    const char buchstabe = ed_.Werkzeug;
    // The mode tools without an operation of their own, and no tool at all, end here; so does
    // a module that does not fit, without a word.
    if (PlatziereModul(ed_.QVR, ed_.AktRKreis, buchstabe, ed_.AktSpalte, ed_.AktZeile) !=
        TPlatzierung::Gesetzt) {
        return;
    }
    NeuAufbauen();
    DatenEingabe(true);
    // Drawn again with what its dialog set. The mouse may have left the grid meanwhile; the
    // next redraw shows the module then.
    if (ed_.ZellX < 0 || ed_.ZellY < 0) {
        return;
    }
    try {
        ZeichneModul(ed_.ZellX, ed_.ZellY, buchstabe);
    } catch (const EQvrFehler& fehler) {
        ZeigeFehler(fehler);
    }
}

void TForm1::DatenEingabe(bool NeuesModul)
{
    TCell* zelle = AktZelle(ed_);
    if (zelle == nullptr) {
        return;
    }
    if (!ed_.DebugModus) {
        ed_.Modified = true;
    }
    if (!IstModulBuchstabe(zelle->Typ)) {
        return;
    }
    if (ed_.DebugModus) {
        // Attached to the runtime the parameters are not edited: no defaults, no parameter
        // dialog, the change flag as it was; a signal's value is forced instead.
        Erzwinge(*zelle);
        return;
    }
    if (zelle->Typ == 'F') {
        BereiteFModulVor(ed_, *zelle, NeuesModul);
        ZeigeModulDialog('F');
        UebernimmFModul(ed_, *zelle);
        return;
    }
    if (NeuesModul) {
        SchreibeVorgaben(ed_, *zelle);
    }
    ZeigeModulDialog(zelle->Typ);
}

void TForm1::Image1MouseUp()
{
    if (AktZelle(ed_) != nullptr && ed_.Werkzeug == '+') {
        ZeichneAlles();
    }
}

} // namespace qvr
