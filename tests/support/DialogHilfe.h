// A small project for the module dialogs: loop 3 with signal texts of every kind, the item files
// of the function lists in the program folder, and helpers that place a module, open a dialog on
// one of its cells the way the editor does, and look at what the dialog shows.
#pragma once

#include "Editor.h"
#include "ModulInfo.h"
#include "Module.h"
#include "Signaltexte.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "TestProjekt.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace qvr::test {

class DialogTest : public ::testing::Test
{
protected:
    static constexpr int Kreis = 3;

    DialogTest()
    {
        ed.LeereProjekt();
        ed.AktRKreis = Kreis;
        FuelleSignaltexte(ed);
        ordner.Schreibe("BItems.txt", "Addition\r\nSubtraktion\r\nMultiplikation\r\n");
        ordner.Schreibe("DItems.txt", "Minimum\r\nMaximum\r\nMittelwert\r\n");
        ordner.Schreibe("JItems.txt", "Klappe\r\nZ\xE4hler\r\n");
        ordner.Schreibe("LItems.txt", "Gleich\r\nGr\xF6\xDF"
                                      "er\r\n");
        ordner.Schreibe("TItems.txt", "Taktgeber\r\nEinschaltverz\xF6gerung\r\nAusschaltverz\xF6gerung\r\n");
    }

    // A module of letter `typ` with its head cell at (spalte, zeile) of the loop; the head cell
    // becomes the current cell.
    TCell& Platziere(char typ, int spalte, int zeile)
    {
        Setze(ed.QVR, Kreis, spalte, zeile, typ);
        Waehle(spalte, zeile);
        return Zelle(spalte, zeile);
    }
    void Waehle(int spalte, int zeile)
    {
        ed.AktSpalte = spalte;
        ed.AktZeile = zeile;
    }
    TCell& Zelle(int spalte, int zeile) { return ed.QVR.Zellen(Kreis, spalte, zeile); }

    template <class T> static T& Modul(TCell& zelle) { return ModulSicht<T>(zelle.Param); }

    // Shows the dialog modally; `aktion` runs while it is open. The dialog is closed by its close
    // box afterwards unless the action closed it.
    template <class F> int Oeffne(F& dialog, const std::function<void(F&)>& aktion = {})
    {
        dialoge.ModalAktionen.push_back([aktion](QDialog& d) {
            if (aktion) {
                aktion(dynamic_cast<F&>(d));
            }
        });
        return dialoge.ZeigeModal(dialog);
    }

    static bool Rot(const QLineEdit& feld)
    {
        return feld.palette().color(QPalette::Base) == QColor(255, 0, 0);
    }
    static QStringList Eintraege(const QComboBox& liste)
    {
        QStringList texte;
        for (int i = 0; i < liste.count(); ++i) {
            texte << liste.itemText(i);
        }
        return texte;
    }
    static bool GleicheBytes(const TCell& a, const TCell& b)
    {
        return std::memcmp(&a, &b, sizeof(TCell)) == 0;
    }

    TTempOrdner ordner;
    TEditor ed{ordner.Pfad()};
    TSkriptDialoge dialoge;
};

} // namespace qvr::test
