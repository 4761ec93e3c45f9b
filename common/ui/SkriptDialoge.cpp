/*
 * Answers the dialog port from the test's queues and records each call in Protokoll. A test can
 * thus script the user and afterwards check what was asked, said and shown.
 */
#include "SkriptDialoge.h"

#include <QCoreApplication>
#include <QDialog>

namespace qvr {

QStringList TSkriptDialoge::MitPraefix(const QString& praefix) const
{
    QStringList texte;
    for (const auto& eintrag : Protokoll) {
        if (eintrag.startsWith(praefix)) {
            // The prefix is cut off, so Fehlermeldungen yields the bare error texts.
            texte << eintrag.mid(praefix.size());
        }
    }
    return texte;
}

QStringList TSkriptDialoge::Fehlermeldungen() const
{
    return MitPraefix("Fehler: ");
}

QStringList TSkriptDialoge::Fragen() const
{
    return MitPraefix("Frage: ");
}

bool TSkriptDialoge::Frage(const QString& text)
{
    Protokoll.push_back("Frage: " + text);
    // Unanswered questions count as No.
    if (FrageAntworten.empty()) {
        return false;
    }
    const bool antwort = FrageAntworten.front();
    FrageAntworten.pop_front();
    return antwort;
}

void TSkriptDialoge::Meldung(const QString& text)
{
    Protokoll.push_back("Meldung: " + text);
}

void TSkriptDialoge::Fehler(const QString& text)
{
    Protokoll.push_back("Fehler: " + text);
}

namespace {

// An empty queue counts as a cancel, and a queued nullopt cancels too. DateiOeffnen and
// DateiSpeichern draw from the same DateiAntworten queue.
template <class T> std::optional<T> Nimm(std::deque<std::optional<T>>& antworten)
{
    if (antworten.empty()) {
        return std::nullopt;
    }
    auto antwort = antworten.front();
    antworten.pop_front();
    return antwort;
}

} // namespace

std::optional<QString> TSkriptDialoge::DateiOeffnen(const TDateiDialog& dialog)
{
    Protokoll.push_back("DateiOeffnen: " + dialog.Titel);
    DateiDialoge.push_back(dialog);
    return Nimm(DateiAntworten);
}

std::optional<QString> TSkriptDialoge::DateiSpeichern(const TDateiDialog& dialog)
{
    Protokoll.push_back("DateiSpeichern: " + dialog.Titel);
    DateiDialoge.push_back(dialog);
    return Nimm(DateiAntworten);
}

std::optional<QString> TSkriptDialoge::OrdnerWaehlen(const QString& titel, const QString&)
{
    Protokoll.push_back("OrdnerWaehlen: " + titel);
    return Nimm(OrdnerAntworten);
}

std::optional<QColor> TSkriptDialoge::Farbe(const QColor&)
{
    Protokoll.push_back("Farbe");
    return Nimm(FarbAntworten);
}

int TSkriptDialoge::ZeigeModal(QDialog& dialog)
{
    Protokoll.push_back("Modal: " + dialog.windowTitle());
    // Set before anything runs, so a dialog that the action does not finish reports mrNone.
    dialog.setResult(mrNone);
    dialog.show(); // runs the dialog's show handler as a modal showing would
    // Delivers the show and layout events before the action touches the controls.
    QCoreApplication::processEvents();
    if (!ModalAktionen.empty()) {
        auto aktion = std::move(ModalAktionen.front());
        ModalAktionen.pop_front();
        aktion(dialog);
    }
    if (dialog.isVisible()) {
        dialog.close(); // the close box: the dialog's close handler runs, result 0
    }
    // Lets the close event and anything it queued run before the result is read.
    QCoreApplication::processEvents();
    return dialog.result();
}

} // namespace qvr
