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
#include <initializer_list>
#include <limits>
#include <utility>

namespace qvr {
namespace {

// Reals: five significant digits, two decimals.
std::string Zahl(double v)
{
    return FloatToStrF(v, 5, 2);
}
std::string Zahl(std::int32_t v)
{
    return IntToStr(v);
}
std::string Zahl(std::uint32_t v)
{
    return IntToStr(v);
}

// The absolute value without the overflow of the most negative Int32.
long long Betrag(std::int32_t v)
{
    return std::llabs(static_cast<long long>(v));
}

using TZeile = std::pair<const char*, std::string>;

std::string Zeilen(std::initializer_list<TZeile> zeilen)
{
    std::string text;
    for (const auto& [label, wert] : zeilen) {
        if (!text.empty()) {
            text += HinweisZeilenende;
        }
        text += label + wert;
    }
    return text;
}

// A limit of G or Z: a plain number, or the constant F n or the auxiliary signal H n it names.
TZeile Grenze(const char* label, double v)
{
    const TGrenzwert grenze = DekodiereGrenze(v);
    switch (grenze.Quelle) {
    case TGrenzQuelle::H:
        return {label, "H" + IntToStr(grenze.Nummer)};
    case TGrenzQuelle::F:
        return {label, "F" + IntToStr(grenze.Nummer)};
    case TGrenzQuelle::Zahl:
        break;
    }
    return {label, Zahl(grenze.Zahl)};
}

template <ModulRecord T> T Record(const TCell& zelle)
{
    return LiesModul<T>(zelle.Param);
}

std::string SkalierungOffset(double skalierung, double offset)
{
    return Zeilen({{"Skalierung: ", Zahl(skalierung)}, {"Offset: ", Zahl(offset)}});
}

std::string CZeilen(const TCModul& m)
{
    return Zeilen({{"x1a: ", Zahl(m.StartX1)},
                   {"ya1: ", Zahl(m.StartY1)},
                   {"xe1: ", Zahl(m.EndeX1)},
                   {"ye1: ", Zahl(m.EndeY1)},
                   {"xa2: ", Zahl(m.StartX2)},
                   {"ya2: ", Zahl(m.StartY2)},
                   {"xe2: ", Zahl(m.EndeX2)},
                   {"ye2: ", Zahl(m.EndeY2)},
                   {"xa3: ", Zahl(m.StartX3)},
                   {"ya3: ", Zahl(m.StartY3)},
                   {"xe3: ", Zahl(m.EndeX3)},
                   {"ye3: ", Zahl(m.EndeY3)}});
}

std::string KZeilen(const TKModul& m)
{
    return Zeilen({{"x1: ", Zahl(m.X1)},
                   {"y1: ", Zahl(m.Y1)},
                   {"x2: ", Zahl(m.X2)},
                   {"y2: ", Zahl(m.Y2)},
                   {"x3: ", Zahl(m.X3)},
                   {"y3: ", Zahl(m.Y3)},
                   {"x4: ", Zahl(m.X4)},
                   {"y4: ", Zahl(m.Y4)},
                   {"x5: ", Zahl(m.X5)},
                   {"y5: ", Zahl(m.Y5)}});
}

std::string RZeilen(const TRModul& m)
{
    static const std::string verstaerkung = Utf8NachCp1252("Verstärkung: ");
    return Zeilen({{"P-Band: ", Zahl(m.PBand)},
                   {"Tn: ", Zahl(m.Nachstellzeit)},
                   {"Tv: ", Zahl(m.Vorhaltezeit)},
                   {verstaerkung.c_str(), Zahl(m.Verstaerkung)}});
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
    switch (zelle.Typ) {
    case 'A': {
        const auto m = Record<TAModul>(zelle);
        return SkalierungOffset(m.Skalierung, m.Offset);
    }
    case 'E': {
        const auto m = Record<TEModul>(zelle);
        return SkalierungOffset(m.Skalierung, m.Offset);
    }
    case 'B': {
        const auto m = Record<TBModul>(zelle);
        return Zeilen({{"Funktion: ", Zahl(m.Funktion)}, {"Skalierung: ", Zahl(m.Skalierung)}});
    }
    case 'C':
        return CZeilen(Record<TCModul>(zelle));
    case 'D': {
        const auto m = Record<TDModul>(zelle);
        return Zeilen(
            {{"Funktion: ", Zahl(m.Funktion)}, {"Anzahl: ", Zahl(m.Anzahl)}, {"Sek: ", Zahl(m.Abtastzeit)}});
    }
    case 'F':
        return Zeilen({{"Wert: ", Zahl(Record<TFModul>(zelle).Wert)}});
    case 'G': {
        const auto m = Record<TGModul>(zelle);
        return Zeilen({Grenze("min: ", m.Untergrenze), Grenze("max: ", m.Obergrenze)});
    }
    case 'J': {
        const auto m = Record<TJModul>(zelle);
        return Zeilen({{"Funktion: ", Zahl(m.Funktion)},
                       {"Par1: ", Zahl(m.Laufzeit)},
                       {"Par2: ", Zahl(m.MaxDiff)},
                       {"Par3: ", Zahl(m.Abtastzeit)}});
    }
    case 'K':
        return KZeilen(Record<TKModul>(zelle));
    case 'L':
        return Zeilen({{"Funktion: ", Zahl(Record<TLModul>(zelle).Funktion)}});
    case 'N': {
        const auto m = Record<TNModul>(zelle);
        return Zeilen({{"Punkt1: ", Zahl(m.Punkt1)},
                       {"Punkt2: ", Zahl(m.Punkt2)},
                       {"Punkt3: ", Zahl(m.Punkt3)},
                       {"Punkt4: ", Zahl(m.Punkt4)},
                       {"Hysterese: ", Zahl(m.Hysterese)}});
    }
    case 'P':
        return Zeilen({{"Dauer: ", Zahl(Record<TPModul>(zelle).Dauer)}});
    case 'R':
        return RZeilen(Record<TRModul>(zelle));
    case 'T': {
        const auto m = Record<TTModul>(zelle);
        return Zeilen({{"Funktion: ", IntToStr(Betrag(m.Funktion))},
                       {"Par1: ", Zahl(m.Parameter1)},
                       {"Par2: ", Zahl(m.Parameter2)}});
    }
    case 'Y':
        return Zeilen({{"H", Zahl(Record<TYModul>(zelle).Out)}});
    case 'Z': {
        const auto m = Record<TZModul>(zelle);
        return Zeilen({Grenze("ein: ", m.Einschaltpunkt), Grenze("aus: ", m.Ausschaltpunkt)});
    }
    default:
        return {};
    }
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
