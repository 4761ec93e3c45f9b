// The family of files that stores a project: the project file ".qvr" (loops, cells,
// descriptions, wire nets) and beside it the time program ".uhr", the signal texts ".desc",
// the cell text labels ".txl" and the project data ".qvp" (only read here; its window writes it).
#pragma once

#include <string>

namespace qvr {

class TEditor;

inline constexpr std::int32_t ProjektVersion = 1;
inline constexpr std::int32_t ProjektEndeMarke = -32767;
inline constexpr std::uint8_t ZellenEnde = 255;

// Writes the project file `pfad` and its ".uhr", ".desc" and ".txl" files, in this order.
// Every cell's error code is cleared first. The project file is written beside its old
// version and takes its place only once it is complete, so a failed save never destroys the
// last good file. Throws the platform's file errors; the later files are then not written and
// `Modified` stays set unless every file was written.
void SchreibeProjekt(TEditor& ed, const std::string& pfad);

// Clears the error codes of loop `kreis` and copies the text of every signal module into the
// table of its kind at its signal number: a signal module's description is its signal's text.
void UebernimmSignalTexte(TEditor& ed, int kreis);

// Reads the project file `pfad` into the emptied project (the caller runs InitRKreise first):
// loops, cells, descriptions and nets, then the signal texts of the signal modules into
// their tables. Loop numbers outside 1..200, cells outside the grid and a description longer
// than the rest of the file end the reading like a file that ends early ("Stream-Lesefehler").
void LiesProjektdatei(TEditor& ed, const std::string& pfad);

// The side files on loading; each one that is missing, short or unreadable is skipped and
// leaves what it would have filled as it was.
void LiesSeitendateien(TEditor& ed, const std::string& pfad);

// A file the user picked for the project or its project data names the project from now on:
// its folder becomes ProjektDir (at once also in the settings) and its name DateiName, cut to
// 200 characters. Throws when the settings file cannot be written.
void MerkeProjektdatei(TEditor& ed, const std::string& pfad);

// The loop library file ".rkl": one loop as the project file holds it, without its number.
// Saving an empty loop leaves an empty file. Loading reads into loop `kreis`, which the caller
// has found empty; a file that breaks off leaves that loop empty again, so no half-read loop
// with wire numbers of nets it never got remains. The signal texts of its signal modules go
// into their tables.
void SchreibeLibrary(TEditor& ed, int kreis, const std::string& pfad);
void LiesLibrary(TEditor& ed, int kreis, const std::string& pfad);

// The signal texts file: nine sections E, F, I, S, A, Q, V, H, M of one line per signal,
// each ended by "--".
inline constexpr char SignalSektionen[] = {'E', 'F', 'I', 'S', 'A', 'Q', 'V', 'H', 'M'};
void SchreibeSignaltexte(const TEditor& ed, const std::string& datei);
void LiesSignaltexte(TEditor& ed, const std::string& datei);

} // namespace qvr
