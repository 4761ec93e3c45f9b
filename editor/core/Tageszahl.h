// Points in time as day numbers: whole days since 30 December 1899 plus the time of day as a
// fraction. The trend graph keeps its time axis, its samples and its files in them.
#pragma once

#include <string>
#include <string_view>

namespace qvr {

struct TZeitpunkt
{
    int Jahr = 1899;
    int Monat = 12;
    int Tag = 30;
    int Stunde = 0;
    int Minute = 0;
    int Sekunde = 0;
    int Millisekunde = 0;
};

// The day numbers that name a date of the years 100 to 9999, the dates a four-digit year writes;
// a chart's time axis shows no others.
inline constexpr double KleinsteTageszahl = -657434.0; // 1 January 100
inline constexpr double TageszahlNach9999 = 2958466.0; // 1 January 10000
constexpr bool ZeigbareTageszahl(double tageszahl)
{
    return tageszahl >= KleinsteTageszahl && tageszahl < TageszahlNach9999;
}

// The day number of a calendar date at midnight.
double Tageszahl(int jahr, int monat, int tag);
double Tageszahl(const TZeitpunkt& zeit);
// Calendar date and time of day of a day number, rounded to the millisecond.
TZeitpunkt Zerlege(double tageszahl);

// A date "dd.mm.yyyy" (day and month with one or two digits, a four-digit year) as the day
// number of its midnight. Throws EConvertError "'%s' ist kein gültiges Datum".
double DatumAusText(std::string_view text);
// A time of day "hh:mm:ss" or "hh:mm" (one or two digits each) as a fraction of a day. Throws
// EConvertError "'%s' ist keine gültige Uhrzeit".
double ZeitAusText(std::string_view text);

// "dd.mm.yyyy hh:mm:ss": the short date, a blank and the long time.
std::string TageszahlText(double tageszahl);

// The local date and time now.
double JetztTageszahl();

} // namespace qvr
