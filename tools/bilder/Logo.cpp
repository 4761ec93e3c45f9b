/*
 * Paints the 69 x 72 logo with Qt and writes it as a JPEG through libjpeg, because SchreibeJpeg
 * feeds the image's rows straight to the compressor.
 */
#include "Logo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

#include <jpeglib.h>

namespace qvr::bilder {

QImage LogoBild()
{
    QImage bild(LogoBreite, LogoHoehe, QImage::Format_RGB888);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);

    // A blue tile with a flame-red wave through it: heat carried by water.
    QLinearGradient verlauf(0, 0, 0, 56);
    verlauf.setColorAt(0, QColor(30, 90, 170));
    verlauf.setColorAt(1, QColor(10, 45, 110));
    p.setBrush(verlauf);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4.5, 2.5, 60, 54), 9, 9);

    QPainterPath welle;
    welle.moveTo(8, 44);
    welle.cubicTo(22, 34, 34, 54, 61, 40);
    p.setPen(QPen(QColor(235, 90, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(welle);

    QFont gross("DejaVu Sans");
    gross.setPixelSize(36);
    gross.setBold(true);
    p.setFont(gross);
    p.setPen(Qt::white);
    // The letter is centred in the tile's area above the wave.
    p.drawText(QRect(4, 0, 61, 44), Qt::AlignCenter, "Q");

    QFont klein("DejaVu Sans");
    klein.setPixelSize(11);
    klein.setBold(true);
    p.setFont(klein);
    p.setPen(QColor(10, 45, 110));
    // The name sits in the 14 pixel strip under the tile.
    p.drawText(QRect(0, 57, LogoBreite, 14), Qt::AlignCenter, "Quvera");
    return bild;
}

bool SchreibeJpeg(const QImage& bild, const QString& datei, int qualitaet)
{
    // RGB888 gives 3 bytes per pixel, matching input_components and JCS_RGB below, so each scan
    // line can be passed unchanged.
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
    std::FILE* f = std::fopen(datei.toLocal8Bit().constData(), "wb");
    if (f == nullptr) {
        return false;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr fehler{};
    // This is libjpeg's standard error manager; its fatal-error handler ends the program instead
    // of returning here.
    info.err = jpeg_std_error(&fehler);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // TRUE forces baseline-compatible quantisation tables.
    jpeg_set_quality(&info, qualitaet, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Writes one row per call until libjpeg has counted every row of the image.
    while (info.next_scanline < info.image_height) {
        // libjpeg does not write through the row pointer; the cast only drops const.
        JSAMPROW zeile = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &zeile, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The result of fclose decides success, so a failed final flush is reported as false.
    return std::fclose(f) == 0;
}

} // namespace qvr::bilder
