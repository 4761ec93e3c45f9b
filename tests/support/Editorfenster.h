// The editor's main window started in a program folder with the data files of the build, its
// dialogs answered by the scripted dialog port. A suite adds its own windows in `Einrichten`;
// what the start showed through the port is forgotten before the test begins.
#pragma once

#include "Editor.h"
#include "Form1.h"
#include "Kreisbild.h"
#include "Programmordner.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <memory>

namespace qvr::test {

class TEditorfensterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KopiereProgrammdaten(ordner.Pfad());
        editor = std::make_unique<TEditor>(ordner.Pfad());
        form = std::make_unique<TForm1>(*editor, dialoge);
        Einrichten();
        dialoge.Protokoll.clear();
    }

    // The suite's windows and settings beside the main window.
    virtual void Einrichten() {}

    // The mouse at pixel (dx, dy) of cell (c, r), as the grid's mouse handler leaves it.
    void Maus(int c, int r, int dx = 10, int dy = 10)
    {
        editor->AktSpalte = c;
        editor->AktZeile = r;
        editor->ZellX = ZellPixel * c;
        editor->ZellY = ZellPixel * r;
        editor->MausX = ZellPixel * c + dx;
        editor->MausY = ZellPixel * r + dy;
    }
    // A click with the tool on the cell under the mouse.
    void Klick(char werkzeug)
    {
        editor->Werkzeug = werkzeug;
        form->Image1DblClick();
    }

    TTempOrdner ordner;
    TSkriptDialoge dialoge;
    std::unique_ptr<TEditor> editor;
    std::unique_ptr<TForm1> form;
};

} // namespace qvr::test
