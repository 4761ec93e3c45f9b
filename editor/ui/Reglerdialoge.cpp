/*
 * Builds and fills the parameter dialogs of the controller, timer and counter modules J, P, R, T,
 * W and Z. Each constructor places its controls through Zahlfeld, Schalter and Zeile, or directly
 * in the base form's grid. Lade copies the record that ModulSicht finds in the cell's Param into
 * the controls, and Speichere writes them back together with the description. Z hands its two
 * thresholds to TQuellwahl with the Schwelle number class. W also writes two record fields that
 * have no control.
 */
#include "Reglerdialoge.h"

#include "Module.h"
#include "Quellwahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace qvr {

// An empty choice list is passed to TFunktionsForm; the function is still loaded and stored
// through LadeFunktion and GewaehlteFunktion.
TForm_J::TForm_J(TEditor& ed, TDialoge& dialoge, QWidget* parent)
    : TFunktionsForm(ed, dialoge, 'J', true, {}, parent)
{
    edAZeit = Zahlfeld("edAZeit", TZahlKlasse::Vorzeichenlos);
    Zeile("LaufZeit/Vergleich", edAZeit);
    edDiffAuf = Zahlfeld("edDiffAuf", TZahlKlasse::Real);
    // The labels do not follow the field names: edDiffAuf holds MaxDiff, and edDiffZu under
    // "Abtastzeit [s]" holds Abtastzeit.
    Zeile("max. Diff", edDiffAuf);
    edDiffZu = Zahlfeld("edDiffZu", TZahlKlasse::Real);
    Zeile("Abtastzeit [s]", edDiffZu);
}

void TForm_J::Lade(TCell& kopf)
{
    const TJModul& j = ModulSicht<TJModul>(kopf.Param);
    LadeFunktion(j.Funktion);
    edAZeit->ZeigeVorzeichenlos(j.Laufzeit);
    edDiffAuf->ZeigeReal(j.MaxDiff);
    edDiffZu->ZeigeReal(j.Abtastzeit);
}

void TForm_J::Speichere(TCell& kopf)
{
    TJModul& j = ModulSicht<TJModul>(kopf.Param);
    j.Funktion = GewaehlteFunktion();
    // Converted as a signed number: a negative text keeps its bit pattern.
    j.Laufzeit = edAZeit->Vorzeichenlos();
    j.MaxDiff = edDiffAuf->Real();
    j.Abtastzeit = edDiffZu->Real();
    SpeichereBeschreibung(kopf);
}

TForm_P::TForm_P(TEditor& ed, TDialoge& dialoge, QWidget* parent) : TModulForm(ed, dialoge, 'P', true, parent)
{
    edDauer = Zahlfeld("edDauer", TZahlKlasse::Ganz);
    Zeile("Dauer", edDauer, "Sek.");
    cbInv1 = Schalter("cbInv1");
    Zeile("Ausgang invers", cbInv1);
}

void TForm_P::Lade(TCell& kopf)
{
    const TPModul& p = ModulSicht<TPModul>(kopf.Param);
    edDauer->ZeigeGanz(p.Dauer);
    // ZeigeFlag and Flag carry the boolean Invers between the record and the check box.
    ZeigeFlag(*cbInv1, p.Invers);
}

void TForm_P::Speichere(TCell& kopf)
{
    TPModul& p = ModulSicht<TPModul>(kopf.Param);
    SpeichereBeschreibung(kopf);
    // The description is stored before the duration and flag are read.
    p.Dauer = edDauer->Ganz();
    p.Invers = Flag(*cbInv1);
}

TForm_R::TForm_R(TEditor& ed, TDialoge& dialoge, QWidget* parent) : TModulForm(ed, dialoge, 'R', true, parent)
{
    edP = Zahlfeld("edP", TZahlKlasse::Real);
    Zeile("P-Band (100)", edP);
    edI = Zahlfeld("edI", TZahlKlasse::Real);
    Zeile("Nachstellzeit", edI);
    edD = Zahlfeld("edD", TZahlKlasse::Real);
    Zeile("Vorhaltezeit", edD);
    edS = Zahlfeld("edS", TZahlKlasse::Real);
    Zeile("Verstärkung", edS);
}

void TForm_R::Lade(TCell& kopf)
{
    const TRModul& r = ModulSicht<TRModul>(kopf.Param);
    edP->ZeigeReal(r.PBand);
    edI->ZeigeReal(r.Nachstellzeit);
    edD->ZeigeReal(r.Vorhaltezeit);
    edS->ZeigeReal(r.Verstaerkung);
}

void TForm_R::Speichere(TCell& kopf)
{
    TRModul& r = ModulSicht<TRModul>(kopf.Param);
    // All four values are read before the description is stored, so a text that is no number stops
    // Speichere before SpeichereBeschreibung.
    r.PBand = edP->Real();
    r.Nachstellzeit = edI->Real();
    r.Vorhaltezeit = edD->Real();
    r.Verstaerkung = edS->Real();
    SpeichereBeschreibung(kopf);
}

TForm_T::TForm_T(TEditor& ed, TDialoge& dialoge, QWidget* parent)
    : TFunktionsForm(ed, dialoge, 'T', false, {}, parent)
{
    // cbFunction is the base form's function list; only its tool tip is set here.
    cbFunction->setToolTip("Timerfunktion");
    cbInv1 = Schalter("cbInv1");
    Zeile("Ausgang invers", cbInv1);
    edParam1 = Zahlfeld("edParam1", TZahlKlasse::Ganz);
    Zeile("Parameter 1", edParam1, "Sek.");
    edParam2 = Zahlfeld("edParam2", TZahlKlasse::Ganz);
    Zeile("Parameter 2", edParam2, "Sek.");
}

void TForm_T::Lade(TCell& kopf)
{
    const TTModul& t = ModulSicht<TTModul>(kopf.Param);
    LadeFunktion(t.Funktion);
    ZeigeFlag(*cbInv1, t.Invers);
    edParam1->ZeigeGanz(t.Parameter1);
    edParam2->ZeigeGanz(t.Parameter2);
}

void TForm_T::Speichere(TCell& kopf)
{
    TTModul& t = ModulSicht<TTModul>(kopf.Param);
    // Stores the description first, then the two parameters, the function and the invert flag.
    SpeichereBeschreibung(kopf);
    t.Parameter1 = edParam1->Ganz();
    t.Parameter2 = edParam2->Ganz();
    t.Funktion = GewaehlteFunktion();
    t.Invers = Flag(*cbInv1);
}

TForm_W::TForm_W(TEditor& ed, TDialoge& dialoge, QWidget* parent) : TModulForm(ed, dialoge, 'W', true, parent)
{
    // The spin box enforces the channel range 0..AnzahlKanaele; Lade clamps the stored channel to
    // the same range before showing it.
    spNummer = new TGanzSpinEdit(0, AnzahlKanaele, this);
    spNummer->setObjectName("spNummer");
    spNummer->setToolTip("Signalnummer");
    spNummer->SetzeTipplaenge(2);
    Zeile("Schaltuhr - Kanal", spNummer);
    edMaxZeit = Zahlfeld("edMaxZeit", TZahlKlasse::Ganz);
    Zeile("max. Opt.-Zeit", edMaxZeit, "min");

    // Minimum times and heating factors, one column for switching on and one for off.
    QGridLayout* raster = Raster();
    // Table rows start at kopf with the column headings, followed by the Mindestzeit and
    // Heizfaktor pairs. Column 0 holds the labels, 1 switching on, 2 switching off and 3 the unit.
    const int kopf = NaechsteZeile();
    raster->addWidget(new QLabel("Einschalten", this), kopf, 1, Qt::AlignCenter);
    raster->addWidget(new QLabel("Ausschalten", this), kopf, 2, Qt::AlignCenter);
    // Places one labelled pair of edits and their unit in row zeile.
    const auto paar = [&](int zeile, const QString& beschriftung, TZahlEdit* ein, TZahlEdit* aus,
                          const QString& einheit) {
        raster->addWidget(new QLabel(beschriftung, this), zeile, 0);
        raster->addWidget(ein, zeile, 1);
        raster->addWidget(aus, zeile, 2);
        raster->addWidget(new QLabel(einheit, this), zeile, 3);
    };
    edMinZeitE = Zahlfeld("edMinZeitE", TZahlKlasse::Ganz);
    edMinZeitA = Zahlfeld("edMinZeitA", TZahlKlasse::Ganz);
    paar(kopf + 1, "Mindestzeit", edMinZeitE, edMinZeitA, "min");
    edHFaktorE = Zahlfeld("edHFaktorE", TZahlKlasse::Real);
    edHFaktorA = Zahlfeld("edHFaktorA", TZahlKlasse::Real);
    paar(kopf + 2, "Heizfaktor", edHFaktorE, edHFaktorA, "min/°C²");
    edWicht = Zahlfeld("edWicht", TZahlKlasse::Real);
    Zeile("Gewichtung", edWicht, "%");

    auto* auslegung = new QGroupBox("Auslegungstemperatur", this);
    auto* temperaturen = new QGridLayout(auslegung);
    edMinAusl = Zahlfeld("edMinAusl", TZahlKlasse::Real);
    edMaxAusl = Zahlfeld("edMaxAusl", TZahlKlasse::Real);
    temperaturen->addWidget(new QLabel("min", auslegung), 0, 0);
    temperaturen->addWidget(edMinAusl, 0, 1);
    temperaturen->addWidget(new QLabel("°C", auslegung), 0, 2);
    temperaturen->addWidget(new QLabel("max", auslegung), 1, 0);
    temperaturen->addWidget(edMaxAusl, 1, 1);
    temperaturen->addWidget(new QLabel("°C", auslegung), 1, 2);
    // The temperature group takes the next free row, spanning all four columns.
    raster->addWidget(auslegung, NaechsteZeile(), 0, 1, 4);
    // The NichtNegativ number class is used for the comfort value.
    edRegel = Zahlfeld("edRegel", TZahlKlasse::NichtNegativ);
    Zeile("Komfort", edRegel, "°C");
}

void TForm_W::Lade(TCell& kopf)
{
    const TWModul& w = ModulSicht<TWModul>(kopf.Param);
    const std::int32_t kanal = w.Kanal;
    // The stored channel is clamped only for display: 40 shows as AnzahlKanaele and -3 as 0. The
    // record keeps its value until Speichere writes the spin box value.
    spNummer->ZeigeWert(std::clamp(kanal, 0, AnzahlKanaele));
    edMaxZeit->ZeigeGanz(w.MaxOptZeit);
    edMinZeitE->ZeigeGanz(w.MinEinzeit);
    edMinZeitA->ZeigeGanz(w.MinAuszeit);
    edHFaktorE->ZeigeReal(w.HeizfaktorEin);
    edHFaktorA->ZeigeReal(w.HeizfaktorAus);
    edWicht->ZeigeReal(w.Wichtung);
    edMinAusl->ZeigeReal(w.AuslegungMin);
    edMaxAusl->ZeigeReal(w.AuslegungMax);
    edRegel->ZeigeReal(w.Komfort);
}

void TForm_W::Speichere(TCell& kopf)
{
    TWModul& w = ModulSicht<TWModul>(kopf.Param);
    w.Kanal = spNummer->value();
    w.MinEinzeit = edMinZeitE->Ganz();
    w.HeizfaktorEin = edHFaktorE->Real();
    // The cooling factors have no edit and are reset to 0 on every save.
    w.KuehlfaktorEin = 0.0;
    w.MinAuszeit = edMinZeitA->Ganz();
    w.HeizfaktorAus = edHFaktorA->Real();
    w.KuehlfaktorAus = 0.0;
    w.Wichtung = edWicht->Real();
    w.MaxOptZeit = edMaxZeit->Ganz();
    w.AuslegungMin = edMinAusl->Real();
    w.AuslegungMax = edMaxAusl->Real();
    w.Komfort = edRegel->Real();
    SpeichereBeschreibung(kopf);
}

TForm_Z::TForm_Z(TEditor& ed, TDialoge& dialoge, QWidget* parent) : TModulForm(ed, dialoge, 'Z', true, parent)
{
    Inv = Schalter("Inv");
    Zeile("Invertierung", Inv);
    // Both thresholds use the Schwelle number class, where G's limits use Real.
    Ein = new TQuellwahl(ed, TZahlKlasse::Schwelle, this);
    Aus = new TQuellwahl(ed, TZahlKlasse::Schwelle, this);
    Ein->Benenne("edEin", "cbEin", "rgQuelle");
    Aus->Benenne("edAus", "cbAus", "rgQuelle1");
    edEin = Ein->edZahl;
    cbEin = Ein->cbSignal;
    rgQuelle = Ein->rgQuelle;
    edAus = Aus->edZahl;
    cbAus = Aus->cbSignal;
    rgQuelle1 = Aus->rgQuelle;
    Zeile("Einschaltschwelle", Ein);
    Zeile("Ausschaltschwelle", Aus);
}

// SetList, SetList1 and the click handlers forward to the switch-on and switch-off source choice.
void TForm_Z::SetList(int eintrag)
{
    Ein->SetList(eintrag);
}

void TForm_Z::SetList1(int eintrag)
{
    Aus->SetList(eintrag);
}

void TForm_Z::rgQuelleClick()
{
    Ein->rgQuelleClick();
}

void TForm_Z::rgQuelle1Click()
{
    Aus->rgQuelleClick();
}

void TForm_Z::Lade(TCell& kopf)
{
    const TZModul& z = ModulSicht<TZModul>(kopf.Param);
    // Invers goes to the check box; each threshold is split into source and number or entry by
    // TQuellwahl::Lade.
    ZeigeFlag(*Inv, z.Invers);
    Ein->Lade(z.Einschaltpunkt);
    Aus->Lade(z.Ausschaltpunkt);
}

void TForm_Z::Speichere(TCell& kopf)
{
    TZModul& z = ModulSicht<TZModul>(kopf.Param);
    // Invers and the thresholds are written after the description. Each Wert keeps the stored
    // threshold when the typed signal matches no entry.
    SpeichereBeschreibung(kopf);
    z.Invers = Flag(*Inv);
    z.Einschaltpunkt = Ein->Wert(z.Einschaltpunkt);
    z.Ausschaltpunkt = Aus->Wert(z.Ausschaltpunkt);
}

} // namespace qvr
