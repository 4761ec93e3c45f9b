// The editor attached to the real Quvera_RT: the editor generates the table of a small project,
// the runtime runs it under a process image of a test-only name, and the editor shows its live
// values, forces signals and logs them, as an engineer would at a running plant.
#include "Bildflaeche.h"
#include "Editor.h"
#include "Form1.h"
#include "Form13.h"
#include "Form14.h"
#include "Livewert.h"
#include "Messung.h"
#include "Module.h"
#include "Online.h"
#include "Programmordner.h"
#include "Projektdateien.h"
#include "Prozessabbild.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "TestAbbild.h"
#include "TestProjekt.h"
#include "Warten.h"
#include "WireNetze.h"
#include "Zahlen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qvr;
namespace fs = std::filesystem;

namespace {

constexpr int Kreis = 3;

std::vector<std::string> Teile(const std::string& text, const std::string& trenner)
{
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = text.find(trenner, anfang)) != std::string::npos;
         anfang = ende + trenner.size()) {
        teile.push_back(text.substr(anfang, ende - anfang));
    }
    teile.push_back(text.substr(anfang));
    return teile;
}

class EditorLaufzeitTest : public ::testing::Test
{
protected:
    EditorLaufzeitTest()
    {
        ::setenv("QVR_SHM_NAME", name.c_str(), 1);
        // Editor and runtime side by side in one program folder, sharing its settings file.
        KopiereProgrammdaten(programm.Pfad());
        fs::copy_file(std::string(QVR_BIN_DIR) + "/Quvera_RT", programm / "Quvera_RT");
        programm.Schreibe("QVR.INI",
                          "[SETTINGS]\r\nZeitraster=20\r\n[VERZEICHNISSE]\r\nSteuerprogramm=Control.mtb\r\n");
        ed = std::make_unique<TEditor>(programm.Pfad());
        form = std::make_unique<TForm1>(*ed, dialoge);
        form13 = std::make_unique<TForm13>(dialoge, form.get());
        form14 = std::make_unique<TForm14>(form.get());
        form->Form13 = form13.get();
        form->Form14 = form14.get();
        dialoge.Protokoll.clear();
    }
    ~EditorLaufzeitTest() override
    {
        Beende();
        form13.reset();
        form14.reset();
        form.reset();
        ed.reset(); // ends the editor's hold on the block
        ::unsetenv("QVR_SHM_NAME");
    }

    // Loop 3: E 5 -> H 7, F 1 -> A 2 (scaled by 0.5), I 17 -> Q 3, and an inverted I 18 alone.
    void ZeichneProjekt()
    {
        ed->AktRKreis = Kreis;
        TQVR& qvr = ed->QVR;
        SchreibeModul(test::Setze(qvr, Kreis, 1, 1, 'E').Param, TEModul{.Nummer = 5, .Skalierung = 1.0});
        SchreibeModul(test::Setze(qvr, Kreis, 4, 1, 'H').Param, THModul{.Nummer = 7});
        SchreibeModul(test::Setze(qvr, Kreis, 1, 3, 'F').Param, TFModul{.Nummer = 1, .Wert = 1234567.5});
        SchreibeModul(test::Setze(qvr, Kreis, 4, 3, 'A').Param, TAModul{.Nummer = 2, .Skalierung = 0.5});
        SchreibeModul(test::Setze(qvr, Kreis, 1, 5, 'I').Param, TIModul{.Nummer = 17});
        SchreibeModul(test::Setze(qvr, Kreis, 4, 5, 'Q').Param, TQModul{.Nummer = 3});
        SchreibeModul(test::Setze(qvr, Kreis, 1, 7, 'I').Param, TIModul{.Nummer = 18, .Invers = 1});
        test::Verbinde(qvr, Kreis, true, 1, 1, 1, 4, 1);
        test::Verbinde(qvr, Kreis, true, 2, 1, 3, 4, 3);
        test::Verbinde(qvr, Kreis, false, 1, 1, 5, 4, 5);
        BildeBelegung(*ed);
        BildeWireArray(*ed);
    }

    void Starte()
    {
        auto umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("QT_QPA_PLATFORM", "offscreen");
        umgebung.insert("QVR_SHM_NAME", QString::fromStdString(name));
        laufzeit.setProcessEnvironment(umgebung);
        laufzeit.setWorkingDirectory(QString::fromStdString(arbeit.Pfad()));
        laufzeit.setProcessChannelMode(QProcess::ForwardedChannels);
        laufzeit.start(QString::fromStdString(programm / "Quvera_RT"), {});
        ASSERT_TRUE(laufzeit.waitForStarted(10000));
    }
    void Beende()
    {
        if (laufzeit.state() != QProcess::NotRunning) {
            laufzeit.kill();
            laufzeit.waitForFinished(10000);
        }
    }

    // The runtime's side of the block, seen as another program sees it.
    TProzessabbild& Seite()
    {
        if (!seite) {
            EXPECT_TRUE(Warte([&] { return (seite = TProzessabbildSicht::Oeffnen(name)) != nullptr; }));
        }
        return seite->Abbild();
    }

    bool ZeigtWert(int c, int r, const QString& text) const
    {
        return test::ZeigtLivewert(*form->Image1, c, r, text);
    }

    // The table of the project on the grid generated into the runtime's working folder.
    void ErzeugeTabelle()
    {
        dialoge.DateiAntworten.push_back(QString::fromStdString(arbeit / "Control.mtb"));
        form->Tabelle1Click();
        ASSERT_TRUE(fs::exists(arbeit / "Control.mtb"))
            << (dialoge.Protokoll.empty() ? "" : dialoge.Protokoll.back().toStdString());
    }
    // The runtime started on the table and the live display attached to it.
    void StarteUndBinde()
    {
        Starte();
        ASSERT_TRUE(Warte([&] { return Seite().A[2] == 617283.75; })) << "the runtime runs the table";
        form->DebugClick();
        ASSERT_TRUE(ed->DebugModus) << dialoge.Protokoll.back().toStdString();
        dialoge.Protokoll.clear();
    }

    void Klick(int c, int r, std::function<void(QDialog&)> aktion)
    {
        dialoge.ModalAktionen.push_back(std::move(aktion));
        ed->AktSpalte = c;
        ed->AktZeile = r;
        form->Image1DblClick();
    }

    const test::TTestAbbild abbild{"it_editor"};
    const std::string& name = abbild.Name;
    TTempOrdner programm;
    TTempOrdner arbeit;
    TTempOrdner mess;
    TSkriptDialoge dialoge;
    std::unique_ptr<TEditor> ed;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm13> form13;
    std::unique_ptr<TForm14> form14;
    std::unique_ptr<TProzessabbildSicht> seite;
    QProcess laufzeit;
};

} // namespace

TEST_F(EditorLaufzeitTest, DebugForcingAndLoggingOnTheRunningTable)
{
    ZeichneProjekt();
    ErzeugeTabelle();

    form->DebugClick();
    EXPECT_EQ(dialoge.Protokoll.back(), "Meldung: Server not running.");
    Starte();
    ASSERT_TRUE(Warte([&] { return Seite().A[2] == 617283.75; })) << "the runtime runs the table";

    dialoge.Protokoll.clear();
    form->DebugClick();
    ASSERT_TRUE(ed->DebugModus) << dialoge.Protokoll.front().toStdString();

    // E 5 forced to 21.5 reaches the loop: the runtime copies it through the wire into H 7.
    Klick(1, 1, [](QDialog& d) {
        auto& f = dynamic_cast<TForm13&>(d);
        EXPECT_EQ(f.blALt->text(), "0");
        f.edNeu->setText("21.5");
        f.Button1->click();
    });
    EXPECT_EQ(Seite().E[5], 21.5);
    EXPECT_TRUE(Warte([&] { return Seite().H[7] == 21.5; })) << "H 7 = " << Seite().H[7];
    Klick(1, 5, [](QDialog& d) {
        auto& f = dynamic_cast<TForm14&>(d);
        f.cbNew->setChecked(true);
        f.btOk->click();
    });
    EXPECT_TRUE(Warte([&] { return Seite().Q[3] == 1; }));
    EXPECT_TRUE(Warte([&] { return Seite().X[(Kreis - 1) * 100 + 1] == 21.5; }));

    form->ComTimerTimer();
    EXPECT_TRUE(ZeigtWert(1, 1, "21.50")) << "E: its wire";
    EXPECT_TRUE(ZeigtWert(4, 1, "21.50")) << "H: its signal";
    EXPECT_TRUE(ZeigtWert(1, 3, "1.23457E06")) << "F: its constant";
    EXPECT_TRUE(ZeigtWert(4, 3, "617284.00")) << "A: its signal";
    EXPECT_TRUE(ZeigtWert(4, 5, "1")) << "Q: its signal";
    EXPECT_TRUE(ZeigtWert(1, 7, "1")) << "inverted I 18";

    // Two samples at an interval of one second: four ticks.
    form->edMesszeit->setText("1");
    dialoge.OrdnerAntworten.push_back(QString::fromStdString(mess.Pfad()));
    form->btMessenClick();
    ASSERT_TRUE(ed->MessModus);
    const std::tm vorher = Jetzt();
    for (int tick = 0; tick < 4; ++tick) {
        form->ComTimerTimer();
    }
    const std::tm nachher = Jetzt();
    if (DatumText(vorher) != DatumText(nachher)) {
        GTEST_SKIP() << "the samples straddle midnight";
    }
    const std::map<char, std::map<int, std::string>> werte = {{'E', {{5, "21.5"}}},
                                                              {'A', {{2, "617283.75"}}},
                                                              {'I', {{17, "1"}}},
                                                              {'Q', {{3, "1"}}},
                                                              {'H', {{7, "21.5"}}}};
    const std::regex uhrzeit("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]");
    for (const auto& [art, gesetzt] : werte) {
        std::ifstream f(MessDateiName(mess.Pfad(), art, vorher), std::ios::binary);
        const std::string inhalt((std::istreambuf_iterator<char>(f)), {});
        const std::vector<std::string> zeilen = Teile(inhalt, "\r\n");
        ASSERT_EQ(zeilen.size(), 3u) << art << ": two lines ended by CR LF";
        EXPECT_EQ(zeilen[2], "");
        for (int z = 0; z < 2; ++z) {
            const std::vector<std::string> felder = Teile(zeilen[static_cast<std::size_t>(z)], ";");
            ASSERT_EQ(felder.size(), 257u) << art;
            EXPECT_TRUE(std::regex_match(felder[0], uhrzeit)) << felder[0];
            EXPECT_GE(felder[0], ZeitText(vorher));
            EXPECT_LE(felder[0], ZeitText(nachher));
            for (int n = 1; n <= 256; ++n) {
                const auto it = gesetzt.find(n);
                EXPECT_EQ(felder[static_cast<std::size_t>(n)], it != gesetzt.end() ? it->second : "0")
                    << art << n;
            }
        }
    }
    form->btMStopClick();

    // The runtime ends and starts again while only the editor holds the block: it finds the
    // forced values, and the editor goes on showing what it computes.
    seite.reset();
    ed->Prozessabbild->Kommando = 5; // cleared by a runtime that starts
    Beende();
    Starte();
    ASSERT_TRUE(Warte([&] { return Seite().Kommando == 0; }));
    EXPECT_EQ(Seite().E[5], 21.5);
    EXPECT_EQ(Seite().I[17], 1);
    Seite().E[5] = 30.0;
    EXPECT_TRUE(Warte([&] { return Seite().H[7] == 30.0; }));
    form->ComTimerTimer();
    EXPECT_TRUE(ZeigtWert(4, 1, "30.00"));
}

// Another project loaded while the live display runs: its E 3 stands where the running plant
// has its E 5, and a click on it must not force the plant's E 3. The live display ends; "Debug"
// compares again and finds the other table.
TEST_F(EditorLaufzeitTest, LoadingAnotherProjectEndsTheLiveDisplay)
{
    ZeichneProjekt();
    ErzeugeTabelle();
    TEditor andere(programm.Pfad());
    andere.LeereProjekt();
    SchreibeModul(test::Setze(andere.QVR, Kreis, 1, 1, 'E').Param, TEModul{.Nummer = 3, .Skalierung = 1.0});
    SchreibeProjekt(andere, arbeit / "Andere.qvr");

    StarteUndBinde();
    Seite().E[3] = 42.5; // no module of the running table writes E 3
    ed->Modified = false;
    dialoge.DateiAntworten.push_back(QString::fromStdString(arbeit / "Andere.qvr"));
    form->LadenNeuClick();
    EXPECT_FALSE(ed->DebugModus);
    EXPECT_TRUE(form->btDebug->isEnabled());
    EXPECT_FALSE(form->btDStop->isEnabled());
    EXPECT_FALSE(form->ComTimer->isActive());

    form->edNum->setText(QString::number(Kreis));
    form->ComTimerTimer();
    EXPECT_FALSE(ZeigtWert(1, 1, "42.50")) << "no live values on the other project";
    dialoge.Protokoll.clear();
    Klick(1, 1, [](QDialog& d) {
        if (auto* f = dynamic_cast<TForm13*>(&d)) {
            f->edNeu->setText("99");
            f->Button1->click();
        }
    });
    EXPECT_EQ(Seite().E[3], 42.5);
    EXPECT_TRUE(dialoge.Protokoll.empty()) << dialoge.Protokoll.front().toStdString();
    dialoge.ModalAktionen.clear();

    form->DebugClick();
    ASSERT_EQ(dialoge.Protokoll.size(), 1u);
    EXPECT_TRUE(dialoge.Protokoll[0].startsWith("Meldung: Checksum nicht identisch "))
        << dialoge.Protokoll[0].toStdString();
    EXPECT_FALSE(ed->DebugModus);
}

// The runtime ends and starts again on a table generated from a changed project: the next tick
// ends the live display with the sums "Debug" found and those of the new table.
TEST_F(EditorLaufzeitTest, ARuntimeRestartedOnAnotherTableEndsTheLiveDisplay)
{
    ZeichneProjekt();
    ErzeugeTabelle();
    StarteUndBinde();
    const TChecksum alt = ed->Generator.Checksum;
    form->ComTimerTimer();
    EXPECT_TRUE(ZeigtWert(1, 3, "1.23457E06"));

    seite.reset();
    Beende();
    SchreibeModul(ed->QVR.Zellen(Kreis, 1, 3).Param, TFModul{.Nummer = 1, .Wert = 2.5});
    ErzeugeTabelle();
    const TChecksum neu = ed->Generator.Checksum;
    ASSERT_NE(neu, alt);
    Starte();
    ASSERT_TRUE(Warte([&] { return std::equal(neu.begin(), neu.end(), Seite().Checksum); }));
    ASSERT_TRUE(Warte([&] { return Seite().A[2] == 1.25; })) << "the runtime runs the new table";
    const QString meldung = QString::fromStdString("Meldung: " + ChecksumText(alt, Seite().Checksum));
    dialoge.Protokoll.clear();
    form->ComTimerTimer();
    EXPECT_EQ(dialoge.Protokoll, std::vector<QString>{meldung});
    EXPECT_FALSE(ed->DebugModus);
    EXPECT_TRUE(form->btDebug->isEnabled());
    EXPECT_FALSE(form->ComTimer->isActive());
    EXPECT_FALSE(ZeigtWert(1, 3, "2.50")) << "the loop is drawn without values";

    // Attached again, it shows the new table's values.
    form->DebugClick();
    ASSERT_TRUE(ed->DebugModus);
    form->ComTimerTimer();
    EXPECT_TRUE(ZeigtWert(1, 3, "2.50"));
}
