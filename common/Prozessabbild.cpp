#include "Prozessabbild.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace qvr {

std::string ProzessabbildNameAusUmgebung()
{
    const char* name = std::getenv("QVR_SHM_NAME");
    return name != nullptr && *name != '\0' ? std::string(name) : std::string(ProzessabbildName);
}

namespace {

std::nullptr_t Scheitern(int fd, int fehlerWert, int* fehler)
{
    if (fd >= 0) {
        ::close(fd);
    }
    if (fehler != nullptr) {
        *fehler = fehlerWert;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<TProzessabbildSicht> TProzessabbildSicht::Oeffnen(const std::string& name, int* fehler)
{
    return Verbinde(name, false, fehler);
}

std::unique_ptr<TProzessabbildSicht> TProzessabbildSicht::OeffnenOderErzeugen(const std::string& name,
                                                                              int* fehler)
{
    return Verbinde(name, true, fehler);
}

std::unique_ptr<TProzessabbildSicht> TProzessabbildSicht::Verbinde(const std::string& name, bool erzeugen,
                                                                   int* fehler)
{
    if (fehler != nullptr) {
        *fehler = 0;
    }
    const int fd = ::shm_open(name.c_str(), O_RDWR | (erzeugen ? O_CREAT : 0), S_IRUSR | S_IWUSR);
    if (fd < 0) {
        return Scheitern(-1, errno == ENOENT && !erzeugen ? 0 : errno, fehler);
    }

    // The exclusive lock succeeds only when no other program holds the block: then its contents
    // are what an ended program left, and it counts as absent (open) or as new (create).
    bool neu = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        if (!erzeugen) {
            return Scheitern(fd, 0, fehler);
        }
        neu = true;
    } else if (errno == EWOULDBLOCK) {
        // A creator holds the exclusive lock only while it sizes and zeroes the block.
        if (::flock(fd, LOCK_SH) != 0) {
            return Scheitern(fd, errno, fehler);
        }
    } else {
        return Scheitern(fd, errno, fehler);
    }

    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        return Scheitern(fd, errno, fehler);
    }
    const auto groesse = static_cast<off_t>(ProzessabbildGroesse);
    if (neu && info.st_size != groesse) {
        if (::ftruncate(fd, groesse) != 0) {
            return Scheitern(fd, errno, fehler);
        }
    } else if (!neu && info.st_size < groesse) {
        // Held by a live program but too small: not a block of ours; resizing it under its
        // holder could fault the holder.
        return Scheitern(fd, EINVAL, fehler);
    }

    void* sicht = ::mmap(nullptr, ProzessabbildGroesse, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (sicht == MAP_FAILED) {
        return Scheitern(fd, errno, fehler);
    }
    if (neu) {
        std::memset(sicht, 0, ProzessabbildGroesse);
        if (::flock(fd, LOCK_SH) != 0) {
            const int fehlerWert = errno;
            ::munmap(sicht, ProzessabbildGroesse);
            return Scheitern(fd, fehlerWert, fehler);
        }
    }
    return std::unique_ptr<TProzessabbildSicht>(
        new TProzessabbildSicht(fd, static_cast<TProzessabbild*>(sicht), neu));
}

TProzessabbildSicht::~TProzessabbildSicht()
{
    ::munmap(abbild_, ProzessabbildGroesse);
    ::close(fd_); // releases the holder's lock
}

} // namespace qvr
