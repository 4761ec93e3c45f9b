#include "IniFile.h"

#include "Datei.h"
#include "Fehler.h"
#include "Zahlen.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace qvr {
namespace {

std::string Trim(const std::string& s)
{
    const auto anfang = s.find_first_not_of(" \t");
    if (anfang == std::string::npos) {
        return {};
    }
    const auto ende = s.find_last_not_of(" \t");
    return s.substr(anfang, ende - anfang + 1);
}

bool GleichOhneFall(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// "[name]" gives name.
std::optional<std::string> SectionName(const std::string& zeile)
{
    const std::string t = Trim(zeile);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
        return Trim(t.substr(1, t.size() - 2));
    }
    return std::nullopt;
}

struct TKeyZeile
{
    std::string key;
    std::string wert;
};

std::optional<TKeyZeile> KeyZeile(const std::string& zeile)
{
    const auto gleich = zeile.find('=');
    if (gleich == std::string::npos || Trim(zeile).starts_with(';')) {
        return std::nullopt;
    }
    return TKeyZeile{Trim(zeile.substr(0, gleich)), Trim(zeile.substr(gleich + 1))};
}

} // namespace

TIniFile::TIniFile(std::string dateiName) : datei_(std::move(dateiName)) {}

void TIniFile::Speichere(const std::vector<std::string>& zeilen)
{
    const std::string text = VerbindeZeilen(zeilen);
    UeberschreibeDatei(datei_, text.data(), text.size());
}

std::vector<std::string> TIniFile::LiesZeilenOderLeer() const
{
    try {
        return LiesZeilen(datei_);
    } catch (const EQvrFehler&) {
        return {};
    }
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& vorgabe) const
{
    bool inSection = false;
    for (const auto& zeile : LiesZeilenOderLeer()) {
        if (auto name = SectionName(zeile)) {
            inSection = GleichOhneFall(*name, section);
        } else if (inSection) {
            if (auto kz = KeyZeile(zeile); kz && GleichOhneFall(kz->key, key)) {
                return kz->wert;
            }
        }
    }
    return vorgabe;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int vorgabe) const
{
    const std::string text = ReadString(section, key, "");
    return text.empty() ? vorgabe : StrToIntDef(text, vorgabe);
}

bool TIniFile::SectionExists(const std::string& section) const
{
    for (const auto& zeile : LiesZeilenOderLeer()) {
        if (auto name = SectionName(zeile); name && GleichOhneFall(*name, section)) {
            return true;
        }
    }
    return false;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& wert)
{
    auto zeilen = LiesZeilenOderLeer();
    const std::string neueZeile = key + "=" + wert;
    std::optional<std::size_t> sectionZeile;
    std::size_t einfuegenBei = zeilen.size();
    bool inSection = false;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (auto name = SectionName(zeilen[i])) {
            if (inSection) {
                break; // key not in its section: append behind the section's last entry
            }
            inSection = GleichOhneFall(*name, section);
            if (inSection) {
                sectionZeile = i;
                einfuegenBei = i + 1;
            }
        } else if (inSection) {
            if (auto kz = KeyZeile(zeilen[i]); kz && GleichOhneFall(kz->key, key)) {
                zeilen[i] = neueZeile;
                Speichere(zeilen);
                return;
            }
            if (!Trim(zeilen[i]).empty()) {
                einfuegenBei = i + 1;
            }
        }
    }
    if (!sectionZeile) {
        if (!zeilen.empty() && !Trim(zeilen.back()).empty()) {
            zeilen.emplace_back();
        }
        zeilen.push_back("[" + section + "]");
        zeilen.push_back(neueZeile);
    } else {
        zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(einfuegenBei), neueZeile);
    }
    Speichere(zeilen);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int wert)
{
    WriteString(section, key, IntToStr(wert));
}

} // namespace qvr
