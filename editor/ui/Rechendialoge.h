// The dialogs of the calculating modules: B (calculation), C (three-segment cascade), D
// (averaging), G (limiter), K (characteristic curve), N (cam switch) and Y (selector).
#pragma once

#include "Moduldialog.h"

#include <array>

namespace qvr {

class TQuellwahl;

class TForm_B : public TFunktionsForm
{
    Q_OBJECT
public:
    TForm_B(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    TZahlEdit* edScale = nullptr;

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

// Three segments, each from a start point to an end point (x, y).
class TForm_C : public TModulForm
{
    Q_OBJECT
public:
    TForm_C(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    TZahlEdit* edXA1 = nullptr;
    TZahlEdit* edYA1 = nullptr;
    TZahlEdit* edXE1 = nullptr;
    TZahlEdit* edYE1 = nullptr;
    TZahlEdit* edXA2 = nullptr;
    TZahlEdit* edYA2 = nullptr;
    TZahlEdit* edXE2 = nullptr;
    TZahlEdit* edYE2 = nullptr;
    TZahlEdit* edXA3 = nullptr;
    TZahlEdit* edYA3 = nullptr;
    TZahlEdit* edXE3 = nullptr;
    TZahlEdit* edYE3 = nullptr;

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

class TForm_D : public TFunktionsForm
{
    Q_OBJECT
public:
    TForm_D(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    TGanzSpinEdit* spAnzahl = nullptr; // 1..50
    TZahlEdit* edAZeit = nullptr;      // seconds, unsigned

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

// Lower and upper limit, each a number or a reference to F or H. A plain limit is not bounded:
// one above 32500 is stored as typed and reads back as a reference.
class TForm_G : public TModulForm
{
    Q_OBJECT
public:
    TForm_G(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    TQuellwahl* Minimum = nullptr;
    TQuellwahl* Maximum = nullptr;
    TZahlEdit* edMin = nullptr;
    QComboBox* cbMin = nullptr;
    TRadioGroup* rgQuelle = nullptr;
    TZahlEdit* edMax = nullptr;
    QComboBox* cbMax = nullptr;
    TRadioGroup* rgQuelle1 = nullptr;

    void SetList(int eintrag);
    void SetList1(int eintrag);
    void rgQuelleClick();
    void rgQuelle1Click();

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

// Five points (x, y) of the curve.
class TForm_K : public TModulForm
{
    Q_OBJECT
public:
    TForm_K(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    std::array<TZahlEdit*, 5> edX{}; // edX1 .. edX5
    std::array<TZahlEdit*, 5> edY{}; // edY1 .. edY5

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

// Four switching points and their hysteresis. Opens at its own place, not over the main window.
class TForm_N : public TModulForm
{
    Q_OBJECT
public:
    TForm_N(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    std::array<TZahlEdit*, 4> edX{}; // edX1 .. edX4
    TZahlEdit* edHyst = nullptr;

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

class TForm_Y : public TModulForm
{
    Q_OBJECT
public:
    TForm_Y(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);

protected:
    void Lade(TCell&) override {}
    void Speichere(TCell& kopf) override { SpeichereBeschreibung(kopf); }
};

} // namespace qvr
