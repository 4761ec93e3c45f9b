// The main menu of the editor.
#include "Form1.h"

#include "About.h"
#include "Dialoge.h"
#include "Fehler.h"
#include "Form2.h"
#include "Form3.h"
#include "Form5.h"
#include "Form6.h"
#include "Form7.h"
#include "Form9.h"
#include "QtText.h"
#include "Querverweis.h"
#include "Signaleditor.h"
#include "Version.h"

#include <QLabel>
#include <QMenuBar>

namespace qvr {

// The Designs menu is left empty here and filled by BaueDesignMenue, which needs the design list;
// About is an action placed straight on the menu bar, not inside a submenu. Each action is kept in
// its member, so other code can enable or disable it (the drawing code switches LibraryLaden).
void TForm1::BaueMenue()
{
    QMenu* datei = menuBar()->addMenu("Datei");
    Neu1 = datei->addAction("Neu");
    connect(Neu1, &QAction::triggered, this, &TForm1::Neu1Click);
    LadenNeu = datei->addAction("Laden");
    connect(LadenNeu, &QAction::triggered, this, &TForm1::LadenNeuClick);
    SpeichernNeu = datei->addAction("Speichern");
    connect(SpeichernNeu, &QAction::triggered, this, &TForm1::SpeichernNeuClick);
    LibraryLaden = datei->addAction("Library laden");
    connect(LibraryLaden, &QAction::triggered, this, &TForm1::Libraryladen1Click);
    LibrarySpeichern = datei->addAction("Library speichern");
    connect(LibrarySpeichern, &QAction::triggered, this, &TForm1::Libraryspeichern1Click);
    Tabelle1 = datei->addAction("Tabelle erzeugen");
    connect(Tabelle1, &QAction::triggered, this, &TForm1::Tabelle1Click);
    Einstellungen1 = datei->addAction("Einstellungen");
    connect(Einstellungen1, &QAction::triggered, this, &TForm1::Einstellungen1Click);
    Ende1 = datei->addAction("Ende");
    connect(Ende1, &QAction::triggered, this, &TForm1::EndeClick);

    QMenu* dokumentation = menuBar()->addMenu("Dokumentation");
    Projektdaten1 = dokumentation->addAction("Projektdaten");
    connect(Projektdaten1, &QAction::triggered, this, &TForm1::Projektdaten1Click);
    Querverweis = dokumentation->addAction("Querverweis");
    connect(Querverweis, &QAction::triggered, this, &TForm1::QuerverweisClick);
    Editor1 = dokumentation->addAction("Editor");
    connect(Editor1, &QAction::triggered, this, &TForm1::Editor1Click);
    Print = dokumentation->addAction("Drucken ");
    connect(Print, &QAction::triggered, this, &TForm1::Print1Click);

    QMenu* graphik = menuBar()->addMenu("Graphik");
    Graphik1 = graphik->addAction("Graphik");
    connect(Graphik1, &QAction::triggered, this, &TForm1::Graphik1Click);

    Designs = menuBar()->addMenu("Designs");

    About1 = menuBar()->addAction("About");
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

// Clearing first lets this run again after the design list changes without doubling the entries.
// Each action carries its name in its data, and the lambda captures the action itself, so the
// click handler reads the name from the data and not from the visible text.
void TForm1::BaueDesignMenue()
{
    Designs->clear();
    for (const auto& name : ed_.DesignListe) {
        // Folder names are file system names, not code page 1252 texts.
        QAction* item = Designs->addAction(VonDateiname(name));
        item->setData(VonDateiname(name));
        connect(item, &QAction::triggered, this, [this, item] { OnDesignClick(item); });
    }
}

void TForm1::OnDesignClick(QAction* item)
{
    // The choice takes effect in the editor state before it is written to the ini file. A failed
    // write is only reported, so the design stays chosen for this session even when it is not
    // stored.
    ed_.Design = NachDateiname(item->data().toString());
    try {
        ed_.Ini.WriteString("VERZEICHNISSE", "Design", ed_.Design);
    } catch (const EQvrFehler& fehler) {
        ZeigeFehler(fehler);
    }
}

void TForm1::About1Click()
{
    if (About == nullptr) {
        return;
    }
    // The version is read from the running executable through the Linux path /proc/self/exe.
    About->lbVersion->setText(QString::fromStdString(GetVersionInfos("/proc/self/exe")));
    dialoge_.ZeigeModal(*About);
}

// Any of these dialog pointers may be null, and then the handler does nothing; this handler
// redraws the grid even then, and whatever the dialog returned.
void TForm1::Einstellungen1Click()
{
    if (Form9 != nullptr) {
        dialoge_.ZeigeModal(*Form9);
    }
    ZeichneAlles();
}

void TForm1::Projektdaten1Click()
{
    if (Form6 != nullptr) {
        dialoge_.ZeigeModal(*Form6);
    }
}

void TForm1::QuerverweisClick()
{
    if (Form2 == nullptr) {
        return;
    }
    QStringList zeilen;
    // Each cross-reference line comes as code page 1252 text and is converted before the list
    // dialog gets it.
    for (const auto& zeile : Querverweisliste(ed_)) {
        zeilen << VonCp1252(zeile);
    }
    Form2->SetzeZeilen(zeilen);
    dialoge_.ZeigeModal(*Form2);
}

void TForm1::Editor1Click()
{
    if (Form3 != nullptr) {
        dialoge_.ZeigeModal(*Form3);
    }
    // Runs after the signal editor closes, whatever its result, and also when that dialog does not
    // exist.
    SchreibeSignalTexteInModule(ed_);
}

void TForm1::Print1Click()
{
    if (Form7 != nullptr) {
        dialoge_.ZeigeModal(*Form7);
    }
}

void TForm1::Graphik1Click()
{
    if (Form5 != nullptr) {
        dialoge_.ZeigeModal(*Form5);
    }
}

} // namespace qvr
