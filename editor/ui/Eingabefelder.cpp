/*
 * Implements the dialog controls on Qt widgets: the numeric edit checks its text again on every
 * change and recolours its background, the spin edit adds a typing limit and a clamping fixup to
 * QSpinBox, and the radio group maps button ids to indices.
 */
#include "Eingabefelder.h"

#include "Zahlen.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qvr {

TZahlEdit::TZahlEdit(TZahlKlasse klasse, QWidget* parent)
    : QLineEdit(parent), klasse_(klasse), normal_(palette().color(QPalette::Base))
{
    connect(this, &QLineEdit::textChanged, this, &TZahlEdit::Pruefe);
    Pruefe();
}

void TZahlEdit::Pruefe()
{
    rot_ = !ZahlGueltig(klasse_, text().toStdString());
    QPalette farben = palette();
    farben.setColor(QPalette::Base, rot_ ? FehlerFarbe : normal_);
    setPalette(farben);
}

// Numbers are ASCII; the UTF-8 text keeps any other character readable in the error message.
double TZahlEdit::Real() const
{
    return StrToFloat(text().toStdString());
}

std::int32_t TZahlEdit::Ganz() const
{
    return StrToInt(text().toStdString());
}

std::uint32_t TZahlEdit::Vorzeichenlos() const
{
    return StrToVorzeichenlos(text().toStdString());
}

void TZahlEdit::ZeigeReal(double wert)
{
    setText(QString::fromStdString(FloatToStr(wert)));
}

void TZahlEdit::ZeigeGanz(std::int32_t wert)
{
    setText(QString::number(wert));
}

void TZahlEdit::ZeigeVorzeichenlos(std::uint32_t wert)
{
    setText(QString::number(wert));
}

TGanzSpinEdit::TGanzSpinEdit(int minimum, int maximum, QWidget* parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

void TGanzSpinEdit::ZeigeWert(int wert)
{
    // setValue brings the value into the range itself; the blocker holds back valueChanged until
    // the end of the scope.
    const QSignalBlocker ruhe(this);
    setValue(wert);
}

QValidator::State TGanzSpinEdit::validate(QString& text, int& pos) const
{
    // The limit holds for typing only: the value shown may be longer than what may be typed.
    if (tipplaenge_ > 0 && text.size() > tipplaenge_ && text != textFromValue(value())) {
        return QValidator::Invalid;
    }
    return QSpinBox::validate(text, pos);
}

void TGanzSpinEdit::fixup(QString& text) const
{
    bool zahl = false;
    const int wert = text.trimmed().toInt(&zahl);
    // Example for the range 1 to 99: "250" becomes "99", " 7 " becomes "7", and "abc" becomes "1".
    text = textFromValue(zahl ? std::clamp(wert, minimum(), maximum()) : minimum());
}

TRadioGroup::TRadioGroup(const QString& titel, const QStringList& items, QWidget* parent)
    : QGroupBox(titel, parent), gruppe_(new QButtonGroup(this))
{
    auto* spalte = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* knopf = new QRadioButton(items[i], this);
        // The button's id is its index, so checkedId gives the index, or -1 while none is checked.
        gruppe_->addButton(knopf, i);
        spalte->addWidget(knopf);
        items_.push_back(knopf);
    }
    connect(gruppe_, &QButtonGroup::idClicked, this, &TRadioGroup::Click);
}

int TRadioGroup::ItemIndex() const
{
    return gruppe_->checkedId();
}

void TRadioGroup::SetzeItemIndex(int index)
{
    // An index out of range, -1 included, leaves the choice as it is; setChecked raises no
    // idClicked.
    if (index >= 0 && index < static_cast<int>(items_.size())) {
        items_[static_cast<std::size_t>(index)]->setChecked(true);
    }
}

int GewaehlterEintrag(const QComboBox& liste)
{
    if (!liste.isEditable()) {
        return liste.currentIndex();
    }
    const QString text = liste.currentText();
    const int aktuell = liste.currentIndex();
    // The current entry counts when its text matches; otherwise an exact, case-sensitive search
    // decides, e.g. entries "A" and "B" with "B" typed give 1.
    if (aktuell >= 0 && liste.itemText(aktuell) == text) {
        return aktuell;
    }
    return liste.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void FuelleListe(QComboBox& liste, const QStringList& eintraege, int auswahl)
{
    const QSignalBlocker ruhe(&liste);
    liste.clear();
    liste.addItems(eintraege);
    // A selection out of range, as in an empty list, leaves no entry chosen.
    liste.setCurrentIndex(auswahl >= 0 && auswahl < eintraege.size() ? auswahl : -1);
}

} // namespace qvr
