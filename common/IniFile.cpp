#include "IniFile.h"

#include "Datei.h"
#include "Fehler.h"
#include "Zahlen.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <optional>
#include <string_view>

namespace qvr {
namespace {

bool GleichOhneFall(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Klein(std::string_view s)
{
    std::string klein(s);
    for (char& c : klein) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return klein;
}

// Section and key of a value as the lookup keeps them.
std::string WertSchluessel(const std::string& sectionKlein, std::string_view key)
{
    return sectionKlein + '\n' + Klein(key);
}

std::int64_t Nanosekunden(const timespec& zeit)
{
    return static_cast<std::int64_t>(zeit.tv_sec) * 1'000'000'000 + zeit.tv_nsec;
}

std::int64_t JetztNs()
{
    timespec jetzt{};
    ::clock_gettime(CLOCK_REALTIME, &jetzt);
    return Nanosekunden(jetzt);
}

// File systems stamp changes coarsely, some only to two seconds: a file changed within this
// span before it was read may change again with the same stamp and size. Such a reading is
// not trusted, and the next access reads the file again.
constexpr std::int64_t UnsichereSpanneNs = 2'100'000'000;

// "[name]" gives name.
std::optional<std::string_view> SectionName(std::string_view zeile)
{
    const std::string_view t = Trim(zeile);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
        return Trim(t.substr(1, t.size() - 2));
    }
    return std::nullopt;
}

// The parts of a line "key=value"; they point into the line.
struct TKeyZeile
{
    std::string_view key;
    std::string_view wert;
};

std::optional<TKeyZeile> KeyZeile(std::string_view zeile)
{
    const auto gleich = zeile.find('=');
    if (gleich == std::string_view::npos || Trim(zeile).starts_with(';')) {
        return std::nullopt;
    }
    return TKeyZeile{Trim(zeile.substr(0, gleich)), Trim(zeile.substr(gleich + 1))};
}

// A line break in a section, key or value would end its line in the file, and what follows would
// be read as lines of their own: a folder name could bring in any key of either program.
void PruefeZeile(const TIniWert& wert)
{
    for (const std::string* text : {&wert.Section, &wert.Key, &wert.Wert}) {
        if (text->find_first_of("\r\n") != std::string::npos) {
            throw EIniZeilenumbruch(wert.Section, wert.Key);
        }
    }
}

// Sets the key in the lines: in place where it stands in its section, else behind the section's
// last entry, else in a new section at the end.
void SetzeWert(std::vector<std::string>& zeilen, const TIniWert& wert)
{
    const std::string neueZeile = wert.Key + "=" + wert.Wert;
    std::optional<std::size_t> sectionZeile;
    std::size_t einfuegenBei = zeilen.size();
    bool inSection = false;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (auto name = SectionName(zeilen[i])) {
            if (inSection) {
                break; // key not in its section: append behind the section's last entry
            }
            inSection = GleichOhneFall(*name, wert.Section);
            if (inSection) {
                sectionZeile = i;
                einfuegenBei = i + 1;
            }
        } else if (inSection) {
            if (auto kz = KeyZeile(zeilen[i]); kz && GleichOhneFall(kz->key, wert.Key)) {
                zeilen[i] = neueZeile;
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
        zeilen.push_back("[" + wert.Section + "]");
        zeilen.push_back(neueZeile);
    } else {
        zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(einfuegenBei), neueZeile);
    }
}

} // namespace

EIniZeilenumbruch::EIniZeilenumbruch(const std::string& section, const std::string& key)
    : EQvrFehler("Der Eintrag " + key + " im Abschnitt [" + section +
                 "] wird nicht gespeichert: sein Text enthält einen Zeilenumbruch.")
{
}

TIniFile::TIniFile(std::string dateiName) : datei_(std::move(dateiName)) {}

TIniFile::TDateiStand TIniFile::Stand() const
{
    struct stat info
    {
    };
    if (::stat(datei_.c_str(), &info) != 0) {
        return {};
    }
    return {true, static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            std::max(Nanosekunden(info.st_mtim), Nanosekunden(info.st_ctim))};
}

const TIniFile::TInhalt& TIniFile::Aktuell() const
{
    const std::int64_t jetzt = JetztNs();
    const TDateiStand stand = Stand();
    // A reading taken too soon after the file's last change may have missed a change within
    // the same stamp.
    const bool sicher = !stand_.vorhanden || stand_.geaendertNs + UnsichereSpanneNs <= gelesenNs_;
    if (gemerkt_ && stand == stand_ && sicher) {
        return inhalt_;
    }
    std::string text;
    if (stand.vorhanden) {
        try {
            const auto daten = LiesDatei(datei_);
            text.assign(daten.begin(), daten.end());
        } catch (const EQvrFehler&) {
            // Unreadable (no permission, a folder): like a missing file.
        }
    }
    // A file read again only to be sure is mostly unchanged: then the lookup stays.
    if (!gemerkt_ || text != inhalt_.text) {
        auto zeilen = TeileZeilen(text);
        Nimm(std::move(text), std::move(zeilen));
    }
    stand_ = stand;
    gelesenNs_ = jetzt;
    gemerkt_ = true;
    return inhalt_;
}

void TIniFile::Nimm(std::string text, std::vector<std::string> zeilen) const
{
    inhalt_ = TInhalt{};
    inhalt_.text = std::move(text);
    inhalt_.zeilen = std::move(zeilen);
}

const TIniFile::TInhalt& TIniFile::Nachschlagbar() const
{
    const TInhalt& inhalt = Aktuell();
    if (inhalt.nachschlagbar) {
        return inhalt;
    }
    std::optional<std::string> sektion; // none before the first section: keys there are lost
    for (const auto& zeile : inhalt_.zeilen) {
        if (auto name = SectionName(zeile)) {
            sektion = Klein(*name);
            inhalt_.sektionen.insert(*sektion);
        } else if (auto kz = KeyZeile(zeile); kz && sektion) {
            // The first of several equal keys is the one that counts.
            inhalt_.werte.try_emplace(WertSchluessel(*sektion, kz->key), std::string(kz->wert));
        }
    }
    inhalt_.nachschlagbar = true;
    return inhalt_;
}

void TIniFile::Speichere(std::vector<std::string> zeilen)
{
    gemerkt_ = false; // a failed write leaves the file unknown
    std::string text = VerbindeZeilen(zeilen);
    SchreibeDatei(datei_, text.data(), text.size());
    // What the file holds now. Its stamp is too fresh to trust (see above): the next access
    // reads the file again and keeps these lines when it finds these bytes.
    Nimm(std::move(text), std::move(zeilen));
    gelesenNs_ = JetztNs();
    stand_ = Stand();
    gemerkt_ = true;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& vorgabe) const
{
    const TInhalt& inhalt = Nachschlagbar();
    const auto treffer = inhalt.werte.find(WertSchluessel(Klein(section), key));
    return treffer != inhalt.werte.end() ? treffer->second : vorgabe;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int vorgabe) const
{
    const std::string text = ReadString(section, key, "");
    return text.empty() ? vorgabe : StrToIntDef(text, vorgabe);
}

bool TIniFile::SectionExists(const std::string& section) const
{
    return Nachschlagbar().sektionen.contains(Klein(section));
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& wert)
{
    WriteStrings({{section, key, wert}});
}

void TIniFile::WriteStrings(const std::vector<TIniWert>& werte)
{
    for (const auto& wert : werte) {
        PruefeZeile(wert);
    }
    auto zeilen = Aktuell().zeilen;
    for (const auto& wert : werte) {
        SetzeWert(zeilen, wert);
    }
    Speichere(std::move(zeilen));
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int wert)
{
    WriteString(section, key, IntToStr(wert));
}

} // namespace qvr
