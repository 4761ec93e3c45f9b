// The dialogs of the signal modules A, E, F, H, I, M, Q and V. Each chooses the module's signal
// from a list of that kind's texts, refilled at every opening so that changed texts show at
// once; entry i stands for signal i + 1. They have no description edit: "Ok" gives the module
// the chosen signal's text as its description.
#pragma once

#include "Moduldialog.h"

namespace qvr {

class TSignalForm : public TModulForm
{
    Q_OBJECT
protected:
    TSignalForm(TEditor& ed, TDialoge& dialoge, char typ, const char* listenName, const QString& beschriftung,
                QWidget* parent);

    void FuelleListen() override;
    // Selects entry nummer - 1 without raising the list's change signal.
    void LadeNummer(std::int32_t nummer);
    std::int32_t GewaehlteNummer() const;
    // `Beschreibung` := the text of signal `nummer` of the dialog's kind.
    void SpeichereSignaltext(TCell& kopf, std::int32_t nummer) const;
    // I, M and Q: invert flag and signal, stored in this order.
    template <class T> void LadeDigital(TCell& kopf, QCheckBox& inv);
    template <class T> void SpeichereDigital(TCell& kopf, const QCheckBox& inv);

    QComboBox* signalListe_ = nullptr;
};

// A, E and V: a signal with a scaling factor and an offset.
class TSkalierForm : public TSignalForm
{
    Q_OBJECT
public:
    TZahlEdit* edScale = nullptr;
    TZahlEdit* edOffset = nullptr;

protected:
    TSkalierForm(TEditor& ed, TDialoge& dialoge, char typ, const char* listenName,
                 const QString& beschriftung, QWidget* parent);

    template <class T> void LadeSkaliert(const T& modul);
};

class TForm_A : public TSkalierForm
{
    Q_OBJECT
public:
    TForm_A(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    QComboBox* cbNum = nullptr;

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

class TForm_E : public TSkalierForm
{
    Q_OBJECT
public:
    TForm_E(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    QComboBox* cbFuehler = nullptr;

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

class TForm_V : public TSkalierForm
{
    Q_OBJECT
public:
    TForm_V(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    QComboBox* cbNum = nullptr;

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

// "Konstante": edits the project-wide value of its F signal. Opening and choosing another
// signal write number and value into the record at once; the caller then hands the value to
// every constant of that number.
class TForm_F : public TSignalForm
{
    Q_OBJECT
public:
    TForm_F(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    QComboBox* cbSignal = nullptr;
    TZahlEdit* edConst = nullptr;

    void cbSignalChange();

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;

private:
    void ZeigeFestwert(TCell& kopf);
};

class TForm_H : public TSignalForm
{
    Q_OBJECT
public:
    TForm_H(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    QComboBox* cbSignal = nullptr;

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

// I, M and Q: a digital signal with an invert flag.
class TForm_I : public TSignalForm
{
    Q_OBJECT
public:
    TForm_I(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    QComboBox* cbNum = nullptr;
    QCheckBox* cbInv = nullptr;

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

class TForm_M : public TSignalForm
{
    Q_OBJECT
public:
    TForm_M(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    QComboBox* cbSignal = nullptr;
    QCheckBox* Inv = nullptr;

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

class TForm_Q : public TSignalForm
{
    Q_OBJECT
public:
    TForm_Q(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    QComboBox* cbNummer = nullptr;
    QCheckBox* cbInv = nullptr;

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

} // namespace qvr
