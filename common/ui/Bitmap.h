// The BMP pictures the programs read: module pictures, wire tiles, the visualisation's plant
// picture. Qt's reader takes a file whose pixel rows stop early and fills the rest of the picture
// from whatever lay in memory; so a picture is taken only when the file holds every byte its
// header announces.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace qvr {

// What a file says that holds no picture the programs can show.
std::string KeinBitmapText(const std::string& datei);

// The picture that the bytes of the file `datei` hold. Throws EQvrFehler (KeinBitmapText) when
// they hold no BMP picture, or fewer bytes than its header announces.
QImage Bitmap(const std::vector<std::uint8_t>& daten, const std::string& datei);

// The picture of the BMP file, read whole; EFOpenError when it cannot be read.
QImage LadeBitmap(const std::string& datei);

} // namespace qvr
