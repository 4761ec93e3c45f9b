/*
 * Keeps one entry per requested path: Bild checks an entry once per redraw pass, and Lade reads
 * the file again only when its name on disk, modification time or size has changed.
 */
#include "Bildcache.h"

#include "Bitmap.h"
#include "Datei.h"
#include "Dateien.h"
#include "Fehler.h"

#include <sys/stat.h>

#include <cerrno>

namespace qvr {

const QImage& TBildcache::Bild(const std::string& pfad)
{
    // A new path gets an entry of pass 0, while passes start at 1, so it is loaded on its first
    // request.
    TEintrag& eintrag = eintraege_[pfad];
    if (eintrag.Durchgang != durchgang_) {
        Lade(pfad, eintrag);
        // Set only after Lade has returned: an entry whose check threw is checked again on its
        // next request.
        eintrag.Durchgang = durchgang_;
    }
    return eintrag.Bild;
}

void TBildcache::Lade(const std::string& pfad, TEintrag& eintrag)
{
    const std::string datei = FindeOhneFall(pfad);
    struct stat info
    {
    };
    if (::stat(datei.c_str(), &info) != 0) {
        const int fehler = errno;
        eintrag = {};
        throw EFOpenError(pfad, fehler);
    }
    const bool unveraendert = !eintrag.Bild.isNull() && eintrag.Datei == datei &&
                              eintrag.Geaendert.tv_sec == info.st_mtim.tv_sec &&
                              eintrag.Geaendert.tv_nsec == info.st_mtim.tv_nsec &&
                              eintrag.Groesse == static_cast<std::int64_t>(info.st_size);
    if (unveraendert) {
        return;
    }
    // Emptied first, so a read that throws leaves no stale picture that a later check could take
    // as unchanged.
    eintrag = {};
    // The grid picture's own format: copying needs no conversion then.
    eintrag.Bild = Bitmap(LiesDatei(datei), pfad).convertToFormat(QImage::Format_RGB32);
    eintrag.Datei = datei;
    eintrag.Geaendert = info.st_mtim;
    eintrag.Groesse = static_cast<std::int64_t>(info.st_size);
}

} // namespace qvr
