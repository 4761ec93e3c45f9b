/*
 * Turns switching points into display text and back, and keeps the points of a channel packed.
 * SetWTString and BuildTimeString write "Ein"/"Aus", seven day fields and "HH:MM"; GetWTFromString
 * and GetTimeFromString read those parts back. Points count from 1, and the first free point ends
 * a channel's list.
 */
#include "UnitS.h"

#include "Fehler.h"
#include "Zahlen.h"

#include <array>
#include <cstdio>

namespace qvr {
namespace {

constexpr std::array<const char*, 7> Tage = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

std::string ZweiStellen(int wert)
{
    std::string text = IntToStr(wert);
    while (text.size() < 2) {
        text.insert(text.begin(), '0');
    }
    return text;
}

} // namespace

std::string SetWTString(int ein, int wochentage)
{
    std::string text = ein != 0 ? "Ein " : "Aus ";
    for (std::size_t tag = 0; tag < Tage.size(); ++tag) {
        // Bit 0 is Monday and bit 6 Sunday: wochentage 5 gives "Mo__Mi________".
        text += (wochentage & (1 << tag)) != 0 ? Tage[tag] : "__";
    }
    return text;
}

std::string BuildTimeString(const TSchaltpunkt& punkt)
{
    std::string text = SetWTString(punkt.Ein, punkt.Wochentage) + "  ";
    // A point with no weekday gets no time.
    if (punkt.Wochentage > 0) {
        text += ZweiStellen(punkt.Stunde) + ":" + ZweiStellen(punkt.Minute);
    }
    return text;
}

int GetWTFromString(const std::string& text, bool& ein)
{
    // Matches anywhere in the text, so the day and time parts are read independently.
    ein = text.find("Ein") != std::string::npos;
    int maske = 0;
    for (std::size_t tag = 0; tag < Tage.size(); ++tag) {
        if (text.find(Tage[tag]) != std::string::npos) {
            maske += 1 << tag;
        }
    }
    return maske;
}

void GetTimeFromString(const std::string& text, int& stunde, int& minute)
{
    const std::size_t n = text.size();
    // The time is taken from the last five characters, "HH:MM": for "...  07:30", minute is "30"
    // and stunde is "07".
    const std::string minuteText = n >= 2 ? text.substr(n - 2) : text;
    const std::string stundeText = n >= 5 ? text.substr(n - 5, 2) : std::string();
    minute = StrToInt(minuteText);
    stunde = StrToInt(stundeText);
}

int AnzahlPunkte(const TSchaltprogramm& programm, int kanal)
{
    int n = 0;
    // Counting stops at the first free point; occupied points behind a gap are not counted.
    while (n < PunkteProKanal && !programm.Punkt(kanal, n + 1).IstFrei()) {
        ++n;
    }
    return n;
}

int ErsterFreierPunkt(const TSchaltprogramm& programm, int kanal)
{
    for (int p = 1; p <= PunkteProKanal; ++p) {
        if (programm.Punkt(kanal, p).IstFrei()) {
            return p;
        }
    }
    // 0 means every point of the channel is taken.
    return 0;
}

void LoeschePunkt(TSchaltprogramm& programm, int kanal, int punkt)
{
    const int n = AnzahlPunkte(programm, kanal);
    if (punkt < 1 || punkt > n) {
        return;
    }
    // The later points move down one place and the last occupied point is cleared, so no gap is
    // left.
    for (int p = punkt; p < n; ++p) {
        programm.Punkt(kanal, p) = programm.Punkt(kanal, p + 1);
    }
    programm.Punkt(kanal, n) = TSchaltpunkt{};
}

} // namespace qvr
