// The logo picture beside the programs.
#pragma once

#include <string>

class QLabel;

namespace qvr {

inline constexpr int LogoBreite = 69;
inline constexpr int LogoHoehe = 72;
inline constexpr const char* LogoDatei = "Logo.jpg";

// Shows the logo of the program folder in the label; a missing logo leaves it empty.
void ZeigeLogo(QLabel& label, const std::string& progDir);

} // namespace qvr
