// The keyboard of the main window. The window sees every key before its controls; while the
// mouse rests on the grid, keys act on the cell under it and do not reach the focused control.
#include "Form1.h"

#include "Bildflaeche.h"
#include "Fehler.h"
#include "Platzierung.h"
#include "Tastatur.h"
#include "VirtuelleTaste.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWindow>

namespace qvr {
namespace {

// The key produces a character of its own (Delete produces none, although Qt gives it one).
bool ErzeugtZeichen(const QKeyEvent& event)
{
    return !event.text().isEmpty() && event.text() != QString(QChar(0x7f));
}

} // namespace

void TForm1::FormKeyDown(std::uint16_t& Key, Qt::KeyboardModifiers)
{
    if (!OnImage()) {
        return;
    }
    const TGridTaste taste = GridTaste(Key);
    switch (taste.Aktion) {
    case TTastenAktion::Keine:
        return;
    case TTastenAktion::Werkzeug:
        // Neither marks a tool button nor loads the tool's help.
        ed_.Werkzeug = taste.Werkzeug;
        Image1DblClick();
        break;
    case TTastenAktion::Hilfe:
        HilfeUnterMaus();
        break;
    case TTastenAktion::Parameter:
        DatenEingabe(false);
        ZeichneAlles();
        break;
    case TTastenAktion::Abbrechen:
        // Also a drag in progress and a connection accepted but not yet entered end here.
        VerbindungAbbrechen();
        ZeichneAlles();
        break;
    case TTastenAktion::KreisLeeren:
        LeereKreisAlsAenderung(ed_, ed_.AktRKreis);
        ZeichneAlles();
        break;
    }
    if (taste.Verbraucht) {
        Key = 0;
    }
}

void TForm1::HilfeUnterMaus()
{
    const TCell* zelle = AktZelle(ed_);
    if (zelle == nullptr || !IstModulBuchstabe(zelle->Typ)) {
        HelpMemo->clear();
        return;
    }
    try {
        ShowHelp(zelle->Typ);
    } catch (const EQvrFehler& fehler) {
        ZeigeFehler(fehler);
    }
}

void TForm1::FormKeyPress(QChar& Key)
{
    if (OnImage()) {
        Key = QChar();
    }
}

void TForm1::FormKeyUp(std::uint16_t& Key, Qt::KeyboardModifiers)
{
    if (OnImage()) {
        Key = 0;
    }
}

bool TForm1::CMDialogKey(std::uint16_t Key) const
{
    return IstFokusTaste(Key) && OnImage();
}

bool TForm1::Taste(QKeyEvent& event)
{
    std::uint16_t taste = VirtuelleTaste(event);
    if (event.type() == QEvent::KeyRelease) {
        FormKeyUp(taste, event.modifiers());
        return taste == 0;
    }
    // Of the controls only buttons move the focus by these keys.
    if (CMDialogKey(taste) && qobject_cast<QAbstractButton*>(focusWidget()) != nullptr) {
        return true;
    }
    FormKeyDown(taste, event.modifiers());
    if (taste == 0) {
        return true;
    }
    if (!ErzeugtZeichen(event)) {
        return false;
    }
    QChar zeichen = event.text().front();
    FormKeyPress(zeichen);
    return zeichen.isNull();
}

bool TForm1::eventFilter(QObject* objekt, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // A key reaches the window first and is then handed to the focused control; only that
        // first delivery is looked at, so that a key handled here is handled once.
        if (windowHandle() == nullptr || objekt != windowHandle()) {
            return false;
        }
        return Taste(static_cast<QKeyEvent&>(*event));
    case QEvent::FocusOut:
        FeldVerlassen(objekt, static_cast<const QFocusEvent&>(*event));
        return false;
    default:
        return false;
    }
}

} // namespace qvr
