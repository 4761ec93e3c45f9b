#include "Version.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace qvr {
namespace {

constexpr std::uint32_t Hoch(std::uint32_t a, std::uint32_t b)
{
    return a << 16 | (b & 0xFFFF);
}

// Kept in the file even though nothing but the search below refers to its bytes.
[[gnu::used]] const TFesteVersion versionsRecord{
    "VS_VERSION_INFO",
    VersionsSignatur,
    VersionsStruktur,
    Hoch(QVR_VERSION_MAJOR, QVR_VERSION_MINOR),
    Hoch(QVR_VERSION_PATCH, QVR_VERSION_TWEAK),
    Hoch(QVR_VERSION_MAJOR, QVR_VERSION_MINOR),
    Hoch(QVR_VERSION_PATCH, QVR_VERSION_TWEAK),
};

constexpr char kennung[] = "VS_VERSION_INFO";

// A record at `p` whose tag, signature and structure version all match.
bool IstRecord(const char* p, TFesteVersion& record)
{
    std::memcpy(&record, p, sizeof(record));
    return std::memcmp(record.Kennung, kennung, sizeof(kennung)) == 0 &&
           record.Signatur == VersionsSignatur && record.StrukturVersion == VersionsStruktur;
}

std::string Text(const TFesteVersion& v)
{
    char text[48];
    std::snprintf(text, sizeof(text), "%u.%u.%u.%u", v.FileVersionMS >> 16, v.FileVersionMS & 0xFFFF,
                  v.FileVersionLS >> 16, v.FileVersionLS & 0xFFFF);
    return text;
}

} // namespace

const TFesteVersion& EigeneVersion()
{
    return versionsRecord;
}

std::string GetVersionInfos(const std::string& dateiName)
{
    std::FILE* f = std::fopen(dateiName.c_str(), "rb");
    if (f == nullptr) {
        return "?";
    }
    // Read in blocks; the tail of each block is kept so that a record across the border is found.
    constexpr std::size_t block = 1 << 20;
    constexpr std::size_t rest = sizeof(TFesteVersion) - 1;
    std::vector<char> puffer(block + rest);
    std::size_t behalten = 0;
    std::string ergebnis = "?";
    for (;;) {
        const std::size_t gelesen = std::fread(puffer.data() + behalten, 1, block, f);
        const std::size_t ende = behalten + gelesen;
        for (std::size_t i = 0; i + sizeof(TFesteVersion) <= ende; ++i) {
            TFesteVersion record;
            if (puffer[i] == kennung[0] && IstRecord(puffer.data() + i, record)) {
                ergebnis = Text(record);
                break;
            }
        }
        if (ergebnis != "?" || gelesen < block) {
            break;
        }
        behalten = std::min(rest, ende);
        std::memmove(puffer.data(), puffer.data() + ende - behalten, behalten);
    }
    std::fclose(f);
    return ergebnis;
}

} // namespace qvr
