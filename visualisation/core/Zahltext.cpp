/*
 * Formats and parses numbers in the system's decimal separator. Output goes through FloatToStrF
 * with its digit counts clamped, then "." is replaced by the separator. Input replaces the
 * separator by "." before TryStrToFloat; LiesZahl is the throwing form.
 */
#include "Zahltext.h"

#include "Fehler.h"
#include "Zahlen.h"

#include <algorithm>

namespace qvr::pano {
namespace {

// The widest the fixed format goes, in significant digits and in decimals.
constexpr int MaxStellen = 18;

} // namespace

std::string ZahlText(double wert, int praezision, int stellen, char dezimal)
{
    std::string text =
        FloatToStrF(wert, std::clamp(praezision, 1, MaxStellen), std::clamp(stellen, 0, MaxStellen));
    std::replace(text.begin(), text.end(), '.', dezimal);
    return text;
}

bool TryLiesZahl(const std::string& text, char dezimal, double& wert)
{
    // With "," as the separator, "1.000" is rejected instead of being read as 1.
    if (dezimal != '.' && text.find('.') != std::string::npos) {
        return false;
    }
    std::string punkt = text;
    std::replace(punkt.begin(), punkt.end(), dezimal, '.');
    return TryStrToFloat(punkt, wert);
}

double LiesZahl(const std::string& text, char dezimal)
{
    double wert = 0.0;
    if (!TryLiesZahl(text, dezimal, wert)) {
        throw EConvertError("'" + text + "' ist kein gültiger Gleitkommawert");
    }
    return wert;
}

} // namespace qvr::pano
