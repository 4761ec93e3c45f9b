// The descriptive data of a project (name, designation, engineer, date, customer and address),
// as its ".qvp" file holds them byte for byte. Only the project data window writes the file;
// loading a project reads it, "Neu" resets the data.
#pragma once

#include "typen.h"

#include <array>
#include <string>
#include <string_view>

namespace qvr {

class TEditor;

#pragma pack(push, 1)
struct TProjektdaten
{
    TKurzText<60> Projektname;
    TKurzText<20> Bezeichnung;
    TKurzText<20> Bearbeiter;
    TKurzText<10> Datum;
    TKurzText<40> Kunde;
    TKurzText<40> Strasse;
    TKurzText<5> Plz;
    TKurzText<40> Ort;
};
#pragma pack(pop)

static_assert(offsetof(TProjektdaten, Projektname) == 0);
static_assert(offsetof(TProjektdaten, Bezeichnung) == 61);
static_assert(offsetof(TProjektdaten, Bearbeiter) == 82);
static_assert(offsetof(TProjektdaten, Datum) == 103);
static_assert(offsetof(TProjektdaten, Kunde) == 114);
static_assert(offsetof(TProjektdaten, Strasse) == 155);
static_assert(offsetof(TProjektdaten, Plz) == 196);
static_assert(offsetof(TProjektdaten, Ort) == 202);
static_assert(sizeof(TProjektdaten) == 243);

// The eight fields in record order, with the label the project data window shows beside each.
struct TProjektdatenFeld
{
    std::string_view Bezeichnung;
    int Offset;
    int Kapazitaet;
};
inline constexpr std::array<TProjektdatenFeld, 8> ProjektdatenFelder{{
    {"Projektname", offsetof(TProjektdaten, Projektname), decltype(TProjektdaten::Projektname)::Kapazitaet},
    {"Projektbezeichnung", offsetof(TProjektdaten, Bezeichnung),
     decltype(TProjektdaten::Bezeichnung)::Kapazitaet},
    {"Bearbeiter", offsetof(TProjektdaten, Bearbeiter), decltype(TProjektdaten::Bearbeiter)::Kapazitaet},
    {"Datum", offsetof(TProjektdaten, Datum), decltype(TProjektdaten::Datum)::Kapazitaet},
    {"Kundenname", offsetof(TProjektdaten, Kunde), decltype(TProjektdaten::Kunde)::Kapazitaet},
    {"Strasse/Nr.", offsetof(TProjektdaten, Strasse), decltype(TProjektdaten::Strasse)::Kapazitaet},
    {"Plz", offsetof(TProjektdaten, Plz), decltype(TProjektdaten::Plz)::Kapazitaet},
    {"Ort", offsetof(TProjektdaten, Ort), decltype(TProjektdaten::Ort)::Kapazitaet},
}};
inline constexpr int FeldProjektname = 0;
inline constexpr int FeldDatum = 3;

// The date of a new project.
inline constexpr std::string_view NeuesDatum = "01.04.2009";

// The text of field `feld` (index into ProjektdatenFelder).
std::string Feld(const TProjektdaten& daten, int feld);
// Stores at most the field's capacity of the text; the bytes behind it become zeros.
void SetzeFeld(TProjektdaten& daten, int feld, std::string_view text);

// The data of a new project: every field empty but the date, which is NeuesDatum.
void LeereProjektdaten(TProjektdaten& daten);

// The file: exactly one record of 243 bytes. Writing throws the platform's file errors; reading
// throws EFOpenError or, for a file shorter than the record, EReadError, and leaves `daten` as
// it was then. Bytes after the record are not read.
void SchreibeProjektdaten(const TProjektdaten& daten, const std::string& pfad);
void LiesProjektdaten(TProjektdaten& daten, const std::string& pfad);

// "Speichern" of the project data window once the user chose the file: it names the project
// from now on (folder, file name, the project folder in the settings), then the record is
// written. Throws the platform's file errors; what was set before the failure stays set.
void SpeichereProjektdaten(TEditor& ed, const std::string& pfad);

} // namespace qvr
