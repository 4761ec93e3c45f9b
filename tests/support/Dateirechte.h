// The permission bits of a file as the tests compare them.
#pragma once

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

namespace qvr::test {

// The permission bits of the file `pfad`, set-user-ID, set-group-ID and sticky bit included; a
// failure, and no bits, when it cannot be found.
inline mode_t Rechte(const std::string& pfad)
{
    struct stat info
    {
    };
    EXPECT_EQ(::stat(pfad.c_str(), &info), 0) << pfad;
    return info.st_mode & 07777;
}

} // namespace qvr::test
