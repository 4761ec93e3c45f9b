// Number and date texts. Locale-independent: the decimal separator is "." and there is no
// thousands separator, as the editor sets it at start.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace qvr {

// The text without the blanks and tabs around it.
std::string_view Trim(std::string_view s);

// The text as a message quotes it: each control character (a NUL byte, a tab, DEL) shown as its
// Unicode picture ("\u2400" for NUL, UTF-8), so that the message is neither cut at the NUL nor
// hides a byte that made the text unreadable.
std::string SichtbarerText(std::string_view text);

std::string IntToStr(long long wert);
// One optional sign, then decimal digits or hexadecimal digits after "0x" or "$"; surrounding
// blanks allowed, nothing else. A value outside the range of int is no integer.
// Throws EConvertError "'%s' ist kein gültiger Integerwert".
int StrToInt(const std::string& text);
int StrToIntDef(const std::string& text, int vorgabe);
bool TryStrToInt(const std::string& text, int& wert);

// General format: the shortest text with at most 15 significant digits ("12.5", "0.0001",
// "1E-5", "1E15").
std::string FloatToStr(double wert);
// General format with the given number of significant digits.
std::string FloatToStrG(double wert, int praezision);
// Fixed format: rounded to `praezision` significant digits and `stellen` decimals, whichever
// is coarser, and always written with `stellen` decimals ("12.5" for 12.5 with 4 and 1).
// A number with more integer digits than `praezision` falls back to the general format.
std::string FloatToStrF(double wert, int praezision, int stellen);
// The same fixed format, but a number with more integer digits than `praezision` is written as
// a mantissa of at most `praezision` significant digits, "E" and an exponent of at least
// `stellen` digits ("1.23457E06" for 1234567 with 6 and 2), as the live value displays show it.
std::string FloatToStrFE(double wert, int praezision, int stellen);

// The texts the general and the fixed formats give a value that is no number: "NAN", "INF" and
// "-INF". True, with the value, for exactly these texts.
bool SonderwertAusText(std::string_view text, double& wert);

// Optional blanks, sign, digits with "." and an exponent. Throws EConvertError
// "'%s' ist kein gültiger Gleitkommawert".
double StrToFloat(const std::string& text);
bool TryStrToFloat(const std::string& text, double& wert);

// Short date "dd.MM.yyyy" and long time "HH:mm:ss".
std::string DatumText(const std::tm& zeit);
std::string ZeitText(const std::tm& zeit);

} // namespace qvr
