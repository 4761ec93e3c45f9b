// The runtime's main window: the mode, the buttons of the table, the cycle counter and the ten
// watch rows of the debugger panel. The control itself lives in TSteuerung; the window shows
// what it reports and hands it every event it receives, the tick included.
#pragma once

#include "Steuerung.h"

#include <QWidget>

#include <array>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace qvr {
class TDialoge;
namespace prozess {
class TForm_S;
}
} // namespace qvr

namespace qvr::rt {

inline constexpr int DebugZeilen = 10;

// Where the window finds its settings and its process image.
struct TStartOrte
{
    std::string IniDatei;   // "QVR.INI" in the program folder
    std::string AbbildName; // the shared memory block
};

class TForm1 : public QWidget, private TAnzeige
{
    Q_OBJECT
public:
    // Builds the controls and runs the start-up. `boxen` is the I/O-box side of the control;
    // without one no box is ever active.
    TForm1(TDialoge& dialoge, const TStartOrte& orte, std::unique_ptr<TBoxen> boxen = nullptr,
           QWidget* parent = nullptr);
    ~TForm1() override;

    TSteuerung& Steuerung() { return steuerung_; }
    TStart StartErgebnis() const { return start_; }

    // The dialogs behind "I/O-Setup" and "SUhr", created by the program after this window.
    // Until they are set the buttons do nothing beyond what they do to the control.
    void SetzeIOSetup(QDialog* dialog) { ioSetup_ = dialog; }
    void SetzeSUhr(QDialog* dialog) { sUhr_ = dialog; }
    // "SUhr" shows the time program dialog on the time program of this window's process image.
    void SetzeSUhr(prozess::TForm_S& dialog);

    QGroupBox* gbModus = nullptr; // "V1.0"
    QRadioButton* rbConfig = nullptr;
    QRadioButton* rbRun = nullptr;
    QPushButton* btSetup = nullptr; // "I/O-Setup"
    QPushButton* NewLoad = nullptr; // "Neu laden"
    QPushButton* btnSUhr = nullptr; // "SUhr"
    QCheckBox* cbDebuggerOn = nullptr;
    QLabel* lbDatei = nullptr;  // the table file's name
    QLabel* lbZyklus = nullptr; // the cycle counter
    QTimer* Timer1 = nullptr;

    // The debugger rows; row r (1..10) is element r - 1, and each control's "Tag" is r.
    std::array<QComboBox*, DebugZeilen> cbDebug{};
    std::array<QSpinBox*, DebugZeilen> seDebug{};
    std::array<QLabel*, DebugZeilen> lbDebug{};
    std::array<QLineEdit*, DebugZeilen> edDebug{};
    std::array<QPushButton*, DebugZeilen> btnDebug{};

    void NewLoadClick();
    void btnSUhrClick();
    void btSetupClick();
    void rbConfigClick();
    void rbRunClick();
    void Timer1Timer();
    void CBDebugChange(QObject* sender);
    void BTNDebugClick(QObject* sender);
    void DebugShow();

protected:
    bool event(QEvent* ereignis) override;

private:
    void BaueFenster();
    void BaueDebugger();
    void FormCreate(const TStartOrte& orte);

    void ZeigeDatei(const std::string& name) override;
    void ZeigeModus(TBetriebsart modus) override;
    void ZeigeZyklus(int cycleCounter) override;
    void Fehler(const std::string& text) override;

    TDialoge& dialoge_;
    TSystemUhr uhr_;
    std::unique_ptr<TBoxen> boxen_;
    TSteuerung steuerung_; // after the clock and the boxes it uses
    TStart start_ = TStart::Abgebrochen;
    QDialog* ioSetup_ = nullptr;
    QDialog* sUhr_ = nullptr;
};

} // namespace qvr::rt
