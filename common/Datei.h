// File streams for records (little-endian, as the records lie in memory) and text files
// with CRLF lines, opened and closed within one operation.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace qvr {

// Reads a little-endian value from a byte buffer (the host is little-endian, see typen.h).
template <class T> T LeseLE(const void* p)
{
    static_assert(std::is_trivially_copyable_v<T>);
    T wert;
    std::memcpy(&wert, p, sizeof(T));
    return wert;
}

template <class T> void SchreibeLE(void* p, const T& wert)
{
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(p, &wert, sizeof(T));
}

// A binary file opened for reading or created for writing. Errors throw the platform's
// error kinds of Fehler.h; the file is closed by the destructor.
class TDateiStrom
{
public:
    enum class Modus
    {
        Lesen,
        Erzeugen,
        LesenSchreiben
    };

    TDateiStrom(const std::string& name, Modus modus);
    ~TDateiStrom();
    TDateiStrom(const TDateiStrom&) = delete;
    TDateiStrom& operator=(const TDateiStrom&) = delete;

    // Reads exactly n bytes or throws EReadError.
    void ReadBuffer(void* ziel, std::size_t n);
    // Reads at most n bytes; returns how many were read.
    std::size_t Read(void* ziel, std::size_t n);
    void WriteBuffer(const void* quelle, std::size_t n);

    template <class T> T Lies()
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T wert;
        ReadBuffer(&wert, sizeof(T));
        return wert;
    }
    template <class T> void Schreibe(const T& wert)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        WriteBuffer(&wert, sizeof(T));
    }

    std::int64_t Groesse() const;
    std::int64_t Position() const;
    void Seek(std::int64_t position);
    // Cuts the file to `laenge` bytes (after flushing what was written).
    void Kuerzen(std::int64_t laenge);
    // Flushes and closes; throws EWriteError when the data did not reach the file.
    void Schliessen();

private:
    std::FILE* datei_ = nullptr;
    std::string name_;
};

// Whole-file helpers. They throw the error kinds of Fehler.h; a folder in the place of the file
// cannot be opened (EFOpenError).
std::vector<std::uint8_t> LiesDatei(const std::string& name);
// The first n bytes at most, for a format of fixed size: a longer file costs no more than that.
// Returns how many bytes were read.
std::size_t LiesDateiAnfang(const std::string& name, void* ziel, std::size_t n);
void SchreibeDatei(const std::string& name, const void* daten, std::size_t n);
// The same for a file that is rewritten often (the settings file): an existing file is
// overwritten in place and cut to its new length instead of being emptied first, which
// file systems answer with a flush to disk each time.
void UeberschreibeDatei(const std::string& name, const void* daten, std::size_t n);

// Text lines of a file (CRLF, LF or CR ends); the bytes stay code page 1252.
std::vector<std::string> LiesZeilen(const std::string& name);
// Writes the lines, each ended by CRLF.
void SchreibeZeilen(const std::string& name, const std::vector<std::string>& zeilen);
// The lines as one text, each ended by CRLF.
std::string VerbindeZeilen(const std::vector<std::string>& zeilen);

// Splits a text into lines as a memo does (CRLF, LF or CR); a final line end adds no line.
std::vector<std::string> TeileZeilen(const std::string& text);

} // namespace qvr
