/*
 * Stores each cell's text as one string in a list. An entry holds the text's lines joined by '|',
 * then '=' and a number that packs loop, column and row. On encoding, '=' inside the text becomes
 * '~', and decoding turns it back, so the first '=' of an entry always starts the key.
 * NimmZellText takes an entry out and records its position; LegeZellTextZurueck puts it back
 * there.
 */
#include "Zelltexte.h"

#include "Zahlen.h"

#include <algorithm>

namespace qvr {
namespace {

// The key is Kreis*10000 + Spalte*100 + Zeile, which can be unpacked only while column and row
// stay within 0..99.
constexpr std::int32_t KreisFaktor = 10000;
constexpr std::int32_t SpaltenFaktor = 100;
constexpr char Trenner = '|';
constexpr char SchluesselTrenner = '=';
constexpr char ErsatzFuerGleich = '~';

std::string Ersetze(std::string text, char von, char nach)
{
    std::replace(text.begin(), text.end(), von, nach);
    return text;
}

} // namespace

std::int32_t TextSchluessel(const TZellOrt& ort)
{
    return ort.Kreis * KreisFaktor + ort.Spalte * SpaltenFaktor + ort.Zeile;
}

// Example: 21307 gives loop 21307/10000 = 2, column (21307-20000)/100 = 13 and row
// 21307-20000-1300 = 7.
TZellOrt OrtAusSchluessel(std::int32_t schluessel)
{
    const std::int32_t kreis = schluessel / KreisFaktor;
    const std::int32_t spalte = (schluessel - kreis * KreisFaktor) / SpaltenFaktor;
    return {kreis, spalte, schluessel - kreis * KreisFaktor - spalte * SpaltenFaktor};
}

std::string KodiereZellText(const TZellText& text, const TZellOrt& ort)
{
    std::string eintrag;
    for (std::size_t i = 0; i < text.Zeilen.size(); ++i) {
        if (i > 0) {
            eintrag += Trenner;
        }
        eintrag += Ersetze(text.Zeilen[i], SchluesselTrenner, ErsatzFuerGleich);
    }
    // Example: with the lines "a=b", "c" and "" at key 21307, the entry reads "a~b|c|=21307".
    return eintrag + SchluesselTrenner + IntToStr(TextSchluessel(ort));
}

std::optional<std::int32_t> ZellTextSchluessel(const std::string& eintrag)
{
    const std::size_t gleich = eintrag.find(SchluesselTrenner);
    int schluessel = 0;
    // A missing '=' or a tail that is not a number gives no key.
    if (gleich == std::string::npos || !TryStrToInt(eintrag.substr(gleich + 1), schluessel)) {
        return std::nullopt;
    }
    return schluessel;
}

TZellText DekodiereZellText(const std::string& eintrag)
{
    const std::size_t gleich = eintrag.find(SchluesselTrenner);
    // An entry with no '=', or with '=' as its first character, is taken whole as text.
    const std::string text =
        (gleich == std::string::npos || gleich == 0) ? eintrag : eintrag.substr(0, gleich);
    TZellText zellText;
    // Only the first two '|' split the text; any further '|' stays in the third line.
    const std::size_t erster = text.find(Trenner);
    if (erster == std::string::npos) {
        zellText.Zeilen[0] = text;
    } else {
        zellText.Zeilen[0] = text.substr(0, erster);
        const std::string rest = text.substr(erster + 1);
        const std::size_t zweiter = rest.find(Trenner);
        if (zweiter == std::string::npos) {
            zellText.Zeilen[1] = rest;
        } else {
            zellText.Zeilen[1] = rest.substr(0, zweiter);
            zellText.Zeilen[2] = rest.substr(zweiter + 1);
        }
    }
    for (std::string& zeile : zellText.Zeilen) {
        zeile = Ersetze(zeile, ErsatzFuerGleich, SchluesselTrenner);
    }
    return zellText;
}

std::optional<TEntnommenerZellText> NimmZellText(std::vector<std::string>& texte, const TZellOrt& ort)
{
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const auto schluessel = ZellTextSchluessel(texte[i]);
        // Entries without a readable key are skipped, and only the first entry for the place is
        // taken.
        if (schluessel && OrtAusSchluessel(*schluessel) == ort) {
            TEntnommenerZellText entnommen{i, std::move(texte[i]), {}};
            entnommen.Text = DekodiereZellText(entnommen.Eintrag);
            texte.erase(texte.begin() + static_cast<std::ptrdiff_t>(i));
            return entnommen;
        }
    }
    return std::nullopt;
}

void LegeZellTextZurueck(std::vector<std::string>& texte, const TEntnommenerZellText& entnommen)
{
    // If the list has shrunk since the entry was taken out, the entry is appended at the end.
    const std::size_t index = std::min(entnommen.Index, texte.size());
    texte.insert(texte.begin() + static_cast<std::ptrdiff_t>(index), entnommen.Eintrag);
}

void SetzeZellText(std::vector<std::string>& texte, const TZellText& text, const TZellOrt& ort)
{
    // Appends without looking for an entry that already exists for the same place; an empty text
    // adds nothing.
    if (!text.Leer()) {
        texte.push_back(KodiereZellText(text, ort));
    }
}

} // namespace qvr
