// "Grafik": up to 16 curves of signal values over time. Online it samples the process image once
// a second while the editor is attached; offline it shows the measurement files of one day. The
// curves are picked from a tree of the signal groups; the chart can be saved, read back, printed,
// copied, zoomed, crossed by a cross wire and styled in its designer.
#pragma once

#include "Kurven.h"
#include "Messdateien.h"

#include <QDialog>
#include <QPrinter>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QPainter;
class QPushButton;
class QStyleOptionViewItem;
class QTimer;
class QTreeWidget;

namespace qvr {

class TDialoge;
class TEditor;
class TxyGraph;

class TForm5 : public QDialog
{
    Q_OBJECT
public:
    // Runs the set-up (FormCreate); `bildschirmHoehe` decides the window border.
    TForm5(TEditor& ed, TDialoge& dialoge, int bildschirmHoehe, QWidget* parent = nullptr);
    ~TForm5() override;

    // Controls.
    TxyGraph* xyGraph1 = nullptr;
    QTreeWidget* lbKurve = nullptr; // "Auswahlliste Messwerte"
    QListWidget* lbWerte = nullptr; // "Graphenliste", one line per curve in its colour
    QPushButton* btLoad = nullptr;  // "Graphik": "Laden"
    QPushButton* btSave = nullptr;
    QPushButton* btDruck = nullptr;
    QPushButton* btClip = nullptr;
    QPushButton* btCross = nullptr;
    QCheckBox* cbLegende = nullptr;
    QPushButton* btCSVLoad = nullptr; // "Datendatei": "Laden"
    QPushButton* btShow = nullptr;    // "Refresh"
    QPushButton* btDesign = nullptr;
    QPushButton* btStart = nullptr;
    QPushButton* btStop = nullptr;
    QPushButton* btClear = nullptr;
    QPushButton* btEnde = nullptr;
    QLabel* stWert = nullptr;
    QLabel* stWert1 = nullptr;
    QLabel* stZeit = nullptr;
    QLabel* Logo = nullptr;
    QTimer* Timer1 = nullptr;
    // The printer that "Drucken" prints on; tests point it at a PDF file.
    QPrinter Drucker;

    // The window's state.
    bool OnlineModus = false;
    TKurvenliste Kurven;
    TMessdaten Messreihe;
    // The clock of the online samples (day numbers); the local time unless a test sets another.
    std::function<double()> Uhr;

    void FormActivate();
    void lbKurveDblClick();
    void lbWerteDblClick();
    void lbWerteDrawItem(QPainter& maler, const QStyleOptionViewItem& option, int zeile) const;
    void Timer1Timer();
    void btStartClick();
    void btStopClick();
    void btClearClick();
    void btCSVLoadClick();
    void ShowOfflineGraph();
    void btShowClick();
    void btSaveClick();
    void btLoadClick();
    void btDruckClick();
    void btClipClick();
    void btCrossClick();
    void cbLegendeClick();
    void btDesignClick();
    void btEndeClick();
    void xyGraph1MouseMove(const QPoint& pixel);

    // The eight groups of the tree, each with its kind letter.
    static constexpr int AnzahlGruppen = 8;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate(int bildschirmHoehe);
    void BaueFenster();
    void BaueBaum();
    // Series n shows curve n from now on, with its colour, name, legend entry and axis.
    void ZeigeKurve(int n, int yAchse);
    // Loads the chosen day; a file error or a bad field is shown.
    void LadeMessdateien(const std::string& datei);
    // Shows an error that ended an operation.
    void ZeigeFehler(const std::exception& fehler);

    TEditor& ed_;
    TDialoge& dialoge_;
};

} // namespace qvr
