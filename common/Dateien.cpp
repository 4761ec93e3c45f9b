/*
 * Path helpers built on stat, readdir and readlink: existence tests, name splitting, and
 * case-insensitive lookup. FindeOhneFall rebuilds a path part by part with the spelling found on
 * disk, and Unterordner and Seitendatei resolve their paths through it. Folder parts returned by
 * OrdnerVon keep their trailing '/', so OrdnerVon(p) + NameVon(p) gives p back.
 */
#include "Dateien.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace qvr {

std::string ProgDir()
{
    char puffer[PATH_MAX];
    // readlink writes no terminating NUL, so only the n bytes it returns are used; on failure the
    // current folder is returned.
    const ssize_t n = ::readlink("/proc/self/exe", puffer, sizeof(puffer) - 1);
    if (n <= 0) {
        return "./";
    }
    return OrdnerVon(std::string(puffer, static_cast<std::size_t>(n)));
}

bool DateiExistiert(const std::string& pfad)
{
    struct stat info
    {
    };
    return ::stat(pfad.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool OrdnerExistiert(const std::string& pfad)
{
    struct stat info
    {
    };
    return ::stat(pfad.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool AnderesAlsDatei(const std::string& pfad)
{
    struct stat info
    {
    };
    // A path that does not exist gives false; stat follows symbolic links.
    return ::stat(pfad.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

namespace {

bool Existiert(const std::string& pfad)
{
    struct stat info
    {
    };
    return ::stat(pfad.c_str(), &info) == 0;
}

// The entry of `ordner` whose name equals `name` without regard to case, or "".
std::string EintragOhneFall(const std::string& ordner, const std::string& name)
{
    DIR* verzeichnis = ::opendir(ordner.empty() ? "." : ordner.c_str());
    if (verzeichnis == nullptr) {
        return {};
    }
    std::string treffer;
    // The first match in readdir order wins, so when several names differ only in case, which one
    // is found is not defined by this code.
    while (const dirent* eintrag = ::readdir(verzeichnis)) {
        if (::strcasecmp(eintrag->d_name, name.c_str()) == 0) {
            treffer = eintrag->d_name;
            break;
        }
    }
    ::closedir(verzeichnis);
    return treffer;
}

} // namespace

std::string FindeOhneFall(const std::string& pfad)
{
    // A path that exists as written is returned unchanged, without reading any folder.
    if (pfad.empty() || Existiert(pfad)) {
        return pfad;
    }
    std::string ergebnis = pfad.starts_with("/") ? "/" : "";
    std::size_t anfang = ergebnis.size();
    while (anfang <= pfad.size()) {
        std::size_t ende = pfad.find('/', anfang);
        if (ende == std::string::npos) {
            ende = pfad.size();
        }
        const std::string teil = pfad.substr(anfang, ende - anfang);
        // Empty parts from doubled or trailing slashes are skipped. For "Daten/proj.QVR" with
        // "daten/Proj.qvr" on disk, the result is first "daten/", then "daten/Proj.qvr".
        if (!teil.empty()) {
            const std::string kandidat = ergebnis + teil;
            if (Existiert(kandidat)) {
                ergebnis = kandidat;
            } else {
                const std::string gefunden = EintragOhneFall(ergebnis, teil);
                if (gefunden.empty()) {
                    // If any part is not found, the original path is returned.
                    return pfad;
                }
                ergebnis += gefunden;
            }
            if (ende < pfad.size()) {
                ergebnis += "/";
            }
        }
        anfang = ende + 1;
    }
    return ergebnis;
}

std::vector<std::string> Unterordner(const std::string& ordner)
{
    std::vector<std::string> namen;
    const std::string echt = FindeOhneFall(ordner);
    DIR* verzeichnis = ::opendir(echt.c_str());
    if (verzeichnis == nullptr) {
        return namen;
    }
    const std::string basis = echt.ends_with("/") ? echt : echt + "/";
    while (const dirent* eintrag = ::readdir(verzeichnis)) {
        const std::string name = eintrag->d_name;
        // Skips hidden entries, together with "." and "..".
        if (name.starts_with(".")) {
            continue;
        }
        if (OrdnerExistiert(basis + name)) {
            namen.push_back(name);
        }
    }
    ::closedir(verzeichnis);
    return namen;
}

std::string OrdnerVon(const std::string& pfad)
{
    const auto strich = pfad.rfind('/');
    return strich == std::string::npos ? std::string() : pfad.substr(0, strich + 1);
}

std::string NameVon(const std::string& pfad)
{
    const auto strich = pfad.rfind('/');
    return strich == std::string::npos ? pfad : pfad.substr(strich + 1);
}

std::string KuerzeName(const std::string& name, std::size_t zeichen)
{
    std::size_t gezaehlt = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Bytes 10xxxxxx continue the character before them.
        const bool beginntZeichen = (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80;
        // The comparison uses the count before the increment. For zeichen 2, "äbc" is cut before
        // 'c', at byte 3, giving "äb".
        if (beginntZeichen && gezaehlt++ == zeichen) {
            return name.substr(0, i);
        }
    }
    return name;
}

std::string AendereEndung(const std::string& pfad, const std::string& endung)
{
    const std::string name = NameVon(pfad);
    // Only the last name part is searched, so dots in folder names do not count; a name without a
    // dot simply gets the ending appended.
    const auto punkt = name.rfind('.');
    const std::string stamm = punkt == std::string::npos ? name : name.substr(0, punkt);
    return OrdnerVon(pfad) + stamm + endung;
}

std::string Seitendatei(const std::string& pfad, const std::string& endung)
{
    return FindeOhneFall(AendereEndung(pfad, endung));
}

} // namespace qvr
