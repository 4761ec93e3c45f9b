// Texts cross from code page 1252 to Unicode only here, at the window boundary.
#pragma once

#include <QString>

#include <string>

namespace qvr {

QString VonCp1252(const std::string& text);
std::string NachCp1252(const QString& text);

// File and folder names are the system's own, not texts of code page 1252: they go unchanged
// from the dialog to the file system and back into captions.
QString VonDateiname(const std::string& name);
std::string NachDateiname(const QString& name);

} // namespace qvr
