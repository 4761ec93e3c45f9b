// "Drucken": the printed documentation of the project in memory. The user chooses the sections;
// "Drucken" asks for the printer and prints them as one job, always in the order project data,
// loop pages, cross references, signal lists, each after the first on a new page. The window
// lives as long as the program, so its choices are kept from one opening to the next, and so
// does the printer chosen last.
#pragma once

#include "Druckrahmen.h"

#include <QDialog>
#include <QPrinter>

#include <functional>
#include <memory>

class QCheckBox;
class QPainter;
class QPushButton;

namespace qvr {

class TDialoge;
class TDruckjob;
class TEditor;
class TForm1;
class TForm3;
class TQtDruckflaeche;

class TForm7 : public QDialog
{
    Q_OBJECT
public:
    // `form1` draws the loops that the loop pages print; `form3`, when given, shows the group
    // that the signal lists print.
    TForm7(TEditor& ed, TDialoge& dialoge, TForm1& form1, TForm3* form3 = nullptr, QWidget* parent = nullptr);
    ~TForm7() override;

    QCheckBox* cbProjekt = nullptr;
    QCheckBox* cbRegelkreis = nullptr;
    QCheckBox* cbAlle = nullptr;
    QCheckBox* cbXYSig = nullptr;
    QCheckBox* cbSignale = nullptr;
    QCheckBox* cbQuer = nullptr;
    QPushButton* btDruck = nullptr;

    // The printer of every job.
    QPrinter Printer{QPrinter::HighResolution};
    // The printer dialog: prepares the printer and says whether to print. The program shows
    // Qt's print dialog through the dialog port; tests put a PDF file in its place.
    std::function<bool(QPrinter&)> PrintDialog1;

    // The print run; the window closes at its end, whatever happened.
    void btDruckClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Begins the job; false after the error was shown.
    bool PrinterInit(TDruckjob& job, QPainter& maler);
    void Drucke(QPainter& maler);

    TEditor& ed_;
    TDialoge& dialoge_;
    TForm1& form1_;
    TForm3* form3_;
    std::unique_ptr<TQtDruckflaeche> flaeche_;
    std::unique_ptr<TDruckrahmen> rahmen_;
};

} // namespace qvr
