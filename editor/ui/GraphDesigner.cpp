/*
 * Builds a dialog for the chart settings: a title field, one group per axis (X edited as date and
 * time, Y and the second Y axis as numbers), a legend check box and three colour buttons. Lade
 * keeps a copy of the settings in einstellungen_ and fills the fields; the colour buttons change
 * that copy at once, and Einstellungen starts from it and lays the fields over it. btOkClick calls
 * Einstellungen only as a check and closes with mrOk when nothing was thrown, after which
 * editxyGraph reads the fields once more for the chart. Lade has to come before the dialog is
 * shown, or the colours and any settings without a field start from a default-constructed
 * TGraphEinstellungen.
 */
#include "GraphDesigner.h"

#include "Dialoge.h"
#include "Fehler.h"
#include "QtFarbe.h"
#include "QtText.h"
#include "Tageszahl.h"
#include "TxyGraph.h"
#include "Zahlen.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {
namespace {

// The time axis is edited as date and time ("14.12.2026 08:00:00"), the others as numbers.
std::string GrenzText(double wert, bool zeit)
{
    return zeit ? TageszahlText(wert) : FloatToStr(wert);
}

double LiesGrenze(const QLineEdit& feld, bool zeit)
{
    const std::string text = NachCp1252(feld.text().trimmed());
    if (!zeit) {
        return StrToFloat(text);
    }
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) {
        return DatumAusText(text);
    }
    return DatumAusText(text.substr(0, blank)) + ZeitAusText(text.substr(blank + 1));
}

void LadeAchse(const TGraphDesigner::TAchsenFelder& f, const TGraphAchse& a, bool zeit)
{
    f.Titel->setText(VonCp1252(a.Titel));
    f.Automatisch->setChecked(a.Automatisch);
    f.Min->setText(VonCp1252(GrenzText(a.Min, zeit)));
    f.Max->setText(VonCp1252(GrenzText(a.Max, zeit)));
    f.Gitter->setChecked(a.Gitter);
    f.Umgekehrt->setChecked(a.Umgekehrt);
}

TGraphAchse LiesAchse(const TGraphDesigner::TAchsenFelder& f, bool zeit, const std::string& fehlertext)
{
    TGraphAchse a;
    a.Titel = NachCp1252(f.Titel->text());
    a.Automatisch = f.Automatisch->isChecked();
    a.Min = LiesGrenze(*f.Min, zeit);
    a.Max = LiesGrenze(*f.Max, zeit);
    a.Gitter = f.Gitter->isChecked();
    a.Umgekehrt = f.Umgekehrt->isChecked();
    // Written as a negated "less than", so equal limits and a NaN are rejected too. The check is
    // made even when the axis is set to automatic.
    if (!(a.Min < a.Max)) {
        throw EQvrFehler(fehlertext);
    }
    return a;
}

} // namespace

TGraphDesigner::TGraphDesigner(TDialoge& dialoge, QWidget* parent) : QDialog(parent), dialoge_(dialoge)
{
    setWindowTitle("Graph-Designer");
    auto* spalte = new QVBoxLayout(this);
    auto* kopf = new QFormLayout;
    edTitel = new QLineEdit(this);
    kopf->addRow("Titel", edTitel);
    spalte->addLayout(kopf);

    auto* achsen = new QHBoxLayout;
    X = BaueAchse("X-Achse", true);
    Y = BaueAchse("Y-Achse", false);
    Y2 = BaueAchse("2. Y-Achse", false);
    // The three axis groups stand side by side in the order X, Y, second Y.
    for (const TAchsenFelder* f : {&X, &Y, &Y2}) {
        achsen->addWidget(f->Gruppe);
    }
    spalte->addLayout(achsen);

    auto* darstellung = new QGroupBox("Darstellung", this);
    auto* zeile = new QHBoxLayout(darstellung);
    cbLegende = new QCheckBox("Legende", darstellung);
    btHintergrund = new QPushButton("Hintergrund...", darstellung);
    btRand = new QPushButton("Rand...", darstellung);
    btGitterfarbe = new QPushButton("Gitter...", darstellung);
    for (QWidget* w : std::initializer_list<QWidget*>{cbLegende, btHintergrund, btRand, btGitterfarbe}) {
        zeile->addWidget(w);
    }
    spalte->addWidget(darstellung);
    // The colour lambdas write straight into einstellungen_, so a chosen colour reaches
    // Einstellungen without a field of its own; "Abbrechen" drops it together with the dialog.
    connect(btHintergrund, &QPushButton::clicked, this,
            [this] { WaehleFarbe(einstellungen_.Hintergrund, btHintergrund); });
    connect(btRand, &QPushButton::clicked, this, [this] { WaehleFarbe(einstellungen_.Rand, btRand); });
    connect(btGitterfarbe, &QPushButton::clicked, this,
            [this] { WaehleFarbe(einstellungen_.Gitterfarbe, btGitterfarbe); });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    btOk = new QPushButton("OK", this);
    btOk->setDefault(true);
    btAbbrechen = new QPushButton("Abbrechen", this);
    knoepfe->addWidget(btOk);
    knoepfe->addWidget(btAbbrechen);
    spalte->addLayout(knoepfe);
    connect(btOk, &QPushButton::clicked, this, &TGraphDesigner::btOkClick);
    connect(btAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

TGraphDesigner::TAchsenFelder TGraphDesigner::BaueAchse(const QString& titel, bool zeit)
{
    TAchsenFelder f;
    f.Gruppe = new QGroupBox(titel, this);
    auto* form = new QFormLayout(f.Gruppe);
    f.Titel = new QLineEdit(f.Gruppe);
    f.Automatisch = new QCheckBox("automatisch", f.Gruppe);
    f.Min = new QLineEdit(f.Gruppe);
    f.Max = new QLineEdit(f.Gruppe);
    f.Gitter = new QCheckBox("Gitterlinien", f.Gruppe);
    f.Umgekehrt = new QCheckBox("umgekehrt", f.Gruppe);
    if (zeit) {
        // Only the X axis gets the extra width, since only it holds a full date and time; the 12
        // pixels leave room beyond the text.
        f.Min->setMinimumWidth(fontMetrics().horizontalAdvance("00.00.0000 00:00:00") + 12);
    }
    form->addRow("Titel", f.Titel);
    form->addRow("Min", f.Min);
    form->addRow("Max", f.Max);
    form->addRow(f.Automatisch);
    form->addRow(f.Gitter);
    form->addRow(f.Umgekehrt);
    return f;
}

void TGraphDesigner::ZeigeFarbe(QPushButton* knopf, const TFarbe& farbe)
{
    QPixmap muster(16, 16);
    muster.fill(QtFarbe(farbe));
    knopf->setIcon(QIcon(muster));
}

void TGraphDesigner::WaehleFarbe(TFarbe& farbe, QPushButton* knopf)
{
    // A cancelled colour choice gives no value, and the colour and its button stay as they were.
    if (const auto gewaehlt = dialoge_.Farbe(QtFarbe(farbe))) {
        farbe = AlsFarbe(*gewaehlt);
        ZeigeFarbe(knopf, farbe);
    }
}

void TGraphDesigner::Lade(const TGraphEinstellungen& einstellungen)
{
    // The copy carries every setting the dialog has no field for (the colours, Fehlertext) through
    // to Einstellungen.
    einstellungen_ = einstellungen;
    edTitel->setText(VonCp1252(einstellungen.Titel));
    LadeAchse(X, einstellungen.X, true);
    LadeAchse(Y, einstellungen.Y, false);
    LadeAchse(Y2, einstellungen.Y2, false);
    cbLegende->setChecked(einstellungen.Legende);
    ZeigeFarbe(btHintergrund, einstellungen.Hintergrund);
    ZeigeFarbe(btRand, einstellungen.Rand);
    ZeigeFarbe(btGitterfarbe, einstellungen.Gitterfarbe);
}

TGraphEinstellungen TGraphDesigner::Einstellungen() const
{
    TGraphEinstellungen e = einstellungen_;
    e.Titel = NachCp1252(edTitel->text());
    // The axes are read in the order X, Y, second Y; the first one that throws stops the reading,
    // and the later ones are not looked at.
    e.X = LiesAchse(X, true, e.Fehlertext);
    e.Y = LiesAchse(Y, false, e.Fehlertext);
    e.Y2 = LiesAchse(Y2, false, e.Fehlertext);
    e.Legende = cbLegende->isChecked();
    return e;
}

void TGraphDesigner::btOkClick()
{
    try {
        // On an error einstellungen_ keeps its old value and the dialog stays open with the fields
        // as they were typed.
        einstellungen_ = Einstellungen();
    } catch (const EQvrFehler& fehler) {
        dialoge_.Fehler(QString::fromUtf8(fehler.what()));
        return;
    }
    done(mrOk);
}

void editxyGraph(TxyGraph& graph, TDialoge& dialoge, QWidget* parent)
{
    TGraphDesigner designer(dialoge, parent);
    designer.Lade(graph.Einstellungen());
    if (dialoge.ZeigeModal(designer) == mrOk) {
        // Reads the fields a second time; these are the values btOkClick checked before it closed
        // the dialog with mrOk.
        graph.SetEinstellungen(designer.Einstellungen());
    }
}

} // namespace qvr
