// The dialogs of the logic modules: L (comparison), O (OR), U (AND) and X (exclusive OR).
#pragma once

#include "Moduldialog.h"

namespace qvr {

class TForm_L : public TFunktionsForm
{
    Q_OBJECT
public:
    TForm_L(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);
    QCheckBox* Inv = nullptr;

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

// O, U and X: the description and the output's invert flag.
class TGatterForm : public TModulForm
{
    Q_OBJECT
public:
    QCheckBox* cbInv1 = nullptr;

protected:
    TGatterForm(TEditor& ed, TDialoge& dialoge, char typ, QWidget* parent);

    template <class T> void LadeGatter(TCell& kopf);
    template <class T> void SpeichereGatter(TCell& kopf);
};

class TForm_O : public TGatterForm
{
    Q_OBJECT
public:
    TForm_O(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

class TForm_U : public TGatterForm
{
    Q_OBJECT
public:
    TForm_U(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

class TForm_X : public TGatterForm
{
    Q_OBJECT
public:
    TForm_X(TEditor& ed, TDialoge& dialoge, QWidget* parent = nullptr);

protected:
    void Lade(TCell& kopf) override;
    void Speichere(TCell& kopf) override;
};

} // namespace qvr
