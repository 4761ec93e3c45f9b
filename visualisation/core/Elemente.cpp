#include "Elemente.h"

#include "Dateien.h"
#include "IniFile.h"
#include "Zahltext.h"

#include <algorithm>

namespace qvr::pano {
namespace {

char ErstesZeichen(const std::string& text)
{
    // An empty value gives '\0', which matches no kind letter.
    return text.empty() ? '\0' : text.front();
}

// A value of `KeinParameter` or below counts as missing.
bool Vorhanden(int wert)
{
    return wert > KeinParameter;
}

double LiesWert(const TIniFile& ini, const std::string& section, char dezimal)
{
    // A missing or unreadable value gives 1.0.
    constexpr double Vorgabe = 1.0;
    const std::string text = ini.ReadString(section, "Wert", "");
    double wert = Vorgabe;
    // The file may travel between machines: "." is always understood, the system's separator too.
    if (TryLiesZahl(text, '.', wert) || TryLiesZahl(text, dezimal, wert)) {
        return wert;
    }
    return Vorgabe;
}

void LiesParameter(const TIniFile& ini, const std::string& section, TVar& var)
{
    // Reading stops at the first missing parameter, so later keys are ignored even when present.
    // ParamAnzahl is the last index read.
    for (int k = 1; k <= MaxParameter; ++k) {
        const int wert = ini.ReadInteger(section, "Param" + std::to_string(k), KeinParameter);
        if (!Vorhanden(wert)) {
            break;
        }
        var.Param[static_cast<std::size_t>(k)] = wert;
        var.ParamAnzahl = k;
    }
}

// The points x1, y1, x2, y2, .. of a polygon from its point file; a missing file has none.
void LiesPunktdatei(const std::string& datei, TVar& var)
{
    // 25 points fill Param1..Param50 exactly. Reading stops at the first point that lacks either
    // coordinate.
    const TIniFile punkte(FindeOhneFall(datei));
    for (int p = 1; p <= MaxPunkte; ++p) {
        const std::string section = "Point" + std::to_string(p);
        const int x = punkte.ReadInteger(section, "x", KeinParameter);
        const int y = punkte.ReadInteger(section, "y", KeinParameter);
        if (!Vorhanden(x) || !Vorhanden(y)) {
            break;
        }
        var.Param[static_cast<std::size_t>(2 * p - 1)] = x;
        var.Param[static_cast<std::size_t>(2 * p)] = y;
        var.ParamAnzahl = 2 * p;
    }
}

bool IstPolygon(char objekt)
{
    return objekt == 'p' || objekt == 'P';
}

TVar LiesElement(const TIniFile& ini, const std::string& section, const std::string& programmOrdner,
                 char dezimal)
{
    TVar var;
    // A missing section reads the default "#", which ends the list.
    var.Objekt = ErstesZeichen(ini.ReadString(section, "Objekt", std::string(1, ListenEnde)));
    if (var.Objekt == ListenEnde) {
        return var;
    }
    var.XPos = ini.ReadInteger(section, "XPos", 0);
    var.YPos = ini.ReadInteger(section, "YPos", 0);
    // An out-of-range colour becomes 0 ("none") when below the range, or 19 when above it.
    var.Farbe = std::clamp(ini.ReadInteger(section, "Farbe", 1), 0, AnzahlFarben - 1);
    var.EventVar = ErstesZeichen(ini.ReadString(section, "EventVar", std::string(1, ListenEnde)));
    var.Varnum = std::max(ini.ReadInteger(section, "Varnum", 1), 1);
    var.Event = ErstesZeichen(ini.ReadString(section, "Event", "="));
    var.Wert = LiesWert(ini, section, dezimal);
    var.Text = ini.ReadString(section, "Text", "");
    var.Variable = ErstesZeichen(ini.ReadString(section, "Variable", std::string(1, ListenEnde)));
    // The default of 0 is raised to 1, as is any value below 1.
    var.Nummer = std::max(ini.ReadInteger(section, "Nummer", 0), 1);
    // A point file is looked up only for polygons. When one is named, the Param keys of the
    // section are not read at all.
    const std::string punktdatei = IstPolygon(var.Objekt) ? ini.ReadString(section, "GDatei", "") : "";
    if (!punktdatei.empty()) {
        LiesPunktdatei(programmOrdner + punktdatei, var);
    } else {
        LiesParameter(ini, section, var);
    }
    return var;
}

} // namespace

std::string LiesBildName(const TIniFile& ini)
{
    return ini.ReadString("GRAFIK", "Bild", "");
}

TElementListe LiesElemente(const TIniFile& ini, const std::string& programmOrdner, char dezimal)
{
    TElementListe liste;
    // If no list end is found, all 100 sections count.
    liste.Anzahl = MaxElemente;
    for (int i = 1; i <= MaxElemente; ++i) {
        TVar var = LiesElement(ini, "Element" + std::to_string(i), programmOrdner, dezimal);
        if (var.Objekt == ListenEnde) {
            liste.Anzahl = i - 1;
            break;
        }
        int* zaehler = var.Objekt == 'S' ? &liste.Knoepfe : var.Objekt == 'I' ? &liste.Eingaben : nullptr;
        if (zaehler != nullptr) {
            if (*zaehler == MaxBedienelemente) {
                continue; // no control left: the entry stays empty and draws nothing
            }
            // The counter is incremented first, so the first button or edit field gets 1.
            var.Bedienelement = ++*zaehler;
        }
        liste.Var[static_cast<std::size_t>(i)] = std::move(var);
    }
    return liste;
}

} // namespace qvr::pano
