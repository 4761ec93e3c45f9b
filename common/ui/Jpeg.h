// JPEG pictures (the logo) decoded with libjpeg.
#pragma once

#include <QImage>

#include <string>

namespace qvr {

// A null image when the file cannot be read or is no JPEG.
QImage LadeJpeg(const std::string& datei);

} // namespace qvr
