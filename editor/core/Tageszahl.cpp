/*
 * Converts between calendar dates with times of day and day numbers: doubles whose whole part
 * counts days and whose fraction is the time of day. Dates become a count of days since 1970,
 * computed in 400-year eras and then shifted by TageBis1970. Zerlege runs the same path backwards
 * after rounding to the millisecond. The text readers split their input with Zahlteile, check
 * ranges and throw EConvertError on any mismatch.
 */
#include "Tageszahl.h"

#include "Fehler.h"
#include "Zahlen.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

namespace qvr {
namespace {

constexpr long long MsProTag = 86'400'000;
// Day number of 1 January 1970, the origin of the civil day count below.
constexpr long long TageBis1970 = 25569;

// Days since 1 January 1970 of a proleptic Gregorian date.
long long TageSeit1970(int jahr, int monat, int tag)
{
    // Years are counted from March, so 29 February falls at the end of a year; January and
    // February therefore belong to the year before.
    const long long j = jahr - (monat <= 2 ? 1 : 0);
    // Floor division by 400 for negative years too: j = -1 gives -400 / 400 = -1, not 0.
    const long long aera = (j >= 0 ? j : j - 399) / 400;
    const long long jahrDerAera = j - aera * 400;
    // Day of the March-based year, with March as month 0 and January as month 10: 1 January gives
    // (153*10+2)/5 = 306.
    const long long tagDesJahres = (153LL * (monat + (monat > 2 ? -3 : 9)) + 2) / 5 + tag - 1;
    const long long tagDerAera = jahrDerAera * 365 + jahrDerAera / 4 - jahrDerAera / 100 + tagDesJahres;
    // Each 400-year era has 146097 days. For 1 January 1970: j = 1969, era 4, year of era 369, day
    // of era 135080, and 4*146097 + 135080 - 719468 = 0.
    return aera * 146097 + tagDerAera - 719468;
}

void DatumAusTagen(long long tage, int& jahr, int& monat, int& tag)
{
    tage += 719468;
    // Reverses TageSeit1970; the same floor division puts days before an era's start into the era
    // before.
    const long long aera = (tage >= 0 ? tage : tage - 146096) / 146097;
    const long long tagDerAera = tage - aera * 146097;
    const long long jahrDerAera =
        (tagDerAera - tagDerAera / 1460 + tagDerAera / 36524 - tagDerAera / 146096) / 365;
    const long long tagDesJahres = tagDerAera - (365 * jahrDerAera + jahrDerAera / 4 - jahrDerAera / 100);
    const long long mp = (5 * tagDesJahres + 2) / 153;
    tag = static_cast<int>(tagDesJahres - (153 * mp + 2) / 5 + 1);
    monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    jahr = static_cast<int>(jahrDerAera + aera * 400 + (monat <= 2 ? 1 : 0));
}

bool Schaltjahr(int jahr)
{
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int TageImMonat(int jahr, int monat)
{
    static constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return monat == 2 && Schaltjahr(jahr) ? 29 : tage[monat - 1];
}

struct TZahlteil
{
    int Wert = 0;
    std::size_t Ziffern = 0;
};

// The parts of a text split at `trenner`; false unless each is a run of one to four digits.
bool Zahlteile(std::string_view text, char trenner, std::vector<TZahlteil>& teile)
{
    teile.clear();
    std::size_t anfang = 0;
    while (true) {
        const std::size_t ende = std::min(text.find(trenner, anfang), text.size());
        const std::string_view teil = text.substr(anfang, ende - anfang);
        // An empty part (a leading, doubled or trailing separator, or empty text) rejects the
        // whole text; four digits at most keep from_chars from overflowing.
        if (teil.empty() || teil.size() > 4 ||
            teil.find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
        TZahlteil zahl{0, teil.size()};
        std::from_chars(teil.data(), teil.data() + teil.size(), zahl.Wert);
        teile.push_back(zahl);
        if (ende == text.size()) {
            return true;
        }
        anfang = ende + 1;
    }
}

std::string_view OhneLeerzeichen(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

double Tageszahl(int jahr, int monat, int tag)
{
    return static_cast<double>(TageSeit1970(jahr, monat, tag) + TageBis1970);
}

double Tageszahl(const TZeitpunkt& zeit)
{
    const long long ms =
        ((zeit.Stunde * 60LL + zeit.Minute) * 60LL + zeit.Sekunde) * 1000LL + zeit.Millisekunde;
    return Tageszahl(zeit.Jahr, zeit.Monat, zeit.Tag) + static_cast<double>(ms) / MsProTag;
}

TZeitpunkt Zerlege(double tageszahl)
{
    // Rounding to whole milliseconds comes first, so a fraction that rounds to a full day carries
    // into the next date at 00:00:00.000.
    const auto ms = static_cast<long long>(std::llround(tageszahl * MsProTag));
    long long tage = ms / MsProTag;
    long long rest = ms % MsProTag;
    // Division truncates toward zero, so a negative remainder is moved up into the day: -0.25
    // gives day -1 at 18:00, that is 29 December 1899 18:00.
    if (rest < 0) {
        rest += MsProTag;
        --tage;
    }
    TZeitpunkt zeit;
    DatumAusTagen(tage - TageBis1970, zeit.Jahr, zeit.Monat, zeit.Tag);
    zeit.Millisekunde = static_cast<int>(rest % 1000);
    rest /= 1000;
    zeit.Sekunde = static_cast<int>(rest % 60);
    rest /= 60;
    zeit.Minute = static_cast<int>(rest % 60);
    zeit.Stunde = static_cast<int>(rest / 60);
    return zeit;
}

double DatumAusText(std::string_view text)
{
    std::vector<TZahlteil> t;
    // The size check comes before any index, and the month range before TageImMonat indexes its
    // table; 29.02.2023 fails and 29.02.2024 passes.
    const bool gut = Zahlteile(OhneLeerzeichen(text), '.', t) && t.size() == 3 && t[0].Ziffern <= 2 &&
                     t[1].Ziffern <= 2 && t[2].Ziffern == 4 && t[1].Wert >= 1 && t[1].Wert <= 12 &&
                     t[0].Wert >= 1 && t[0].Wert <= TageImMonat(t[2].Wert, t[1].Wert);
    if (!gut) {
        throw EConvertError("'" + SichtbarerText(text) + "' ist kein gültiges Datum");
    }
    return Tageszahl(t[2].Wert, t[1].Wert, t[0].Wert);
}

double ZeitAusText(std::string_view text)
{
    std::vector<TZahlteil> t;
    bool gut = Zahlteile(OhneLeerzeichen(text), ':', t) && (t.size() == 2 || t.size() == 3);
    for (const TZahlteil& teil : t) {
        gut = gut && teil.Ziffern <= 2;
    }
    if (gut) {
        // A missing seconds part becomes 0. No lower bounds are needed because every part is a run
        // of digits. For example, 7:05 gives 25500 / 86400.
        t.resize(3);
        gut = t[0].Wert <= 23 && t[1].Wert <= 59 && t[2].Wert <= 59;
    }
    if (!gut) {
        throw EConvertError("'" + SichtbarerText(text) + "' ist keine gültige Uhrzeit");
    }
    return static_cast<double>((t[0].Wert * 60LL + t[1].Wert) * 60LL + t[2].Wert) / 86400.0;
}

std::string TageszahlText(double tageszahl)
{
    const TZeitpunkt z = Zerlege(tageszahl);
    // Milliseconds are dropped; the fields follow std::tm's counting, with years from 1900 and
    // months from 0.
    std::tm zeit{};
    zeit.tm_year = z.Jahr - 1900;
    zeit.tm_mon = z.Monat - 1;
    zeit.tm_mday = z.Tag;
    zeit.tm_hour = z.Stunde;
    zeit.tm_min = z.Minute;
    zeit.tm_sec = z.Sekunde;
    return DatumText(zeit) + " " + ZeitText(zeit);
}

double JetztTageszahl()
{
    const auto jetzt = std::chrono::system_clock::now();
    const std::time_t sekunden = std::chrono::system_clock::to_time_t(jetzt);
    // to_time_t gives whole seconds, so the milliseconds come separately from the epoch count.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count() % 1000;
    std::tm lokal{};
    ::localtime_r(&sekunden, &lokal);
    return Tageszahl({lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday, lokal.tm_hour, lokal.tm_min,
                      lokal.tm_sec, static_cast<int>(ms)});
}

} // namespace qvr
