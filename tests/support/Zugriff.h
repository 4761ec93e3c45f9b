// The state of the grid tools' machines for tests that start a machine in a given state, also
// one its events reach only by long ways or never (the states without a meaning).
#pragma once

#include "Editor.h"

#include <cstdint>

namespace qvr::test {

struct TZugriff
{
    static TVerbindungsDaten& Verbindung(TEditor& ed) { return ed.Verbindung.d_; }
    static TModulzug& Zug(TEditor& ed) { return ed.Verbindung.zug_; }
    static std::uint8_t& BereichStatus(TEditor& ed) { return ed.Bereichswahl.status_; }
    static TBereich& Bereich(TEditor& ed) { return ed.Bereichswahl.bereich_; }
};

} // namespace qvr::test
