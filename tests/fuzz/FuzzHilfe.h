// What every harness shares: a folder of its own for the files it hands to the readers, and
// the editor it loads projects into.
#pragma once

#include "TempOrdner.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace qvr::fuzz {

// The harness's folder, removed when the run ends.
inline const TTempOrdner& Ordner()
{
    static const TTempOrdner ordner;
    return ordner;
}

// Writes the input as file `name` of the folder and returns its path.
inline std::string SchreibeEingabe(const std::string& name, std::string_view daten)
{
    const std::string pfad = Ordner() / name;
    std::ofstream(pfad, std::ios::binary | std::ios::trunc)
        .write(daten.data(), static_cast<std::streamsize>(daten.size()));
    return pfad;
}

inline std::string_view Text(const std::uint8_t* daten, std::size_t groesse)
{
    return {reinterpret_cast<const char*>(daten), groesse};
}

// An input made of many files: the pieces between its NUL bytes, at most `hoechstens` (the last
// piece keeps any NUL bytes after it).
inline std::vector<std::string_view> Stuecke(std::string_view daten, std::size_t hoechstens)
{
    std::vector<std::string_view> stuecke;
    while (stuecke.size() + 1 < hoechstens) {
        const auto nul = daten.find('\0');
        if (nul == std::string_view::npos) {
            break;
        }
        stuecke.push_back(daten.substr(0, nul));
        daten.remove_prefix(nul + 1);
    }
    stuecke.push_back(daten);
    return stuecke;
}

} // namespace qvr::fuzz
