// The fonts the windows' pixel layouts were measured with: DejaVu Sans and its condensed and
// monospaced cuts, from Debian's fonts-dejavu-core and fonts-dejavu-extra, which
// tools/install-deps.sh installs. The windows ask for them by name instead of taking whatever
// the font configuration or a desktop's settings resolve, so that every caption that a layout
// gives its pixels is shown whole on every machine the install list has set up.
#pragma once

#include <QFont>
#include <QString>

namespace qvr {

// Every window's font where the window names none, at FensterschriftPunkte.
inline constexpr const char* Fensterschrift = "DejaVu Sans";
inline constexpr int FensterschriftPunkte = 9;
// A narrow sans font: the stand-in for the grid's "Tahoma", which Linux machines rarely have.
inline constexpr const char* SchmaleSchrift = "DejaVu Sans Condensed";
// A font whose letters are all equally wide, for texts that line up in columns.
inline constexpr const char* FesteSchrift = "DejaVu Sans Mono";

// Makes Fensterschrift the font of every window of the application. Called once, before the
// first window is created.
void SetzeFensterschrift();

// The font `familie` at `punkte` points where the machine has it, otherwise `ersatz`, the font
// the layout was measured with in its place.
QFont SchriftOderErsatz(const QString& familie, int punkte, const char* ersatz);

} // namespace qvr
