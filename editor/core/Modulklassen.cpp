#include "Modulklassen.h"

#include "ModulInfo.h"

namespace qvr {
namespace {

// The kind of the pin at one of the two wire fields of a cell, from the module table.
TPinArt Art(char typ, int teil, TWireFeld analog, TWireFeld digital)
{
    const TModulInfo* info = ModulInfo(typ);
    if (info == nullptr) {
        return TPinArt::Keiner;
    }
    if (info->Pin(teil, analog) != nullptr) {
        return TPinArt::Analog;
    }
    if (info->Pin(teil, digital) != nullptr) {
        return TPinArt::Digital;
    }
    return TPinArt::Keiner;
}

} // namespace

int ModulHoehe(char typ)
{
    const TModulInfo* info = ModulInfo(typ);
    return info != nullptr ? info->Hoehe : 0;
}

TPinArt Ausgang(char typ, int teil)
{
    return Art(typ, teil, TWireFeld::XA, TWireFeld::YA);
}

TPinArt Eingang(char typ, int teil)
{
    return Art(typ, teil, TWireFeld::XE, TWireFeld::YE);
}

} // namespace qvr
