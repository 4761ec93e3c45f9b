#include "Bitmap.h"

#include "Datei.h"
#include "Fehler.h"

#include <limits>

namespace qvr {
namespace {

constexpr std::size_t DateiKopf = 14;   // "BM", the file's size, reserved bytes, the pixels' offset
constexpr std::uint32_t AlterKopf = 12; // the header of OS/2 1.x: 16-bit sizes, no compression
constexpr std::uint32_t InfoKopf = 40;  // and every later header, which begins like it

// How the pixel rows are stored.
constexpr std::uint32_t Unkomprimiert = 0;
constexpr std::uint32_t Rle8 = 1;
constexpr std::uint32_t Rle4 = 2;
constexpr std::uint32_t Bitfelder = 3;
constexpr std::uint32_t AlphaBitfelder = 6;

struct TBitmapKopf
{
    std::int64_t Breite = 0;
    std::int64_t Hoehe = 0; // negative for rows from the top down
    std::uint32_t Bits = 0;
    std::uint32_t Art = Unkomprimiert;
    std::uint32_t Bildbytes = 0; // what the pixels take; only compressed pixels must say it
};

bool LiesKopf(const std::vector<std::uint8_t>& d, TBitmapKopf& kopf)
{
    const std::uint32_t laenge = LeseLE<std::uint32_t>(&d[DateiKopf]);
    if (d.size() - DateiKopf < laenge) {
        return false;
    }
    const std::uint8_t* k = &d[DateiKopf];
    if (laenge == AlterKopf) {
        kopf.Breite = LeseLE<std::uint16_t>(k + 4);
        kopf.Hoehe = LeseLE<std::uint16_t>(k + 6);
        kopf.Bits = LeseLE<std::uint16_t>(k + 10);
        return true;
    }
    if (laenge < InfoKopf) {
        return false;
    }
    kopf.Breite = LeseLE<std::int32_t>(k + 4);
    kopf.Hoehe = LeseLE<std::int32_t>(k + 8);
    kopf.Bits = LeseLE<std::uint16_t>(k + 14);
    kopf.Art = LeseLE<std::uint32_t>(k + 16);
    kopf.Bildbytes = LeseLE<std::uint32_t>(k + 20);
    return true;
}

// Whether the pixels the header announces lie whole in the `vorhanden` bytes behind their offset.
bool PixelVollstaendig(const TBitmapKopf& kopf, std::uint64_t vorhanden)
{
    if (kopf.Breite <= 0 || kopf.Hoehe == 0) {
        return false;
    }
    if (kopf.Art == Rle8 || kopf.Art == Rle4) {
        return kopf.Bildbytes > 0 && kopf.Bildbytes <= vorhanden;
    }
    if (kopf.Art != Unkomprimiert && kopf.Art != Bitfelder && kopf.Art != AlphaBitfelder) {
        return false;
    }
    switch (kopf.Bits) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return false;
    }
    // Every row is padded to whole 32-bit words.
    const std::uint64_t zeile = (static_cast<std::uint64_t>(kopf.Breite) * kopf.Bits + 31) / 32 * 4;
    const std::uint64_t zeilen = static_cast<std::uint64_t>(kopf.Hoehe < 0 ? -kopf.Hoehe : kopf.Hoehe);
    return zeilen <= vorhanden / zeile;
}

// Whether the bytes hold a BMP header and every pixel byte it announces.
bool Vollstaendig(const std::vector<std::uint8_t>& d)
{
    if (d.size() < DateiKopf + sizeof(std::uint32_t) || d[0] != 'B' || d[1] != 'M') {
        return false;
    }
    TBitmapKopf kopf;
    if (!LiesKopf(d, kopf)) {
        return false;
    }
    const std::uint32_t pixel = LeseLE<std::uint32_t>(&d[10]);
    const std::uint64_t kopfEnde = DateiKopf + LeseLE<std::uint32_t>(&d[DateiKopf]);
    return pixel >= kopfEnde && pixel <= d.size() && PixelVollstaendig(kopf, d.size() - pixel);
}

} // namespace

std::string KeinBitmapText(const std::string& datei)
{
    return "Datei " + datei + " ist kein gültiges Bitmap.";
}

QImage Bitmap(const std::vector<std::uint8_t>& daten, const std::string& datei)
{
    QImage bild;
    if (Vollstaendig(daten) && daten.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        bild = QImage::fromData(daten.data(), static_cast<int>(daten.size()), "BMP");
    }
    if (bild.isNull()) {
        throw EQvrFehler(KeinBitmapText(datei));
    }
    return bild;
}

QImage LadeBitmap(const std::string& datei)
{
    return Bitmap(LiesDatei(datei), datei);
}

} // namespace qvr
