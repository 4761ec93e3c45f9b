// The settings file: sections and keys matched without regard to case, values kept as they
// were written, CRLF lines. Every write goes to disk at once and replaces the file whole, so a
// write that fails leaves the file as it was. Every read looks at the file as it is on disk, so
// two programs sharing one file (editor and runtime) see each other's keys. The file is parsed
// once and parsed again only when it changed on disk: reading many keys costs one reading of the
// file. An object is used by one thread at a time.
#pragma once

#include "Fehler.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qvr {

// One value to be written.
struct TIniWert
{
    std::string Section;
    std::string Key;
    std::string Wert;
};

// A section, key or value that holds a line break (CR or LF): it is never written.
class EIniZeilenumbruch : public EQvrFehler
{
public:
    EIniZeilenumbruch(const std::string& section, const std::string& key);
};

class TIniFile
{
public:
    explicit TIniFile(std::string dateiName);

    const std::string& FileName() const { return datei_; }

    // A missing or unreadable file, section or key gives the default.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& vorgabe) const;
    // The default also when the value is no integer (decimal, or hexadecimal after "0x" or "$").
    int ReadInteger(const std::string& section, const std::string& key, int vorgabe) const;
    bool SectionExists(const std::string& section) const;

    // Throws EFCreateError or EWriteError when the file cannot be written, EIniZeilenumbruch
    // for a text with a line break; the file stays as it was.
    void WriteString(const std::string& section, const std::string& key, const std::string& wert);
    void WriteInteger(const std::string& section, const std::string& key, int wert);
    // Several values in one writing of the file: afterwards it holds all of them, or, when the
    // write fails or any text holds a line break, none.
    void WriteStrings(const std::vector<TIniWert>& werte);

private:
    // How the file stood on disk: any difference means that it changed.
    struct TDateiStand
    {
        bool vorhanden = false;
        std::uint64_t geraet = 0;
        std::uint64_t knoten = 0;
        std::int64_t groesse = 0;
        std::int64_t geaendertNs = 0; // the later of the content's and the inode's change
        bool operator==(const TDateiStand&) const = default;
    };
    // The file's bytes and lines, and what a reading looks up in them: built at the first
    // reading, since a run of writes needs only the lines.
    struct TInhalt
    {
        std::string text;
        std::vector<std::string> zeilen;
        bool nachschlagbar = false;
        std::unordered_map<std::string, std::string> werte; // section and key in lower case
        std::unordered_set<std::string> sektionen;          // in lower case
    };

    TDateiStand Stand() const;
    const TInhalt& Aktuell() const;
    const TInhalt& Nachschlagbar() const;
    void Nimm(std::string text, std::vector<std::string> zeilen) const;
    void Speichere(std::vector<std::string> zeilen);

    std::string datei_;
    mutable bool gemerkt_ = false;
    mutable TDateiStand stand_;
    mutable std::int64_t gelesenNs_ = 0; // when stand_ was taken
    mutable TInhalt inhalt_;
};

} // namespace qvr
