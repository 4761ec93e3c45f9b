// The main window started in a program folder with the data files of the build, a plain dialog
// registered for every module letter and the text label dialog, and the scripted dialog port;
// the project starts unchanged.
#pragma once

#include "Editorfenster.h"
#include "Form10.h"
#include "TestProjekt.h"

#include <QDialog>

#include <memory>

namespace qvr::test {

class THauptfensterTest : public TEditorfensterTest
{
protected:
    void Einrichten() override
    {
        form10 = std::make_unique<TForm10>(*editor, form.get());
        form->Form10 = form10.get();
        for (char buchstabe = 'A'; buchstabe <= 'Z'; ++buchstabe) {
            auto* dialog = new QDialog(form.get());
            dialog->setWindowTitle(QString("Modul ") + buchstabe);
            form->SetzeModulDialog(buchstabe, dialog);
        }
        editor->Modified = false;
    }

    TEditor& Ed() { return *editor; }
    TCell& Zelle(int c, int r) { return editor->QVR.Zellen(editor->AktRKreis, c, r); }
    TCell& Setze(int c, int r, char typ) { return test::Setze(editor->QVR, editor->AktRKreis, c, r, typ); }
    TWire& Netz(bool analog, int w)
    {
        return analog ? editor->QVR.XWires(editor->AktRKreis, w) : editor->QVR.YWires(editor->AktRKreis, w);
    }

    // The next confirmations are answered so.
    void Antworte(std::initializer_list<bool> antworten)
    {
        dialoge.FrageAntworten.insert(dialoge.FrageAntworten.end(), antworten);
    }

    std::unique_ptr<TForm10> form10;
};

} // namespace qvr::test
