// The descriptive data of a project, as its ".qvp" file holds them byte for byte.
#pragma once

#include "typen.h"

namespace qvr {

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

} // namespace qvr
