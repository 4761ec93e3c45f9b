/*
 * Prints loops. For each non-empty loop in the range, the editor switches to it, and the page gets
 * the loop picture, its number and description lines. A new page then holds one block per module
 * head cell, in column-then-row order. TZeilenbau turns a module's print parts into lines, with up
 * to two segments each. TDruckListen supplies the signal names and function texts from list files
 * in the program folder, caching each file by path until its time or size changes. PrintRKreis
 * sets the editor's current loop back afterwards, also when an error ends the print.
 */
#include "Kreisseite.h"

#include "Cp1252.h"
#include "Datei.h"
#include "Dateien.h"
#include "Druckrahmen.h"
#include "Editor.h"
#include "Fehler.h"
#include "ModulInfo.h"
#include "Moduleingabe.h"
#include "Projekt.h"
#include "SignalTexte.h"
#include "Zahlen.h"
#include "typen.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace qvr {
namespace {

// Parameters print with at most six significant digits.
constexpr int DruckPraezision = 6;

// An index outside the list throws EStringListError. For example, signal number 0 asks for index
// -1.
const std::string& Zeile(const std::vector<std::string>& zeilen, std::int64_t index)
{
    if (index < 0 || index >= static_cast<std::int64_t>(zeilen.size())) {
        throw EStringListError(index);
    }
    return zeilen[static_cast<std::size_t>(index)];
}

// Turns the printed parts of one module into text: its record's values and the names its
// numbers give in the files.
class TZeilenbau
{
public:
    TZeilenbau(const TModulInfo& info, const std::uint8_t* param, TDruckListen& listen)
        : info_(info), param_(param), listen_(listen)
    {
    }

    void Fuelle(std::span<const TDruckTeil> teile, std::vector<TDruckZeile>& zeilen)
    {
        if (teile.empty()) {
            return;
        }
        zeilen.emplace_back();
        for (const TDruckTeil& teil : teile) {
            // The reference is taken anew in each pass, because emplace_back or push_back in Neu
            // or Darunter can move the vector's elements. Later texts go to the newest line.
            TDruckZeile& zeile = zeilen.back();
            switch (teil.Art) {
            case TDruckArt::Pfeil:
                zeile.Zweiter.emplace();
                break;
            case TDruckArt::Neu:
                zeilen.emplace_back();
                break;
            case TDruckArt::Darunter:
                zeilen.push_back({.Darunter = true});
                break;
            // After a Pfeil, texts go to the line's second segment.
            default:
                (zeile.Zweiter ? *zeile.Zweiter : zeile.Text) += Text(teil);
                break;
            }
        }
    }

    std::string Text(const TDruckTeil& teil)
    {
        const std::uint8_t* feld = param_ + teil.Offset;
        switch (teil.Art) {
        case TDruckArt::Text:
            return Utf8NachCp1252(teil.Text);
        case TDruckArt::Fix:
            return FloatToStrF(LeseLE<double>(feld), DruckPraezision, teil.Stellen);
        case TDruckArt::Dec:
            return IntToStr(LiesGanzzahl(feld, teil.Feld));
        case TDruckArt::Signal:
            // Signal files count from 1, so number n is line n - 1. Function codes index the list
            // from 0.
            return listen_.SignalName(info_.Typ, LiesGanzzahl(feld, teil.Feld));
        case TDruckArt::Funktion:
            return listen_.Funktion(info_.Typ, LiesGanzzahl(feld, teil.Feld));
        case TDruckArt::Pfeil:
        case TDruckArt::Neu:
        case TDruckArt::Darunter:
            break;
        }
        return {};
    }

private:
    const TModulInfo& info_;
    const std::uint8_t* param_;
    TDruckListen& listen_;
};

void DruckeKreis(TDruckrahmen& rahmen, TEditor& ed, int kreis, bool ersterDesBereichs, bool xySignale,
                 TKreisAnzeige& anzeige)
{
    // The display rebuilds from the current loop, so the editor must show this loop first.
    ed.AktRKreis = static_cast<std::uint8_t>(kreis);
    anzeige.NeuAufbauen();
    // The first loop of the range prints on the current page.
    if (!ersterDesBereichs) {
        rahmen.NeueSeiteMitKopf();
    }
    // The picture is square, spanning the page width less both margins.
    const std::int32_t seite = rahmen.Seitenbreite - 2 * rahmen.Rand;
    anzeige.Bild(rahmen.Rand, rahmen.PosY, seite);
    // The text begins a margin below the picture.
    rahmen.PosY += seite + rahmen.Rand;
    rahmen.DruckeZeile("Regelkreis " + std::to_string(kreis));
    for (const std::string& zeile : anzeige.Beschreibungszeilen()) {
        rahmen.DruckeZeile(zeile);
    }
    // The module blocks begin on a page of their own.
    rahmen.NeueSeiteMitKopf();
    DruckeModulbloecke(rahmen, ed, kreis, xySignale);
}

} // namespace

TDruckListen::TDruckListen(std::string progDir) : progDir_(std::move(progDir)) {}

const std::vector<std::string>& TDruckListen::Lies(const std::string& name)
{
    const std::string pfad = FindeOhneFall(progDir_ + name);
    std::error_code fehler;
    const auto zeit = std::filesystem::last_write_time(pfad, fehler);
    // If the time cannot be read, the size is 0 and the cached entry is not used.
    const auto groesse = fehler ? 0 : std::filesystem::file_size(pfad, fehler);
    const auto bekannt = listen_.find(pfad);
    if (!fehler && bekannt != listen_.end() && bekannt->second.Zeit == zeit.time_since_epoch().count() &&
        bekannt->second.Groesse == groesse) {
        return bekannt->second.Zeilen;
    }
    // Also when the file has gone: reading it raises the error that ends the print.
    TListe liste{.Zeilen = LiesZeilen(pfad), .Zeit = zeit.time_since_epoch().count(), .Groesse = groesse};
    // A changed file replaces its old entry.
    return listen_.insert_or_assign(pfad, std::move(liste)).first->second.Zeilen;
}

const std::string& TDruckListen::SignalName(char typ, std::int64_t nummer)
{
    return Zeile(Lies(SignalDatei(typ)), nummer - 1);
}

const std::string& TDruckListen::Funktion(char typ, std::int64_t code)
{
    return Zeile(Lies(FunktionslisteDatei(typ)), code);
}

std::vector<TDruckZeile> ModulBlock(const TCell& kopf, int spalte, int zeile, bool pinZeilen,
                                    TDruckListen& listen)
{
    const TModulInfo* info = ModulInfo(kopf.Typ);
    // Cells that are not heads, or have unknown letters, give an empty block, which
    // DruckeModulbloecke skips.
    if (info == nullptr || !kopf.IstKopf()) {
        return {};
    }
    TZeilenbau bau(*info, kopf.Param, listen);
    std::string heading = "Modul: " + std::string(1, kopf.Typ) + " - ";
    for (const TDruckTeil& teil : info->DruckKopf) {
        heading += bau.Text(teil);
    }
    // Column and row are printed as counted, from 0.
    heading += "  x: " + IntToStr(spalte) + "  y: " + IntToStr(zeile);

    std::vector<TDruckZeile> zeilen{{.Text = std::move(heading)}, {.Text = kopf.Beschreibung.Text()}};
    bau.Fuelle(info->DruckParameter, zeilen);
    if (pinZeilen) {
        bau.Fuelle(info->DruckPins, zeilen);
    }
    return zeilen;
}

void DruckeZeilen(TDruckrahmen& rahmen, std::span<const TDruckZeile> zeilen)
{
    // Where the second segment of the last line with two began: an aligned line stands there.
    std::int32_t unter = rahmen.Rand;
    for (const TDruckZeile& zeile : zeilen) {
        // A Darunter line starts where the second segment of the last two-segment line began.
        // Before any such line, that place is the margin.
        const std::int32_t x = zeile.Darunter ? unter : rahmen.Rand;
        if (!zeile.Zweiter) {
            rahmen.DruckeText(x, zeile.Text, true);
            continue;
        }
        // The first segment does not end the line; the x returned is where the second segment is
        // printed.
        unter = rahmen.DruckeText(x, zeile.Text, false);
        rahmen.DruckeText(unter, *zeile.Zweiter, true);
    }
}

void PrintRKreis(TDruckrahmen& rahmen, TEditor& ed, bool All, bool xySignale, TKreisAnzeige& anzeige)
{
    const std::uint8_t vorher = ed.AktRKreis;
    // With All set, every loop is printed; otherwise only the current one.
    const int erster = All ? 1 : vorher;
    const int letzter = All ? AnzahlRegelkreise : vorher;
    try {
        for (int kreis = erster; kreis <= letzter; ++kreis) {
            if (!ed.QVR.KreisLeer(kreis)) {
                DruckeKreis(rahmen, ed, kreis, kreis == erster, xySignale, anzeige);
            }
        }
    } catch (...) {
        // The main window shows the loop from before again, also behind an error.
        ed.AktRKreis = vorher;
        anzeige.Zurueck(true);
        throw;
    }
    ed.AktRKreis = vorher;
    anzeige.Zurueck(false);
}

void DruckeModulbloecke(TDruckrahmen& rahmen, const TEditor& ed, int kreis, bool xySignale)
{
    // One cache serves all blocks of this loop, so each list file is read once unless it changes.
    TDruckListen listen(ed.ProgDir);
    for (int spalte = 0; spalte < AnzahlSpalten; ++spalte) {
        for (int zeile = 0; zeile < AnzahlZeilen; ++zeile) {
            const auto block =
                ModulBlock(ed.QVR.Zellen(kreis, spalte, zeile), spalte, zeile, xySignale, listen);
            if (!block.empty()) {
                DruckeZeilen(rahmen, block);
                rahmen.DruckeZeile(ModulTrenner);
            }
        }
    }
}

} // namespace qvr
