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

// A binary file opened for reading, or written to replace a file whole or not at all. Errors
// throw the platform's error kinds of Fehler.h; the file is closed by the destructor.
//
// A file written with Ersetzen is built beside its target under a hidden name (a leading "." and
// the ending ".tmp", which no reader and no file dialog takes for one of the programs' files),
// and Schliessen() flushes it to disk and renames it over the target in one step. Until then the
// old file stays as it was; a stream destroyed before Schliessen() (an error on the way) removes
// what it wrote. So a full disk, a failing write or a crash leaves the last good file, never a
// part of one (a crash may leave the hidden file beside it, which nothing reads). The new file
// keeps the permission bits (and, where allowed, the owner) of the file it replaces; a symbolic
// link is followed, so that the link stays and the file it names gets the new contents, while
// further hard links keep the old contents. A folder, a device or a file without write
// permission in the place of the target is not replaced (EFCreateError), as writing into it
// would fail; nor is a file in a folder where no new file can be created.
class TDateiStrom
{
public:
    enum class Modus
    {
        Lesen,
        Ersetzen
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
    // A written file: everything on disk beside the target, only the renaming is left for
    // Schliessen(). Files that belong together are each made ready first and then renamed one
    // after the other, so that a failure before the renaming leaves the old ones together.
    // Throws EWriteError (the new file is then removed).
    void Bereitstellen();
    // A written file replaces its target (after Bereitstellen when that was not called):
    // EWriteError when the data did not reach the disk, EFCreateError when the target cannot
    // be replaced; the target is unchanged either way.
    void Schliessen();

private:
    void Verwerfen();

    std::FILE* datei_ = nullptr;
    std::string name_;
    std::string ziel_; // the file a written stream replaces
    std::string neu_;  // the file it is written in, until it replaced its target
};

// Whole-file helpers. They throw the error kinds of Fehler.h; a folder in the place of the file
// cannot be opened (EFOpenError) nor written (EFCreateError).
std::vector<std::uint8_t> LiesDatei(const std::string& name);
// The first n bytes at most, for a format of fixed size: a longer file costs no more than that.
// Returns how many bytes were read.
std::size_t LiesDateiAnfang(const std::string& name, void* ziel, std::size_t n);
// Replaces the file whole or not at all (TDateiStrom::Modus::Ersetzen).
void SchreibeDatei(const std::string& name, const void* daten, std::size_t n);
// Appends the bytes to the file, creating it when there is none: whole or not at all. When they
// cannot all be written, the file is cut back to its length before (one created for them is
// removed), so that the next append starts on a clean line. Throws EInOutError.
void HaengeAnDatei(const std::string& name, const void* daten, std::size_t n);

// Text lines of a file (CRLF, LF or CR ends); the bytes stay code page 1252.
std::vector<std::string> LiesZeilen(const std::string& name);
// Writes the lines, each ended by CRLF, replacing the file whole or not at all.
void SchreibeZeilen(const std::string& name, const std::vector<std::string>& zeilen);
// The lines as one text, each ended by CRLF.
std::string VerbindeZeilen(const std::vector<std::string>& zeilen);

// Splits a text into lines as a memo does (CRLF, LF or CR); a final line end adds no line.
std::vector<std::string> TeileZeilen(const std::string& text);

} // namespace qvr
