// Numbers as the operator sees and types them: with the system's decimal separator.
#pragma once

#include <string>

namespace qvr::pano {

// The number of a "V" element: fixed point with `stellen` decimals and at most `praezision`
// significant digits, in exponent form when it has more integer digits than that.
std::string ZahlText(double wert, int praezision, int stellen, char dezimal);

// A number typed with `dezimal` as its separator. Where the separator is not ".", a "." makes
// the text invalid (it may be meant as a thousands separator). Throws EConvertError with the
// text as typed.
double LiesZahl(const std::string& text, char dezimal);
bool TryLiesZahl(const std::string& text, char dezimal, double& wert);

} // namespace qvr::pano
