// Actions for the scripted dialog port's next modal showing, handed the dialog as its own class.
#pragma once

#include "SkriptDialoge.h"

#include <QDialog>

#include <functional>
#include <utility>

namespace qvr::test {

// `aktion` runs while the next dialog is shown modally.
template <class F> void Waehrend(TSkriptDialoge& dialoge, std::function<void(F&)> aktion)
{
    dialoge.ModalAktionen.push_back(
        [aktion = std::move(aktion)](QDialog& d) { aktion(dynamic_cast<F&>(d)); });
}

// Shows the dialog modally with `aktion` running while it is open; the dialog's modal result.
template <class F> int Oeffne(TSkriptDialoge& dialoge, F& dialog, std::function<void(F&)> aktion)
{
    Waehrend<F>(dialoge, std::move(aktion));
    return dialoge.ZeigeModal(dialog);
}

} // namespace qvr::test
