/*
 * Keeps one limit's source choice and its value control in step. The constructor stacks a number
 * edit and an editable signal list in one grid cell beside the source group. SetList shows
 * whichever control the group selects, refilling the list from the editor's F or H texts. Lade
 * splits a stored limit into source and number or entry via GrenzAnzeige, and Wert joins them back
 * via GrenzReferenz. A click on the group reaches SetList(0) through rgQuelleClick.
 */
#include "Quellwahl.h"

#include "Editor.h"
#include "QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>

namespace qvr {
namespace {

// Builds the display texts from table entries 1..anzahl, converted from Windows-1252; entry 0 is
// skipped, so list row r holds table entry r + 1.
QStringList Signaltexte(const TTextTabelle& texte, int anzahl)
{
    QStringList liste;
    liste.reserve(anzahl);
    for (int n = 1; n <= anzahl; ++n) {
        liste << VonCp1252(texte[n]);
    }
    return liste;
}

} // namespace

TQuellwahl::TQuellwahl(TEditor& ed, TZahlKlasse klasse, QWidget* parent) : QWidget(parent), ed_(ed)
{
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    rgQuelle = new TRadioGroup("Signalquelle", {"Zahl", "F", "H"}, this);
    zeile->addWidget(rgQuelle);
    // Edit and list share one place; only one of them is visible.
    auto* platz = new QGridLayout;
    edZahl = new TZahlEdit(klasse, this);
    cbSignal = new QComboBox(this);
    cbSignal->setEditable(true);
    cbSignal->setInsertPolicy(QComboBox::NoInsert);
    cbSignal->setMaxVisibleItems(20);
    cbSignal->setMinimumContentsLength(21);
    // As wide as the longest signal text may be, instead of measuring thousands of entries.
    cbSignal->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbSignal->hide();
    // Both controls share cell (0, 0). cbSignal starts hidden, so a new source choice first shows
    // the edit.
    platz->addWidget(edZahl, 0, 0, Qt::AlignTop);
    platz->addWidget(cbSignal, 0, 0, Qt::AlignTop);
    zeile->addLayout(platz, 1);
    connect(rgQuelle, &TRadioGroup::Click, this, &TQuellwahl::rgQuelleClick);
}

void TQuellwahl::Benenne(const char* edit, const char* liste, const char* gruppe)
{
    edZahl->setObjectName(edit);
    cbSignal->setObjectName(liste);
    rgQuelle->setObjectName(gruppe);
}

TGrenzQuelle TQuellwahl::Quelle() const
{
    switch (rgQuelle->ItemIndex()) {
    case 1:
        return TGrenzQuelle::F;
    case 2:
        return TGrenzQuelle::H;
    default:
        return TGrenzQuelle::Zahl;
    }
}

void TQuellwahl::Lade(double wert)
{
    const TGrenzAnzeige anzeige = GrenzAnzeige(wert);
    // Uses TGrenzQuelle's integer value as the group item index, the inverse of the mapping in
    // Quelle().
    rgQuelle->SetzeItemIndex(static_cast<int>(anzeige.Quelle));
    // For a reference the edit keeps its previous text; only the list changes.
    if (anzeige.Quelle == TGrenzQuelle::Zahl) {
        edZahl->ZeigeReal(anzeige.Zahl);
    }
    // Runs after the index is set, so SetList reads the new source; for Zahl the entry is not
    // used.
    SetList(anzeige.Eintrag);
}

void TQuellwahl::SetList(int eintrag)
{
    const TGrenzQuelle quelle = Quelle();
    if (quelle == TGrenzQuelle::Zahl) {
        cbSignal->hide();
        edZahl->show();
        return;
    }
    const bool f = quelle == TGrenzQuelle::F;
    cbSignal->show();
    edZahl->hide();
    // The list is rebuilt on every call, so switching between F and H swaps its texts; eintrag is
    // the row to select.
    FuelleListe(*cbSignal,
                f ? Signaltexte(ed_.FTexte, GrenzFEintraege) : Signaltexte(ed_.HTexte, GrenzHEintraege),
                eintrag);
}

double TQuellwahl::Wert(double alt) const
{
    const TGrenzQuelle quelle = Quelle();
    if (quelle == TGrenzQuelle::Zahl) {
        return edZahl->Real();
    }
    // GewaehlterEintrag gives the chosen row. When GrenzReferenz yields no value, alt is returned,
    // so typed text that names no entry leaves the stored limit unchanged.
    return GrenzReferenz(quelle, GewaehlterEintrag(*cbSignal)).value_or(alt);
}

} // namespace qvr
