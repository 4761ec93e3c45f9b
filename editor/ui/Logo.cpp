#include "Logo.h"

#include "Dateien.h"
#include "Dialoge.h"
#include "Fehler.h"
#include "Jpeg.h"

#include <QLabel>
#include <QPixmap>

namespace qvr {
namespace {

QImage LiesLogo(const std::string& datei, TDialoge* dialoge)
{
    try {
        return LadeJpeg(datei);
    } catch (const EFOpenError&) {
        // A file that cannot be read is taken like a missing one: the window shows no logo.
    } catch (const EQvrFehler& fehler) {
        if (dialoge != nullptr) {
            dialoge->Fehler(QString::fromUtf8(fehler.what()));
        }
    }
    return {};
}

} // namespace

void ZeigeLogo(QLabel& label, const std::string& progDir, TDialoge* dialoge)
{
    label.setPixmap(QPixmap::fromImage(LiesLogo(FindeOhneFall(progDir + LogoDatei), dialoge)));
}

} // namespace qvr
