// The settings file: sections and keys matched without regard to case, values kept as they
// were written, CRLF lines. Every read looks at the file as it is on disk and every write goes
// to disk at once, so two programs sharing one file (editor and runtime) see each other's keys.
#pragma once

#include <string>
#include <vector>

namespace qvr {

class TIniFile
{
public:
    explicit TIniFile(std::string dateiName);

    const std::string& FileName() const { return datei_; }

    // A missing file, section or key gives the default.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& vorgabe) const;
    // The default also when the value is no integer (decimal, or hexadecimal after "0x" or "$").
    int ReadInteger(const std::string& section, const std::string& key, int vorgabe) const;
    bool SectionExists(const std::string& section) const;

    // Throws EFCreateError when the file cannot be written.
    void WriteString(const std::string& section, const std::string& key, const std::string& wert);
    void WriteInteger(const std::string& section, const std::string& key, int wert);

private:
    std::vector<std::string> LiesZeilenOderLeer() const;
    void Speichere(const std::vector<std::string>& zeilen);

    std::string datei_;
};

} // namespace qvr
