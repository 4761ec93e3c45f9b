// The module pictures and wire tiles beside the program, loaded from their files and kept: a
// redraw copies hundreds of them, and reading each file every time would cost more than the
// whole drawing. A kept picture is used again while its file keeps its modification time and
// size; each redraw looks at every file it uses once, on its first use, so a file that was
// replaced or removed since the last redraw is noticed as if it were read afresh.
#pragma once

#include <QImage>

#include <cstdint>
#include <ctime>
#include <string>
#include <unordered_map>

namespace qvr {

class TBildcache
{
public:
    // A new redraw: every file is looked at again on its first use.
    void NeuerDurchgang() { ++durchgang_; }

    // The picture of the file `pfad`, whose name on disk may differ in case. Throws EFOpenError
    // when the file cannot be opened or read, EQvrFehler when it holds no whole picture (Bitmap.h).
    const QImage& Bild(const std::string& pfad);

private:
    struct TEintrag
    {
        std::string Datei; // the name on disk
        std::timespec Geaendert{};
        std::int64_t Groesse = -1;
        QImage Bild;
        std::uint64_t Durchgang = 0;
    };

    void Lade(const std::string& pfad, TEintrag& eintrag);

    std::unordered_map<std::string, TEintrag> eintraege_;
    std::uint64_t durchgang_ = 1;
};

} // namespace qvr
