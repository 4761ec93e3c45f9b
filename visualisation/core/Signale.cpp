#include "Signale.h"

#include "Elemente.h"

#include <cctype>
#include <type_traits>

namespace qvr::pano {
namespace {

// Where a signal lies: its Double or its byte; both null when there is none.
template <class D, class B> struct TSignalOrt
{
    D* Analog = nullptr;
    B* Digital = nullptr;
};

// For a const image the pointers are const too, so reading and writing share one lookup. The
// time channels S are the runtime's own: the visualisation neither shows nor sets them.
template <class Abbild> auto Ort(Abbild& abbild, char buchstabe, int nummer)
{
    using TOrt = TSignalOrt<std::remove_reference_t<decltype(abbild.E[0])>,
                            std::remove_reference_t<decltype(abbild.I[0])>>;
    const char art = static_cast<char>(std::toupper(static_cast<unsigned char>(buchstabe)));
    if (art == 'S') {
        return TOrt{};
    }
    return TOrt{qvr::AnalogSignalOrt(abbild, art, nummer), qvr::DigitalSignalOrt(abbild, art, nummer)};
}

// Any byte but 0 is on, as every reader of the process image takes it.
bool An(std::uint8_t byte)
{
    return byte != 0;
}

} // namespace

double SignalWert(const TProzessabbild& abbild, char buchstabe, int nummer)
{
    const auto ort = Ort(abbild, buchstabe, nummer);
    if (ort.Analog != nullptr) {
        return *ort.Analog;
    }
    return ort.Digital != nullptr && An(*ort.Digital) ? 1.0 : 0.0;
}

std::optional<bool> DigitalSignal(const TProzessabbild& abbild, char buchstabe, int nummer)
{
    const auto ort = Ort(abbild, buchstabe, nummer);
    if (ort.Digital == nullptr) {
        return std::nullopt;
    }
    return An(*ort.Digital);
}

bool Sichtbar(const TVar& var, const TProzessabbild& abbild)
{
    if (var.Event == '*') {
        return true;
    }
    const double c = SignalWert(abbild, var.EventVar, var.Varnum);
    switch (var.Event) {
    case '=':
        return c == var.Wert;
    case '#':
        return c != var.Wert;
    case '<':
        return c < var.Wert;
    case '>':
        return c > var.Wert;
    default:
        return false;
    }
}

bool SchreibeDigital(TProzessabbild& abbild, char buchstabe, int nummer, bool an)
{
    const auto ort = Ort(abbild, buchstabe, nummer);
    if (ort.Digital == nullptr) {
        return false;
    }
    *ort.Digital = an ? 1 : 0;
    return true;
}

bool SchreibeWert(TProzessabbild& abbild, char buchstabe, int nummer, double wert)
{
    const auto ort = Ort(abbild, buchstabe, nummer);
    if (ort.Analog != nullptr) {
        *ort.Analog = wert;
        return true;
    }
    return SchreibeDigital(abbild, buchstabe, nummer, wert > 0.0);
}

} // namespace qvr::pano
