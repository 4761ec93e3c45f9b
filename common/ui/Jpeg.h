// JPEG pictures (the logo) decoded with libjpeg.
#pragma once

#include <QImage>

#include <string>

namespace qvr {

// The picture of the JPEG file. Throws EFOpenError when the file cannot be read, and EQvrFehler
// (KeinBitmapText) when it holds no JPEG, one cut short or damaged (whose missing parts libjpeg
// would make up with a mere warning), or one larger than Qt's own picture readers take.
QImage LadeJpeg(const std::string& datei);

} // namespace qvr
