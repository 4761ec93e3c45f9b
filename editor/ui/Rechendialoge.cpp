/*
 * Builds and fills the parameter dialogs of the calculating modules. Each constructor adds its
 * controls to the base form's grid, either as labelled rows through Zeile or as hand-placed tables
 * starting at NaechsteZeile. Lade copies the module record, reached through ModulSicht on the
 * cell's Param, into the controls. Speichere writes the controls back and stores the description
 * via SpeichereBeschreibung. G hands both of its limits to TQuellwahl and keeps its own member
 * names pointing at the parts of each; the tables of C, K and N are built in loops, while Lade and
 * Speichere name every field.
 */
#include "Rechendialoge.h"

#include "Module.h"
#include "Quellwahl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace qvr {
namespace {

// Tool tips of the point fields, indexed by point from 0; K uses all five entries, N the first
// four.
const char* const PunktHinweise[] = {"erster Punkt", "zweiter Punkt", "dritter Punkt", "vierter Punkt",
                                     "fünfter Punkt"};

// Column heading of point i counted from 0: i = 0 gives "Punkt 1".
QString PunktKopf(std::size_t i)
{
    return QString("Punkt %1").arg(i + 1);
}

} // namespace

// The list passed to TFunktionsForm holds B's function choices; Lade and Speichere exchange the
// choice through LadeFunktion and GewaehlteFunktion.
TForm_B::TForm_B(TEditor& ed, TDialoge& dialoge, QWidget* parent)
    : TFunktionsForm(ed, dialoge, 'B', true, {"+", "-", "*", "/", "Min", "Max"}, parent)
{
    edScale = Zahlfeld("edScale", TZahlKlasse::Real);
    Zeile("Skalierfaktor", edScale);
}

void TForm_B::Lade(TCell& kopf)
{
    const TBModul& b = ModulSicht<TBModul>(kopf.Param);
    LadeFunktion(b.Funktion);
    edScale->ZeigeReal(b.Skalierung);
}

void TForm_B::Speichere(TCell& kopf)
{
    TBModul& b = ModulSicht<TBModul>(kopf.Param);
    b.Funktion = GewaehlteFunktion();
    // If Real() throws for a text that is no number, SpeichereBeschreibung is not reached, but
    // Funktion has already been written.
    b.Skalierung = edScale->Real();
    SpeichereBeschreibung(kopf);
}

TForm_C::TForm_C(TEditor& ed, TDialoge& dialoge, QWidget* parent) : TModulForm(ed, dialoge, 'C', true, parent)
{
    QGridLayout* raster = Raster();
    // Rows from kopf: the "Sequenz n" heading over two columns, then the X/Y captions, then the
    // start point row and the end point row; column 0 holds the row labels.
    const int kopf = NaechsteZeile();
    raster->addWidget(new QLabel("Startpunkt", this), kopf + 2, 0);
    raster->addWidget(new QLabel("Endpunkt", this), kopf + 3, 0);
    // Addresses of the twelve members, so the loop can assign sequence s's fields in the order
    // start X, start Y, end X, end Y.
    TZahlEdit** felder[3][4] = {
        {&edXA1, &edYA1, &edXE1, &edYE1}, {&edXA2, &edYA2, &edXE2, &edYE2}, {&edXA3, &edYA3, &edXE3, &edYE3}};
    for (int s = 0; s < 3; ++s) {
        // Sequence s takes columns 1 + 2s and 2 + 2s; for example, s = 2 uses columns 5 and 6.
        const int spalte = 1 + 2 * s;
        raster->addWidget(new QLabel(QString("Sequenz %1").arg(s + 1), this), kopf, spalte, 1, 2,
                          Qt::AlignCenter);
        raster->addWidget(new QLabel("X", this), kopf + 1, spalte, Qt::AlignCenter);
        raster->addWidget(new QLabel("Y", this), kopf + 1, spalte + 1, Qt::AlignCenter);
        // Object names edXA1 .. edYE3 are built from the sequence number; only the start point
        // fields get a tool tip.
        const QString n = QString::number(s + 1);
        *felder[s][0] = Zahlfeld(("edXA" + n).toLatin1().constData(), TZahlKlasse::Real, "Startpunkt");
        *felder[s][1] = Zahlfeld(("edYA" + n).toLatin1().constData(), TZahlKlasse::Real, "Startpunkt");
        *felder[s][2] = Zahlfeld(("edXE" + n).toLatin1().constData(), TZahlKlasse::Real);
        *felder[s][3] = Zahlfeld(("edYE" + n).toLatin1().constData(), TZahlKlasse::Real);
        raster->addWidget(*felder[s][0], kopf + 2, spalte);
        raster->addWidget(*felder[s][1], kopf + 2, spalte + 1);
        raster->addWidget(*felder[s][2], kopf + 3, spalte);
        raster->addWidget(*felder[s][3], kopf + 3, spalte + 1);
    }
}

void TForm_C::Lade(TCell& kopf)
{
    const TCModul& c = ModulSicht<TCModul>(kopf.Param);
    edXA1->ZeigeReal(c.StartX1);
    edYA1->ZeigeReal(c.StartY1);
    edXE1->ZeigeReal(c.EndeX1);
    edYE1->ZeigeReal(c.EndeY1);
    edXA2->ZeigeReal(c.StartX2);
    edYA2->ZeigeReal(c.StartY2);
    edXE2->ZeigeReal(c.EndeX2);
    edYE2->ZeigeReal(c.EndeY2);
    edXA3->ZeigeReal(c.StartX3);
    edYA3->ZeigeReal(c.StartY3);
    edXE3->ZeigeReal(c.EndeX3);
    edYE3->ZeigeReal(c.EndeY3);
}

void TForm_C::Speichere(TCell& kopf)
{
    TCModul& c = ModulSicht<TCModul>(kopf.Param);
    c.StartX1 = edXA1->Real();
    c.StartY1 = edYA1->Real();
    c.EndeX1 = edXE1->Real();
    c.EndeY1 = edYE1->Real();
    c.StartX2 = edXA2->Real();
    c.StartY2 = edYA2->Real();
    c.EndeX2 = edXE2->Real();
    c.EndeY2 = edYE2->Real();
    c.StartX3 = edXA3->Real();
    c.StartY3 = edYA3->Real();
    c.EndeX3 = edXE3->Real();
    c.EndeY3 = edYE3->Real();
    SpeichereBeschreibung(kopf);
}

TForm_D::TForm_D(TEditor& ed, TDialoge& dialoge, QWidget* parent)
    : TFunktionsForm(ed, dialoge, 'D', true, {"Min", "Max", "Mittel"}, parent)
{
    // The spin box itself keeps the count within 1..50, so Speichere stores value() unchecked.
    spAnzahl = new TGanzSpinEdit(1, 50, this);
    spAnzahl->setObjectName("spAnzahl");
    spAnzahl->SetzeTipplaenge(1);
    Zeile("Anzahl", spAnzahl);
    edAZeit = Zahlfeld("edAZeit", TZahlKlasse::Vorzeichenlos);
    // A row with no label, holding the sample time edit and its unit.
    Zeile({}, edAZeit, "sec");
}

void TForm_D::Lade(TCell& kopf)
{
    const TDModul& d = ModulSicht<TDModul>(kopf.Param);
    LadeFunktion(d.Funktion);
    spAnzahl->ZeigeWert(d.Anzahl);
    edAZeit->ZeigeVorzeichenlos(d.Abtastzeit);
}

void TForm_D::Speichere(TCell& kopf)
{
    TDModul& d = ModulSicht<TDModul>(kopf.Param);
    d.Funktion = GewaehlteFunktion();
    d.Anzahl = spAnzahl->value();
    // Converted as a signed number: a negative text keeps its bit pattern.
    d.Abtastzeit = edAZeit->Vorzeichenlos();
    SpeichereBeschreibung(kopf);
}

TForm_G::TForm_G(TEditor& ed, TDialoge& dialoge, QWidget* parent) : TModulForm(ed, dialoge, 'G', true, parent)
{
    Minimum = new TQuellwahl(ed, TZahlKlasse::Real, this);
    Maximum = new TQuellwahl(ed, TZahlKlasse::Real, this);
    // Each TQuellwahl's controls also stay reachable under the dialog's member names, and Benenne
    // gives them the matching object names.
    edMin = Minimum->edZahl;
    cbMin = Minimum->cbSignal;
    rgQuelle = Minimum->rgQuelle;
    edMax = Maximum->edZahl;
    cbMax = Maximum->cbSignal;
    rgQuelle1 = Maximum->rgQuelle;
    Minimum->Benenne("edMin", "cbMin", "rgQuelle");
    Maximum->Benenne("edMax", "cbMax", "rgQuelle1");
    edMin->setToolTip("Minimalwert");
    edMax->setToolTip("Maximalwert");
    Zeile("Minimum", Minimum);
    Zeile("Maximum", Maximum);
}

// SetList, SetList1 and the two click handlers only forward to the minimum and maximum source
// choice.
void TForm_G::SetList(int eintrag)
{
    Minimum->SetList(eintrag);
}

void TForm_G::SetList1(int eintrag)
{
    Maximum->SetList(eintrag);
}

void TForm_G::rgQuelleClick()
{
    Minimum->rgQuelleClick();
}

void TForm_G::rgQuelle1Click()
{
    Maximum->rgQuelleClick();
}

void TForm_G::Lade(TCell& kopf)
{
    const TGModul& g = ModulSicht<TGModul>(kopf.Param);
    // TQuellwahl::Lade splits each limit into its source and either a number or an F/H entry.
    Minimum->Lade(g.Untergrenze);
    Maximum->Lade(g.Obergrenze);
}

void TForm_G::Speichere(TCell& kopf)
{
    TGModul& g = ModulSicht<TGModul>(kopf.Param);
    // The description is saved before the limits are read. Each Wert gets the stored limit, so a
    // typed signal that matches no entry keeps that limit.
    SpeichereBeschreibung(kopf);
    g.Untergrenze = Minimum->Wert(g.Untergrenze);
    g.Obergrenze = Maximum->Wert(g.Obergrenze);
}

TForm_K::TForm_K(TEditor& ed, TDialoge& dialoge, QWidget* parent) : TModulForm(ed, dialoge, 'K', true, parent)
{
    QGridLayout* raster = Raster();
    // Row kopf holds the point headings, kopf + 1 the X edits and kopf + 2 the Y edits. Column 0
    // has the X and Y labels, and point i goes in column i + 1.
    const int kopf = NaechsteZeile();
    raster->addWidget(new QLabel("X", this), kopf + 1, 0);
    raster->addWidget(new QLabel("Y", this), kopf + 2, 0);
    // edX has five elements, matching the five entries of PunktHinweise.
    for (std::size_t i = 0; i < edX.size(); ++i) {
        const int spalte = 1 + static_cast<int>(i);
        const QString n = QString::number(i + 1);
        raster->addWidget(new QLabel(PunktKopf(i), this), kopf, spalte, Qt::AlignCenter);
        edX[i] = Zahlfeld(("edX" + n).toLatin1().constData(), TZahlKlasse::Real, PunktHinweise[i]);
        edY[i] = Zahlfeld(("edY" + n).toLatin1().constData(), TZahlKlasse::Real, PunktHinweise[i]);
        raster->addWidget(edX[i], kopf + 1, spalte);
        raster->addWidget(edY[i], kopf + 2, spalte);
    }
}

void TForm_K::Lade(TCell& kopf)
{
    const TKModul& k = ModulSicht<TKModul>(kopf.Param);
    // Array index i holds point i + 1 of the record.
    edX[0]->ZeigeReal(k.X1);
    edY[0]->ZeigeReal(k.Y1);
    edX[1]->ZeigeReal(k.X2);
    edY[1]->ZeigeReal(k.Y2);
    edX[2]->ZeigeReal(k.X3);
    edY[2]->ZeigeReal(k.Y3);
    edX[3]->ZeigeReal(k.X4);
    edY[3]->ZeigeReal(k.Y4);
    edX[4]->ZeigeReal(k.X5);
    edY[4]->ZeigeReal(k.Y5);
}

void TForm_K::Speichere(TCell& kopf)
{
    TKModul& k = ModulSicht<TKModul>(kopf.Param);
    // The description is stored before the ten values are read.
    SpeichereBeschreibung(kopf);
    k.X1 = edX[0]->Real();
    k.Y1 = edY[0]->Real();
    k.X2 = edX[1]->Real();
    k.Y2 = edY[1]->Real();
    k.X3 = edX[2]->Real();
    k.Y3 = edY[2]->Real();
    k.X4 = edX[3]->Real();
    k.Y4 = edY[3]->Real();
    k.X5 = edX[4]->Real();
    k.Y5 = edY[4]->Real();
}

TForm_N::TForm_N(TEditor& ed, TDialoge& dialoge, QWidget* parent) : TModulForm(ed, dialoge, 'N', true, parent)
{
    QGridLayout* raster = Raster();
    const int kopf = NaechsteZeile();
    // Four points in one row of edits under their headings; the fifth PunktHinweise entry is not
    // used here.
    for (std::size_t i = 0; i < edX.size(); ++i) {
        const int spalte = 1 + static_cast<int>(i);
        raster->addWidget(new QLabel(PunktKopf(i), this), kopf, spalte, Qt::AlignCenter);
        edX[i] = Zahlfeld(("edX" + QString::number(i + 1)).toLatin1().constData(), TZahlKlasse::Real,
                          PunktHinweise[i]);
        raster->addWidget(edX[i], kopf + 1, spalte);
    }
    edHyst = Zahlfeld("edHyst", TZahlKlasse::Real, "Hysterese");
    Zeile("Hysterese", edHyst);
    // Its designed place on the screen; every other module dialog opens over the main window.
    move(120, 160);
}

void TForm_N::Lade(TCell& kopf)
{
    const TNModul& n = ModulSicht<TNModul>(kopf.Param);
    // Array index i maps to Punkt(i + 1).
    edX[0]->ZeigeReal(n.Punkt1);
    edX[1]->ZeigeReal(n.Punkt2);
    edX[2]->ZeigeReal(n.Punkt3);
    edX[3]->ZeigeReal(n.Punkt4);
    edHyst->ZeigeReal(n.Hysterese);
}

void TForm_N::Speichere(TCell& kopf)
{
    TNModul& n = ModulSicht<TNModul>(kopf.Param);
    SpeichereBeschreibung(kopf);
    n.Punkt1 = edX[0]->Real();
    n.Punkt2 = edX[1]->Real();
    n.Punkt3 = edX[2]->Real();
    n.Punkt4 = edX[3]->Real();
    n.Hysterese = edHyst->Real();
}

// Y has no parameters of its own: its Lade does nothing and its Speichere only stores the
// description.
TForm_Y::TForm_Y(TEditor& ed, TDialoge& dialoge, QWidget* parent) : TModulForm(ed, dialoge, 'Y', true, parent)
{
}

} // namespace qvr
