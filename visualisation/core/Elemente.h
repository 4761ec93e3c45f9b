// The elements of the visualisation as the settings file "QVR_PANO.INI" describes them: the
// background picture, and per element its kind, place, colour, signal, visibility condition and
// parameters. Read once at start; a change to the file counts from the next start.
#pragma once

#include <array>
#include <string>

namespace qvr {
class TIniFile;
}

namespace qvr::pano {

inline constexpr int MaxElemente = 100;
inline constexpr int MaxBedienelemente = 50; // buttons, and edit fields, each
inline constexpr int MaxParameter = 50;
inline constexpr int MaxPunkte = 25; // of a point file
inline constexpr int AnzahlFarben = 20;
// What a missing parameter or point coordinate reads as; it and anything below end the list.
inline constexpr int KeinParameter = -9999999;

inline constexpr char ListenEnde = '#';
inline constexpr const char* EinstellungsDatei = "QVR_PANO.INI";

// One element. Texts are code page 1252, as the file holds them. A letter read from an empty
// value is '\0', which names no kind, signal or operator.
struct TVar
{
    char Objekt = '\0';
    int XPos = 0;
    int YPos = 0;
    int Farbe = 1; // palette index 0..19
    char Variable = ListenEnde;
    int Nummer = 1;
    char EventVar = ListenEnde;
    int Varnum = 1;
    double Wert = 1.0;
    char Event = '=';
    int ParamAnzahl = 0;
    std::string Text;
    std::array<int, MaxParameter + 1> Param{}; // Param[1] .. Param[50]; unread ones are 0
    // Of a button ("S") or edit field ("I"): its index 1..50, counted per kind; 0 otherwise.
    int Bedienelement = 0;
};

struct TElementListe
{
    std::array<TVar, MaxElemente + 1> Var{}; // Var[1] .. Var[Anzahl]; Var[0] is unused
    int Anzahl = 0;
    int Knoepfe = 0;  // buttons created
    int Eingaben = 0; // edit fields created
};

// [GRAFIK] Bild: the background picture's file name, relative to the program folder; empty
// when there is none.
std::string LiesBildName(const TIniFile& ini);

// The sections [Element1] .. up to the first whose kind is "#" (a missing section reads so).
// A 51st button or edit field leaves its entry empty and reading goes on. Point files of
// polygons are looked up in `programmOrdner` (with its trailing "/"). `Wert` is read with "."
// or with `dezimal`, the system's decimal separator.
TElementListe LiesElemente(const TIniFile& ini, const std::string& programmOrdner, char dezimal);

} // namespace qvr::pano
