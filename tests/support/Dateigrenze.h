// A disk that fills up in the middle of a file, without root: while the object lives, a file
// this process writes ends after a given number of bytes, and every write beyond fails with
// EFBIG. The signal that would end the process at that point is ignored meanwhile.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace qvr::test {

class TDateigrenze
{
public:
    explicit TDateigrenze(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        rlimit grenze = vorher_;
        grenze.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~TDateigrenze()
    {
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signal_);
    }
    TDateigrenze(const TDateigrenze&) = delete;
    TDateigrenze& operator=(const TDateigrenze&) = delete;

private:
    rlimit vorher_{};
    void (*signal_)(int) = SIG_DFL;
};

} // namespace qvr::test
