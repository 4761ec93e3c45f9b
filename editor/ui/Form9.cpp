/*
 * Builds the settings dialog, fills its boxes from the settings file each time it is shown, and
 * writes them back on every close. done is overridden, and OK, Escape and the close box all end in
 * done, so FormClose runs on each of these paths. A write error is shown, but the dialog still
 * closes.
 */
#include "Form9.h"

#include "Dialoge.h"
#include "Editor.h"
#include "Fehler.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

TForm9::TForm9(TEditor& ed, TDialoge& dialoge, QWidget* parent) : QDialog(parent), ed_(ed), dialoge_(dialoge)
{
    setWindowTitle("Einstellungen");
    setFixedSize(250, 230);
    GroupBox1 = new QGroupBox("Anzeigen", this);
    GroupBox1->setGeometry(8, 8, 234, 170);
    auto* spalte = new QVBoxLayout(GroupBox1);
    lbTooltips = new QLabel("Tooltips", GroupBox1);
    cbBeschreibung = new QCheckBox("Beschreibung", GroupBox1);
    cbParameter = new QCheckBox("Modulparameter", GroupBox1);
    cbQuerverweis = new QCheckBox("Querverweise", GroupBox1);
    lbGraphik = new QLabel("Graphik", GroupBox1);
    cbText = new QCheckBox("Texte anzeigen", GroupBox1);
    spalte->addWidget(lbTooltips);
    for (QCheckBox* box : {cbBeschreibung, cbParameter, cbQuerverweis}) {
        spalte->addWidget(box);
    }
    spalte->addSpacing(6);
    spalte->addWidget(lbGraphik);
    spalte->addWidget(cbText);
    spalte->addStretch();
    btnOk = new QPushButton("OK", this);
    btnOk->setGeometry(167, 192, 75, 25);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &TForm9::btnOKClick);
}

void TForm9::showEvent(QShowEvent* event)
{
    // The boxes are refilled after the base has shown the dialog, so each opening reflects the
    // file and not the last ticks.
    QDialog::showEvent(event);
    FormActivate();
}

void TForm9::FormActivate()
{
    // What the file holds, not flags that were never written.
    ed_.ReadSettings();
    cbBeschreibung->setChecked(ed_.TipBeschreibung);
    cbParameter->setChecked(ed_.TipParameter);
    cbQuerverweis->setChecked(ed_.TipQuerverweis);
    cbText->setChecked(ed_.GrafikTexte);
}

void TForm9::btnOKClick()
{
    done(mrOk);
}

void TForm9::done(int ergebnis)
{
    // Stores before the base closes, so the settings are written by the time exec returns.
    FormClose();
    QDialog::done(ergebnis);
}

void TForm9::FormClose()
{
    ed_.TipBeschreibung = cbBeschreibung->isChecked();
    ed_.TipParameter = cbParameter->isChecked();
    ed_.TipQuerverweis = cbQuerverweis->isChecked();
    ed_.GrafikTexte = cbText->isChecked();
    try {
        ed_.WriteSettings();
    } catch (const EQvrFehler& fehler) {
        dialoge_.Fehler(QString::fromUtf8(fehler.what()));
    }
}

} // namespace qvr
