#include "Datei.h"

#include "Dateien.h"
#include "Fehler.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qvr {
namespace {

bool IstVerzeichnis(std::FILE* datei)
{
    struct stat info
    {
    };
    return ::fstat(::fileno(datei), &info) == 0 && S_ISDIR(info.st_mode);
}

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

} // namespace

TDateiStrom::TDateiStrom(const std::string& name, Modus modus) : name_(name)
{
    if (modus == Modus::Lesen) {
        datei_ = OeffneZumLesen(name);
        return;
    }
    const char* art = modus == Modus::Erzeugen ? "wb" : "r+b";
    datei_ = std::fopen(name.c_str(), art);
    if (datei_ == nullptr) {
        const int fehler = errno;
        if (modus == Modus::Erzeugen) {
            throw EFCreateError(name, fehler);
        }
        throw EFOpenError(name, fehler);
    }
    // A folder opens for reading like a file, but it has no bytes and no size that could be
    // believed (the position at its end is the largest offset there is): it is unreadable.
    if (IstVerzeichnis(datei_)) {
        std::fclose(datei_);
        datei_ = nullptr;
        throw EFOpenError(name, EISDIR);
    }
}

TDateiStrom::~TDateiStrom()
{
    if (datei_ != nullptr) {
        std::fclose(datei_);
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

void TDateiStrom::Seek(std::int64_t position)
{
    std::fseek(datei_, static_cast<long>(position), SEEK_SET);
}

void TDateiStrom::Kuerzen(std::int64_t laenge)
{
    if (std::fflush(datei_) != 0 || ::ftruncate(::fileno(datei_), static_cast<off_t>(laenge)) != 0) {
        throw EWriteError();
    }
}

void TDateiStrom::Schliessen()
{
    if (datei_ == nullptr) {
        return;
    }
    const bool fehler = std::ferror(datei_) != 0;
    const bool zu = std::fclose(datei_) == 0;
    datei_ = nullptr;
    if (fehler || !zu) {
        throw EWriteError();
    }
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
    TDateiStrom strom(name, TDateiStrom::Modus::Erzeugen);
    strom.WriteBuffer(daten, n);
    strom.Schliessen();
}

void UeberschreibeDatei(const std::string& name, const void* daten, std::size_t n)
{
    // Anything but a plain file (none yet, or a folder) goes the way of a new file, which
    // reports what stands in its place.
    if (!DateiExistiert(name)) {
        SchreibeDatei(name, daten, n);
        return;
    }
    TDateiStrom strom(name, TDateiStrom::Modus::LesenSchreiben);
    strom.WriteBuffer(daten, n);
    strom.Kuerzen(static_cast<std::int64_t>(n));
    strom.Schliessen();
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
