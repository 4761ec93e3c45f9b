#include "Kreisbild.h"

#include "Module.h"
#include "Zahlen.h"

#include <cstdlib>

namespace qvr {
namespace {

// The F module shows at most this many characters of its number.
constexpr std::size_t FNummerZeichen = 4;
// The F module's value: fixed format with 4 significant digits and 1 decimal.
constexpr int FWertPraezision = 4;
constexpr int FWertStellen = 1;

const char* KachelOhneArt(const TRoutingCell& z)
{
    const int links = z.Links;
    const int rechts = z.Rechts;
    const int unten = z.Unten;
    const int oben = z.Oben;
    if (links == rechts && links > 0) {
        if (oben == links && unten == links) {
            return "v11.bmp";
        }
        if (oben == links) {
            return "v8.bmp";
        }
        if (unten == links) {
            return "v7.bmp";
        }
        if (oben == unten && oben > 0) {
            return "v12.bmp";
        }
        // The router never ends a foreign net at a side of a straight run; should a grid hold
        // it all the same, the run itself is what the cell certainly carries.
        return "v1.bmp";
    }
    if (oben == unten && oben > 0) {
        if (oben == links) {
            return "v9.bmp";
        }
        if (oben == rechts) {
            return "v10.bmp";
        }
        return "v2.bmp"; // with no side or a foreign net left and right: the vertical run
    }
    if (links == oben && rechts == 0 && unten == 0) {
        return "v3.bmp";
    }
    if (links == unten && rechts == 0 && oben == 0) {
        return "v5.bmp";
    }
    if (rechts == oben && links == 0 && unten == 0) {
        return "v4.bmp";
    }
    if (rechts == unten && links == 0 && oben == 0) {
        return "v6.bmp";
    }
    if (links == oben && rechts == unten) {
        return "V13.bmp";
    }
    if (links == unten && rechts == oben) {
        return "V14.bmp";
    }
    return "v0.bmp";
}

// Numbers come from records read from files: the absolute value of the most negative Int32
// must not overflow.
std::string Betrag(std::int32_t nummer)
{
    return IntToStr(std::llabs(static_cast<long long>(nummer)));
}

template <ModulRecord T> TModulBeschriftung Nummer(const std::uint8_t* param, bool betrag)
{
    const T modul = LiesModul<T>(param);
    return {false, betrag ? Betrag(modul.Nummer) : IntToStr(modul.Nummer), {}};
}

template <ModulRecord T> TModulBeschriftung InversNummer(const std::uint8_t* param, bool betrag)
{
    const T modul = LiesModul<T>(param);
    return {modul.Invers != 0, betrag ? Betrag(modul.Nummer) : IntToStr(modul.Nummer), {}};
}

template <ModulRecord T> TModulBeschriftung NurInvers(const std::uint8_t* param)
{
    return {LiesModul<T>(param).Invers != 0, {}, {}};
}

} // namespace

std::string VBindKachel(const TRoutingCell& zelle)
{
    const std::string name = KachelOhneArt(zelle);
    const bool nurAnalog = zelle.Links < DigitalNetzBasis && zelle.Rechts < DigitalNetzBasis &&
                           zelle.Unten < DigitalNetzBasis && zelle.Oben < DigitalNetzBasis;
    return nurAnalog ? "r" + name : name;
}

TModulBeschriftung ModulBeschriftung(char typ, const std::uint8_t* param)
{
    switch (typ) {
    case 'E':
        return Nummer<TEModul>(param, false);
    case 'F': {
        const TFModul modul = LiesModul<TFModul>(param);
        return {false, IntToStr(modul.Nummer).substr(0, FNummerZeichen),
                FloatToStrF(modul.Wert, FWertPraezision, FWertStellen)};
    }
    case 'I':
        return InversNummer<TIModul>(param, true);
    case 'V':
        return Nummer<TVModul>(param, false);
    case 'S': {
        const TSModul modul = LiesModul<TSModul>(param);
        return {modul.Invers != 0, IntToStr(modul.Kanal), {}};
    }
    case 'A':
        return Nummer<TAModul>(param, true);
    case 'Q':
        return InversNummer<TQModul>(param, true);
    case 'H':
        return Nummer<THModul>(param, true);
    case 'M':
        return InversNummer<TMModul>(param, false);
    case 'L':
        return NurInvers<TLModul>(param);
    case 'O':
        return NurInvers<TOModul>(param);
    case 'P':
        return NurInvers<TPModul>(param);
    case 'T':
        return NurInvers<TTModul>(param);
    case 'U':
        return NurInvers<TUModul>(param);
    case 'X':
        return NurInvers<TXModul>(param);
    case 'Z':
        return NurInvers<TZModul>(param);
    default:
        return {};
    }
}

std::string ModulBildDatei(const std::string& progDir, const std::string& design, char typ, bool invers)
{
    return progDir + "Designs/" + design + (invers ? "/IMod" : "/Mod") + typ + ".bmp";
}

std::vector<TKreisText> KreisTexte(const std::vector<std::string>& texte, int kreis)
{
    std::vector<TKreisText> ergebnis;
    for (const std::string& eintrag : texte) {
        const auto schluessel = ZellTextSchluessel(eintrag);
        if (!schluessel) {
            continue;
        }
        const TZellOrt ort = OrtAusSchluessel(*schluessel);
        if (ort.Kreis == kreis) {
            ergebnis.push_back({ort.Spalte, ort.Zeile, DekodiereZellText(eintrag)});
        }
    }
    return ergebnis;
}

} // namespace qvr
