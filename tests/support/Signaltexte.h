// Signal texts for tests that show them: text n of every kind but the time channels reads the
// kind's word and n ("Eingang 3", "Merker 12").
#pragma once

#include "Editor.h"
#include "Zahlen.h"

#include <string>

namespace qvr::test {

inline void FuelleSignaltexte(TEditor& ed)
{
    const auto fuelle = [](TTextTabelle& tabelle, const std::string& wort) {
        for (int n = 1; n <= tabelle.Anzahl(); ++n) {
            tabelle.Setze(n, wort + " " + IntToStr(n));
        }
    };
    fuelle(ed.ATexte, "Ausgang");
    fuelle(ed.ETexte, "Eingang");
    fuelle(ed.FTexte, "Festwert");
    fuelle(ed.HTexte, "Hilfssignal");
    fuelle(ed.ITexte, "Digitaleingang");
    fuelle(ed.QTexte, "Digitalausgang");
    fuelle(ed.MTexte, "Merker");
    fuelle(ed.VTexte, "Variable");
}

} // namespace qvr::test
