// The input controls of the module dialogs: a numeric edit that turns red while its text is
// no number of its kind, a whole-number spin edit whose typing can be limited in length, a
// radio group with an item index, and the entry a combo box that takes typed text has chosen.
#pragma once

#include "Moduleingabe.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>

#include <cstdint>
#include <vector>

class QButtonGroup;
class QComboBox;
class QRadioButton;

namespace qvr {

// The background of a numeric edit whose text is no number of its kind.
inline const QColor FehlerFarbe{255, 0, 0};

class TZahlEdit : public QLineEdit
{
    Q_OBJECT
public:
    TZahlEdit(TZahlKlasse klasse, QWidget* parent);

    TZahlKlasse Klasse() const { return klasse_; }
    // The text is no number of the edit's kind (it is shown red then).
    bool Rot() const { return rot_; }

    // The standard conversions of "Ok"; both throw EConvertError for a text that is no number.
    double Real() const;
    std::int32_t Ganz() const;
    // The conversion of an unsigned field: a text the field would show red raises it too.
    std::uint32_t Vorzeichenlos() const;

    // Double in the general format ("1", "0.5", "-200"), signed and unsigned integers in decimal.
    void ZeigeReal(double wert);
    void ZeigeGanz(std::int32_t wert);
    void ZeigeVorzeichenlos(std::uint32_t wert);

private:
    void Pruefe();

    TZahlKlasse klasse_;
    QColor normal_; // the standard window colour of an edit
    bool rot_ = false;
};

// A spin edit of whole numbers. The arrows step inside the range, and a value outside it is
// brought into the range. With a typing limit, the user types at most that many characters,
// while a value set by the program or stepped to may be longer.
class TGanzSpinEdit : public QSpinBox
{
    Q_OBJECT
public:
    TGanzSpinEdit(int minimum, int maximum, QWidget* parent);

    void SetzeTipplaenge(int zeichen) { tipplaenge_ = zeichen; }
    // Shows `wert` brought into the range, without raising valueChanged.
    void ZeigeWert(int wert);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    // Text that is no whole number yields the minimum.
    void fixup(QString& text) const override;

private:
    int tipplaenge_ = 0; // 0 = no limit
};

// A group of radio buttons chosen by their index, as one control.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    TRadioGroup(const QString& titel, const QStringList& items, QWidget* parent);

    int ItemIndex() const;
    // Selects item `index` without raising Click.
    void SetzeItemIndex(int index);
    QRadioButton* Item(int index) const { return items_.at(static_cast<std::size_t>(index)); }

signals:
    // The user clicked an item.
    void Click();

private:
    QButtonGroup* gruppe_ = nullptr;
    std::vector<QRadioButton*> items_;
};

// The entry a combo box has chosen. A drop-down list gives its current entry; a list that takes
// typed text gives the entry whose text equals the typed text, or -1 when there is none.
int GewaehlterEintrag(const QComboBox& liste);

// Replaces the entries of a list without raising its change signals.
void FuelleListe(QComboBox& liste, const QStringList& eintraege, int auswahl);

} // namespace qvr
