/*
 * Builds the dialogs of the logic modules. The L dialog adds an invert check box to the function
 * list of TFunktionsForm. O, U and X share the gate base, which holds one output invert box and
 * template helpers that take the module record type. Each of the three gate dialogs only names its
 * own record type for those helpers.
 */
#include "Logikdialoge.h"

#include "Module.h"

#include <QCheckBox>

namespace qvr {

TForm_L::TForm_L(TEditor& ed, TDialoge& dialoge, QWidget* parent)
    : TFunktionsForm(ed, dialoge, 'L', true, {}, parent)
{
    Inv = Schalter("Inv");
    Zeile("Invertierung", Inv);
}

void TForm_L::Lade(TCell& kopf)
{
    const TLModul& l = ModulSicht<TLModul>(kopf.Param);
    LadeFunktion(l.Funktion);
    ZeigeFlag(*Inv, l.Invers);
}

// L stores the function first, then the flag, and the description last.
void TForm_L::Speichere(TCell& kopf)
{
    TLModul& l = ModulSicht<TLModul>(kopf.Param);
    l.Funktion = GewaehlteFunktion();
    l.Invers = Flag(*Inv);
    SpeichereBeschreibung(kopf);
}

TGatterForm::TGatterForm(TEditor& ed, TDialoge& dialoge, char typ, QWidget* parent)
    : TModulForm(ed, dialoge, typ, true, parent)
{
    cbInv1 = Schalter("cbInv1", "Ausgang invers");
    // The empty label leaves column 0 of this row blank, and the check box carries its own text.
    Zeile({}, cbInv1);
}

template <class T> void TGatterForm::LadeGatter(TCell& kopf)
{
    ZeigeFlag(*cbInv1, ModulSicht<T>(kopf.Param).Invers);
}

template <class T> void TGatterForm::SpeichereGatter(TCell& kopf)
{
    // Unlike L, the gates store the description before the flag.
    SpeichereBeschreibung(kopf);
    ModulSicht<T>(kopf.Param).Invers = Flag(*cbInv1);
}

TForm_O::TForm_O(TEditor& ed, TDialoge& dialoge, QWidget* parent) : TGatterForm(ed, dialoge, 'O', parent) {}

void TForm_O::Lade(TCell& kopf)
{
    LadeGatter<TOModul>(kopf);
}

void TForm_O::Speichere(TCell& kopf)
{
    SpeichereGatter<TOModul>(kopf);
}

TForm_U::TForm_U(TEditor& ed, TDialoge& dialoge, QWidget* parent) : TGatterForm(ed, dialoge, 'U', parent) {}

void TForm_U::Lade(TCell& kopf)
{
    LadeGatter<TUModul>(kopf);
}

void TForm_U::Speichere(TCell& kopf)
{
    SpeichereGatter<TUModul>(kopf);
}

TForm_X::TForm_X(TEditor& ed, TDialoge& dialoge, QWidget* parent) : TGatterForm(ed, dialoge, 'X', parent) {}

void TForm_X::Lade(TCell& kopf)
{
    LadeGatter<TXModul>(kopf);
}

void TForm_X::Speichere(TCell& kopf)
{
    SpeichereGatter<TXModul>(kopf);
}

} // namespace qvr
