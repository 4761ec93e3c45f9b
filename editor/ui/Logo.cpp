#include "Logo.h"

#include "Dateien.h"
#include "Jpeg.h"

#include <QLabel>
#include <QPixmap>

namespace qvr {

void ZeigeLogo(QLabel& label, const std::string& progDir)
{
    const QImage bild = LadeJpeg(FindeOhneFall(progDir + LogoDatei));
    label.setPixmap(QPixmap::fromImage(bild));
}

} // namespace qvr
