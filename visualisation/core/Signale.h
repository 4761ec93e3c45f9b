// The signals an element shows and the ones the operator sets: analog E, A, H, F, V and digital
// I, M, Q of the process image, named by letter (either case) and number.
#pragma once

#include "Prozessabbild.h"

#include <optional>

namespace qvr::pano {

struct TVar;

// Analog: the Double; digital: 1.0 when on, else 0.0. 0.0 when the letter is none of the eight
// or the number is out of its range (1..256, V 1..9216).
double SignalWert(const TProzessabbild& abbild, char buchstabe, int nummer);

// The state of a digital signal I, M or Q 1..256; nothing for any other letter or number.
std::optional<bool> DigitalSignal(const TProzessabbild& abbild, char buchstabe, int nummer);

// The element's visibility condition: `EventVar` number `Varnum` compared with `Wert` by
// `Event` ("*" always, "=", "#" for unequal, "<", ">"; any other operator never).
bool Sichtbar(const TVar& var, const TProzessabbild& abbild);

// A button's write: I, M or Q 1..256 := on or off. False when nothing was written.
bool SchreibeDigital(TProzessabbild& abbild, char buchstabe, int nummer, bool an);

// An edit field's write: analog signals take the value, digital ones are on when it is above 0.
// False when nothing was written.
bool SchreibeWert(TProzessabbild& abbild, char buchstabe, int nummer, double wert);

} // namespace qvr::pano
