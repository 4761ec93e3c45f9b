// A program folder for window tests: the data files of the build, without the programs.
#pragma once

#include <filesystem>
#include <string>

inline void KopiereProgrammdaten(const std::string& ziel)
{
    namespace fs = std::filesystem;
    for (const auto& eintrag : fs::directory_iterator(QVR_BIN_DIR)) {
        const std::string endung = eintrag.path().extension().string();
        if (eintrag.is_directory() || endung == ".txt" || endung == ".hlp" || endung == ".bmp" ||
            endung == ".jpg") {
            fs::copy(eintrag.path(), fs::path(ziel) / eintrag.path().filename(),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
}
