/*
 * Dialog for forcing an analog value. Each time it is shown it displays AlterWert through
 * FloatToStr and selects the edit's text, so that typing replaces it. "OK" parses the text with
 * StrToFloat into NeuerWert and closes with mrOk only when the parse succeeds.
 */
#include "Form13.h"

#include "Dialoge.h"
#include "Fehler.h"
#include "Zahlen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qvr {

TForm13::TForm13(TDialoge& dialoge, QWidget* parent) : QDialog(parent), dialoge_(dialoge)
{
    setWindowTitle("Wert ändern");
    setFixedSize(218, 138);
    auto* alt = new QLabel("alter Wert", this);
    alt->setGeometry(16, 12, 100, 16);
    blALt = new QLabel(this);
    blALt->setGeometry(16, 30, 185, 21);
    blALt->setFrameShape(QFrame::StyledPanel);
    blALt->setAccessibleName("alter Wert");
    auto* neu = new QLabel("neuer Wert", this);
    neu->setGeometry(16, 58, 100, 16);
    edNeu = new QLineEdit(this);
    edNeu->setGeometry(16, 76, 105, 24);
    neu->setBuddy(edNeu);
    Button1 = new QPushButton("OK", this);
    Button1->setGeometry(128, 106, 75, 25);
    // As the default button, "OK" is pressed by Enter typed in the edit.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm13::Button1Click);
}

void TForm13::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm13::FormActivate()
{
    blALt->setText(QString::fromStdString(FloatToStr(AlterWert)));
    edNeu->setFocus();
    edNeu->selectAll();
}

void TForm13::Button1Click()
{
    try {
        // On an EConvertError, NeuerWert keeps its previous value, the message is shown and the
        // dialog stays open.
        NeuerWert = StrToFloat(edNeu->text().toStdString());
    } catch (const EConvertError& fehler) {
        dialoge_.Fehler(QString::fromUtf8(fehler.what()));
        return;
    }
    done(mrOk);
}

} // namespace qvr
