#include "Kreisbild.h"

#include "Datei.h"
#include "ModulInfo.h"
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
    const TModulInfo* info = ModulInfo(typ);
    if (info == nullptr) {
        return {};
    }
    const bool invers = info->Invertiert(param);
    // A signal module's record begins with its number (for S the channel).
    const std::int32_t nummer = LeseLE<std::int32_t>(param);
    switch (info->Beschriftung) {
    case TBeschriftung::Keine:
        break;
    case TBeschriftung::Nummer:
        return {invers, IntToStr(nummer), {}};
    case TBeschriftung::Betrag:
        return {invers, Betrag(nummer), {}};
    case TBeschriftung::Konstante: {
        const TFModul modul = LiesModul<TFModul>(param);
        return {invers, IntToStr(modul.Nummer).substr(0, FNummerZeichen),
                FloatToStrF(modul.Wert, FWertPraezision, FWertStellen)};
    }
    }
    return {invers, {}, {}};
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
