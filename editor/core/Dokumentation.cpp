/*
 * Prints the documentation sections through a TDruckrahmen. Drucke opens each chosen section with
 * its title, starting a new page for every section but the first, and hands on to the section
 * printers. The cross references come from one TSignalVerwendung built over the cells. For the
 * signal lists, each group is picked with waehle_, and the signal editor's table is then printed
 * with GridDruck, which splits the rows into blocks and converts point offsets to printer pixels
 * with rech.
 */
#include "Dokumentation.h"

#include "Datei.h"
#include "Editor.h"
#include "Gitter.h"
#include "Kreisseite.h"
#include "Projektdaten.h"
#include "Querverweis.h"
#include "Signaleditor.h"
#include "Zahlen.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace qvr {
namespace {

// The kinds of the cross-reference section, in their order.
constexpr std::string_view DruckQuerverweisArten = "EAIQVHMS";
// Rows of a table printed on one page.
constexpr std::int32_t GridBlockZeilen = 50;
// The separator behind the cross references of one kind.
constexpr std::string_view QuerverweisTrenner = "-------------------------------";

// Empty lines between the header of the project data page and its data.
constexpr std::int32_t ProjektdatenAbstand = 10;
constexpr double PunkteProZoll = 72.0;
// The grid's font size is given for the screen; the printer font takes it / 0.72.
constexpr double SchriftFaktor = 0.72;
// Inner distance of a cell's text from its left and right edge, in points.
constexpr std::int32_t ZellPolster = 3;
constexpr TFarbe GitterLinie = FarbeAus(0x333333);
constexpr std::string_view JobTitel = "Grid-Druck";

// The signal lists' table as the signal editor prints it.
constexpr std::uint16_t SignallisteLinks = 100;
constexpr std::uint16_t SignallisteOben = 150;
constexpr double SignallisteFaktor = 0.7;

std::int32_t Runde(double v)
{
    // nearbyint follows the current rounding mode; in the default mode 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<std::int32_t>(std::nearbyint(v)); // the default mode: ties to even
}

} // namespace

// The product is widened to 64 bits so that large offsets at a high dpi do not overflow. Example:
// v 100, dpi 600 and faktor 0.7 give 60000 / 72 = 833.33, times 0.7 = 583.33, rounded to 583.
std::int32_t rech(std::int32_t v, std::int32_t dpi, double faktor)
{
    const long long produkt = static_cast<long long>(v) * dpi;
    return Runde(static_cast<double>(produkt) / PunkteProZoll * faktor);
}

std::int32_t HoechsteNummer(const TEditor& ed, char art)
{
    // Starts at 0, so a letter with no cells, or with only numbers at or below 0, gives 0.
    std::int32_t hoechste = 0;
    ed.QVR.JedeZelle([&](const TCell& zelle, const TZellOrt&) {
        if (zelle.Typ == art) {
            hoechste = std::max(hoechste, LeseLE<std::int32_t>(zelle.Param));
        }
    });
    return hoechste;
}

TDokumentation::TDokumentation(TDruckrahmen& rahmen, TEditor& ed, TGruppenwahl waehle)
    : rahmen_(rahmen), ed_(ed), waehle_(std::move(waehle))
{
    // An empty chooser is replaced here, so waehle_ is always callable in PrintSignale.
    if (!waehle_) {
        waehle_ = [this](std::int32_t g) { ed_.Signaleditor.WaehleZumDruck(g); };
    }
}

void TDokumentation::Drucke(const TDruckAuswahl& wahl, TKreisAnzeige& anzeige)
{
    // The first printed section keeps the current page; each later one starts a new page before
    // its title is set.
    bool erster = true;
    const auto abschnitt = [&](std::string_view titel) {
        if (!erster) {
            rahmen_.NeueSeite(false);
        }
        erster = false;
        rahmen_.Titel = titel;
    };
    if (wahl.Projekt) {
        abschnitt(TitelProjektdaten);
        PrintProjektDaten();
    }
    if (wahl.Regelkreise) {
        abschnitt(TitelRegelkreise);
        BuildChecksum(ed_);
        rahmen_.DruckeHeader(rahmen_.Rand);
        PrintRKreis(rahmen_, ed_, wahl.AlleKreise, wahl.XYSignale, anzeige);
    }
    if (wahl.Querverweise) {
        abschnitt(TitelQuerverweise);
        rahmen_.DruckeHeader(rahmen_.Rand);
        PrintQuerverweis();
    }
    if (wahl.Signale) {
        abschnitt(TitelSignallisten);
        rahmen_.DruckeHeader(rahmen_.Rand);
        PrintSignale();
    }
}

void TDokumentation::PrintProjektDaten()
{
    const TProjektdaten& d = ed_.Projektdaten;
    rahmen_.Titel = TitelProjektdaten;
    rahmen_.DruckeHeader(rahmen_.Rand);
    rahmen_.PosY += ProjektdatenAbstand * rahmen_.LH();
    rahmen_.DruckeZeile("Projektname: " + d.Projektname.Text());
    rahmen_.DruckeZeile("Bezeichnung: " + d.Bezeichnung.Text());
    rahmen_.DruckeZeile("Bearbeiter : " + d.Bearbeiter.Text());
    rahmen_.DruckeZeile("Datum      : " + d.Datum.Text());
    rahmen_.DruckeZeile("Kunde      : " + d.Kunde.Text());
    rahmen_.DruckeZeile("Strasse    : " + d.Strasse.Text());
    rahmen_.DruckeZeile("Plz, Ort   : " + d.Plz.Text() + "  " + d.Ort.Text());
}

void TDokumentation::PrintQuerverweis()
{
    // One pass over the cells instead of one per kind and number; the cells of each number
    // keep the order loop, column, row.
    const TSignalVerwendung verwendung(ed_.QVR, DruckQuerverweisArten, TNummernRegel::Genau);
    for (const char art : DruckQuerverweisArten) {
        bool benutzt = false;
        const std::int32_t anzahl = SignalAnzahl(static_cast<TSignalArt>(art));
        for (std::int32_t n = 1; n <= anzahl; ++n) {
            const auto orte = verwendung.Orte(art, n);
            if (orte.empty()) {
                continue;
            }
            benutzt = true;
            const std::int32_t einzug =
                rahmen_.DruckeText(rahmen_.Rand, std::string(1, art) + IntToStr(n) + ": ", false);
            // x is the print position on the current line; einzug is where the places start, right
            // after the label.
            std::int32_t x = einzug;
            for (const TZellOrt& ort : orte) {
                const std::string platz =
                    IntToStr(ort.Kreis) + ":" + IntToStr(ort.Spalte) + ":" + IntToStr(ort.Zeile) + "  ";
                // No place is lost off the paper's edge: the list goes on under its first place.
                if (BrichtUm(x, rahmen_.Flaeche().TextWidth(platz), einzug, rahmen_.RechterRand())) {
                    rahmen_.NeueZeile();
                    x = einzug;
                }
                x = rahmen_.DruckeText(x, platz, false);
            }
            // Printing a blank with Advance ends the line, so the next number starts on a line of
            // its own.
            rahmen_.DruckeText(x, " ", true);
        }
        if (benutzt) {
            rahmen_.DruckeText(rahmen_.Rand, " ", true);
            rahmen_.DruckeZeile(QuerverweisTrenner);
        }
    }
}

void TDokumentation::PrintSignale()
{
    for (std::size_t g = 0; g < SignalGruppen.size(); ++g) {
        // The variables have no list of their own; the cross references name those in use.
        if (SignalGruppen[g].Art == 'V') {
            continue;
        }
        const std::int32_t hoechste = HoechsteNummer(ed_, SignalGruppen[g].Art);
        if (hoechste <= 0) {
            continue;
        }
        // The group is selected first because the table read next through sgEdit is the one that
        // gets printed.
        waehle_(static_cast<std::int32_t>(g));
        GridDruck(ed_.Signaleditor.sgEdit(), SignallisteLinks, SignallisteOben, SignallisteFaktor, hoechste);
    }
}

void TDokumentation::GridDruck(const TGitter& Grid, std::uint16_t AbstandLinks, std::uint16_t AbstandOben,
                               double Faktor, std::int32_t Zeilen)
{
    if (Faktor <= 0) {
        return;
    }
    const std::int32_t count = std::min(Grid.Zeilen(), Zeilen);
    if (count <= 0) {
        return;
    }
    TDruckflaeche& f = rahmen_.Flaeche();
    const auto left = static_cast<std::uint16_t>(rech(AbstandLinks, f.DpiX(), Faktor));
    const auto top = static_cast<std::uint16_t>(rech(AbstandOben, f.DpiY(), Faktor));
    // Rows run 0..letzte, capped at the grid's last row. With 120 grid rows, Zeilen 30 gives rows
    // 0..30 in one block; Zeilen 200 gives letzte 119 and the blocks 0..49, 50..99 and 100..119.
    const std::int32_t letzte = std::min(count, Grid.Zeilen() - 1);
    for (std::int32_t von = 0; von <= letzte; von += GridBlockZeilen) {
        // blockGedruckt_ is a member, so after the first block every further block begins a new
        // page with its header, including the first block of a later call.
        if (blockGedruckt_) {
            rahmen_.NeueSeiteMitKopf();
        }
        DruckeBlock(Grid, von, std::min(von + GridBlockZeilen - 1, letzte), left, top, Faktor);
        blockGedruckt_ = true;
    }
}

void TDokumentation::DruckeBlock(const TGitter& grid, std::int32_t von, std::int32_t bis, std::uint16_t left,
                                 std::uint16_t top, double faktor)
{
    TDruckflaeche& f = rahmen_.Flaeche();
    const std::int32_t dpiX = f.DpiX();
    const std::int32_t dpiY = f.DpiY();
    const std::int32_t pad = rech(ZellPolster, dpiX, faktor);
    std::int32_t x0 = f.PhysicalOffsetX() + 1 + left;
    f.SetzeJobTitel(JobTitel);
    // Converts the screen size to a printer size: size 8 with faktor 0.7 gives 8 / 0.72 x 0.7 =
    // 7.78, rounded to 8.
    f.SetzeSchrift(grid.Schriftart, Runde(grid.Schriftgroesse / SchriftFaktor * faktor));
    const std::int32_t th = f.TextHeight(JobTitel);
    const TFarbe* linie = grid.Linienbreite > 0 ? &GitterLinie : nullptr;
    for (int c = 0; c < grid.Spalten(); ++c) {
        std::int32_t y = f.PhysicalOffsetY() + 1 + top;
        // Each column is one point wider than its grid width, and each row below is one point
        // higher; both are scaled like the offsets.
        const std::int32_t x1 = x0 + rech(grid.SpaltenBreite(c) + 1, dpiX, faktor);
        for (std::int32_t r = von; r <= bis; ++r) {
            const std::int32_t y1 = y + rech(grid.ZeilenHoehe(r) + 1, dpiY, faktor);
            f.Rechteck(x0, y, x1, y1, FarbeAus(grid.IstFest(c, r) ? grid.FesteFarbe : grid.Farbe), linie);
            // The text is clipped to the cell less pad on each side and one pixel at the top and
            // bottom, and it starts (height - th) / 2 below the top.
            f.TextRect(x0 + pad, y + 1, x1 - pad, y1 - 1, x0 + pad, y + (y1 - y - th) / 2, grid.Zelle(c, r));
            y = y1;
        }
        // After the last row, a white unframed strip one text height tall is filled under the
        // column.
        f.Rechteck(x0, y + 1, x1, y + th, Weiss, nullptr);
        x0 = x1;
    }
}

} // namespace qvr
