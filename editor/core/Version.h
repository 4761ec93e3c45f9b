// The version of a program file. Every program of the system carries a fixed version record
// in its file, as a version resource would; the about box reads it from the running program.
#pragma once

#include <cstdint>
#include <string>

namespace qvr {

#pragma pack(push, 1)
struct TFesteVersion
{
    char Kennung[16];       // "VS_VERSION_INFO"
    std::uint32_t Signatur; // 0xFEEF04BD
    std::uint32_t StrukturVersion;
    std::uint32_t FileVersionMS; // major << 16 | minor
    std::uint32_t FileVersionLS; // patch << 16 | build
    std::uint32_t ProductVersionMS;
    std::uint32_t ProductVersionLS;
};
#pragma pack(pop)
static_assert(sizeof(TFesteVersion) == 40);

inline constexpr std::uint32_t VersionsSignatur = 0xFEEF04BD;
inline constexpr std::uint32_t VersionsStruktur = 0x00010000;

// The record this program carries: the version it was compiled as.
const TFesteVersion& EigeneVersion();

// The file version of a program file as "%d.%d.%d.%d"; "?" when the file carries no version
// record or cannot be read.
std::string GetVersionInfos(const std::string& dateiName);

} // namespace qvr
