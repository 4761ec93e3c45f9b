/*
 * Reads the loop number typed into its field and stores the current loop's sampling time and
 * description in the editor's project. The number is trimmed of blanks, may carry a plus sign, and
 * must be a whole decimal from 1 to AnzahlRegelkreise. Both stores compare with the stored value
 * first, so Modified stays unset when nothing changes.
 */
#include "Kreisfelder.h"

#include "Editor.h"

#include <charconv>

namespace qvr {

TKreisNummer LiesKreisNummer(std::string_view text)
{
    // Rejected text still selects loop 1, but Gueltig is false.
    constexpr TKreisNummer ungueltig{1, false};
    // Blanks are spaces and the control characters.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // A plus sign is part of a decimal integer; from_chars does not take it.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    int n = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), n);
    // "12x" fails because ende stops before the 'x'. Overflow fails through the error code, and
    // "0" and numbers beyond AnzahlRegelkreise fail through the range check.
    if (fehler != std::errc{} || ende != text.data() + text.size() || n < 1 || n > AnzahlRegelkreise) {
        return ungueltig;
    }
    return {n, true};
}

void SpeichereAbtastzeit(TEditor& ed, int v)
{
    std::int32_t& gespeichert = ed.QVR.Abtastzeit(ed.AktRKreis);
    if (v != gespeichert) {
        gespeichert = v;
        ed.Modified = true;
    }
}

void SpeichereBeschreibung(TEditor& ed, const std::string& text)
{
    std::string& gespeichert = ed.QVR.Beschreibung(ed.AktRKreis);
    if (text != gespeichert) {
        gespeichert = text;
        ed.Modified = true;
    }
}

} // namespace qvr
