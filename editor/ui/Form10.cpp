/*
 * Edits the three-line label of one grid cell. Each time the dialog is shown it empties the
 * fields, takes the label of the cell (Kreis, Spalte, Zeile) out of ed_.Texte and fills the fields
 * from its lines, converted from CP1252. "Ok" stores the three fields as that cell's label. Every
 * other way of closing goes through done, which puts the taken entry back, so ed_.Texte changes
 * only on "Ok".
 */
#include "Form10.h"

#include "Dialoge.h"
#include "Editor.h"
#include "QtText.h"

#include <QLineEdit>
#include <QPushButton>

namespace qvr {

TForm10::TForm10(TEditor& ed, QWidget* parent) : QDialog(parent), ed_(ed)
{
    setWindowTitle("Text");
    setFixedSize(398, 139);
    edText = new QLineEdit(this);
    edText1 = new QLineEdit(this);
    edText2 = new QLineEdit(this);
    int y = 16;
    // The fields are stacked 40 pixels apart from y = 16, so they sit at 16, 56 and 96.
    for (QLineEdit* feld : {edText, edText1, edText2}) {
        feld->setGeometry(8, y, 297, 24);
        y += 40;
    }
    btOk = new QPushButton("Ok", this);
    btOk->setGeometry(316, 16, 75, 25);
    btDel = new QPushButton("Del", this);
    btDel->setGeometry(316, 56, 75, 25);
    connect(btOk, &QPushButton::clicked, this, &TForm10::btOkClick);
    connect(btDel, &QPushButton::clicked, this, &TForm10::btDelClick);
}

void TForm10::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm10::FormActivate()
{
    btDelClick();
    // An entry still held here means the dialog was shown again without closing; it goes back
    // before the next one is taken, so no label is lost.
    if (entnommen_) {
        LegeZellTextZurueck(ed_.Texte, *entnommen_); // shown again without being closed
    }
    entnommen_ = NimmZellText(ed_.Texte, Ort());
    if (entnommen_) {
        edText->setText(VonCp1252(entnommen_->Text.Zeilen[0]));
        edText1->setText(VonCp1252(entnommen_->Text.Zeilen[1]));
        edText2->setText(VonCp1252(entnommen_->Text.Zeilen[2]));
    }
    edText->setFocus();
}

void TForm10::btOkClick()
{
    TZellText text;
    text.Zeilen = {NachCp1252(edText->text()), NachCp1252(edText1->text()), NachCp1252(edText2->text())};
    SetzeZellText(ed_.Texte, text, Ort());
    // The entry is dropped before done, so that done does not put the old label back beside the
    // new one.
    entnommen_.reset();
    done(mrOk);
}

void TForm10::btDelClick()
{
    edText->clear();
    edText1->clear();
    edText2->clear();
}

void TForm10::done(int ergebnis)
{
    if (entnommen_) {
        LegeZellTextZurueck(ed_.Texte, *entnommen_);
        entnommen_.reset();
    }
    QDialog::done(ergebnis);
}

} // namespace qvr
