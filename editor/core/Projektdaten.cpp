/*
 * Reads and writes the fields of the project data record and the record's file. Each field is
 * found through ProjektdatenFelder: its offset locates the length byte, and its capacity limits
 * both reading and writing. The file is the whole record, written and read as raw bytes.
 */
#include "Projektdaten.h"

#include "Datei.h"
#include "Editor.h"
#include "Projektdateien.h"

#include <algorithm>
#include <cstring>

namespace qvr {
namespace {

// A field is its length byte followed by its capacity in character bytes.
std::uint8_t* FeldBytes(TProjektdaten& daten, int feld)
{
    // at() checks the field index, so an index outside 0..7 throws std::out_of_range before any
    // byte is touched; the later [] lookups rely on this check.
    return reinterpret_cast<std::uint8_t*>(&daten) +
           ProjektdatenFelder.at(static_cast<std::size_t>(feld)).Offset;
}

const std::uint8_t* FeldBytes(const TProjektdaten& daten, int feld)
{
    return FeldBytes(const_cast<TProjektdaten&>(daten), feld);
}

} // namespace

std::string Feld(const TProjektdaten& daten, int feld)
{
    const std::uint8_t* bytes = FeldBytes(daten, feld);
    const int kapazitaet = ProjektdatenFelder[static_cast<std::size_t>(feld)].Kapazitaet;
    const int laenge = std::min<int>(bytes[0], kapazitaet); // a damaged length reads no further
    return std::string(reinterpret_cast<const char*>(bytes + 1), static_cast<std::size_t>(laenge));
}

void SetzeFeld(TProjektdaten& daten, int feld, std::string_view text)
{
    std::uint8_t* bytes = FeldBytes(daten, feld);
    const auto kapazitaet =
        static_cast<std::size_t>(ProjektdatenFelder[static_cast<std::size_t>(feld)].Kapazitaet);
    const std::size_t laenge = std::min(text.size(), kapazitaet);
    // For example, "abc" in a 40-byte field gives length 3, then 3 text bytes and 37 zeros.
    std::memset(bytes + 1, 0, kapazitaet);
    std::memcpy(bytes + 1, text.data(), laenge);
    bytes[0] = static_cast<std::uint8_t>(laenge);
}

void LeereProjektdaten(TProjektdaten& daten)
{
    daten = TProjektdaten{};
    // The value-initialized record leaves the date empty too, so it is set afterwards.
    SetzeFeld(daten, FeldDatum, NeuesDatum);
}

void SchreibeProjektdaten(const TProjektdaten& daten, const std::string& pfad)
{
    SchreibeDatei(pfad, &daten, sizeof(daten));
}

void LiesProjektdaten(TProjektdaten& daten, const std::string& pfad)
{
    TDateiStrom datei(pfad, TDateiStrom::Modus::Lesen);
    daten = datei.Lies<TProjektdaten>(); // a short file throws before anything is changed
}

void SpeichereProjektdaten(TEditor& ed, const std::string& pfad)
{
    MerkeProjektdatei(ed, pfad);
    SchreibeProjektdaten(ed.Projektdaten, pfad);
}

} // namespace qvr
