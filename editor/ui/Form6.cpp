#include "Form6.h"

#include "Dateien.h"
#include "Editor.h"
#include "Fehler.h"
#include "Projektdaten.h"
#include "QtText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace qvr {
namespace {

constexpr char StandardTrenner = '.';
// Characters with a meaning of their own in an edit mask; a separator among them is escaped.
constexpr char MaskenZeichen[] = "AaNnXx90DdHhBb#<>!\\[]{};";

} // namespace

TForm6::TForm6(TEditor& ed, TDialoge& dialoge, QWidget* parent) : QDialog(parent), ed_(ed), dialoge_(dialoge)
{
    setWindowTitle("Projektdaten");
    setFixedSize(441, 292);
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(16, 16, 16, 16);
    raster->setVerticalSpacing(6);
    raster->setColumnStretch(1, 1);
    std::array<QLineEdit**, ProjektdatenFelder.size()> edits = {&edPName, &edPBez,    &edBearbeiter, &edDatum,
                                                                &edKunde, &edStrasse, &edPLZ,        &edOrt};
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const TProjektdatenFeld& feld = ProjektdatenFelder[i];
        auto* edit = new QLineEdit(this);
        auto* label = new QLabel(
            QString::fromUtf8(feld.Bezeichnung.data(), static_cast<int>(feld.Bezeichnung.size())), this);
        label->setBuddy(edit);
        edit->setAccessibleName(label->text());
        edit->setMaxLength(feld.Kapazitaet);
        raster->addWidget(label, static_cast<int>(i), 0);
        raster->addWidget(edit, static_cast<int>(i), 1);
        *edits[i] = edit;
    }
    edDatum->setInputMask(DatumMaske(Datumstrenner()));
    edDatum->setFixedWidth(edDatum->fontMetrics().horizontalAdvance("00.00.00000") + 12);
    edPLZ->setFixedWidth(edPLZ->fontMetrics().horizontalAdvance("000000") + 12);
    btSave = new QPushButton("Speichern", this);
    raster->addWidget(btSave, static_cast<int>(edits.size()), 1, Qt::AlignRight);
    connect(btSave, &QPushButton::clicked, this, &TForm6::btSaveClick);
}

std::array<QLineEdit*, 8> TForm6::Felder() const
{
    return {edPName, edPBez, edBearbeiter, edDatum, edKunde, edStrasse, edPLZ, edOrt};
}

QChar TForm6::Datumstrenner()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    for (const QChar c : format) {
        if (!c.isLetter()) {
            return c.isPunct() ? c : QChar(StandardTrenner);
        }
    }
    return QChar(StandardTrenner);
}

QString TForm6::DatumMaske(QChar trenner)
{
    // "0": a digit that may be left out (no sign, as "#" would take); the blank after ";"
    // stands in its place.
    const QString t =
        QLatin1String(MaskenZeichen).contains(trenner) ? QString("\\") + trenner : QString(trenner);
    return "00" + t + "00" + t + "0000; ";
}

void TForm6::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm6::FormActivate()
{
    const auto felder = Felder();
    for (std::size_t i = 0; i < felder.size(); ++i) {
        felder[i]->setText(VonCp1252(Feld(ed_.Projektdaten, static_cast<int>(i))));
    }
    edPName->setFocus();
}

void TForm6::UebernimmFelder()
{
    const auto felder = Felder();
    for (std::size_t i = 0; i < felder.size(); ++i) {
        // The date as the field shows it, with blanks where no digit was typed.
        const QString text = felder[i] == edDatum ? edDatum->displayText() : felder[i]->text();
        SetzeFeld(ed_.Projektdaten, static_cast<int>(i), NachCp1252(text));
    }
}

TDateiDialog TForm6::PSaveDialog() const
{
    TDateiDialog dialog;
    dialog.Titel = "Projektdaten";
    dialog.Filter = "Projektdaten|*.qvp";
    dialog.StandardEndung = "qvp";
    dialog.Ordner = VonDateiname(ed_.ProjektDir);
    if (!ed_.DateiName.empty()) {
        // The project's data file as it lies beside the project, also in another case.
        dialog.Dateiname = VonDateiname(NameVon(Seitendatei(ed_.ProjektDir + ed_.DateiName, ".qvp")));
    }
    dialog.UeberschreibenFragen = true;
    return dialog;
}

void TForm6::btSaveClick()
{
    UebernimmFelder();
    if (const auto gewaehlt = dialoge_.DateiSpeichern(PSaveDialog())) {
        try {
            SpeichereProjektdaten(ed_, NachDateiname(*gewaehlt));
        } catch (const EQvrFehler& fehler) {
            dialoge_.Fehler(QString::fromUtf8(fehler.what()));
            return; // stays open; the data and the names already hold the new values
        }
    }
    done(mrOk);
}

} // namespace qvr
