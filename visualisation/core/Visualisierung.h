// The visualisation without its window: the elements read at start over the process image,
// one redraw's figures and control states, and the operator's writes.
#pragma once

#include "Bildaufbau.h"
#include "Elemente.h"
#include "Prozessabbild.h"

#include <string>

namespace qvr::pano {

class TVisualisierung
{
public:
    // `dezimal`: the system's decimal separator, for the numbers shown and typed.
    TVisualisierung(TProzessabbild& abbild, TElementListe elemente, char dezimal);

    const TElementListe& Elemente() const { return elemente_; }
    // Element 1..Anzahl; an empty one for any other index.
    const TVar& Element(int i) const;
    const TKnopfGruppe& Knoepfe() const { return knoepfe_; }

    // One redraw: the figures in element order, which buttons and edit fields show, and every
    // button bound to I, M or Q 1..256 pressed as its signal is.
    void Aufbau(TBildAufbau& bild);

    // A click on the button of element `element`: it toggles within its group and writes its
    // signal, 1 when it is now pressed, else 0.
    void ButtonClick(int element);
    // Enter in the edit field of element `element`. Throws EConvertError, writing nothing, when
    // the text is no number.
    void EditEnter(int element, const std::string& text);
    // The time program dialog opened on the picture was closed with OK: the runtime is asked
    // to write the time program into its table file.
    void ZeitprogrammBestaetigt();

private:
    TProzessabbild& abbild_;
    TElementListe elemente_;
    TKnopfGruppe knoepfe_;
    char dezimal_;
};

} // namespace qvr::pano
