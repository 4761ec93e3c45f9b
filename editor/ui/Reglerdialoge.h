// The dialogs of the controllers, timers and counters: J (damper actuator and counter), P
// (pulse), R (PID controller), T (timer), W (optimum start and stop) and Z (two-point
// controller).
#pragma once

#include "Moduldialog.h"

namespace qvr {

class TQuellwahl;

class TForm_J : public TFunktionsForm
{
    Q_OBJECT
public:
    TForm_J(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    TZahlEdit* edAZeit = nullptr;   // run time or compare value, unsigned
    TZahlEdit* edDiffAuf = nullptr; // control difference threshold
    TZahlEdit* edDiffZu = nullptr;  // period in seconds

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

class TForm_P : public TModulForm
{
    Q_OBJECT
public:
    TForm_P(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    TZahlEdit* edDauer = nullptr;
    QCheckBox* cbInv1 = nullptr;

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

class TForm_R : public TModulForm
{
    Q_OBJECT
public:
    TForm_R(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    TZahlEdit* edP = nullptr;
    TZahlEdit* edI = nullptr;
    TZahlEdit* edD = nullptr;
    TZahlEdit* edS = nullptr;

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

// The timer's function list takes no typed text.
class TForm_T : public TFunktionsForm
{
    Q_OBJECT
public:
    TForm_T(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    QCheckBox* cbInv1 = nullptr;
    TZahlEdit* edParam1 = nullptr;
    TZahlEdit* edParam2 = nullptr;

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

// "Restwärme". The three temperatures are shown and stored in °C; the two cooling factors have
// no control, and "Ok" sets them to 0.
class TForm_W : public TModulForm
{
    Q_OBJECT
public:
    TForm_W(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    TGanzSpinEdit* spNummer = nullptr; // time channel 0..32
    TZahlEdit* edMaxZeit = nullptr;
    TZahlEdit* edMinZeitE = nullptr;
    TZahlEdit* edMinZeitA = nullptr;
    TZahlEdit* edHFaktorE = nullptr;
    TZahlEdit* edHFaktorA = nullptr;
    TZahlEdit* edWicht = nullptr;
    TZahlEdit* edMinAusl = nullptr;
    TZahlEdit* edMaxAusl = nullptr;
    TZahlEdit* edRegel = nullptr; // comfort band, not negative

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

// Switch-on and switch-off threshold, each a number or a reference to F or H. A plain threshold
// above 32499 is refused (red), since it would read back as a reference.
class TForm_Z : public TModulForm
{
    Q_OBJECT
public:
    TForm_Z(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    QCheckBox* Inv = nullptr;
    TQuellwahl* Ein = nullptr;
    TQuellwahl* Aus = nullptr;
    TZahlEdit* edEin = nullptr;
    QComboBox* cbEin = nullptr;
    TRadioGroup* rgQuelle = nullptr;
    TZahlEdit* edAus = nullptr;
    QComboBox* cbAus = nullptr;
    TRadioGroup* rgQuelle1 = nullptr;

    void SetList(int eintrag);
    void SetList1(int eintrag);
    void rgQuelleClick();
    void rgQuelle1Click();

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

} // namespace qvr
