/*
 * Builds the common frame of the module dialogs: a grid that holds an optional description row and
 * the rows the subclasses add, and an "Ok" button below it. Each showing runs FormActivate, which
 * disables "Ok", fills the lists, looks up the head cell of the dialog's letter and loads it. "Ok"
 * looks up the head cell again, runs Speichere and clears the cell's error code. TFunktionsForm
 * refills its function list from the letter's item file each time the dialog opens.
 */
#include "Moduldialog.h"

#include "Dialoge.h"
#include "Editor.h"
#include "Fehler.h"
#include "ModulInfo.h"
#include "QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {
namespace {

// The highest number of characters the description edit takes while typing.
constexpr int BeschreibungTippen = 20;

} // namespace

TModulForm::TModulForm(TEditor& ed, TDialoge& dialoge, char typ, bool mitBeschreibung, QWidget* parent)
    : QDialog(parent), ed_(ed), dialoge_(dialoge), typ_(typ)
{
    setObjectName(QString("Form_%1").arg(typ));
    setWindowTitle(QString::fromUtf8(ModulInfo(typ)->Titel));
    auto* spalte = new QVBoxLayout(this);
    raster_ = new QGridLayout;
    raster_->setHorizontalSpacing(8);
    spalte->addLayout(raster_);
    spalte->addStretch();
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    btOk = new QPushButton("Ok", this);
    btOk->setObjectName("btOk");
    // Ok does not become the default button when it takes the focus.
    btOk->setAutoDefault(false);
    knoepfe->addWidget(btOk);
    spalte->addLayout(knoepfe);
    connect(btOk, &QPushButton::clicked, this, &TModulForm::btOkClick);

    if (mitBeschreibung) {
        edDesc = new QLineEdit(this);
        edDesc->setObjectName("edDesc");
        edDesc->setToolTip("Modulbeschreibung");
        edDesc->setMaxLength(BeschreibungTippen);
        raster_->addWidget(new QLabel("Beschreibung", this), 0, 0);
        raster_->addWidget(edDesc, 0, 1, 1, -1); // as wide as the widest row below
        // The description takes the focus unless a subclass picks another control with SetzeFokus.
        fokus_ = edDesc;
    }
}

void TModulForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Every showing reloads the controls from the record, so edits that were never stored are gone
    // when the dialog opens again.
    FormActivate();
}

void TModulForm::FormActivate()
{
    // "Ok" is disabled first, so each early return below leaves it disabled.
    btOk->setEnabled(false);
    if (fokus_ != nullptr) {
        fokus_->setFocus();
    }
    try {
        FuelleListen();
    } catch (const EQvrFehler& fehler) {
        dialoge_.Fehler(QString::fromUtf8(fehler.what()));
        return;
    }
    TCell* kopf = ModulKopfzelle(ed_, typ_);
    // With no head cell for this letter nothing is loaded, and "Ok" stays disabled.
    if (kopf == nullptr) {
        return;
    }
    Lade(*kopf);
    if (edDesc != nullptr) {
        edDesc->setText(VonCp1252(kopf->Beschreibung.Text()));
    }
    btOk->setEnabled(true);
}

void TModulForm::btOkClick()
{
    // The head cell is looked up again rather than kept from the opening. Without one, nothing is
    // stored and the dialog stays open.
    TCell* kopf = ModulKopfzelle(ed_, typ_);
    if (kopf == nullptr) {
        return;
    }
    try {
        Speichere(*kopf);
    } catch (const EQvrFehler& fehler) {
        dialoge_.Fehler(QString::fromUtf8(fehler.what()));
        return;
    }
    kopf->Fehler = 0; // the red frame of a generation error goes at the next redraw
    done(mrOk);
}

void TModulForm::SpeichereBeschreibung(TCell& kopf) const
{
    if (edDesc != nullptr) {
        kopf.Beschreibung.Setze(NachCp1252(edDesc->text()));
    }
}

int TModulForm::NaechsteZeile() const
{
    // With the description in row 0, the first Zeile goes into row 1.
    return raster_->rowCount();
}

int TModulForm::Zeile(const QString& beschriftung, QWidget* feld, const QString& einheit)
{
    const int zeile = NaechsteZeile();
    // An empty label or an empty unit leaves its column in that row empty.
    if (!beschriftung.isEmpty()) {
        raster_->addWidget(new QLabel(beschriftung, this), zeile, 0);
    }
    raster_->addWidget(feld, zeile, 1);
    if (!einheit.isEmpty()) {
        raster_->addWidget(new QLabel(einheit, this), zeile, 2);
    }
    return zeile;
}

TZahlEdit* TModulForm::Zahlfeld(const char* name, TZahlKlasse klasse, const QString& hinweis)
{
    auto* feld = new TZahlEdit(klasse, this);
    feld->setObjectName(name);
    feld->setToolTip(hinweis);
    return feld;
}

QCheckBox* TModulForm::Schalter(const char* name, const QString& text)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    return box;
}

QComboBox* TModulForm::Liste(const char* name, bool tippen)
{
    auto* liste = new QComboBox(this);
    liste->setObjectName(name);
    liste->setEditable(tippen);
    // Typed text chooses an entry or none; it never becomes an entry of its own.
    liste->setInsertPolicy(QComboBox::NoInsert);
    liste->setMaxVisibleItems(20);
    return liste;
}

TFunktionsForm::TFunktionsForm(TEditor& ed, TDialoge& dialoge, char typ, bool tippen,
                               const QStringList& formItems, QWidget* parent)
    : TModulForm(ed, dialoge, typ, true, parent)
{
    cbFunction = Liste("cbFunction", tippen);
    FuelleListe(*cbFunction, formItems, -1); // shown only until the item file replaces them
    Zeile("Funktion", cbFunction);
}

void TFunktionsForm::FuelleListen()
{
    QStringList items;
    // The lines keep the file's order, so list index k stands for function code k.
    for (const auto& zeile : LiesFunktionsliste(ed_.ProgDir, Typ())) {
        items << VonCp1252(zeile);
    }
    FuelleListe(*cbFunction, items, -1);
}

void TFunktionsForm::LadeFunktion(std::int32_t funktion)
{
    // A code outside the list shows no selection; with three items, code 5 or -1 gives index -1.
    cbFunction->setCurrentIndex(funktion >= 0 && funktion < cbFunction->count() ? funktion : -1);
}

std::int32_t TFunktionsForm::GewaehlteFunktion() const
{
    return GewaehlterEintrag(*cbFunction);
}

std::uint8_t Flag(const QCheckBox& box)
{
    return box.isChecked() ? 1 : 0;
}

void ZeigeFlag(QCheckBox& box, std::uint8_t wert)
{
    box.setChecked(wert != 0);
}

} // namespace qvr
