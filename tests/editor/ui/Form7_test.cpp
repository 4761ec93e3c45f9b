// "Drucken": the dialog, the print run into PDF files, read back with poppler's text tool.
#include "Form7.h"

#include "Bildflaeche.h"
#include "Bildschnitte.h"
#include "Datei.h"
#include "Form3.h"
#include "Hauptfenster.h"
#include "ModalAktion.h"
#include "Module.h"
#include "PdfDruck.h"
#include "QtDruck.h"
#include "QtText.h"
#include "Schreibgrenze.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

using namespace qvr;
using namespace qvr::test;

namespace {

class Form7Test : public THauptfensterTest
{
protected:
    void SetUp() override
    {
        THauptfensterTest::SetUp();
        form3 = std::make_unique<TForm3>(Ed(), form.get());
        form7 = std::make_unique<TForm7>(Ed(), dialoge, *form, form3.get(), form.get());
        form->Form7 = form7.get();
        pdf = QString::fromStdString(ordner / "doku.pdf");
        form7->PrintDialog1 = test::PdfDruckdialog(pdf, true, &druckdialoge);
        SetzeFeld(Ed().Projektdaten, 1, "SAM-01");
    }

    // A signal module with its number in loop `kreis`.
    void Signal(int kreis, int c, int r, char typ, std::int32_t nummer)
    {
        SchreibeLE(test::Setze(Ed().QVR, kreis, c, r, typ).Param, nummer);
    }
    void Waehle(bool projekt, bool regelkreise, bool quer, bool signale)
    {
        form7->cbProjekt->setChecked(projekt);
        form7->cbRegelkreis->setChecked(regelkreise);
        form7->cbQuer->setChecked(quer);
        form7->cbSignale->setChecked(signale);
    }
    // "Dokumentation" -> "Drucken ", then the button.
    void Drucke()
    {
        Waehrend<TForm7>(dialoge, [](TForm7& f) { f.btDruck->click(); });
        form->Print->trigger();
    }
    // The text of every page of the PDF file.
    QStringList Seiten() const
    {
        QStringList seiten = test::PdfText(pdf, true).split('\f');
        if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty()) {
            seiten.removeLast();
        }
        return seiten;
    }
    // The non-empty lines of a page, without the blanks around them.
    static QStringList Zeilen(const QString& seite)
    {
        QStringList zeilen;
        for (const QString& zeile : seite.split('\n')) {
            if (!zeile.trimmed().isEmpty()) {
                zeilen << zeile.simplified();
            }
        }
        return zeilen;
    }
    // Every page begins with the header of its number and section.
    static void PruefeKoepfe(const QStringList& seiten, const QStringList& titel)
    {
        ASSERT_EQ(seiten.size(), titel.size());
        for (int i = 0; i < seiten.size(); ++i) {
            const QStringList zeilen = Zeilen(seiten[i]);
            ASSERT_GE(zeilen.size(), 2) << "page " << i + 1;
            EXPECT_EQ(zeilen[0], QString("Projekt: SAM-01 Seite: %1").arg(i + 1));
            EXPECT_EQ(zeilen[1], titel[i]) << "page " << i + 1;
        }
    }

    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm7> form7;
    QString pdf;
    int druckdialoge = 0;
};

TEST_F(Form7Test, DialogWithItsSixControls)
{
    EXPECT_EQ(form7->windowTitle(), "Drucken");
    EXPECT_EQ(form7->size(), QSize(174, 212));
    struct Haken
    {
        QCheckBox* box;
        const char* text;
        QRect platz;
        bool an;
    };
    for (const Haken& h : {Haken{form7->cbProjekt, "Projektbeschreibung", {14, 24, 129, 17}, true},
                           Haken{form7->cbRegelkreis, "Regelkreise", {14, 42, 129, 17}, true},
                           Haken{form7->cbAlle, "alle", {31, 58, 45, 17}, true},
                           Haken{form7->cbXYSig, "X/Y-Signale", {80, 58, 73, 17}, false},
                           Haken{form7->cbSignale, "Signallisten", {14, 77, 129, 17}, true},
                           Haken{form7->cbQuer, "Querverweise", {14, 96, 129, 17}, true}}) {
        EXPECT_EQ(h.box->text(), h.text);
        EXPECT_EQ(h.box->geometry(), h.platz) << h.text;
        EXPECT_EQ(h.box->isChecked(), h.an) << h.text;
    }
    EXPECT_EQ(form7->btDruck->text(), "Drucken");
    EXPECT_EQ(form7->btDruck->geometry(), QRect(24, 136, 57, 25));
}

TEST_F(Form7Test, MenuShowsTheDialogModallyAndItKeepsItsChoices)
{
    EXPECT_TRUE(form->Print->isEnabled());
    Waehrend<TForm7>(dialoge, [](TForm7& f) {
        f.cbQuer->setChecked(false);
        f.cbXYSig->setChecked(true);
    });
    form->Print->trigger();
    EXPECT_EQ(dialoge.Protokoll.back(), "Modal: Drucken");
    bool gesehen = false;
    Waehrend<TForm7>(dialoge, [&](TForm7& f) {
        gesehen = true;
        EXPECT_FALSE(f.cbQuer->isChecked());
        EXPECT_TRUE(f.cbXYSig->isChecked());
        EXPECT_TRUE(f.cbSignale->isChecked());
    });
    form->Print->trigger();
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(druckdialoge, 0);
    EXPECT_FALSE(std::filesystem::exists(pdf.toStdString()));
}

TEST_F(Form7Test, OnlyAllAndPinsCheckedShowsNoPrinterDialogAndCloses)
{
    Waehle(false, false, false, false);
    Drucke();
    EXPECT_EQ(druckdialoge, 0);
    EXPECT_FALSE(std::filesystem::exists(pdf.toStdString()));
    EXPECT_FALSE(form7->isVisible());
}

TEST_F(Form7Test, CancelledPrinterDialogPrintsNothing)
{
    form7->PrintDialog1 = test::PdfDruckdialog(pdf, false, &druckdialoge);
    Drucke();
    EXPECT_EQ(druckdialoge, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf.toStdString()));
    EXPECT_FALSE(form7->isVisible());
}

TEST_F(Form7Test, ProgramPrinterDialogGoesThroughTheDialogPort)
{
    TForm7 echt(Ed(), dialoge, *form, nullptr, form.get());
    Waehrend<TForm7>(dialoge, [](TForm7& f) { f.btDruck->click(); });
    dialoge.ZeigeModal(echt); // the scripted port closes the print dialog: cancelled
    ASSERT_EQ(dialoge.Protokoll.size(), 2u);
    EXPECT_TRUE(dialoge.Protokoll[1].startsWith("Modal: "));
    EXPECT_TRUE(dialoge.Fehlermeldungen().isEmpty());
}

TEST_F(Form7Test, WholeDocumentationInTheOrderOfItsSectionsWithCountingHeaders)
{
    SetzeFeld(Ed().Projektdaten, 0, "Schule am Markt");
    SetzeFeld(Ed().Projektdaten, 2, "M\xFCller");
    SetzeFeld(Ed().Projektdaten, 3, "14.12.2026");
    SetzeFeld(Ed().Projektdaten, 6, "12345");
    SetzeFeld(Ed().Projektdaten, 7, "Neustadt");
    Signal(2, 3, 4, 'E', 5);
    Signal(7, 0, 0, 'E', 5);
    Signal(7, 5, 0, 'A', 2);
    Ed().QVR.Beschreibung(2) = "Heizkreis S\xFC"
                               "d\r\nPumpe";
    Ed().ATexte.Setze(1, "");
    Ed().ATexte.Setze(2, "Ventil");
    Drucke();
    const QStringList seiten = Seiten();
    // Project data; the loop section's page, left empty by loop 1, then loops 2 and 7, each a
    // page of its drawing and one of its module blocks; cross references; the A and E tables.
    PruefeKoepfe(seiten, {"Projektdaten", "Regelkreise", "Regelkreise", "Regelkreise", "Regelkreise",
                          "Regelkreise", "Quervereise", "Signallisten", "Signallisten"});
    EXPECT_EQ(Zeilen(seiten[0]).mid(2),
              QStringList({"Projektname: Schule am Markt", "Bezeichnung: SAM-01", "Bearbeiter : Müller",
                           "Datum : 14.12.2026", "Kunde :", "Strasse :", "Plz, Ort : 12345 Neustadt"}));
    EXPECT_EQ(Zeilen(seiten[1]).size(), 2);
    EXPECT_EQ(Zeilen(seiten[2]).mid(2), QStringList({"Regelkreis 2", "Heizkreis Süd", "Pumpe"}));
    EXPECT_EQ(Zeilen(seiten[3]).value(2), "Modul: E - Eingang Vorlauftemp. HK2 x: 3 y: 4");
    EXPECT_EQ(Zeilen(seiten[4]).mid(2, 1), QStringList({"Regelkreis 7"}));
    EXPECT_EQ(Zeilen(seiten[6]).mid(2), QStringList({"E5: 2:3:4 7:0:0", "-------------------------------",
                                                     "A2: 7:5:0", "-------------------------------"}));
    // The A table: heading and rows 1 and 2; the E table on a page of its own.
    const QStringList a = Zeilen(seiten[7]).mid(2);
    ASSERT_EQ(a.size(), 3);
    EXPECT_EQ(a[0], "Nr. Signal Beschreibung");
    EXPECT_EQ(a[1], "1");
    EXPECT_EQ(a[2], "2 Ventil");
    const QStringList e = Zeilen(seiten[8]).mid(2);
    ASSERT_FALSE(e.isEmpty());
    EXPECT_EQ(e[0], "Nr. Signal Beschreibung");
    EXPECT_EQ(e.size(), 6); // heading and rows 1 to 5
    EXPECT_EQ(form3->ItemIndex(), 1);
    EXPECT_EQ(form7->Printer.docName(), "Grid-Druck"); // the title of the next job
}

TEST_F(Form7Test, CurrentLoopAndItsFieldsAreThoseFromBeforeThePrint)
{
    Signal(3, 0, 0, 'E', 1);
    Signal(9, 0, 0, 'E', 2);
    Ed().QVR.Beschreibung(5) = "vorher";
    Ed().AktRKreis = 5;
    form->NeuAufbauen();
    const QImage bild = form->Image1->Canvas;
    Waehle(false, true, false, false);
    Drucke();
    EXPECT_EQ(Ed().AktRKreis, 5);
    EXPECT_EQ(form->RKBeschreibung->toPlainText(), "vorher");
    EXPECT_EQ(form->Image1->Canvas, bild);
    const QStringList seiten = Seiten();
    PruefeKoepfe(seiten, {"Regelkreise", "Regelkreise", "Regelkreise", "Regelkreise", "Regelkreise"});
    EXPECT_TRUE(seiten[1].contains("Regelkreis 3"));
    EXPECT_TRUE(seiten[3].contains("Regelkreis 9"));
}

TEST_F(Form7Test, OnlyTheCurrentLoopWhenAllIsUnchecked)
{
    Signal(3, 0, 0, 'E', 1);
    Signal(9, 0, 0, 'E', 2);
    Waehle(false, true, false, false);
    form7->cbAlle->setChecked(false);
    Ed().AktRKreis = 9;
    Drucke();
    QStringList seiten = Seiten();
    PruefeKoepfe(seiten, {"Regelkreise", "Regelkreise"});
    EXPECT_TRUE(seiten[0].contains("Regelkreis 9"));
    // An empty current loop: the section is its header page alone.
    Ed().AktRKreis = 4;
    Drucke();
    seiten = Seiten();
    PruefeKoepfe(seiten, {"Regelkreise"});
    EXPECT_EQ(Zeilen(seiten[0]).size(), 2);
}

TEST_F(Form7Test, EmptyFirstLoopLeavesTheSectionPageWithItsHeaderOnly)
{
    Signal(2, 0, 0, 'E', 1);
    Waehle(false, true, false, false);
    Drucke();
    const QStringList seiten = Seiten();
    PruefeKoepfe(seiten, {"Regelkreise", "Regelkreise", "Regelkreise"});
    EXPECT_EQ(Zeilen(seiten[0]).size(), 2);
    EXPECT_TRUE(seiten[1].contains("Regelkreis 2"));
}

TEST_F(Form7Test, CrossReferencesBreakAtTheFootAndLoseNoLine)
{
    for (int n = 1; n <= 120; ++n) {
        Signal(1 + (n - 1) / 15, (n - 1) % 15, 0, 'I', n);
    }
    Waehle(false, false, true, false);
    Drucke();
    const QStringList seiten = Seiten();
    ASSERT_GE(seiten.size(), 3);
    QStringList titel;
    QStringList zeilen;
    for (const QString& seite : seiten) {
        titel << "Quervereise";
        zeilen << Zeilen(seite).mid(2);
    }
    PruefeKoepfe(seiten, titel);
    ASSERT_EQ(zeilen.size(), 121);
    for (int n = 1; n <= 120; ++n) {
        EXPECT_EQ(zeilen[n - 1], QString("I%1: %2:%3:0").arg(n).arg(1 + (n - 1) / 15).arg((n - 1) % 15));
    }
    EXPECT_EQ(zeilen[120], QString(31, '-'));
    // Every page is filled down to the foot reserve before it breaks.
    const int proSeite = static_cast<int>(Zeilen(seiten[0]).size()) - 2;
    for (int i = 1; i + 1 < seiten.size(); ++i) {
        EXPECT_EQ(Zeilen(seiten[i]).size() - 2, proSeite) << "page " << i + 1;
    }
}

TEST_F(Form7Test, SignalListOfFiftyRowsBreaksBeforeRowFifty)
{
    Signal(1, 0, 0, 'A', 50);
    Waehle(false, false, false, true);
    Drucke();
    const QStringList seiten = Seiten();
    PruefeKoepfe(seiten, {"Signallisten", "Signallisten"});
    const QStringList erste = Zeilen(seiten[0]).mid(2);
    ASSERT_EQ(erste.size(), 50);
    EXPECT_EQ(erste.first(), "Nr. Signal Beschreibung");
    EXPECT_TRUE(erste.last().startsWith("49 ")) << erste.last().toStdString();
    const QStringList zweite = Zeilen(seiten[1]).mid(2);
    ASSERT_EQ(zweite.size(), 1);
    EXPECT_TRUE(zweite[0].startsWith("50 ")) << zweite[0].toStdString();
}

TEST_F(Form7Test, ModuleBlocksOnTheirOwnPageWithPinLinesOnRequest)
{
    TCell& r = test::Setze(Ed().QVR, 2, 3, 2, 'R');
    r.Beschreibung.Setze("Vorlaufregler");
    TRModul regler{};
    regler.PBand = 20.0;
    regler.Nachstellzeit = 200.0;
    regler.Vorhaltezeit = 0.0;
    regler.Verstaerkung = 1.0;
    std::memcpy(r.Param, &regler, sizeof regler);
    Waehle(false, true, false, false);
    Drucke();
    QStringList seiten = Seiten();
    PruefeKoepfe(seiten, {"Regelkreise", "Regelkreise", "Regelkreise"});
    const QString trenner(42, '-');
    EXPECT_EQ(Zeilen(seiten[2]).mid(2), QStringList({"Modul: R - Regler x: 3 y: 2", "Vorlaufregler",
                                                     "P-Band: 20.00 Nachstellzeit [s]: 200",
                                                     "Vorhaltezeit [s]: 0 Verstärkung: 1.000", trenner}));

    form7->cbXYSig->setChecked(true);
    Drucke();
    seiten = Seiten();
    ASSERT_EQ(seiten.size(), 3);
    const QStringList bloecke = Zeilen(seiten[2]).mid(2);
    ASSERT_EQ(bloecke.size(), 8);
    EXPECT_TRUE(bloecke[4].startsWith("Soll X")) << bloecke[4].toStdString();
    EXPECT_TRUE(bloecke[5].startsWith("Ist X")) << bloecke[5].toStdString();
    EXPECT_TRUE(bloecke[6].startsWith("Reset Y")) << bloecke[6].toStdString();
    EXPECT_EQ(bloecke[7], trenner);
}

TEST_F(Form7Test, MissingSignalNameEndsTheRunWithItsMessageAndTheLoopIsRestored)
{
    Signal(2, 0, 0, 'E', 1);
    Signal(3, 0, 0, 'A', 256);
    std::filesystem::resize_file(ordner / "ASignale.txt", 0);
    Ed().AktRKreis = 7;
    form->NeuAufbauen();
    Waehle(true, true, true, true);
    Drucke();
    ASSERT_EQ(dialoge.Fehlermeldungen().size(), 1);
    EXPECT_EQ(Ed().AktRKreis, 7);
    EXPECT_FALSE(form7->isVisible());
    // The job was dropped: no documentation that ends in the middle.
    EXPECT_EQ(dialoge.Fehlermeldungen()[0], "Listenindex überschreitet das Maximum (255)");
    EXPECT_FALSE(std::filesystem::exists(pdf.toStdString()));
}

// The text of a PDF file holds every word as it was typed: no letters joined into one ligature
// ("ff", "fl", "fi"), which a search for the word would not find.
TEST_F(Form7Test, EveryPrintedWordIsFoundAsTyped)
{
    Signal(2, 0, 0, 'E', 1);
    Signal(2, 3, 0, 'A', 1);
    Ed().QVR.Beschreibung(2) = "Ausgleich des \xDC"
                               "berflusses\r\nEffizienz der Auff\xFC"
                               "llung";
    Ed().ATexte.Setze(1, "Schaffhausen");
    Drucke();
    ASSERT_TRUE(dialoge.Fehlermeldungen().isEmpty()) << dialoge.Fehlermeldungen().join("; ").toStdString();
    const QString text = test::PdfText(pdf, false);
    for (const char* wort :
         {"Offset", "Überflusses", "Effizienz", "Auffüllung", "Schaffhausen", "Skalierfaktor"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(wort))) << wort;
    }
    for (const QChar zeichen : text) {
        EXPECT_FALSE(zeichen.unicode() >= 0xFB00 && zeichen.unicode() <= 0xFB06)
            << "ligature U+" << std::hex << static_cast<int>(zeichen.unicode());
    }
}

// A signal used in more places than a line holds goes on in further lines under its first
// place, none beyond the right margin; the lines of the others stay as they are.
TEST_F(Form7Test, CrossReferenceLineGoesOnUnderItsFirstPlace)
{
    for (int kreis = 1; kreis <= 40; ++kreis) {
        Signal(kreis, 3, 4, 'S', 1);
    }
    Signal(5, 0, 0, 'E', 2);
    Waehle(false, false, true, false);
    Drucke();
    const auto seiten = test::PdfWoerter(pdf);
    ASSERT_EQ(seiten.size(), 1u);
    const test::TPdfSeite& seite = seiten[0];
    const double rand = seite.Breite / 10; // a tenth of the width on either side
    for (const test::TPdfWort& wort : seite.Woerter) {
        EXPECT_LT(wort.Rechts, seite.Breite - rand) << wort.Text.toStdString();
    }
    const auto folge = test::PdfZeilen(seite);
    // Header, title, E2, separator, then S1 over several lines and its separator.
    ASSERT_GE(folge.size(), 7u);
    EXPECT_EQ(folge[2].size(), 2u);
    EXPECT_EQ(folge[2][0].Text, "E2:");
    ASSERT_EQ(folge[4][0].Text, "S1:");
    const double einzug = folge[4][1].Links;
    QStringList orte;
    std::size_t i = 4;
    for (; i < folge.size() && folge[i][0].Text != QString(31, '-'); ++i) {
        EXPECT_NEAR(folge[i][i == 4 ? 1 : 0].Links, einzug, 0.5) << "line " << i;
        for (std::size_t w = i == 4 ? 1 : 0; w < folge[i].size(); ++w) {
            orte << folge[i][w].Text;
        }
    }
    EXPECT_GT(i, 6u) << "S1 takes more than two lines";
    ASSERT_EQ(orte.size(), 40);
    for (int kreis = 1; kreis <= 40; ++kreis) {
        EXPECT_EQ(orte[kreis - 1], QString("%1:3:4").arg(kreis));
    }
}

// The variables run up to 9216, and every one of them has its name in the signal file.
TEST_F(Form7Test, VariablesBeyond256PrintWithTheirNames)
{
    Signal(2, 0, 0, 'V', 257);
    Signal(2, 0, 1, 'V', 9216);
    Waehle(false, true, true, false);
    Drucke();
    ASSERT_TRUE(dialoge.Fehlermeldungen().isEmpty()) << dialoge.Fehlermeldungen().join("; ").toStdString();
    const QStringList seiten = Seiten();
    ASSERT_EQ(seiten.size(), 4);
    EXPECT_EQ(Zeilen(seiten[2]).mid(2, 1), QStringList({"Modul: V - Variable Variable 257 x: 0 y: 0"}));
    EXPECT_TRUE(Zeilen(seiten[2]).contains("Modul: V - Variable Variable 9216 x: 0 y: 1"));
    EXPECT_EQ(Zeilen(seiten[3]).mid(2, 2), QStringList({"V257: 2:0:0", "V9216: 2:0:1"}));
}

// A module picture that cannot be loaded ends the run with its one message, however many
// loops would need it; no page is printed, so none carries another loop's description.
TEST_F(Form7Test, MissingModulePictureEndsTheRunWithOneMessage)
{
    struct TFall
    {
        const char* name;
        std::vector<int> mitA; // the loops whose A module has no picture
    };
    const TFall faelle[] = {{"second loop printed", {4}}, {"every loop", {}}};
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Ed().LeereProjekt();
        Signal(3, 0, 0, 'E', 1);
        for (int kreis = 1; kreis <= AnzahlRegelkreise; ++kreis) {
            if (fall.mitA.empty() ||
                std::find(fall.mitA.begin(), fall.mitA.end(), kreis) != fall.mitA.end()) {
                Signal(kreis, 5, 0, 'A', 1);
            }
            Ed().QVR.Beschreibung(kreis) = "Kreis " + std::to_string(kreis);
        }
        Ed().AktRKreis = 3;
        form->NeuAufbauen();
        dialoge.Protokoll.clear();
        std::filesystem::rename(ordner / "designs/Standard/ModA.bmp", ordner / "ModA.weg");
        Waehle(true, true, true, true);
        Drucke();
        std::filesystem::rename(ordner / "ModA.weg", ordner / "designs/Standard/ModA.bmp");
        ASSERT_EQ(dialoge.Fehlermeldungen().size(), 1);
        EXPECT_TRUE(dialoge.Fehlermeldungen()[0].startsWith("Datei ") &&
                    dialoge.Fehlermeldungen()[0].contains("ModA.bmp kann nicht geöffnet werden."))
            << dialoge.Fehlermeldungen()[0].toStdString();
        EXPECT_FALSE(std::filesystem::exists(pdf.toStdString()));
        EXPECT_EQ(Ed().AktRKreis, 3);
        EXPECT_EQ(form->RKBeschreibung->toPlainText(), "Kreis 3");
    }
}

// A module picture whose pixel rows stop early ends the run like a missing one: no page shows
// what the reader would have made of the rows it lacks.
TEST_F(Form7Test, AModulePictureCutShortEndsTheRunLikeAMissingOne)
{
    Signal(3, 5, 0, 'A', 1);
    const std::string ganz = ordner.Lies("designs/Standard/ModA.bmp");
    ordner.Schreibe("designs/Standard/ModA.bmp", ganz.substr(0, test::Schnitte(ganz)[2]));
    Drucke();
    EXPECT_EQ(dialoge.Fehlermeldungen(),
              QStringList{QString::fromStdString("Datei " + ordner / "Designs/Standard/ModA.bmp" +
                                                 " ist kein gültiges Bitmap.")});
    EXPECT_FALSE(std::filesystem::exists(pdf.toStdString()));
}

// A job whose file cannot be written whole shows the platform's message and leaves no file;
// the next job prints normally into the same file.
TEST_F(Form7Test, FileThatCannotBeWrittenIsReportedAndTheNextJobPrints)
{
    Signal(2, 0, 0, 'E', 1);
    {
        TSchreibgrenze grenze(4096);
        Drucke();
    }
    EXPECT_EQ(dialoge.Fehlermeldungen(), QStringList({"Stream-Schreibfehler"}));
    EXPECT_FALSE(std::filesystem::exists(pdf.toStdString()));
    EXPECT_FALSE(form7->isVisible());

    dialoge.Protokoll.clear();
    Drucke();
    EXPECT_TRUE(dialoge.Fehlermeldungen().isEmpty());
    const QStringList seiten = Seiten();
    PruefeKoepfe(
        seiten, {"Projektdaten", "Regelkreise", "Regelkreise", "Regelkreise", "Quervereise", "Signallisten"});
    EXPECT_TRUE(seiten[2].contains("Regelkreis 2"));
}

TEST_F(Form7Test, DemoPlantPrintsItsLoopsCrossReferencesAndSignalLists)
{
    dialoge.DateiAntworten.push_back(QString::fromStdString(ordner / "demo/Demo.qvr"));
    form->LadenNeuClick();
    ASSERT_TRUE(dialoge.Fehlermeldungen().isEmpty()) << dialoge.Fehlermeldungen().join("; ").toStdString();
    SetzeFeld(Ed().Projektdaten, 1, "SAM-01");
    Ed().AktRKreis = 4;
    form->NeuAufbauen();
    Drucke();
    ASSERT_TRUE(dialoge.Fehlermeldungen().isEmpty()) << dialoge.Fehlermeldungen().join("; ").toStdString();
    const QStringList seiten = Seiten();
    // Its loops 3 and 4 behind the empty loops 1 and 2, then one page of cross references and
    // the tables of A, E, F, M and Q.
    PruefeKoepfe(seiten, {"Projektdaten", "Regelkreise", "Regelkreise", "Regelkreise", "Regelkreise",
                          "Regelkreise", "Quervereise", "Signallisten", "Signallisten", "Signallisten",
                          "Signallisten", "Signallisten"});
    EXPECT_EQ(Zeilen(seiten[2]).value(2), "Regelkreis 3");
    EXPECT_TRUE(Zeilen(seiten[3]).value(2).startsWith("Modul: E - Eingang ")) << seiten[3].toStdString();
    EXPECT_EQ(Zeilen(seiten[4]).value(2), "Regelkreis 4");
    const QStringList quer = Zeilen(seiten[6]).mid(2);
    EXPECT_EQ(quer.mid(0, 3), QStringList({"E1: 4:1:2", "E5: 3:1:2", QString(31, '-')}));
    EXPECT_EQ(Ed().AktRKreis, 4);
    EXPECT_TRUE(form->RKBeschreibung->toPlainText().startsWith("Heizkreis 2: Pumpe"));
    // The signal lists say what the loop pages say of the constant and the marker.
    EXPECT_TRUE(Zeilen(seiten[3]).contains("Sollwert Vorlauf HK2")) << seiten[3].toStdString();
    EXPECT_TRUE(Zeilen(seiten[5]).contains("Pumpe Hand")) << seiten[5].toStdString();
    EXPECT_TRUE(Zeilen(seiten[9]).contains("1 Sollwert Vorlauf HK2")) << seiten[9].toStdString();
    EXPECT_TRUE(Zeilen(seiten[10]).contains("1 Pumpe Hand")) << seiten[10].toStdString();
}

} // namespace
