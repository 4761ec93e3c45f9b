#include "Jpeg.h"

#include "Datei.h"
#include "Fehler.h"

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

void KeineMeldung(j_common_ptr) {}

} // namespace

QImage LadeJpeg(const std::string& datei)
{
    // Read as every data file is: a FIFO or a device in its place is no picture and never
    // keeps the program waiting.
    std::vector<std::uint8_t> inhalt;
    try {
        inhalt = LiesDatei(datei);
    } catch (const EQvrFehler&) {
        return {};
    }
    jpeg_decompress_struct info{};
    TFehlerManager fehler{};
    info.err = jpeg_std_error(&fehler.basis);
    fehler.basis.error_exit = FehlerAusgang;
    fehler.basis.output_message = KeineMeldung;
    // Everything that must survive a longjmp lives outside the protected part.
    QImage* bild = new QImage();
    if (setjmp(fehler.sprung) != 0) {
        jpeg_destroy_decompress(&info);
        delete bild;
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, inhalt.data(), static_cast<unsigned long>(inhalt.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *bild = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW zeile = bild->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &zeile, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    QImage ergebnis = *bild;
    delete bild;
    return ergebnis;
}

} // namespace qvr
