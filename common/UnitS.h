// The list texts of switching points and the packing rule of a channel's points, shared by
// the time-switch dialogs of all three programs.
#pragma once

#include "typen.h"

#include <string>

namespace qvr {

// "Ein " or "Aus ", then Mo..So or "__" for each weekday: always 18 characters.
std::string SetWTString(int ein, int wochentage);
// SetWTString, two blanks and, for a used point, "HH:MM".
std::string BuildTimeString(const TSchaltpunkt& punkt);
// On when the text contains "Ein"; the mask of every day abbreviation in the text.
int GetWTFromString(const std::string& text, bool& ein);
// Hour from the two characters before ":", minute from the last two.
// Throws EConvertError for a text without a time.
void GetTimeFromString(const std::string& text, int& stunde, int& minute);

// Packing: the used points of a channel are points 1..n without a gap.
// Number of used points of channel 1..32 (up to the first free one).
int AnzahlPunkte(const TSchaltprogramm& programm, int kanal);
// First free point 1..10 of the channel, 0 when all ten are used.
int ErsterFreierPunkt(const TSchaltprogramm& programm, int kanal);
// Deletes point i (1..n): points i+1..n move down, point n is cleared (all fields 0).
void LoeschePunkt(TSchaltprogramm& programm, int kanal, int punkt);

} // namespace qvr
