// The windows' layouts were measured in the DejaVu fonts: the machine has them, and a window
// that asks for a font the machine lacks gets the measured one instead of the font
// configuration's choice.
#include "Schriften.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace qvr;

TEST(Schriften, TheMeasuredFontsAreInstalledAndUsed)
{
    for (const char* familie : {Fensterschrift, SchmaleSchrift, FesteSchrift}) {
        EXPECT_TRUE(QFontDatabase::hasFamily(familie))
            << familie
            << " is missing: tools/install-deps.sh installs fonts-dejavu-core and fonts-dejavu-extra";
        // Where the named font is missing, its stand-in shows; the default sans font would not.
        EXPECT_EQ(
            QFontInfo(SchriftOderErsatz("Keine Schrift dieses Namens", 8, familie)).family().toStdString(),
            familie);
    }
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), Fensterschrift);
    EXPECT_EQ(QApplication::font().pointSize(), FensterschriftPunkte);
}
