// A process image name of a test's own, "/qvr_test_<art>_<process>_<n>", so that test programs
// running side by side never share a block. No block of the name is left over from an earlier
// run when the test starts, and none stays behind when it ends.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace qvr::test {

class TTestAbbild
{
public:
    explicit TTestAbbild(const std::string& art) : Name(NeuerName(art)) { ::shm_unlink(Name.c_str()); }
    ~TTestAbbild() { ::shm_unlink(Name.c_str()); }
    TTestAbbild(const TTestAbbild&) = delete;
    TTestAbbild& operator=(const TTestAbbild&) = delete;

    const std::string Name;

    // The block as a file: POSIX shared memory lies in /dev/shm.
    std::string Datei() const { return "/dev/shm" + Name; }
    // Whether the block's name is in the system, held or left behind.
    bool Benannt() const { return std::filesystem::exists(Datei()); }

private:
    static std::string NeuerName(const std::string& art)
    {
        static std::atomic<int> zaehler{0};
        return "/qvr_test_" + art + "_" + std::to_string(::getpid()) + "_" + std::to_string(zaehler++);
    }
};

} // namespace qvr::test
