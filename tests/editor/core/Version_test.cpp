#include "Version.h"

#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace qvr;

namespace {

// Returns the raw bytes of one record as it would lie in a file; a caller can pass another
// signature to build a record that must be rejected.
std::string RecordBytes(std::uint32_t ms, std::uint32_t ls, std::uint32_t signatur = VersionsSignatur)
{
    TFesteVersion v{};
    std::strcpy(v.Kennung, "VS_VERSION_INFO");
    v.Signatur = signatur;
    v.StrukturVersion = VersionsStruktur;
    v.FileVersionMS = ms;
    v.FileVersionLS = ls;
    return std::string(reinterpret_cast<const char*>(&v), sizeof(v));
}

TEST(Version, TheRunningProgramCarriesTheVersionItWasBuiltAs)
{
    EXPECT_EQ(GetVersionInfos("/proc/self/exe"), "1.0.0.0");
    EXPECT_EQ(EigeneVersion().FileVersionMS, EigeneVersion().ProductVersionMS);
    EXPECT_EQ(EigeneVersion().FileVersionLS, EigeneVersion().ProductVersionLS);
}

TEST(Version, ReadsTheFourSixteenBitParts)
{
    TTempOrdner ordner;
    // A record across the border of the first read block, behind a tag without a record.
    const std::string vorne((1 << 20) - 7, 'x');
    // The record's parts are split by halves: MS 0x0002'0003 gives 2 and 3, and LS 0x0004'FFFF
    // gives 4 and 65535, hence "2.3.4.65535".
    ordner.Schreibe("prog", vorne + "VS_VERSION_INFO" + RecordBytes(0x0002'0003, 0x0004'FFFF) + "tail");
    EXPECT_EQ(GetVersionInfos(ordner / "prog"), "2.3.4.65535");
}

TEST(Version, NoRecordGivesQuestionMark)
{
    TTempOrdner ordner;
    ordner.Schreibe("leer", "");
    ordner.Schreibe("ohne", "just some bytes VS_VERSION_INFO but nothing behind it");
    ordner.Schreibe("falsch", RecordBytes(0x0001'0000, 0, 0x12345678));
    // "fehlt" is never written, so it stands for a file that does not exist.
    for (const char* name : {"leer", "ohne", "falsch", "fehlt"}) {
        EXPECT_EQ(GetVersionInfos(ordner / name), "?") << name;
    }
}

} // namespace
