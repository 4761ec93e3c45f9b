/*
 * Checks the texts of the dialogs' numeric fields, finds the head cell of the module at the
 * current cell, turns stored limits into selector entries and back, and keeps a constant's value
 * in step with the project's Festwerte table. Integer texts are first filtered to plain decimal
 * digits and only then converted, so prefixes the converters would take are refused. GrenzAnzeige
 * and GrenzReferenz undo each other over the list ranges: a limit above a base becomes an entry,
 * and an entry becomes base + 1 + entry.
 */
#include "Moduleingabe.h"

#include "Datei.h"
#include "Dateien.h"
#include "Editor.h"
#include "Fehler.h"
#include "Modulklassen.h"
#include "Zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace qvr {
namespace {

// Only decimal digits: the conversion behind the field would also take "$1F" or "0x1F".
bool GanzGueltig(const std::string& text, int& wert)
{
    const std::string t(Trim(text));
    // ziffern is where the digits must start, one past a leading sign, so "+" or "-" alone fails
    // the size test below.
    const std::size_t ziffern = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    if (t.size() == ziffern || t.find_first_not_of("0123456789", ziffern) != std::string::npos) {
        return false;
    }
    return TryStrToInt(t, wert);
}

std::optional<std::uint32_t> VorzeichenlosWert(const std::string& text)
{
    const std::string t(Trim(text));
    const std::size_t anfang = t.starts_with('+') ? 1 : 0;
    std::uint32_t wert = 0;
    const char* ende = t.data() + t.size();
    if (t.size() == anfang || t.find_first_not_of("0123456789", anfang) != std::string::npos) {
        return std::nullopt;
    }
    // With only digits left, from_chars does the range check: "4294967296" gives
    // result_out_of_range and is refused.
    const auto [bis, fehler] = std::from_chars(t.data() + anfang, ende, wert);
    if (fehler != std::errc() || bis != ende) {
        return std::nullopt;
    }
    return wert;
}

// The list entry Trunc(wert - basis), kept inside int for any stored value.
int Eintrag(double wert, double basis)
{
    // Both callers pass wert above basis - 1, so the entry is never negative; e.g. 32503.7 against
    // basis 32501 gives trunc(2.7) = 2.
    const double eintrag = std::trunc(wert - basis);
    constexpr double groesster = std::numeric_limits<int>::max();
    // A difference at or above INT_MAX is clamped, because casting a larger double to int is
    // undefined.
    return eintrag >= groesster ? std::numeric_limits<int>::max() : static_cast<int>(eintrag);
}

bool GueltigeFNummer(std::int32_t nummer)
{
    return nummer >= 1 && nummer <= AnzahlSignale;
}

} // namespace

bool ZahlGueltig(TZahlKlasse klasse, const std::string& text)
{
    if (klasse == TZahlKlasse::Vorzeichenlos) {
        return VorzeichenlosWert(text).has_value();
    }
    if (klasse == TZahlKlasse::Ganz) {
        int wert = 0;
        return GanzGueltig(text, wert);
    }
    double wert = 0.0;
    // The three Real-based classes parse once; Schwelle and NichtNegativ then add a bound, and
    // Real takes any parsed value.
    if (!TryStrToFloat(text, wert)) {
        return false;
    }
    switch (klasse) {
    case TZahlKlasse::Schwelle:
        return wert <= GroessteSchwelle;
    case TZahlKlasse::NichtNegativ:
        return wert >= 0.0;
    default:
        return true;
    }
}

std::uint32_t StrToVorzeichenlos(const std::string& text)
{
    if (const auto wert = VorzeichenlosWert(text)) {
        return *wert;
    }
    throw EConvertError("'" + text + "' ist kein gültiger Integerwert");
}

int KopfZeile(const TQVR& qvr, int kreis, int spalte, int zeile)
{
    // For a three-cell module clicked at its third cell in row 7, the walk visits row 6 (Teil 2)
    // and stops at row 5 (Teil 1).
    while (zeile > 0 && qvr.Zellen(kreis, spalte, zeile).Teil > 1) {
        --zeile;
    }
    return zeile;
}

TCell* ModulKopfzelle(TEditor& ed, char typ)
{
    const int spalte = ed.AktSpalte;
    int zeile = ed.AktZeile;
    if (spalte < 0 || spalte >= AnzahlSpalten || zeile < 0 || zeile >= AnzahlZeilen || ed.AktRKreis < 1 ||
        ed.AktRKreis > AnzahlRegelkreise) {
        return nullptr;
    }
    // Single-cell letters skip the walk; so does a letter that is no module, whose height is 0.
    if (ModulHoehe(typ) > 1) {
        zeile = KopfZeile(ed.QVR, ed.AktRKreis, spalte, zeile);
    }
    return &ed.QVR.Zellen(ed.AktRKreis, spalte, zeile);
}

TGrenzAnzeige GrenzAnzeige(double wert)
{
    // H is tested first because its base lies above F's: 32603 is an H reference with entry 32603
    // - 32601 = 2, while 32503 falls through to F with entry 2.
    if (wert > GrenzBasisH) {
        return {TGrenzQuelle::H, Eintrag(wert, GrenzBasisH + 1.0), 0.0};
    }
    if (wert > GrenzBasisF) {
        return {TGrenzQuelle::F, Eintrag(wert, GrenzBasisF + 1.0), 0.0};
    }
    return {TGrenzQuelle::Zahl, 0, wert};
}

std::optional<double> GrenzReferenz(TGrenzQuelle quelle, int eintrag)
{
    // An entry outside 0 .. count - 1 gives nothing, so a list with no selection stores no
    // reference.
    if (quelle == TGrenzQuelle::F && eintrag >= 0 && eintrag < GrenzFEintraege) {
        return GrenzBasisF + 1.0 + eintrag;
    }
    if (quelle == TGrenzQuelle::H && eintrag >= 0 && eintrag < GrenzHEintraege) {
        return GrenzBasisH + 1.0 + eintrag;
    }
    return std::nullopt;
}

void FestwertZuNummer(TEditor& ed, TFModul& f)
{
    std::int32_t nummer = f.Nummer;
    // The record is repaired before indexing, so Festwerte is read only at 1..AnzahlSignale.
    if (!GueltigeFNummer(nummer)) {
        nummer = 1;
        f.Nummer = nummer;
    }
    f.Wert = ed.Festwerte[static_cast<std::size_t>(nummer)];
}

void SpeichereFestwert(TEditor& ed, TFModul& f, double wert)
{
    f.Wert = wert;
    const std::int32_t nummer = f.Nummer;
    // Only a valid number writes the project table; otherwise wert is dropped and the record shows
    // F 1.
    if (GueltigeFNummer(nummer)) {
        ed.Festwerte[static_cast<std::size_t>(nummer)] = wert;
    } else {
        f.Nummer = 1;
        f.Wert = ed.Festwerte[1];
    }
}

std::string FunktionslisteDatei(char typ)
{
    return std::string(1, typ) + "Items.txt";
}

std::vector<std::string> LiesFunktionsliste(const std::string& progDir, char typ)
{
    return LiesZeilen(FindeOhneFall(progDir + FunktionslisteDatei(typ)));
}

void SpeichereSchaltsignal(TEditor& ed, TCell& zelle, int kanal, bool invers, const std::string& text)
{
    TSModul& s = ModulSicht<TSModul>(zelle.Param);
    s.Invers = invers ? 1 : 0;
    // The channel is capped from above only; the same k goes into the record and names the S text,
    // so the two agree.
    const int k = std::min(kanal, AnzahlKanaele);
    s.Kanal = k;
    zelle.Beschreibung.Setze(text);
    ed.STexte.Setze(k, text);
    zelle.Fehler = 0;
}

} // namespace qvr
