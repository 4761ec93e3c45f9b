// The logo beside the programs: a JPEG that the main window, the about box and the graph
// window show.
#pragma once

#include <QImage>
#include <QString>

namespace qvr::bilder {

inline constexpr int LogoBreite = 69;
inline constexpr int LogoHoehe = 72;

QImage LogoBild();
// Writes the picture as a baseline JPEG with libjpeg; false when the file cannot be written.
bool SchreibeJpeg(const QImage& bild, const QString& datei, int qualitaet);

} // namespace qvr::bilder
