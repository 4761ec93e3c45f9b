// The editor's windows at 100 %: no caption is cut or runs into the control beside it.
#include "About.h"
#include "Beschriftungen.h"
#include "Editorfenster.h"
#include "Form1.h"
#include "Form10.h"
#include "Form13.h"
#include "Form14.h"
#include "Form2.h"
#include "Form3.h"
#include "Form5.h"
#include "Form6.h"
#include "Form9.h"
#include "Moduldialoge.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

using namespace qvr;

namespace {
class Beschriftungen : public test::TEditorfensterTest
{
};
} // namespace

TEST_F(Beschriftungen, NoCaptionOfTheEditorsWindowsIsCut)
{
    // The windows as the program creates them.
    TEditor& ed = *editor;
    TForm1& form1 = *form;
    TAbout about(ed.ProgDir, &form1);
    ErzeugeModuldialoge(form1, ed, dialoge);
    TForm2 form2(dialoge, &form1);
    TForm10 form10(ed, &form1);
    TForm5 form5(ed, dialoge, 1024, &form1);
    TForm13 form13(dialoge, &form1);
    TForm14 form14(&form1);
    TForm6 form6(ed, dialoge, &form1);
    TForm9 form9(ed, dialoge, &form1);
    TForm3 form3(ed, &form1);

    int fenster = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(w) == nullptr && w != &form1) {
            continue;
        }
        ++fenster;
        // Shown, so that the layouts have given every control its size.
        w->show();
        QApplication::processEvents();
        const QStringList fehler = test::BeschriftungsFehler(*w);
        w->hide();
        EXPECT_TRUE(fehler.isEmpty())
            << w->windowTitle().toStdString() << ": " << fehler.join("; ").toStdString();
    }
    EXPECT_GT(fenster, 30); // the main window, the module dialogs and the other windows
}
