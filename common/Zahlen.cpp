#include "Zahlen.h"

#include "Fehler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>

namespace qvr {
namespace {

// The decimal digits of a number rounded to `ziffern` significant digits:
// wert = 0.d1d2d3... x 10^(exponent + 1), i.e. d1 stands at 10^exponent.
struct TDezimal
{
    bool negativ = false;
    std::string ziffern;
    int exponent = 0;
};

// The digits of a text of std::to_chars in scientific notation ("-1.25e-01").
TDezimal AusWissenschaftlich(std::string_view text)
{
    TDezimal d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negativ = true;
        ++i;
    }
    const auto e = text.find('e');
    for (; i < e; ++i) {
        if (text[i] != '.') {
            d.ziffern.push_back(text[i]);
        }
    }
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), d.exponent);
    while (d.ziffern.size() > 1 && d.ziffern.back() == '0') {
        d.ziffern.pop_back();
    }
    return d;
}

// The binary value rounded to `ziffern` significant digits, as the general format writes it.
TDezimal Runde(double wert, int ziffern)
{
    char puffer[64];
    const auto ergebnis =
        std::to_chars(puffer, puffer + sizeof(puffer), wert, std::chars_format::scientific, ziffern - 1);
    return AusWissenschaftlich(std::string_view(puffer, static_cast<std::size_t>(ergebnis.ptr - puffer)));
}

// The shortest decimal that reads back as `wert` (finite, not 0): the number as it is typed
// and written, "0.145" for the double just below 0.145.
TDezimal Kuerzeste(double wert)
{
    char puffer[64];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof(puffer), wert, std::chars_format::scientific);
    return AusWissenschaftlich(std::string_view(puffer, static_cast<std::size_t>(ergebnis.ptr - puffer)));
}

// `d` rounded to the digit that stands at 10^stelle, half away from zero; no digits for 0.
TDezimal RundeBei(TDezimal d, int stelle)
{
    const int behalten = d.exponent - stelle + 1;
    if (behalten >= static_cast<int>(d.ziffern.size())) {
        return d;
    }
    const bool auf = behalten >= 0 && d.ziffern[static_cast<std::size_t>(behalten)] >= '5';
    d.ziffern.resize(static_cast<std::size_t>(std::max(behalten, 0)));
    if (auf) {
        std::size_t i = d.ziffern.size();
        while (i > 0 && d.ziffern[i - 1] == '9') {
            d.ziffern[--i] = '0';
        }
        if (i == 0) {
            d.ziffern.insert(d.ziffern.begin(), '1');
            ++d.exponent;
        } else {
            ++d.ziffern[i - 1];
        }
        if (behalten == 0) {
            d.exponent = stelle; // the one digit is the one at 10^stelle
        }
    }
    while (!d.ziffern.empty() && d.ziffern.back() == '0') {
        d.ziffern.pop_back();
    }
    return d;
}

// The fixed formats round half away from zero, as people round: -0.125 to two decimals is
// -0.13. They round the shortest decimal of the value rather than its binary value, so that a
// number shows rounded as it reads elsewhere: 0.145, stored as 0.14499999999999999, gives 0.15.
TDezimal RundeKaufmaennisch(double wert, int ziffern)
{
    const TDezimal d = Kuerzeste(wert);
    return RundeBei(d, d.exponent - ziffern + 1);
}

// The general format of a number already rounded to `praezision` digits.
std::string Allgemein(const TDezimal& d, int praezision)
{
    std::string text = d.negativ ? "-" : "";
    if (d.exponent + 1 > praezision || d.exponent + 1 < -3) {
        text += d.ziffern[0];
        if (d.ziffern.size() > 1) {
            text += "." + d.ziffern.substr(1);
        }
        return text + "E" + std::to_string(d.exponent);
    }
    if (d.exponent >= 0) {
        std::string ganz = d.ziffern.substr(0, std::min<std::size_t>(d.ziffern.size(), d.exponent + 1));
        ganz.resize(static_cast<std::size_t>(d.exponent + 1), '0');
        text += ganz;
        if (d.ziffern.size() > static_cast<std::size_t>(d.exponent + 1)) {
            text += "." + d.ziffern.substr(static_cast<std::size_t>(d.exponent + 1));
        }
        return text;
    }
    return text + "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.ziffern;
}

// A number rounded to 10^-stellen or coarser, written with exactly `stellen` decimals; a number
// rounded to zero carries no sign.
std::string Festkomma(const TDezimal& d, int stellen)
{
    std::string ganz = "0";
    std::string bruch;
    if (!d.ziffern.empty() && d.exponent >= 0) {
        ganz = d.ziffern.substr(0, std::min<std::size_t>(d.ziffern.size(), d.exponent + 1));
        ganz.resize(static_cast<std::size_t>(d.exponent + 1), '0');
        if (d.ziffern.size() > ganz.size()) {
            bruch = d.ziffern.substr(ganz.size());
        }
    } else if (!d.ziffern.empty()) {
        bruch = std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.ziffern;
    }
    bruch.resize(static_cast<std::size_t>(stellen), '0');
    return (d.negativ && !d.ziffern.empty() ? "-" : "") + ganz + (stellen > 0 ? "." + bruch : "");
}

constexpr std::string_view KeineZahlText = "NAN";
constexpr std::string_view UnendlichText = "INF";
constexpr std::string_view MinusUnendlichText = "-INF";

std::string Sonderwert(double wert)
{
    if (std::isnan(wert)) {
        return std::string(KeineZahlText);
    }
    return std::string(wert < 0 ? MinusUnendlichText : UnendlichText);
}

} // namespace

std::string_view Trim(std::string_view s)
{
    const auto anfang = s.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) {
        return {};
    }
    return s.substr(anfang, s.find_last_not_of(" \t") - anfang + 1);
}

std::string SichtbarerText(std::string_view text)
{
    std::string sichtbar;
    sichtbar.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            sichtbar += c;
            continue;
        }
        // U+2400 + byte for the C0 controls, U+2421 for DEL: E2 90 80..9F and E2 90 A1.
        sichtbar += "\xE2\x90";
        sichtbar += static_cast<char>(byte == 0x7F ? 0xA1 : 0x80 + byte);
    }
    return sichtbar;
}

std::string IntToStr(long long wert)
{
    return std::to_string(wert);
}

bool TryStrToInt(const std::string& text, int& wert)
{
    const std::string t(Trim(text));
    std::string_view rest(t);
    bool negativ = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negativ = rest.front() == '-';
        rest.remove_prefix(1);
    }
    int basis = 10;
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        basis = 16;
        rest.remove_prefix(2);
    } else if (rest.starts_with("$")) {
        basis = 16;
        rest.remove_prefix(1);
    }
    if (rest.empty()) {
        return false;
    }
    // Read unsigned, which takes no sign: only digits may follow the one sign and the prefix.
    std::uint64_t betrag = 0;
    const auto [ende, fehler] = std::from_chars(rest.data(), rest.data() + rest.size(), betrag, basis);
    if (fehler != std::errc() || ende != rest.data() + rest.size()) {
        return false;
    }
    constexpr auto groesster = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (betrag > (negativ ? groesster + 1 : groesster)) {
        return false;
    }
    wert = negativ ? static_cast<int>(-static_cast<std::int64_t>(betrag)) : static_cast<int>(betrag);
    return true;
}

int StrToInt(const std::string& text)
{
    int wert = 0;
    if (!TryStrToInt(text, wert)) {
        throw EConvertError("'" + SichtbarerText(text) + "' ist kein gültiger Integerwert");
    }
    return wert;
}

int StrToIntDef(const std::string& text, int vorgabe)
{
    int wert = 0;
    return TryStrToInt(text, wert) ? wert : vorgabe;
}

std::string FloatToStrG(double wert, int praezision)
{
    if (!std::isfinite(wert)) {
        return Sonderwert(wert);
    }
    if (wert == 0.0) {
        return "0";
    }
    return Allgemein(Runde(wert, praezision), praezision);
}

std::string FloatToStr(double wert)
{
    return FloatToStrG(wert, 15);
}

std::string FloatToStrF(double wert, int praezision, int stellen)
{
    if (!std::isfinite(wert)) {
        return Sonderwert(wert);
    }
    praezision = std::max(praezision, 1);
    stellen = std::max(stellen, 0);
    if (wert == 0.0) {
        return Festkomma({}, stellen);
    }
    const TDezimal d = Kuerzeste(wert);
    const TDezimal signifikant = RundeBei(d, d.exponent - praezision + 1);
    if (signifikant.exponent + 1 > praezision) {
        return Allgemein(signifikant, praezision);
    }
    // Rounded once, to the coarser of the significant digits and the decimals.
    return Festkomma(RundeBei(d, std::max(d.exponent - praezision + 1, -stellen)), stellen);
}

std::string FloatToStrFE(double wert, int praezision, int stellen)
{
    praezision = std::max(praezision, 1);
    if (!std::isfinite(wert) || wert == 0.0) {
        return FloatToStrF(wert, praezision, stellen);
    }
    const TDezimal d = RundeKaufmaennisch(wert, praezision);
    if (d.exponent + 1 <= praezision) {
        return FloatToStrF(wert, praezision, stellen);
    }
    std::string text = d.negativ ? "-" : "";
    text += d.ziffern[0];
    if (d.ziffern.size() > 1) {
        text += "." + d.ziffern.substr(1);
    }
    std::string exponent = std::to_string(d.exponent);
    if (exponent.size() < static_cast<std::size_t>(std::max(stellen, 0))) {
        exponent.insert(0, static_cast<std::size_t>(stellen) - exponent.size(), '0');
    }
    return text + "E" + exponent;
}

bool SonderwertAusText(std::string_view text, double& wert)
{
    if (text == KeineZahlText) {
        wert = std::numeric_limits<double>::quiet_NaN();
    } else if (text == UnendlichText || text == MinusUnendlichText) {
        wert = text == UnendlichText ? std::numeric_limits<double>::infinity()
                                     : -std::numeric_limits<double>::infinity();
    } else {
        return false;
    }
    return true;
}

bool TryStrToFloat(const std::string& text, double& wert)
{
    std::string t(Trim(text));
    if (!t.empty() && t[0] == '+') {
        t.erase(0, 1);
        if (!t.empty() && t[0] == '-') {
            return false;
        }
    }
    if (t.empty() || t.find_first_not_of("0123456789.eE+-") != std::string::npos) {
        return false;
    }
    if (t.find_first_of("0123456789") == std::string::npos) {
        return false;
    }
    double ergebnis = 0.0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), ergebnis);
    if (fehler != std::errc() || ende != t.data() + t.size()) {
        return false;
    }
    wert = ergebnis;
    return true;
}

double StrToFloat(const std::string& text)
{
    double wert = 0.0;
    if (!TryStrToFloat(text, wert)) {
        throw EConvertError("'" + SichtbarerText(text) + "' ist kein gültiger Gleitkommawert");
    }
    return wert;
}

std::string DatumText(const std::tm& zeit)
{
    char puffer[32];
    std::snprintf(puffer, sizeof(puffer), "%02d.%02d.%04d", zeit.tm_mday, zeit.tm_mon + 1,
                  zeit.tm_year + 1900);
    return puffer;
}

std::string ZeitText(const std::tm& zeit)
{
    char puffer[32];
    std::snprintf(puffer, sizeof(puffer), "%02d:%02d:%02d", zeit.tm_hour, zeit.tm_min, zeit.tm_sec);
    return puffer;
}

} // namespace qvr
