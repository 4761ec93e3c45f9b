/*
 * Builds the dialogs of the modules that pick one numbered signal: A, E and V with scaling and
 * offset, F with its constant, H alone, and I, M and Q with an invert flag. TSignalForm owns the
 * signal list, fills it from the editor's text table for the dialog's letter, and converts between
 * the stored 1-based number and the list row. The templates LadeDigital, SpeichereDigital and
 * LadeSkaliert share the load and store steps of records with the same fields. On saving, the
 * cell's description becomes the chosen signal's text. F writes its constant through
 * SpeichereFestwert and reshows it whenever another signal is chosen.
 */
#include "Signaldialoge.h"

#include "Editor.h"
#include "Module.h"
#include "QtText.h"

#include <QCheckBox>
#include <QComboBox>

namespace qvr {

TSignalForm::TSignalForm(TEditor& ed, TDialoge& dialoge, char typ, const char* listenName,
                         const QString& beschriftung, QWidget* parent)
    : TModulForm(ed, dialoge, typ, false, parent)
{
    signalListe_ = Liste(listenName, false);
    signalListe_->setMinimumContentsLength(21);
    // As wide as the longest signal text may be, instead of measuring thousands of entries.
    signalListe_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Zeile(beschriftung, signalListe_);
    SetzeFokus(signalListe_);
}

void TSignalForm::FuelleListen()
{
    const TTextTabelle& texte = *ed_.TextTabelle(Typ());
    QStringList eintraege;
    eintraege.reserve(texte.Anzahl());
    // Table entries 1..Anzahl become list rows 0..Anzahl - 1.
    for (int n = 1; n <= texte.Anzahl(); ++n) {
        eintraege << VonCp1252(texte[n]);
    }
    FuelleListe(*signalListe_, eintraege, -1);
}

void TSignalForm::LadeNummer(std::int32_t nummer)
{
    // Blocks the list's signals so that setting the row does not run connected slots, such as F's
    // cbSignalChange, which writes into the module record.
    const QSignalBlocker ruhe(signalListe_);
    // Number n selects row n - 1; a number outside 1..count, such as 0, clears the selection.
    signalListe_->setCurrentIndex(nummer >= 1 && nummer <= signalListe_->count() ? nummer - 1 : -1);
}

std::int32_t TSignalForm::GewaehlteNummer() const
{
    // The inverse of LadeNummer: row 0 stands for signal 1.
    return GewaehlterEintrag(*signalListe_) + 1;
}

void TSignalForm::SpeichereSignaltext(TCell& kopf, std::int32_t nummer) const
{
    // The description is replaced by the table text of that signal number.
    kopf.Beschreibung.Setze((*ed_.TextTabelle(Typ()))[nummer]);
}

// Serves the records with Invers and Nummer fields, used here by I, M and Q.
template <class T> void TSignalForm::LadeDigital(TCell& kopf, QCheckBox& inv)
{
    const T& modul = ModulSicht<T>(kopf.Param);
    ZeigeFlag(inv, modul.Invers);
    LadeNummer(modul.Nummer);
}

template <class T> void TSignalForm::SpeichereDigital(TCell& kopf, const QCheckBox& inv)
{
    T& modul = ModulSicht<T>(kopf.Param);
    modul.Invers = Flag(inv);
    const std::int32_t nummer = GewaehlteNummer();
    modul.Nummer = nummer;
    SpeichereSignaltext(kopf, nummer);
}

TSkalierForm::TSkalierForm(TEditor& ed, TDialoge& dialoge, char typ, const char* listenName,
                           const QString& beschriftung, QWidget* parent)
    : TSignalForm(ed, dialoge, typ, listenName, beschriftung, parent)
{
    edScale = Zahlfeld("edScale", TZahlKlasse::Real, "Skalierfaktor für Eingangswert");
    Zeile("Skalierfaktor", edScale);
    edOffset = Zahlfeld("edOffset", TZahlKlasse::Real, "Offset für Eingangswert");
    Zeile("Offset", edOffset);
}

// Shared by A, E and V, whose records each have Nummer, Skalierung and Offset.
template <class T> void TSkalierForm::LadeSkaliert(const T& modul)
{
    LadeNummer(modul.Nummer);
    edScale->ZeigeReal(modul.Skalierung);
    edOffset->ZeigeReal(modul.Offset);
}

TForm_A::TForm_A(TEditor& ed, TDialoge& dialoge, QWidget* parent)
    : TSkalierForm(ed, dialoge, 'A', "cbNum", "Ausgang", parent)
{
    cbNum = signalListe_;
}

void TForm_A::Lade(TCell& kopf)
{
    LadeSkaliert(ModulSicht<TAModul>(kopf.Param));
}

void TForm_A::Speichere(TCell& kopf)
{
    TAModul& a = ModulSicht<TAModul>(kopf.Param);
    const std::int32_t nummer = GewaehlteNummer();
    a.Nummer = nummer;
    a.Skalierung = edScale->Real();
    a.Offset = edOffset->Real();
    // The signal text becomes the description only after both numbers are read.
    SpeichereSignaltext(kopf, nummer);
}

TForm_E::TForm_E(TEditor& ed, TDialoge& dialoge, QWidget* parent)
    : TSkalierForm(ed, dialoge, 'E', "cbFuehler", "Eingang", parent)
{
    cbFuehler = signalListe_;
}

void TForm_E::Lade(TCell& kopf)
{
    LadeSkaliert(ModulSicht<TEModul>(kopf.Param));
}

void TForm_E::Speichere(TCell& kopf)
{
    TEModul& e = ModulSicht<TEModul>(kopf.Param);
    const std::int32_t nummer = GewaehlteNummer();
    e.Nummer = nummer;
    e.Skalierung = edScale->Real();
    e.Offset = edOffset->Real();
    SpeichereSignaltext(kopf, nummer);
}

TForm_V::TForm_V(TEditor& ed, TDialoge& dialoge, QWidget* parent)
    : TSkalierForm(ed, dialoge, 'V', "cbNum", "Signal", parent)
{
    cbNum = signalListe_;
}

void TForm_V::Lade(TCell& kopf)
{
    LadeSkaliert(ModulSicht<TVModul>(kopf.Param));
}

void TForm_V::Speichere(TCell& kopf)
{
    TVModul& v = ModulSicht<TVModul>(kopf.Param);
    const std::int32_t nummer = GewaehlteNummer();
    v.Nummer = nummer;
    // V sets the signal text before reading scale and offset, whereas A and E read the numbers
    // first.
    SpeichereSignaltext(kopf, nummer);
    v.Skalierung = edScale->Real();
    v.Offset = edOffset->Real();
}

TForm_F::TForm_F(TEditor& ed, TDialoge& dialoge, QWidget* parent)
    : TSignalForm(ed, dialoge, 'F', "cbSignal", "Signal", parent)
{
    cbSignal = signalListe_;
    edConst = Zahlfeld("edConst", TZahlKlasse::Real);
    Zeile("Konstante", edConst);
    // Each change of the list row runs cbSignalChange, except while LadeNummer blocks the list's
    // signals.
    connect(cbSignal, &QComboBox::currentIndexChanged, this, &TForm_F::cbSignalChange);
}

void TForm_F::ZeigeFestwert(TCell& kopf)
{
    TFModul& f = ModulSicht<TFModul>(kopf.Param);
    // FestwertZuNummer may change the record's Nummer and Wert, so both are shown from the record
    // afterwards.
    FestwertZuNummer(ed_, f);
    // A number the list does not hold has become 1: the list shows what the record now holds.
    LadeNummer(f.Nummer);
    edConst->ZeigeReal(f.Wert);
}

void TForm_F::Lade(TCell& kopf)
{
    ZeigeFestwert(kopf);
}

void TForm_F::cbSignalChange()
{
    // The slot looks up the F module's cell itself through ModulKopfzelle; when there is none, the
    // change is not applied.
    TCell* kopf = ModulKopfzelle(ed_, Typ());
    if (kopf == nullptr) {
        return;
    }
    // The new number goes into the record at once, before Ok, and ZeigeFestwert then shows what
    // the record holds.
    ModulSicht<TFModul>(kopf->Param).Nummer = GewaehlteNummer();
    ZeigeFestwert(*kopf);
}

void TForm_F::Speichere(TCell& kopf)
{
    TFModul& f = ModulSicht<TFModul>(kopf.Param);
    const std::int32_t nummer = GewaehlteNummer();
    f.Nummer = nummer;
    SpeichereSignaltext(kopf, nummer);
    // Nummer is set before SpeichereFestwert is called, so the constant is stored with the newly
    // chosen signal in the record.
    SpeichereFestwert(ed_, f, edConst->Real());
}

TForm_H::TForm_H(TEditor& ed, TDialoge& dialoge, QWidget* parent)
    : TSignalForm(ed, dialoge, 'H', "cbSignal", "analoges Hilfssignal", parent)
{
    cbSignal = signalListe_;
}

void TForm_H::Lade(TCell& kopf)
{
    // H stores only the signal number.
    LadeNummer(ModulSicht<THModul>(kopf.Param).Nummer);
}

void TForm_H::Speichere(TCell& kopf)
{
    const std::int32_t nummer = GewaehlteNummer();
    ModulSicht<THModul>(kopf.Param).Nummer = nummer;
    SpeichereSignaltext(kopf, nummer);
}

TForm_I::TForm_I(TEditor& ed, TDialoge& dialoge, QWidget* parent)
    : TSignalForm(ed, dialoge, 'I', "cbNum", "Nummer", parent)
{
    cbNum = signalListe_;
    cbInv = Schalter("cbInv");
    cbInv->setToolTip("Eingangsinvertierung");
    Zeile("Invertierung", cbInv);
}

void TForm_I::Lade(TCell& kopf)
{
    // TIModul's Invers and Nummer drive the check box and the list.
    LadeDigital<TIModul>(kopf, *cbInv);
}

void TForm_I::Speichere(TCell& kopf)
{
    SpeichereDigital<TIModul>(kopf, *cbInv);
}

TForm_M::TForm_M(TEditor& ed, TDialoge& dialoge, QWidget* parent)
    : TSignalForm(ed, dialoge, 'M', "cbSignal", "Signal", parent)
{
    cbSignal = signalListe_;
    Inv = Schalter("Inv");
    Zeile("Invertierung", Inv);
}

void TForm_M::Lade(TCell& kopf)
{
    LadeDigital<TMModul>(kopf, *Inv);
}

void TForm_M::Speichere(TCell& kopf)
{
    SpeichereDigital<TMModul>(kopf, *Inv);
}

TForm_Q::TForm_Q(TEditor& ed, TDialoge& dialoge, QWidget* parent)
    : TSignalForm(ed, dialoge, 'Q', "cbNummer", "Signal", parent)
{
    cbNummer = signalListe_;
    cbInv = Schalter("cbInv");
    Zeile("Ausgang invers", cbInv);
}

void TForm_Q::Lade(TCell& kopf)
{
    LadeDigital<TQModul>(kopf, *cbInv);
}

void TForm_Q::Speichere(TCell& kopf)
{
    SpeichereDigital<TQModul>(kopf, *cbInv);
}

} // namespace qvr
