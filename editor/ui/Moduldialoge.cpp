/*
 * Creates one dialog for each module letter and registers it with the main window under that
 * letter; each of the 26 letters A to Z appears exactly once. Every dialog gets the main window as
 * its parent. The S dialog alone is built by hand, because it also needs a TFormSP, which is
 * created here once and passed in by reference.
 */
#include "Moduldialoge.h"

#include "Form1.h"
#include "Form_S.h"
#include "Logikdialoge.h"
#include "Rechendialoge.h"
#include "Reglerdialoge.h"
#include "Signaldialoge.h"
#include "UnitSP.h"

namespace qvr {
namespace {

template <class T> void Erzeuge(TForm1& form, TEditor& ed, TDialoge& dialoge, char buchstabe)
{
    // The main window owns its dialogs; they live until it closes.
    form.SetzeModulDialog(buchstabe, new T(ed, dialoge, &form));
}

} // namespace

void ErzeugeModuldialoge(TForm1& form, TEditor& ed, TDialoge& dialoge)
{
    // For the forms whose constructors are shown, the letter given here is the same one the
    // constructor passes to TModulForm, which picks the module that the dialog edits.
    Erzeuge<TForm_E>(form, ed, dialoge, 'E');
    Erzeuge<TForm_I>(form, ed, dialoge, 'I');
    Erzeuge<TForm_V>(form, ed, dialoge, 'V');
    // Parented to the main window like the dialogs, so it lives as long as the S dialog it is
    // given to.
    auto* formSP = new TFormSP(&form);
    form.SetzeModulDialog('S', new TForm_S(ed, dialoge, *formSP, &form));
    Erzeuge<TForm_A>(form, ed, dialoge, 'A');
    Erzeuge<TForm_H>(form, ed, dialoge, 'H');
    Erzeuge<TForm_Q>(form, ed, dialoge, 'Q');
    Erzeuge<TForm_M>(form, ed, dialoge, 'M');
    Erzeuge<TForm_B>(form, ed, dialoge, 'B');
    Erzeuge<TForm_T>(form, ed, dialoge, 'T');
    Erzeuge<TForm_K>(form, ed, dialoge, 'K');
    Erzeuge<TForm_G>(form, ed, dialoge, 'G');
    Erzeuge<TForm_Y>(form, ed, dialoge, 'Y');
    Erzeuge<TForm_N>(form, ed, dialoge, 'N');
    Erzeuge<TForm_U>(form, ed, dialoge, 'U');
    Erzeuge<TForm_O>(form, ed, dialoge, 'O');
    Erzeuge<TForm_X>(form, ed, dialoge, 'X');
    Erzeuge<TForm_R>(form, ed, dialoge, 'R');
    Erzeuge<TForm_C>(form, ed, dialoge, 'C');
    Erzeuge<TForm_P>(form, ed, dialoge, 'P');
    Erzeuge<TForm_Z>(form, ed, dialoge, 'Z');
    Erzeuge<TForm_D>(form, ed, dialoge, 'D');
    Erzeuge<TForm_W>(form, ed, dialoge, 'W');
    Erzeuge<TForm_L>(form, ed, dialoge, 'L');
    Erzeuge<TForm_F>(form, ed, dialoge, 'F');
    Erzeuge<TForm_J>(form, ed, dialoge, 'J');
}

} // namespace qvr
