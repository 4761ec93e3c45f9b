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
namespace {

template <class T, std::size_t N> T* Element(T (&feld)[N], int nummer)
{
    return nummer >= 1 && static_cast<std::size_t>(nummer) < N ? &feld[nummer] : nullptr;
}

} // namespace

double* AnalogSignalOrt(TProzessabbild& pa, char art, int nummer)
{
    switch (art) {
    case 'A':
        return Element(pa.A, nummer);
    case 'E':
        return Element(pa.E, nummer);
    case 'F':
        return Element(pa.F, nummer);
    case 'H':
        return Element(pa.H, nummer);
    case 'V':
        return Element(pa.V, nummer);
    default:
        return nullptr;
    }
}

const double* AnalogSignalOrt(const TProzessabbild& pa, char art, int nummer)
{
    return AnalogSignalOrt(const_cast<TProzessabbild&>(pa), art, nummer);
}

std::uint8_t* DigitalSignalOrt(TProzessabbild& pa, char art, int nummer)
{
    switch (art) {
    case 'I':
        return Element(pa.I, nummer);
    case 'M':
        return Element(pa.M, nummer);
    case 'Q':
        return Element(pa.Q, nummer);
    case 'S':
        return Element(pa.S, nummer);
    default:
        return nullptr;
    }
}

const std::uint8_t* DigitalSignalOrt(const TProzessabbild& pa, char art, int nummer)
{
    return DigitalSignalOrt(const_cast<TProzessabbild&>(pa), art, nummer);
}

std::string KeinAbbildText(const std::string& name)
{
    return "Kann Prozessabbild nicht öffnen: " + name;
}

std::string ProzessabbildNameAusUmgebung()
{
    const char* name = std::getenv("QVR_SHM_NAME");
    return name != nullptr && *name != '\0' ? std::string(name) : std::string(ProzessabbildName);
}

namespace {

// Attempts to get hold of the block when a leaving last holder removes it again and again
// under our hands; each such round is short, so only a failing system exhausts them.
constexpr int Versuche = 100;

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

int Sperre(int fd, int art)
{
    int ergebnis = 0;
    do {
        ergebnis = ::flock(fd, art);
    } while (ergebnis != 0 && errno == EINTR);
    return ergebnis;
}

enum class TName
{
    Eigen, // the name still names the object behind the descriptor
    Fremd, // it names another object, created after ours was removed
    Fehlt, // ours was removed and nothing has the name yet
    Fehler
};

// The last holder removes the name while it holds the exclusive lock, so a program that took
// its lock after it only learns here whether it holds the block or an object that nobody else
// will ever find.
TName NameNennt(const std::string& name, int fd)
{
    struct stat eigen = {};
    if (::fstat(fd, &eigen) != 0) {
        return TName::Fehler;
    }
    const int nochmal = ::shm_open(name.c_str(), O_RDONLY, 0);
    if (nochmal < 0) {
        return errno == ENOENT ? TName::Fehlt : TName::Fehler;
    }
    struct stat dort = {};
    const bool gelesen = ::fstat(nochmal, &dort) == 0;
    const int fehlerWert = errno;
    ::close(nochmal);
    if (!gelesen) {
        errno = fehlerWert;
        return TName::Fehler;
    }
    return eigen.st_dev == dort.st_dev && eigen.st_ino == dort.st_ino ? TName::Eigen : TName::Fremd;
}

enum class TLage
{
    Gehalten,    // a live program holds the block; we hold it with it (shared lock)
    NeuGehalten, // no live holder: ours alone (exclusive lock), to be zeroed
    Abwesend,    // no live holder, and we only wanted to open
    Nochmal,     // the block went away between opening its name and locking it
    Fehler
};

TLage Nochmal(TName name)
{
    return name == TName::Fehler ? TLage::Fehler : TLage::Nochmal;
}

// Takes the holder's lock on a freshly opened name.
TLage Sperren(const std::string& name, int fd, bool erzeugen)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // No other program holds the block: its contents are what an ended program left.
        const TName benannt = NameNennt(name, fd);
        if (erzeugen) {
            return benannt == TName::Eigen ? TLage::NeuGehalten : Nochmal(benannt);
        }
        if (benannt == TName::Eigen) {
            // A crashed holder's leftover: nobody holds it, so it goes as with a last holder.
            ::shm_unlink(name.c_str());
            return TLage::Abwesend;
        }
        return benannt == TName::Fehlt ? TLage::Abwesend : Nochmal(benannt);
    }
    if (errno != EWOULDBLOCK) {
        return TLage::Fehler;
    }
    // A creator holds the exclusive lock only while it sizes and zeroes the block, a leaving
    // holder only while it removes the name.
    if (Sperre(fd, LOCK_SH) != 0) {
        return TLage::Fehler;
    }
    const TName benannt = NameNennt(name, fd);
    return benannt == TName::Eigen ? TLage::Gehalten : Nochmal(benannt);
}

} // namespace

std::unique_ptr<TProzessabbildSicht> TProzessabbildSicht::Oeffnen(const std::string& name, int* fehler)
{
    return Verbinde(name, false, fehler, {});
}

std::unique_ptr<TProzessabbildSicht> TProzessabbildSicht::OeffnenOderErzeugen(const std::string& name,
                                                                              int* fehler)
{
    return Verbinde(name, true, fehler, {});
}

std::unique_ptr<TProzessabbildSicht>
TProzessabbildSicht::Verbinde(const std::string& name, bool erzeugen, int* fehler,
                              const std::function<void()>& nachDemOeffnen)
{
    if (fehler != nullptr) {
        *fehler = 0;
    }
    const auto groesse = static_cast<off_t>(ProzessabbildGroesse);
    for (int versuch = 0; versuch < Versuche; ++versuch) {
        const int fd = ::shm_open(name.c_str(), O_RDWR | (erzeugen ? O_CREAT : 0), S_IRUSR | S_IWUSR);
        if (fd < 0) {
            return Scheitern(-1, errno == ENOENT && !erzeugen ? 0 : errno, fehler);
        }
        if (nachDemOeffnen) {
            nachDemOeffnen();
        }
        const TLage lage = Sperren(name, fd, erzeugen);
        if (lage == TLage::Nochmal) {
            ::close(fd);
            continue;
        }
        if (lage == TLage::Abwesend || lage == TLage::Fehler) {
            return Scheitern(fd, lage == TLage::Fehler ? errno : 0, fehler);
        }
        const bool neu = lage == TLage::NeuGehalten;

        struct stat info = {};
        if (::fstat(fd, &info) != 0) {
            return Scheitern(fd, errno, fehler);
        }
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
            // Turning the exclusive lock into a shared one lets go of it for a moment, in which
            // a program that only opens may find no holder and remove the name: then start over.
            const bool gesperrt = Sperre(fd, LOCK_SH) == 0;
            const TName benannt = gesperrt ? NameNennt(name, fd) : TName::Fehler;
            if (benannt != TName::Eigen) {
                const int fehlerWert = errno;
                ::munmap(sicht, ProzessabbildGroesse);
                if (benannt == TName::Fehler) {
                    return Scheitern(fd, fehlerWert, fehler);
                }
                ::close(fd);
                continue;
            }
        }
        return std::unique_ptr<TProzessabbildSicht>(
            new TProzessabbildSicht(name, fd, static_cast<TProzessabbild*>(sicht), neu));
    }
    return Scheitern(-1, EAGAIN, fehler);
}

bool TProzessabbildSicht::NimmLaufsperre(int* fehler)
{
    if (fehler != nullptr) {
        *fehler = 0;
    }
    // An open file description lock: unlike a process's record locks it belongs to this view
    // alone, so neither another view in the same process nor closing another descriptor of the
    // block (as looking up its name does) lets go of it. It leaves the holders' flock alone.
    struct flock sperre = {};
    sperre.l_type = F_WRLCK;
    sperre.l_whence = SEEK_SET;
    sperre.l_start = 0;
    sperre.l_len = 0; // the whole block
    if (::fcntl(fd_, F_OFD_SETLK, &sperre) == 0) {
        return true;
    }
    if (fehler != nullptr && errno != EAGAIN && errno != EACCES) {
        *fehler = errno;
    }
    return false;
}

TProzessabbildSicht::~TProzessabbildSicht()
{
    ::munmap(abbild_, ProzessabbildGroesse);
    // The exclusive lock succeeds only for the last holder. A failed attempt also gives up the
    // shared lock, which is what leaving means anyway.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 && NameNennt(name_, fd_) == TName::Eigen) {
        ::shm_unlink(name_.c_str());
    }
    ::close(fd_); // releases the holder's lock
}

} // namespace qvr
