/*
 * Dialog for forcing a bit. Each time it is shown it ticks "Wert alt" from AlterWert and gives the
 * focus to "Wert neu"; "OK" copies the state of "Wert neu" into NeuerWert and closes with mrOk.
 */
#include "Form14.h"

#include "Dialoge.h"

#include <QCheckBox>
#include <QPushButton>

namespace qvr {

TForm14::TForm14(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Bit ändern");
    setFixedSize(186, 118);
    cbAlt = new QCheckBox("Wert alt", this);
    cbAlt->setGeometry(16, 14, 150, 20);
    cbNew = new QCheckBox("Wert neu", this);
    cbNew->setGeometry(16, 44, 150, 20);
    btOk = new QPushButton("OK", this);
    btOk->setGeometry(96, 82, 75, 25);
    btOk->setDefault(true);
    connect(btOk, &QPushButton::clicked, this, &TForm14::btOkClick);
}

void TForm14::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm14::FormActivate()
{
    // "Wert alt" is only displayed; nothing reads it back.
    cbAlt->setChecked(AlterWert);
    cbNew->setFocus();
}

void TForm14::btOkClick()
{
    NeuerWert = cbNew->isChecked();
    done(mrOk);
}

} // namespace qvr
