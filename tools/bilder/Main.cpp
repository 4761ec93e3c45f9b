// Generates the pictures beside the programs: the module pictures of the design "Standard",
// the wire tiles and the logo.
//
//   qvr_bilder <program folder>
#include "Kacheln.h"
#include "Logo.h"
#include "ModulBild.h"

#include <QDir>
#include <QGuiApplication>

#include <iostream>

namespace {

// Writes a BMP, reporting the file that failed and returning false.
bool Speichere(const QImage& bild, const QString& datei)
{
    if (!bild.save(datei, "BMP")) {
        std::cerr << "cannot write " << datei.toStdString() << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: qvr_bilder <program folder>\n";
        return 2;
    }
    // Pictures only: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString ziel = QString::fromLocal8Bit(argv[1]);
    const QString design = ziel + "/designs/Standard";
    // mkpath creates designs/Standard with any missing parent folders.
    if (!QDir().mkpath(design)) {
        std::cerr << "cannot create " << design.toStdString() << "\n";
        return 1;
    }
    bool gut = true;
    // There are 26 letters with two pictures each, for example ModA.bmp and, for the inverted
    // variant, IModA.bmp.
    for (char typ = 'A'; typ <= 'Z'; ++typ) {
        // Speichere is called before "&& gut", so one failure does not stop the remaining pictures
        // from being written.
        gut = Speichere(qvr::bilder::ModulBild(typ, false), design + "/Mod" + QChar(typ) + ".bmp") && gut;
        gut = Speichere(qvr::bilder::ModulBild(typ, true), design + "/IMod" + QChar(typ) + ".bmp") && gut;
    }
    for (const auto& kachel : qvr::bilder::Kacheln) {
        const QString name = QString::fromLatin1(kachel.Name);
        // The digital tile keeps its table name; the analog one gets an "r" prefix, for example
        // rv3.bmp.
        gut = Speichere(qvr::bilder::KachelBild(kachel, false), ziel + "/" + name) && gut;
        gut = Speichere(qvr::bilder::KachelBild(kachel, true), ziel + "/r" + name) && gut;
    }
    if (!qvr::bilder::SchreibeJpeg(qvr::bilder::LogoBild(), ziel + "/Logo.jpg", 92)) {
        std::cerr << "cannot write the logo\n";
        gut = false;
    }
    // Any failed picture, including the logo, makes the exit code 1.
    return gut ? 0 : 1;
}
