/*
 * Holds the texts of one signal kind, indexed from 1, and fills such tables line by line from a
 * text file named after the signal letter. Every write goes through Setze, which ignores numbers
 * outside the table and cuts the text to BeschreibungLaenge.
 */
#include "SignalTexte.h"

#include "Datei.h"
#include "typen.h"

#include <algorithm>

namespace qvr {

const std::string& TTextTabelle::operator[](int nummer) const
{
    // A static empty string keeps the returned reference valid for a number outside the table.
    static const std::string leer;
    return Gueltig(nummer) ? texte_[static_cast<std::size_t>(nummer)] : leer;
}

void TTextTabelle::Setze(int nummer, std::string_view text)
{
    if (Gueltig(nummer)) {
        texte_[static_cast<std::size_t>(nummer)] = std::string(text.substr(0, BeschreibungLaenge));
    }
}

void TTextTabelle::Leeren()
{
    for (auto& text : texte_) {
        text.clear();
    }
}

std::string SignalDatei(char typ)
{
    return std::string(1, typ) + "Signale.txt";
}

void LeseSignalDatei(const std::string& datei, TTextTabelle& texte, TTextTabelle* namen)
{
    const auto zeilen = LiesZeilen(datei);
    const int anzahl = std::min(static_cast<int>(zeilen.size()), texte.Anzahl());
    for (int i = 1; i <= anzahl; ++i) {
        const auto& zeile = zeilen[static_cast<std::size_t>(i - 1)];
        texte.Setze(i, zeile);
        if (namen != nullptr) {
            namen->Setze(i, zeile);
        }
    }
}

} // namespace qvr
