/*
 * Keeps the print cursor for the documentation. PrinterInit sets the page size and margin.
 * DruckeHeader starts each page at the margin with the project line and the title, and counts the
 * pages. DruckeText moves to a new page with its header once PosY reaches the height minus two
 * margins.
 */
#include "Druckrahmen.h"

#include "Projektdaten.h"
#include "Zahlen.h"

namespace qvr {
namespace {

// The gap between two lines beyond the height of a capital letter, in device units.
constexpr std::int32_t Zeilenabstand = 40;
constexpr std::int32_t RandTeiler = 10;

} // namespace

TDruckrahmen::TDruckrahmen(TDruckflaeche& flaeche, const TProjektdaten& daten)
    : flaeche_(flaeche), daten_(daten)
{
}

void TDruckrahmen::PrinterInit(std::int32_t breite, std::int32_t hoehe)
{
    Seitenbreite = breite;
    Seitenhoehe = hoehe;
    Rand = Seitenbreite / RandTeiler;
    Titel = TitelProjektdaten;
}

std::int32_t TDruckrahmen::LH()
{
    return flaeche_.TextHeight("J") + Zeilenabstand;
}

void TDruckrahmen::DruckeHeader(std::int32_t X)
{
    PosY = Rand;
    flaeche_.TextOut(X, PosY, "Projekt: " + daten_.Bezeichnung.Text() + "  Seite: " + IntToStr(Seite));
    PosY += LH();
    flaeche_.TextOut(X, PosY, Titel);
    PosY += 2 * LH();
    ++Seite;
}

std::int32_t TDruckrahmen::DruckeText(std::int32_t X, std::string_view S, bool Advance)
{
    // The check runs before printing, so a line that would start within the bottom two margins
    // goes to the next page, after its header.
    if (PosY >= Seitenhoehe - 2 * Rand) {
        NeueSeiteMitKopf();
    }
    flaeche_.TextOut(X, PosY, S);
    if (Advance) {
        PosY += LH();
    }
    PosX = X + flaeche_.TextWidth(S);
    return PosX;
}

void TDruckrahmen::NeueSeite(bool Last)
{
    if (!Last) {
        flaeche_.NewPage();
    }
}

void TDruckrahmen::NeueSeiteMitKopf()
{
    flaeche_.NewPage();
    DruckeHeader(Rand);
}

} // namespace qvr
