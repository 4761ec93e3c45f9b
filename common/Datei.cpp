#include "Datei.h"

#include "Dateien.h"
#include "Fehler.h"

#include <cerrno>
#include <climits>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qvr {
namespace {

// Opens a regular file for reading. Opening a FIFO for reading waits for a writer, for ever
// when none comes, and a device has no size to believe: so the name is opened without
// waiting and refused, as a file that cannot be opened, unless it is a regular file.
std::FILE* OeffneZumLesen(const std::string& name)
{
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw EFOpenError(name, errno);
    }
    struct stat info
    {
    };
    int fehler = 0;
    if (::fstat(fd, &info) != 0) {
        fehler = errno;
    } else if (!S_ISREG(info.st_mode)) {
        fehler = S_ISDIR(info.st_mode) ? EISDIR : ESPIPE;
    }
    std::FILE* datei = nullptr;
    if (fehler == 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0) {
        datei = ::fdopen(fd, "rb");
    }
    if (datei == nullptr) {
        fehler = fehler != 0 ? fehler : errno;
        ::close(fd);
        throw EFOpenError(name, fehler);
    }
    return datei;
}

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int LinksHoechstens = 40;

// The file a write to `name` replaces: a symbolic link is followed to the file it names (also
// one that does not exist yet, which the write then creates).
std::string ErsetztesZiel(const std::string& name)
{
    std::string pfad = name;
    for (int link = 0; link < LinksHoechstens; ++link) {
        struct stat info
        {
        };
        if (::lstat(pfad.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return pfad;
        }
        std::string ziel(PATH_MAX, '\0');
        const ssize_t laenge = ::readlink(pfad.c_str(), ziel.data(), ziel.size());
        if (laenge <= 0 || static_cast<std::size_t>(laenge) >= ziel.size()) {
            throw EFCreateError(name, laenge < 0 ? errno : ENAMETOOLONG);
        }
        ziel.resize(static_cast<std::size_t>(laenge));
        pfad = ziel.front() == '/' ? ziel : OrdnerVon(pfad) + ziel;
    }
    throw EFCreateError(name, ELOOP);
}

// How the file to be replaced stands: none yet, or a plain file that may be written.
struct TAltDatei
{
    bool vorhanden = false;
    struct stat info
    {
    };
};

TAltDatei PruefeErsetzbar(const std::string& name, const std::string& ziel)
{
    TAltDatei alt;
    if (::stat(ziel.c_str(), &alt.info) != 0) {
        if (errno != ENOENT) {
            throw EFCreateError(name, errno);
        }
        return alt; // none yet (or its folder is missing, which creating the new file reports)
    }
    if (S_ISDIR(alt.info.st_mode)) {
        throw EFCreateError(name, EISDIR);
    }
    // A device or a pipe is no file that could be replaced by another.
    if (!S_ISREG(alt.info.st_mode)) {
        throw EFCreateError(name, ESPIPE);
    }
    // Renaming needs only the folder's permission; the file's own protection still counts.
    if (::access(ziel.c_str(), W_OK) != 0) {
        throw EFCreateError(name, errno);
    }
    alt.vorhanden = true;
    return alt;
}

// The hidden file beside `ziel` that the new contents are written in; a name part of the target
// keeps it recognisable, and the process and the moment keep writers apart.
std::string NeuerName(const std::string& ziel)
{
    constexpr std::size_t NamensZeichen = 40; // well within the system's 255 bytes
    timespec jetzt{};
    ::clock_gettime(CLOCK_MONOTONIC, &jetzt);
    return OrdnerVon(ziel) + "." + KuerzeName(NameVon(ziel), NamensZeichen) + "." +
           std::to_string(::getpid()) + "-" + std::to_string(jetzt.tv_sec) + std::to_string(jetzt.tv_nsec) +
           ".tmp";
}

// Creates the new file; its permission bits and owner are those of the file it replaces, or
// those a new file gets.
int ErzeugeNeu(const std::string& name, const std::string& ziel, const TAltDatei& alt, std::string& neu)
{
    constexpr int Versuche = 100;
    int datei = -1;
    for (int versuch = 0; datei < 0; ++versuch) {
        neu = NeuerName(ziel);
        datei = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (datei < 0 && (errno != EEXIST || versuch == Versuche)) {
            const int fehler = errno;
            neu.clear();
            throw EFCreateError(name, fehler);
        }
    }
    if (alt.vorhanden) {
        // Best effort: file systems without owners and modes (a FAT stick) refuse both, and a
        // user may not give a file away; the contents are what counts.
        if (alt.info.st_uid != ::geteuid() || alt.info.st_gid != ::getegid()) {
            [[maybe_unused]] const int besitzer = ::fchown(datei, alt.info.st_uid, alt.info.st_gid);
        }
        [[maybe_unused]] const int rechte = ::fchmod(datei, alt.info.st_mode & 07777);
    }
    return datei;
}

// The renaming itself reaches the disk only with its folder.
void SichereOrdner(const std::string& ziel)
{
    const std::string ordner = OrdnerVon(ziel).empty() ? "." : OrdnerVon(ziel);
    const int datei = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (datei >= 0) {
        // The file is in place either way; a folder that cannot be synced changes nothing.
        [[maybe_unused]] const int gesichert = ::fsync(datei);
        ::close(datei);
    }
}

} // namespace

TDateiStrom::TDateiStrom(const std::string& name, Modus modus) : name_(name)
{
    if (modus == Modus::Ersetzen) {
        ziel_ = ErsetztesZiel(name);
        const TAltDatei alt = PruefeErsetzbar(name, ziel_);
        const int datei = ErzeugeNeu(name, ziel_, alt, neu_);
        datei_ = ::fdopen(datei, "wb");
        if (datei_ == nullptr) {
            const int fehler = errno;
            ::close(datei);
            Verwerfen();
            throw EFCreateError(name, fehler);
        }
        return;
    }
    datei_ = OeffneZumLesen(name);
}

TDateiStrom::~TDateiStrom()
{
    if (datei_ != nullptr) {
        std::fclose(datei_);
        datei_ = nullptr;
    }
    Verwerfen();
}

void TDateiStrom::Verwerfen()
{
    if (!neu_.empty()) {
        ::unlink(neu_.c_str());
        neu_.clear();
    }
}

void TDateiStrom::ReadBuffer(void* ziel, std::size_t n)
{
    if (Read(ziel, n) != n) {
        throw EReadError();
    }
}

std::size_t TDateiStrom::Read(void* ziel, std::size_t n)
{
    return n == 0 ? 0 : std::fread(ziel, 1, n, datei_);
}

void TDateiStrom::WriteBuffer(const void* quelle, std::size_t n)
{
    if (n != 0 && std::fwrite(quelle, 1, n, datei_) != n) {
        throw EWriteError();
    }
}

std::int64_t TDateiStrom::Groesse() const
{
    const long jetzt = std::ftell(datei_);
    std::fseek(datei_, 0, SEEK_END);
    const long ende = std::ftell(datei_);
    std::fseek(datei_, jetzt, SEEK_SET);
    if (jetzt < 0 || ende < 0) {
        throw EReadError();
    }
    return ende;
}

std::int64_t TDateiStrom::Position() const
{
    return std::ftell(datei_);
}

void TDateiStrom::Bereitstellen()
{
    if (datei_ == nullptr || neu_.empty()) {
        return;
    }
    // Every step is checked: a buffer that could not be written, data the disk did not take
    // (a full disk may say so only when it is flushed) or a close that failed.
    bool geschrieben = std::fflush(datei_) == 0 && std::ferror(datei_) == 0;
    geschrieben = geschrieben && ::fsync(::fileno(datei_)) == 0;
    geschrieben = std::fclose(datei_) == 0 && geschrieben;
    datei_ = nullptr;
    if (!geschrieben) {
        Verwerfen();
        throw EWriteError();
    }
}

void TDateiStrom::Schliessen()
{
    if (ziel_.empty()) {
        if (datei_ != nullptr) {
            std::fclose(datei_); // a file that was read, or one that replaced its target
            datei_ = nullptr;
        }
        return;
    }
    Bereitstellen();
    if (::rename(neu_.c_str(), ziel_.c_str()) != 0) {
        const int fehler = errno;
        Verwerfen();
        throw EFCreateError(name_, fehler);
    }
    neu_.clear();
    SichereOrdner(ziel_);
    ziel_.clear();
}

std::vector<std::uint8_t> LiesDatei(const std::string& name)
{
    TDateiStrom strom(name, TDateiStrom::Modus::Lesen);
    std::vector<std::uint8_t> daten(static_cast<std::size_t>(strom.Groesse()));
    strom.ReadBuffer(daten.data(), daten.size());
    return daten;
}

std::size_t LiesDateiAnfang(const std::string& name, void* ziel, std::size_t n)
{
    TDateiStrom strom(name, TDateiStrom::Modus::Lesen);
    return strom.Read(ziel, n);
}

void SchreibeDatei(const std::string& name, const void* daten, std::size_t n)
{
    TDateiStrom strom(name, TDateiStrom::Modus::Ersetzen);
    strom.WriteBuffer(daten, n);
    strom.Schliessen();
}

namespace {

// Cuts an append back to where it began; a file it created goes again.
void NimmZurueck(int datei, const std::string& name, bool erzeugt, off_t laenge)
{
    // Nothing more can be done when this fails too: the error is reported either way.
    if (erzeugt) {
        ::unlink(name.c_str());
    } else if (datei >= 0) {
        [[maybe_unused]] const int gekuerzt = ::ftruncate(datei, laenge);
    } else {
        [[maybe_unused]] const int gekuerzt = ::truncate(name.c_str(), laenge);
    }
}

// Writes all n bytes; 0 or the error.
int SchreibeAlles(int datei, const char* bytes, std::size_t n)
{
    std::size_t geschrieben = 0;
    while (geschrieben < n) {
        const ssize_t teil = ::write(datei, bytes + geschrieben, n - geschrieben);
        if (teil > 0) {
            geschrieben += static_cast<std::size_t>(teil);
        } else if (teil == 0) {
            return EIO;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

} // namespace

void HaengeAnDatei(const std::string& name, const void* daten, std::size_t n)
{
    // Never blocks on a pipe in the place of the file: that opens only with a reader.
    constexpr int Art = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC;
    bool erzeugt = false;
    int datei = ::open(name.c_str(), Art);
    if (datei < 0 && errno == ENOENT) {
        datei = ::open(name.c_str(), Art | O_CREAT | O_EXCL, 0666);
        erzeugt = datei >= 0;
    }
    if (datei < 0) {
        // A pipe without a reader does not open for writing: it is no file either way.
        throw EInOutError(name, errno == ENXIO ? ESPIPE : errno);
    }
    struct stat info
    {
    };
    int fehler = ::fstat(datei, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : ESPIPE;
    if (fehler != 0) {
        ::close(datei);
        throw EInOutError(name, fehler);
    }
    fehler = SchreibeAlles(datei, static_cast<const char*>(daten), n);
    if (fehler != 0) {
        NimmZurueck(datei, name, erzeugt, info.st_size);
    }
    if (::close(datei) != 0 && fehler == 0) {
        fehler = errno;
        NimmZurueck(-1, name, erzeugt, info.st_size);
    }
    if (fehler != 0) {
        throw EInOutError(name, fehler);
    }
}

std::vector<std::string> TeileZeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::string zeile;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            zeilen.push_back(zeile);
            zeile.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            zeile.push_back(c);
        }
    }
    if (!zeile.empty()) {
        zeilen.push_back(zeile);
    }
    return zeilen;
}

std::vector<std::string> LiesZeilen(const std::string& name)
{
    const auto daten = LiesDatei(name);
    return TeileZeilen(std::string(daten.begin(), daten.end()));
}

std::string VerbindeZeilen(const std::vector<std::string>& zeilen)
{
    std::string text;
    for (const auto& z : zeilen) {
        text += z;
        text += "\r\n";
    }
    return text;
}

void SchreibeZeilen(const std::string& name, const std::vector<std::string>& zeilen)
{
    const std::string text = VerbindeZeilen(zeilen);
    SchreibeDatei(name, text.data(), text.size());
}

} // namespace qvr
