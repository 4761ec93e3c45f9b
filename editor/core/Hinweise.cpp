#include "Hinweise.h"

#include "Cp1252.h"
#include "Datei.h"
#include "Editor.h"
#include "ModulInfo.h"
#include "Module.h"
#include "Querverweis.h"
#include "Zahlen.h"
#include "typen.h"

#include <cstdlib>
#include <limits>

namespace qvr {
namespace {

// Reals: five significant digits, two decimals.
std::string Zahl(double v)
{
    return FloatToStrF(v, 5, 2);
}

// The absolute value without the overflow of the most negative Int32.
long long Betrag(std::int32_t v)
{
    return std::llabs(static_cast<long long>(v));
}

// A limit of G or Z: a plain number, or the constant F n or the auxiliary signal H n it names.
std::string Grenze(double v)
{
    const TGrenzwert grenze = DekodiereGrenze(v);
    switch (grenze.Quelle) {
    case TGrenzQuelle::H:
        return "H" + IntToStr(grenze.Nummer);
    case TGrenzQuelle::F:
        return "F" + IntToStr(grenze.Nummer);
    case TGrenzQuelle::Zahl:
        break;
    }
    return Zahl(grenze.Zahl);
}

// The value of one hint line, read from the module's record.
std::string Wert(const THinweisZeile& zeile, const std::uint8_t* param)
{
    const std::uint8_t* feld = param + zeile.Offset;
    switch (zeile.Art) {
    case THinweisArt::Grenze:
        return Grenze(LeseLE<double>(feld));
    case THinweisArt::Betrag:
        return IntToStr(Betrag(LeseLE<std::int32_t>(feld)));
    case THinweisArt::Wert:
        break;
    }
    if (zeile.Feld == TFeldArt::Double) {
        return Zahl(LeseLE<double>(feld));
    }
    return IntToStr(LiesGanzzahl(feld, zeile.Feld));
}

// The signal number of a signal module: the first Int32 of its record.
std::int32_t Signalnummer(const TCell& zelle)
{
    return LeseLE<std::int32_t>(zelle.Param);
}

} // namespace

std::string GetQVW(const TQVR& qvr, char buchstabe, std::int32_t nummer)
{
    std::string text;
    qvr.JedeZelle([&](const TCell& zelle, const TZellOrt& ort) {
        if (zelle.Typ == buchstabe && Betrag(Signalnummer(zelle)) == nummer) {
            text += QuerverweisEintrag(ort);
        }
    });
    return text;
}

std::string ParameterZeilen(const TCell& zelle)
{
    const TModulInfo* info = ModulInfo(zelle.Typ);
    if (info == nullptr) {
        return {};
    }
    std::string text;
    for (const THinweisZeile& zeile : info->Hinweis) {
        if (!text.empty()) {
            text += HinweisZeilenende;
        }
        text += Utf8NachCp1252(zeile.Text) + Wert(zeile, zelle.Param);
    }
    return text;
}

std::string GridHinweis(const TEditor& ed, int spalte, int zeile)
{
    const TCell& zelle = ed.QVR.Zellen(ed.AktRKreis, spalte, zeile);
    // The error text shows on every cell, whatever the flags, also on the lower cells.
    const std::string fehler = zelle.Fehler < 0 ? ed.FehlerText(zelle.Fehler) : std::string();

    std::string text;
    if (!zelle.IstLeer() && zelle.IstKopf()) {
        if (ed.TipParameter) {
            text = ParameterZeilen(zelle);
        }
        std::string querverweis;
        const TModulInfo* info = ModulInfo(zelle.Typ);
        if (ed.TipQuerverweis && info != nullptr && info->Querverweis) {
            const long long nummer = Betrag(Signalnummer(zelle));
            // No signal has a number beyond the Int32 range.
            if (nummer <= std::numeric_limits<std::int32_t>::max()) {
                querverweis = GetQVW(ed.QVR, zelle.Typ, static_cast<std::int32_t>(nummer));
            }
        }
        if (ed.TipBeschreibung) {
            const std::string beschreibung = zelle.Beschreibung.Text();
            text = text.empty() ? beschreibung : beschreibung + HinweisZeilenende + text;
        }
        // The line break comes also in front of an otherwise empty hint.
        if (!querverweis.empty()) {
            text += HinweisZeilenende + querverweis;
        }
    }
    if (text.empty()) {
        return fehler;
    }
    if (!fehler.empty()) {
        text += HinweisZeilenende + fehler;
    }
    return text;
}

} // namespace qvr
