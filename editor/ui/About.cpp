/*
 * Builds the About dialog by hand at a fixed size: a 32-pixel program name, a "Version: " caption
 * with an empty value label beside it, and the logo loaded from the program folder at the top
 * right.
 */
#include "About.h"

#include "Logo.h"

#include <QLabel>

namespace qvr {

TAbout::TAbout(const std::string& progDir, QWidget* parent) : QDialog(parent)
{
    setWindowTitle("About");
    setFixedSize(428, 170);

    lbName = new QLabel("Quvera ", this);
    QFont gross = lbName->font();
    gross.setPixelSize(32);
    lbName->setFont(gross);
    lbName->move(24, 24);
    lbName->adjustSize();

    lbVersionText = new QLabel("Version: ", this);
    lbVersionText->move(24, 100);
    lbVersionText->adjustSize();
    lbVersion = new QLabel(this);
    // The value label starts where the caption ends, at the caption's height.
    lbVersion->setGeometry(24 + lbVersionText->width(), 100, 160, lbVersionText->height());

    Logo = new QLabel(this);
    Logo->setGeometry(428 - 24 - LogoBreite, 24, LogoBreite, LogoHoehe);
    ZeigeLogo(*Logo, progDir);
}

} // namespace qvr
