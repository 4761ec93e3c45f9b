// Texts cross from code page 1252 to Unicode only here, at the window boundary.
#pragma once

#include <QString>

#include <string>

namespace qvr {

QString VonCp1252(const std::string& text);
std::string NachCp1252(const QString& text);

} // namespace qvr
