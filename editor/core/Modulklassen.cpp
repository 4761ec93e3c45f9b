#include "Modulklassen.h"

#include <string_view>

namespace qvr {
namespace {

bool In(std::string_view buchstaben, char typ) { return typ != 0 && buchstaben.find(typ) != std::string_view::npos; }

bool ZelleIn(int teil, int von, int bis) { return teil >= von && teil <= bis; }

} // namespace

int ModulHoehe(char typ)
{
    if (In("EFISVAHMQDGKPTZ", typ)) {
        return 1;
    }
    if (In("BLX", typ)) {
        return 2;
    }
    if (In("CORUY", typ)) {
        return 3;
    }
    if (typ == 'N') {
        return 4;
    }
    if (In("JW", typ)) {
        return 5;
    }
    return 0;
}

TPinArt Ausgang(char typ, int teil)
{
    if (teil < 1 || teil > ModulHoehe(typ)) {
        return TPinArt::Keiner;
    }
    if (In("ACDEFGHKV", typ) || (In("BRY", typ) && teil == 1) || (typ == 'J' && teil == 3)) {
        return TPinArt::Analog;
    }
    if (In("IMNPQSTZ", typ) || (In("LOUX", typ) && teil == 1) || (typ == 'J' && ZelleIn(teil, 1, 2)) ||
        (typ == 'W' && ZelleIn(teil, 1, 4))) {
        return TPinArt::Digital;
    }
    return TPinArt::Keiner;
}

TPinArt Eingang(char typ, int teil)
{
    if (teil < 1 || teil > ModulHoehe(typ)) {
        return TPinArt::Keiner;
    }
    if (In("ABDGHKLZ", typ) || (In("CN", typ) && teil == 1) || (In("JRY", typ) && ZelleIn(teil, 1, 2)) ||
        (typ == 'W' && ZelleIn(teil, 1, 4))) {
        return TPinArt::Analog;
    }
    if (In("MOPQTUX", typ) || (typ == 'J' && ZelleIn(teil, 3, 5)) || (In("RY", typ) && teil == 3) ||
        (typ == 'W' && teil == 5)) {
        return TPinArt::Digital;
    }
    return TPinArt::Keiner;
}

} // namespace qvr
