/*
 * Runs the main window: the constructor creates the picture control and a one-second timer, and
 * the start-up maps the process image, builds the colours, loads the background picture and the
 * elements from the settings file, and creates a button or edit field for each element. Each tick
 * has TVisualisierung rebuild the figures into bild_, paints them on Pano and shows or hides the
 * controls. Clicks and Enter reach TVisualisierung through the control's "Tag", and double clicks
 * open the time program dialog given by SetzeZeitprogramm.
 */
#include "Form1.h"

#include "Bedienelemente.h"
#include "Bitmap.h"
#include "Dateien.h"
#include "Dialoge.h"
#include "Fehler.h"
#include "IniFile.h"
#include "QtFarbe.h"
#include "QtText.h"
#include "Schaltkanal.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace qvr::pano {
namespace {

constexpr int RedrawMs = 1000;
// EditKeyDown ignores every other key code; returnPressed passes this one, so Enter is what sends
// an edit field's text.
constexpr int EnterTaste = 13;
// The picture area when there is no picture to take the size from.
constexpr QSize LeeresBild(640, 480);

// Converts entry by entry, so a colour number from the settings indexes farben_ just as it indexes
// the palette.
TFarben QtFarben(const TPalette& palette)
{
    TFarben farben;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        farben[i] = QtFarbe(palette[i]);
    }
    return farben;
}

QString SignalName(const TVar& var)
{
    // The signal letter and its number, e.g. Variable 'E' and Nummer 3 give "E3".
    return QString(QChar(var.Variable)) + QString::number(var.Nummer);
}

} // namespace

TForm1::TForm1(TDialoge& dialoge, const TPanoOrte& orte, QWidget* parent) : QWidget(parent), dialoge_(dialoge)
{
    setWindowTitle("Quvera_PANO");
    Pano = new TPanoBild(this);
    Pano->move(0, 0);
    Pano->OnDblClick = [this] { PanoDblClick(); };
    Timer1 = new QTimer(this);
    Timer1->setInterval(RedrawMs);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    FormCreate(orte);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(const TPanoOrte& orte)
{
    // Without a view the start-up ends after the message: pano_ stays null, the timer never
    // starts, the handlers return early and Gestartet reports false.
    sicht_ = TProzessabbildSicht::OeffnenOderErzeugen(orte.AbbildName);
    if (!sicht_) {
        dialoge_.Meldung(QString::fromStdString(KeinAbbildText(orte.AbbildName)));
        return;
    }
    const QPalette system = QApplication::palette();
    const TPalette palette =
        Palette(AlsFarbe(system.color(QPalette::Window)), AlsFarbe(system.color(QPalette::WindowText)));
    farben_ = QtFarben(palette);

    QImage leer(LeeresBild, QImage::Format_RGB32);
    leer.fill(farben_[10]);
    Pano->SetzeHintergrund(leer);

    const TIniFile ini(FindeOhneFall(orte.ProgrammOrdner + EinstellungsDatei));
    const char dezimal = Dezimaltrenner();
    const std::string bild = LiesBildName(ini);
    TElementListe elemente;
    // A picture that cannot be loaded ends the start-up: no elements are read.
    if (bild.empty() || LadeHintergrund(orte.ProgrammOrdner + bild)) {
        elemente = LiesElemente(ini, orte.ProgrammOrdner, dezimal);
    }
    // Created even when no elements were read, so a failed picture still leaves a running, empty
    // visualisation.
    pano_ = std::make_unique<TVisualisierung>(sicht_->Abbild(), std::move(elemente), dezimal);
    ErzeugeBedienelemente();
    PasseGroesseAn();
    Timer1Timer(); // the live values at once, not only after the first second
    Timer1->start();
}

bool TForm1::LadeHintergrund(const std::string& datei)
{
    try {
        Pano->SetzeHintergrund(LadeBitmap(FindeOhneFall(datei)));
        return true;
    } catch (const EQvrFehler& fehler) {
        dialoge_.Fehler(QString::fromStdString(fehler.what()));
        return false;
    }
}

QSize TForm1::Flaeche() const
{
    const QScreen* bildschirm = screen();
    // The larger of each dimension: a 2000x500 picture on a 1920x1080 screen gives 2000x1080.
    return Pano->size().expandedTo(bildschirm != nullptr ? bildschirm->geometry().size() : QSize());
}

void TForm1::ErzeugeBedienelemente()
{
    const TElementListe& elemente = pano_->Elemente();
    const QSize flaeche = Flaeche();
    // One slot more than the count, so slot k holds control number k and slot 0 stays null;
    // Timer1Timer and ZeigeGedrueckt use every slot from 1, so each number from 1 to the count
    // must belong to some element.
    Knoepfe.assign(static_cast<std::size_t>(elemente.Knoepfe) + 1, nullptr);
    Eingaben.assign(static_cast<std::size_t>(elemente.Eingaben) + 1, nullptr);
    for (int i = 1; i <= elemente.Anzahl; ++i) {
        const TVar& var = pano_->Element(i);
        QWidget* control = nullptr;
        QPalette::ColorRole textRolle = QPalette::ButtonText;
        if (var.Objekt == 'S') {
            auto* knopf = new QPushButton(VonCp1252(var.Text), this);
            knopf->setCheckable(true);
            if (var.Text.empty()) {
                knopf->setAccessibleName(SignalName(var));
            }
            connect(knopf, &QPushButton::clicked, this, [this, knopf] { ButtonClick(knopf); });
            Knoepfe[static_cast<std::size_t>(var.Bedienelement)] = knopf;
            control = knopf;
        } else if (var.Objekt == 'I') {
            auto* feld = new QLineEdit(this);
            feld->setAccessibleName(SignalName(var));
            connect(feld, &QLineEdit::returnPressed, this, [this, feld] { EditKeyDown(feld, EnterTaste); });
            Eingaben[static_cast<std::size_t>(var.Bedienelement)] = feld;
            control = feld;
            textRolle = QPalette::Text;
        } else {
            continue;
        }
        // The element number, not the control number; TagVon reads it back in ButtonClick and
        // EditKeyDown.
        control->setProperty("Tag", i);
        const TBedienfeld feld = Bedienfeld(var, flaeche.width(), flaeche.height());
        const TRechteck& r = feld.Rahmen;
        // Right and bottom lie outside the rectangle: Links 10 and Rechts 90 give a width of 80.
        control->setGeometry(r.Links, r.Oben, r.Rechts - r.Links, r.Unten - r.Oben);
        control->setFont(SchriftMitHoehe(control->font(), feld.Schrifthoehe));
        // KeineFarbe keeps the style's own text colour.
        if (var.Farbe != KeineFarbe) {
            QPalette farben = control->palette();
            farben.setColor(textRolle, farben_[static_cast<std::size_t>(var.Farbe)]);
            control->setPalette(farben);
        }
    }
}

void TForm1::PasseGroesseAn()
{
    QRect inhalt = Pano->geometry();
    for (const QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        inhalt |= control->geometry();
    }
    // right() and bottom() are the last pixels inside, hence +1: a picture at 0 with width 640 has
    // right() 639. The window is never smaller than 1x1.
    setFixedSize(std::max(inhalt.right() + 1, 1), std::max(inhalt.bottom() + 1, 1));
}

void TForm1::SetzeZeitprogramm(prozess::TForm_S& dialog)
{
    // Without a view the dialog gets no program to edit.
    dialog.SetzeProgramm(sicht_ ? &sicht_->Abbild().Schaltprogramm : nullptr);
    zeitprogramm_ = &dialog;
}

void TForm1::Timer1Timer()
{
    if (!pano_) {
        return;
    }
    // bild_ is reused from tick to tick and refilled by Aufbau.
    pano_->Aufbau(bild_);
    Pano->Male(bild_.Figuren, farben_);
    ZeigeGedrueckt();
    // Hidden and disabled together, so a hidden control cannot be used through the keyboard
    // either.
    for (std::size_t k = 1; k < Knoepfe.size(); ++k) {
        Knoepfe[k]->setVisible(bild_.KnopfSichtbar[k]);
        Knoepfe[k]->setEnabled(bild_.KnopfSichtbar[k]);
    }
    for (std::size_t k = 1; k < Eingaben.size(); ++k) {
        Eingaben[k]->setVisible(bild_.EingabeSichtbar[k]);
        Eingaben[k]->setEnabled(bild_.EingabeSichtbar[k]);
    }
}

void TForm1::ButtonClick(QObject* sender)
{
    if (!pano_) {
        return;
    }
    pano_->ButtonClick(TagVon(sender));
    // The group decides: the clicked button's own toggle may have to be undone, another released.
    ZeigeGedrueckt();
}

void TForm1::ZeigeGedrueckt()
{
    const TKnopfGruppe& gruppe = pano_->Knoepfe();
    for (std::size_t k = 1; k < Knoepfe.size(); ++k) {
        Knoepfe[k]->setChecked(gruppe.Gedrueckt(static_cast<int>(k)));
    }
}

void TForm1::EditKeyDown(QObject* sender, int key)
{
    const auto* feld = qobject_cast<const QLineEdit*>(sender);
    if (key != EnterTaste || feld == nullptr || !pano_) {
        return;
    }
    try {
        pano_->EditEnter(TagVon(sender), feld->text().toStdString());
    } catch (const EConvertError& fehler) {
        dialoge_.Fehler(QString::fromStdString(fehler.what()));
    }
}

void TForm1::PanoDblClick()
{
    // Only a dialog closed with OK, while the visualisation exists, is reported to it;
    // FormDblClick shows the same dialog without this report.
    if (zeitprogramm_ != nullptr && dialoge_.ZeigeModal(*zeitprogramm_) == mrOk && pano_) {
        pano_->ZeitprogrammBestaetigt();
    }
}

void TForm1::FormDblClick()
{
    if (zeitprogramm_ != nullptr) {
        dialoge_.ZeigeModal(*zeitprogramm_);
    }
}

void TForm1::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    // Accepted so the double click does not go on to the parent; Pano accepts its own, so a double
    // click on the picture does not also reach this handler.
    ereignis->accept();
    FormDblClick();
}

} // namespace qvr::pano
