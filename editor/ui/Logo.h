// The logo picture beside the programs.
#pragma once

#include <string>

class QLabel;

namespace qvr {

class TDialoge;

inline constexpr int LogoBreite = 69;
inline constexpr int LogoHoehe = 72;
inline constexpr const char* LogoDatei = "Logo.jpg";

// Shows the logo of the program folder in the label. A logo that cannot be read (none there, a
// folder or a pipe in its place) leaves it empty; so does a file that holds no picture to be
// shown, and its error is shown through `dialoge` when given: the main window reports it at
// start, the windows made with it show the same file.
void ZeigeLogo(QLabel& label, const std::string& progDir, TDialoge* dialoge = nullptr);

} // namespace qvr
