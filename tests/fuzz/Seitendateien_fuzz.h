// A side file of a project as loading reads it: the input is the side file with extension
// `endung` beside a project that has no other files.
#pragma once

#include "FuzzEditor.h"
#include "Projektdateien.h"

#include <filesystem>

namespace qvr::fuzz {

inline TEditor& LiesSeitendatei(const char* endung, std::string_view daten)
{
    TEditor& ed = LeererEditor();
    for (const char* andere : {".uhr", ".desc", ".txl", ".qvp"}) {
        std::filesystem::remove(Ordner() / (std::string("Projekt") + andere));
    }
    SchreibeEingabe(std::string("Projekt") + endung, daten);
    LiesSeitendateien(ed, Ordner() / "Projekt.qvr");
    return ed;
}

} // namespace qvr::fuzz
