// The scripted dialog port for tests: answers come from queues, every call is recorded.
#pragma once

#include "Dialoge.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qvr {

class TSkriptDialoge : public TDialoge
{
public:
    // Answers, taken from the front. An empty queue answers No / cancel.
    std::deque<bool> FrageAntworten;
    std::deque<std::optional<QString>> DateiAntworten;
    std::deque<std::optional<QString>> OrdnerAntworten;
    std::deque<std::optional<QColor>> FarbAntworten;
    // Runs while a modal dialog is shown: it may type into controls and click buttons. A dialog
    // that the action leaves open is closed as by its close box (modal result 0).
    std::deque<std::function<void(QDialog&)>> ModalAktionen;

    // One entry per call: "Frage: ...", "Meldung: ...", "Fehler: ...", "DateiOeffnen: <Titel>",
    // "DateiSpeichern: <Titel>", "OrdnerWaehlen: <Titel>", "Farbe", "Modal: <window title>".
    std::vector<QString> Protokoll;
    std::vector<TDateiDialog> DateiDialoge; // the dialogs as they were prepared

    QStringList Fehlermeldungen() const;
    QStringList Fragen() const;

    bool Frage(const QString& text) override;
    void Meldung(const QString& text) override;
    void Fehler(const QString& text) override;
    std::optional<QString> DateiOeffnen(const TDateiDialog& dialog) override;
    std::optional<QString> DateiSpeichern(const TDateiDialog& dialog) override;
    std::optional<QString> OrdnerWaehlen(const QString& titel, const QString& start) override;
    std::optional<QColor> Farbe(const QColor& start) override;
    int ZeigeModal(QDialog& dialog) override;

private:
    QStringList MitPraefix(const QString& praefix) const;
};

} // namespace qvr
