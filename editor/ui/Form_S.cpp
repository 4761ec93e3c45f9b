/*
 * The editing dialog of the switch module 'S' adds a description field, a channel number and an
 * inversion box to TSchaltkanalDialog's spin, list and buttons. FormActivate shows the module head
 * cell's channel, inversion and description. Changing the channel loads that channel's text into
 * the field and into the cell at once. "Ok" stores channel, inversion and text through
 * SpeichereSchaltsignal. With no module cell, the fields stay empty and "Ok" does nothing.
 */
#include "Form_S.h"

#include "Dialoge.h"
#include "Editor.h"
#include "Module.h"
#include "Moduleingabe.h"
#include "QtText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qvr {
namespace {

// The most characters the description field takes when typed.
constexpr int BeschreibungTippen = 20;
// The channel spin is built for 16 channels; opening raises it to all 32.
constexpr int GebauteKanaele = 16;

} // namespace

TForm_S::TForm_S(TEditor& ed, TDialoge& dialoge, TFormSP& formSP, QWidget* parent)
    : TSchaltkanalDialog(dialoge, formSP, parent), ed_(ed)
{
    setObjectName("Form_S");
    edDesc = new QLineEdit(this);
    edDesc->setObjectName("edDesc");
    edDesc->setToolTip("Modulbeschreibung");
    edDesc->setAccessibleName("Beschreibung");
    edDesc->setMaxLength(BeschreibungTippen);
    spNummer->setRange(1, GebauteKanaele);
    cbInv = new QCheckBox(this);
    cbInv->setObjectName("cbInv");
    cbInv->setToolTip("Eingangsinvertierung");
    cbInv->setAccessibleName("Invertierung");

    auto* felder = new QGridLayout;
    felder->addWidget(new QLabel("Beschreibung", this), 0, 0);
    felder->addWidget(edDesc, 0, 1);
    felder->addWidget(new QLabel("Nummer", this), 1, 0);
    felder->addWidget(spNummer, 1, 1, Qt::AlignLeft);
    felder->addWidget(new QLabel("Invertierung", this), 2, 0);
    felder->addWidget(cbInv, 2, 1);
    auto* knoepfe = new QVBoxLayout;
    // The buttons are not auto-default, so Enter in the description field presses none of them.
    for (QPushButton* knopf : {btNeu, btChange, btDel}) {
        knopf->setAutoDefault(false);
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch();
    btOk->setAutoDefault(false);
    knoepfe->addWidget(btOk);
    auto* liste = new QHBoxLayout;
    liste->addWidget(lbZeit, 1);
    liste->addLayout(knoepfe);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(felder);
    spalte->addLayout(liste, 1);
    resize(320, 360);

    connect(spNummer, &QSpinBox::valueChanged, this, &TForm_S::spNummerChange);
    connect(btOk, &QPushButton::clicked, this, &TForm_S::btOkClick);
}

// The switching program that the base dialog edits.
TSchaltprogramm* TForm_S::Programm()
{
    return &ed_.Schaltprogramm;
}

TCell* TForm_S::Zelle() const
{
    // The head cell of the module 'S', or null when there is none.
    return ModulKopfzelle(ed_, 'S');
}

void TForm_S::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm_S::FormActivate()
{
    edDesc->setFocus();
    spNummer->setMaximum(AnzahlKanaele);
    TCell* zelle = Zelle();
    if (zelle == nullptr) {
        return;
    }
    TSModul& s = ModulSicht<TSModul>(zelle->Param);
    // A stored channel above the maximum is lowered to it, which changes the module record itself.
    if (s.Kanal > AnzahlKanaele) {
        s.Kanal = AnzahlKanaele;
    }
    {
        // Showing the module's channel is no choice of the user: it must not replace the
        // module's description by the channel's text.
        const QSignalBlocker ruhe(spNummer);
        spNummer->setValue(s.Kanal);
    }
    cbInv->setChecked(s.Invers != 0);
    // The text of the channel the spin shows: a channel 0 of an old record shows channel 1,
    // and "Ok" stores this text as that channel's text.
    if (zelle->Beschreibung.Leer()) {
        zelle->Beschreibung.Setze(ed_.STexte[spNummer->value()]);
    }
    edDesc->setText(VonCp1252(zelle->Beschreibung.Text()));
    GetSKanal(spNummer->value());
}

void TForm_S::spNummerChange()
{
    // The channel number indexes STexte directly, so its value must stay within that table.
    const int kanal = spNummer->value();
    const std::string& text = ed_.STexte[kanal];
    edDesc->setText(VonCp1252(text));
    if (TCell* zelle = Zelle()) {
        // The cell's description is replaced at once, before "Ok"; closing without "Ok" keeps the
        // new text.
        zelle->Beschreibung.Setze(text);
    }
    GetSKanal(kanal);
}

void TForm_S::btOkClick()
{
    TCell* zelle = Zelle();
    // Without a module cell, "Ok" leaves the dialog open and stores nothing.
    if (zelle == nullptr) {
        return;
    }
    // The text is stored in the project's code page, as the other fields read it back.
    SpeichereSchaltsignal(ed_, *zelle, spNummer->value(), cbInv->isChecked(), NachCp1252(edDesc->text()));
    done(mrOk);
}

} // namespace qvr
