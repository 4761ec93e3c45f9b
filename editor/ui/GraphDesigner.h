// The chart's designer dialog: the titles, the ranges, grid and direction of the three axes, the
// legend and the colours of a chart.
#pragma once

#include "Graphmodell.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qvr {

class TDialoge;
class TxyGraph;

class TGraphDesigner : public QDialog
{
    Q_OBJECT
public:
    explicit TGraphDesigner(TDialoge& dialoge, QWidget* parent = nullptr);

    struct TAchsenFelder
    {
        QGroupBox* Gruppe = nullptr;
        QLineEdit* Titel = nullptr;
        QCheckBox* Automatisch = nullptr;
        QLineEdit* Min = nullptr;
        QLineEdit* Max = nullptr;
        QCheckBox* Gitter = nullptr;
        QCheckBox* Umgekehrt = nullptr;
    };

    QLineEdit* edTitel = nullptr;
    TAchsenFelder X;
    TAchsenFelder Y;
    TAchsenFelder Y2;
    QCheckBox* cbLegende = nullptr;
    QPushButton* btHintergrund = nullptr;
    QPushButton* btRand = nullptr;
    QPushButton* btGitterfarbe = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btAbbrechen = nullptr;

    // Puts the settings into the fields.
    void Lade(const TGraphEinstellungen& einstellungen);
    // The settings as the fields give them. A text that is no number or time throws
    // EConvertError, an axis whose minimum is not below its maximum throws EQvrFehler with the
    // chart's error text.
    TGraphEinstellungen Einstellungen() const;
    // Closes with OK when the fields are sound; otherwise shows why and stays open.
    void btOkClick();

private:
    TAchsenFelder BaueAchse(const QString& titel, bool zeit);
    void WaehleFarbe(TFarbe& farbe, QPushButton* knopf);
    static void ZeigeFarbe(QPushButton* knopf, const TFarbe& farbe);

    TDialoge& dialoge_;
    TGraphEinstellungen einstellungen_;
};

// Shows the designer of the chart modally; "OK" gives the chart the settings.
void editxyGraph(TxyGraph& graph, TDialoge& dialoge, QWidget* parent);

} // namespace qvr
