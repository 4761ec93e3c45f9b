// A temporary folder for one test, removed with everything in it at the end.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class TTempOrdner
{
public:
    TTempOrdner()
    {
        std::string muster = (std::filesystem::temp_directory_path() / "qvrtestXXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) {
            std::abort();
        }
        pfad_ = muster + "/";
    }
    ~TTempOrdner()
    {
        std::error_code ignoriert;
        std::filesystem::remove_all(pfad_, ignoriert);
    }
    TTempOrdner(const TTempOrdner&) = delete;
    TTempOrdner& operator=(const TTempOrdner&) = delete;

    // The folder with a trailing "/".
    const std::string& Pfad() const { return pfad_; }
    std::string operator/(const std::string& name) const { return pfad_ + name; }

    void Schreibe(const std::string& name, const std::string& inhalt) const
    {
        std::filesystem::create_directories(std::filesystem::path(pfad_ + name).parent_path());
        std::ofstream(pfad_ + name, std::ios::binary) << inhalt;
    }
    std::string Lies(const std::string& name) const
    {
        std::ifstream f(pfad_ + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    // The names in the folder (or in a folder below it), hidden ones included, sorted.
    std::vector<std::string> Namen(const std::string& unter = "") const
    {
        std::vector<std::string> namen;
        for (const auto& eintrag : std::filesystem::directory_iterator(pfad_ + unter)) {
            namen.push_back(eintrag.path().filename().string());
        }
        std::sort(namen.begin(), namen.end());
        return namen;
    }

private:
    std::string pfad_;
};
