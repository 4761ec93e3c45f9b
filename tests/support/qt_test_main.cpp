// Test main for window tests: one QApplication on the offscreen platform for the whole run, in
// the programs' font.
#include "Schriften.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The windows are measured in the font the programs give them.
    qvr::SetzeFensterschrift();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
