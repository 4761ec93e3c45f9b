/*
 * Ties the element list read at start to the process image. Aufbau rebuilds the figures and
 * control visibility on each redraw and syncs the buttons with their signals. ButtonClick and
 * EditEnter write the operator's input back into the image. ZeitprogrammBestaetigt sets a command
 * for the runtime.
 */
#include "Visualisierung.h"

#include "Signale.h"
#include "Zahltext.h"

namespace qvr::pano {

// elemente_ is declared before knoepfe_, so its button count is already set when the group is
// sized.
TVisualisierung::TVisualisierung(TProzessabbild& abbild, TElementListe elemente, char dezimal)
    : abbild_(abbild), elemente_(std::move(elemente)), knoepfe_(elemente_.Knoepfe), dezimal_(dezimal)
{
}

const TVar& TVisualisierung::Element(int i) const
{
    // Var[0] is never filled, so it acts as the empty element.
    return i >= 1 && i <= elemente_.Anzahl ? elemente_.Var[static_cast<std::size_t>(i)] : elemente_.Var[0];
}

void TVisualisierung::Aufbau(TBildAufbau& bild)
{
    bild.Figuren.clear();
    bild.KnopfSichtbar.fill(false);
    bild.EingabeSichtbar.fill(false);
    for (int i = 1; i <= elemente_.Anzahl; ++i) {
        const TVar& var = elemente_.Var[static_cast<std::size_t>(i)];
        const bool sichtbar = Sichtbar(var, abbild_);
        const auto knopf = static_cast<std::size_t>(var.Bedienelement);
        if (var.Objekt == 'S') {
            // On each redraw the button follows its digital signal, so a signal changed elsewhere
            // overrides the last click.
            if (const auto signal = DigitalSignal(abbild_, var.Variable, var.Nummer)) {
                knoepfe_.Setze(var.Bedienelement, *signal);
            }
            bild.KnopfSichtbar[knopf] = sichtbar;
        } else if (var.Objekt == 'I') {
            bild.EingabeSichtbar[knopf] = sichtbar;
        } else if (sichtbar) {
            // The value shown comes from Variable/Nummer, while the visibility test uses
            // EventVar/Varnum.
            if (auto figur = Figur(var, SignalWert(abbild_, var.Variable, var.Nummer), dezimal_)) {
                bild.Figuren.push_back(std::move(*figur));
            }
        }
    }
}

void TVisualisierung::ButtonClick(int element)
{
    const TVar& var = Element(element);
    if (var.Objekt != 'S') {
        return;
    }
    const bool gedrueckt = knoepfe_.Klick(var.Bedienelement);
    // The write uses the group's resulting state, so a click that presses one button does not
    // write 0 to the button it released.
    SchreibeDigital(abbild_, var.Variable, var.Nummer, gedrueckt);
}

void TVisualisierung::EditEnter(int element, const std::string& text)
{
    const TVar& var = Element(element);
    if (var.Objekt != 'I') {
        return;
    }
    // LiesZahl throws before SchreibeWert runs, so text that is not a number writes nothing.
    SchreibeWert(abbild_, var.Variable, var.Nummer, LiesZahl(text, dezimal_));
}

void TVisualisierung::ZeitprogrammBestaetigt()
{
    abbild_.Kommando = cmdWriteRegelfile;
}

} // namespace qvr::pano
