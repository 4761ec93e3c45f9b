#include "Jpeg.h"

#include "Bitmap.h"
#include "Datei.h"
#include "Fehler.h"

#include <QImageIOHandler>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace qvr {
namespace {

struct TFehlerManager
{
    jpeg_error_mgr basis;
    std::jmp_buf sprung;
};

[[noreturn]] void FehlerAusgang(j_common_ptr info)
{
    auto* manager = reinterpret_cast<TFehlerManager*>(info->err);
    std::longjmp(manager->sprung, 1);
}

// libjpeg only warns of data that ends early or is damaged, and makes up the pixels it lacks:
// a warning ends the decoding like an error. Its trace messages are of no interest.
void Meldung(j_common_ptr info, int stufe)
{
    if (stufe < 0) {
        FehlerAusgang(info);
    }
}

// Decodes the bytes into `bild`; false when they hold no whole picture that may be taken.
bool Dekodiere(const std::vector<std::uint8_t>& inhalt, QImage& bild)
{
    jpeg_decompress_struct info{};
    TFehlerManager fehler{};
    info.err = jpeg_std_error(&fehler.basis);
    fehler.basis.error_exit = FehlerAusgang;
    fehler.basis.emit_message = Meldung;
    // Only `info` and `fehler`, which libjpeg changes through pointers, and the caller's picture
    // are touched after this point.
    if (setjmp(fehler.sprung) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, inhalt.data(), static_cast<unsigned long>(inhalt.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(&info);
    // The header's size is believed only within the bound that Qt's readers keep to (the
    // visualisation's picture goes through them), and only once the picture's memory is there.
    if (!QImageIOHandler::allocateImage(
            QSize(static_cast<int>(info.output_width), static_cast<int>(info.output_height)),
            QImage::Format_RGB888, &bild)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW zeile = bild.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &zeile, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage LadeJpeg(const std::string& datei)
{
    // Read as every data file is: a FIFO or a device in its place is no picture and never
    // keeps the program waiting.
    const std::vector<std::uint8_t> inhalt = LiesDatei(datei);
    QImage bild;
    if (!Dekodiere(inhalt, bild)) {
        throw EQvrFehler(KeinBitmapText(datei));
    }
    return bild;
}

} // namespace qvr
