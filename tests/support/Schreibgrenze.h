// A disk that fills up, for tests: while the object lives, every write of this process into a
// file fails beyond `bytes` bytes of that file. It is the process's file size limit with the
// signal the limit would raise ignored, so that write() fails with EFBIG, as it fails with
// ENOSPC on a full disk: the programs' own write paths run and fail half-way, without any
// privilege. Tests run their cases one after another; the limit covers the whole process.
#pragma once

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>

class TSchreibgrenze
{
public:
    explicit TSchreibgrenze(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &alt_) != 0) {
            std::abort();
        }
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &neu) != 0) {
            std::abort();
        }
    }
    ~TSchreibgrenze()
    {
        ::setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, signal_);
    }
    TSchreibgrenze(const TSchreibgrenze&) = delete;
    TSchreibgrenze& operator=(const TSchreibgrenze&) = delete;

private:
    rlimit alt_{};
    void (*signal_)(int) = SIG_DFL;
};
