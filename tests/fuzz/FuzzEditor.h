// The editor the project harnesses load into, and what the editor does after a loading.
#pragma once

#include "Editor.h"
#include "FuzzHilfe.h"
#include "Projektdaten.h"
#include "Tabellengenerator.h"
#include "WireNetze.h"

namespace qvr::fuzz {

// One editor for the whole run (its project record is large); its program folder holds no
// signal files, so the default texts are the built-in ones.
inline TEditor& Editor()
{
    static TEditor ed(Ordner().Pfad());
    return ed;
}

// The empty project of "Neu", before each loading. What a loading keeps from the project
// before (the time program when there is no ".uhr", the project data when there is no ".qvp")
// starts as in a new editor, so that each input is read as if it came first.
inline TEditor& LeererEditor()
{
    TEditor& ed = Editor();
    static const TSchaltprogramm anfang = ed.Schaltprogramm;
    ed.Schaltprogramm = anfang;
    LeereProjektdaten(ed.Projektdaten);
    ed.InitRKreise([](const EQvrFehler&) {});
    ed.Texte.clear();
    return ed;
}

// What follows a loading in the main window: the routing of every loop, the fixed values, and
// then, as the engineer's next step, the module table.
inline void NachDemLaden(TEditor& ed)
{
    BildeBelegung(ed);
    BildeWireArray(ed);
    ed.BildeFRArray();
    ed.SetzeFWerte();
    if (DoppelAusgaengePruefen(ed.QVR)) {
        ErzeugeModulTabelle(ed);
    }
}

} // namespace qvr::fuzz
