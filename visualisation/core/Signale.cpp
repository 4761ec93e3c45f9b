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

// For a const image the pointers are const too, so reading and writing share one lookup.
template <class Abbild> auto Ort(Abbild& abbild, char buchstabe, int nummer)
{
    TSignalOrt<std::remove_reference_t<decltype(abbild.E[0])>, std::remove_reference_t<decltype(abbild.I[0])>>
        ort;
    const auto n = static_cast<std::size_t>(nummer);
    const bool signal = nummer >= 1 && nummer <= AnzahlSignale;
    switch (std::toupper(static_cast<unsigned char>(buchstabe))) {
    case 'E':
        ort.Analog = signal ? &abbild.E[n] : nullptr;
        break;
    case 'A':
        ort.Analog = signal ? &abbild.A[n] : nullptr;
        break;
    case 'H':
        ort.Analog = signal ? &abbild.H[n] : nullptr;
        break;
    case 'F':
        ort.Analog = signal ? &abbild.F[n] : nullptr;
        break;
    case 'V':
        ort.Analog = nummer >= 1 && nummer <= AnzahlVariablen ? &abbild.V[n] : nullptr;
        break;
    case 'I':
        ort.Digital = signal ? &abbild.I[n] : nullptr;
        break;
    case 'M':
        ort.Digital = signal ? &abbild.M[n] : nullptr;
        break;
    case 'Q':
        ort.Digital = signal ? &abbild.Q[n] : nullptr;
        break;
    default:
        break;
    }
    return ort;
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
