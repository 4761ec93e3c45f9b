/*
 * Drives the area tool's three states: Klick records the first corner, then the second, and sorts
 * the pair; Beantworte ends the selection and deletes only when asked.
 */
#include "Bereichswahl.h"

namespace qvr {

TBereichsKlick TBereichsAutomat::Klick(int spalte, int zeile)
{
    switch (status_) {
    case bereich::Keiner:
        bereich_.BereichSpalte1 = static_cast<std::uint8_t>(spalte);
        bereich_.BereichZeile1 = static_cast<std::uint8_t>(zeile);
        status_ = bereich::ErsteEcke;
        return TBereichsKlick::Zeichnen;
    case bereich::ErsteEcke:
        bereich_.BereichSpalte2 = static_cast<std::uint8_t>(spalte);
        bereich_.BereichZeile2 = static_cast<std::uint8_t>(zeile);
        SortiereBereich(bereich_);
        status_ = bereich::Gewaehlt;
        return TBereichsKlick::Fragen;
    default:
        // Left over from a question that did not end: start afresh.
        status_ = bereich::Keiner;
        return TBereichsKlick::Nichts;
    }
}

bool TBereichsAutomat::Beantworte(TEditor& ed, bool loeschen)
{
    // Without loeschen, LoescheBereich is never called, so nothing is deleted and false is
    // returned.
    const bool geloescht = loeschen && LoescheBereich(ed, bereich_);
    status_ = bereich::Keiner;
    return geloescht;
}

} // namespace qvr
