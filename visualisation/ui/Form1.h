// The visualisation's main window: the plant picture "Pano" with the live elements of
// "QVR_PANO.INI" painted over it once a second, and the buttons and edit fields through which
// the operator sets signals. What it shows and writes comes from TVisualisierung.
#pragma once

#include "Bildaufbau.h"
#include "PanoBild.h"
#include "Prozessabbild.h"
#include "Visualisierung.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class QTimer;

namespace qvr {
class TDialoge;
namespace prozess {
class TForm_S;
}
} // namespace qvr

namespace qvr::pano {

// Where the window finds its settings, pictures and process image.
struct TPanoOrte
{
    std::string ProgrammOrdner; // with its trailing "/"
    std::string AbbildName;     // the shared memory block
};

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs the start-up.
    TForm1(TDialoge& dialoge, const TPanoOrte& orte, QWidget* parent = nullptr);
    ~TForm1() override;

    // False when no view of the process image could be mapped: the program then ends.
    bool Gestartet() const { return sicht_ != nullptr; }
    TProzessabbild* Prozessabbild() { return sicht_ ? &sicht_->Abbild() : nullptr; }
    const TVisualisierung* Visualisierung() const { return pano_.get(); }

    // The time program dialog of the double clicks, created by the program after this window;
    // it edits the time program of this window's process image.
    void SetzeZeitprogramm(prozess::TForm_S& dialog);

    TPanoBild* Pano = nullptr;
    QTimer* Timer1 = nullptr;
    // Knoepfe[k] and Eingaben[k] are button and edit field k (1..50); index 0 is unused. Each
    // control's "Tag" is the number of its element.
    std::vector<QPushButton*> Knoepfe;
    std::vector<QLineEdit*> Eingaben;

    void Timer1Timer();
    void ButtonClick(QObject* sender);
    void EditKeyDown(QObject* sender, int key);
    void PanoDblClick();
    void FormDblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    void FormCreate(const TPanoOrte& orte);
    bool LadeHintergrund(const std::string& datei);
    // How far the controls may reach: the picture or the screen, whichever reaches further.
    QSize Flaeche() const;
    void ErzeugeBedienelemente();
    void PasseGroesseAn();
    // Every button pressed or released as its group has it.
    void ZeigeGedrueckt();

    TDialoge& dialoge_;
    std::unique_ptr<TProzessabbildSicht> sicht_;
    std::unique_ptr<TVisualisierung> pano_;
    TFarben farben_;
    TBildAufbau bild_;
    prozess::TForm_S* zeitprogramm_ = nullptr;
};

} // namespace qvr::pano
