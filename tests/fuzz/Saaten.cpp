// Writes the seed inputs of the harnesses with the programs' own writers, one folder per
// harness below the folder given:
//
//   qvr_fuzz_saaten <folder> [<demo folder>]
//
// A project with every letter placed and wired (its project file, side files, loop library,
// module table and table body), settings with boxes, telegrams, a day's measurement files, a
// chart file and visualisation settings with a point file. From the demo folder, which the demo
// plant's tools wrote, come the demo table, its project and its visualisation settings.
#include "Editor.h"
#include "Fehler.h"
#include "Graphmodell.h"
#include "IOBoxen.h"
#include "IniFile.h"
#include "Messdateien.h"
#include "Messung.h"
#include "Module.h"
#include "Platzierung.h"
#include "Projektdateien.h"
#include "Projektdaten.h"
#include "Prozessabbild.h"
#include "Tabellengenerator.h"
#include "WinSock.h"
#include "WireNetze.h"
#include "Zahlen.h"
#include "Zelltexte.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace {

using namespace qvr;
namespace fs = std::filesystem;

std::string Lies(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

void Schreibe(const fs::path& datei, const std::string& inhalt)
{
    fs::create_directories(datei.parent_path());
    std::ofstream(datei, std::ios::binary) << inhalt;
}

// Loop n holds the letter 'A' + n - 1 between analog and digital sources and sinks, each of its
// cells wired wherever the connection tool accepts a wire.
void SetzeBuchstabe(TEditor& ed, int kreis, char typ)
{
    TQVR& qvr = ed.QVR;
    constexpr int Mitte = 5;
    const auto setze = [&](char t, int spalte, int zeile) {
        if (PlatziereModul(qvr, kreis, t, spalte, zeile) == TPlatzierung::Gesetzt) {
            SchreibeVorgaben(ed, qvr.Zellen(kreis, spalte, zeile));
        }
    };
    setze('E', 2, 2);
    setze('I', 2, 8);
    setze(typ, Mitte, 2);
    setze('A', 8, 2);
    setze('Q', 8, 8);
    // Each loop drives outputs of its own: two modules on one output would stop the generation.
    ModulSicht<TAModul>(qvr.Zellen(kreis, 8, 2).Param).Nummer = kreis;
    ModulSicht<TQModul>(qvr.Zellen(kreis, 8, 8).Param).Nummer = kreis;
    if (typ == 'A') {
        ModulSicht<TAModul>(qvr.Zellen(kreis, Mitte, 2).Param).Nummer = 100 + kreis;
    } else if (typ == 'Q') {
        ModulSicht<TQModul>(qvr.Zellen(kreis, Mitte, 2).Param).Nummer = 100 + kreis;
    }
    const int hoehe = ModulInfo(typ)->Hoehe;
    for (int zeile = 2; zeile < 2 + hoehe; ++zeile) {
        for (const TWirePunkt quelle : {TWirePunkt{2, 2}, TWirePunkt{2, 8}}) {
            (void)Verbinde(qvr, kreis, quelle, {Mitte, zeile});
        }
        for (const TWirePunkt ziel : {TWirePunkt{8, 2}, TWirePunkt{8, 8}}) {
            (void)Verbinde(qvr, kreis, {Mitte, zeile}, ziel);
        }
    }
    ed.QVR.Beschreibung(kreis) = std::string("Baustein ") + typ + "\r\n";
}

void Projekt(TEditor& ed, const fs::path& aus)
{
    ed.InitRKreise([](const EQvrFehler&) {});
    for (char typ = 'A'; typ <= 'Z'; ++typ) {
        SetzeBuchstabe(ed, typ - 'A' + 1, typ);
    }
    BildeBelegung(ed);
    BildeWireArray(ed);
    ed.Schaltprogramm.Punkt(1, 1) = {1, {}, 0x1F, 6, 0};
    ed.Schaltprogramm.Punkt(1, 2) = {0, {}, 0x1F, 22, 30};
    ed.Schaltprogramm.Punkt(32, 10) = {1, {}, 0x7F, 23, 59};
    ed.STexte.Setze(1, "Heizzeit");
    ed.VTexte.Setze(9216, "letzte Variable");
    SetzeZellText(ed.Texte, TZellText{{"Vorlauf", "", "HK 2"}}, TZellOrt{3, 2, 2});
    SetzeZellText(ed.Texte, TZellText{{"a=b", "|", ""}}, TZellOrt{200, 15, 15});
    SetzeFeld(ed.Projektdaten, FeldProjektname, "Schule Nord");

    const fs::path arbeit = aus / "arbeit";
    fs::create_directories(arbeit);
    SchreibeProjekt(ed, (arbeit / "Alle.qvr").string());
    SchreibeProjektdaten(ed.Projektdaten, (arbeit / "Alle.qvp").string());
    SchreibeLibrary(ed, 18, (arbeit / "R.rkl").string());
    SchreibeLibrary(ed, 23, (arbeit / "W.rkl").string());
    for (const auto& [datei, harness] : {std::pair{"Alle.qvr", "projektdatei"},
                                         {"Alle.uhr", "zeitprogramm"},
                                         {"Alle.desc", "signaltexte"},
                                         {"Alle.txl", "zelltexte"},
                                         {"Alle.qvp", "projektdaten"},
                                         {"R.rkl", "library"},
                                         {"W.rkl", "library"}}) {
        fs::create_directories(aus / harness);
        fs::copy_file(arbeit / datei, aus / harness / datei, fs::copy_options::overwrite_existing);
    }

    if (!DoppelAusgaengePruefen(ed.QVR)) {
        throw EQvrFehler("an output of the project of every letter is driven twice");
    }
    if (ErzeugeModulTabelle(ed) != TTabellenStatus::Ok) {
        throw EQvrFehler("the table of every letter cannot be generated: " +
                         TabellenFehlerText(ed.Generator, ed.Datenspeicher));
    }
    SchreibeModulTabelle(ed.Generator, (arbeit / "Alle.mtb").string());
    const std::string tabelle = Lies(arbeit / "Alle.mtb");
    Schreibe(aus / "modultabelle/Alle.mtb", tabelle);
    Schreibe(aus / "zyklus/Alle.body", tabelle.substr(sizeof(TSchaltprogramm)));
    fs::remove_all(arbeit);
}

rt::TBoard Box(const char* ip, int nr)
{
    return rt::TBoard{1, rt::InetAddr(ip), 16, 1 + 16 * (nr - 1), 16, 1 + 16 * (nr - 1),
                      4, 1 + 4 * (nr - 1), 4,  1 + 4 * (nr - 1),  8,  1 + 8 * (nr - 1)};
}

void Einstellungen(const fs::path& aus)
{
    const fs::path datei = aus / "einstellungen/QVR.INI";
    fs::create_directories(datei.parent_path());
    TIniFile ini(datei.string());
    ini.WriteString("VERZEICHNISSE", "Projekt", "/daten/QVRProjekte");
    ini.WriteString("VERZEICHNISSE", "Steuerprogramm", "Control.mtb");
    ini.WriteInteger("SETTINGS", "Zeitraster", 20);
    ini.WriteInteger("SETTINGS", "UDPPort", 7002);
    ini.WriteInteger("SETTINGS", "Datenspeicher", 262144);
    ini.WriteString("TOOLTIPS", "Parameter", "true");
    rt::TBoards boards;
    boards[1] = Box("127.0.0.1", 1);
    boards[2] = Box("10.0.1.2", 2);
    boards[64] = Box("10.0.1.64", 64);
    boards[64].VAb = 9209;
    rt::BoardsSchreiben(ini, boards);
    // The same settings with the first box alone (the sections of the others missing), on
    // whose keys the fuzzer's changes fall more often than in 64 sections.
    const std::string text = Lies(datei);
    Schreibe(aus / "einstellungen/eine_box", text.substr(0, text.find("[Board2]")));
}

// The output telegram of a box with its values set: the layout of a reply too.
void Telegramme(const fs::path& aus)
{
    const auto abbild = std::make_unique<TProzessabbild>();
    for (int n = 1; n <= 16; ++n) {
        abbild->Q[n] = static_cast<std::uint8_t>(n % 3 == 0);
        abbild->A[n] = 1.5 * n - 4.0;
    }
    const rt::TBoard box{1, rt::InetAddr("127.0.0.1"), 0, 0, 16, 1, 0, 0, 8, 1, 0, 0};
    rt::TTelegramm puffer{};
    const auto laenge = static_cast<std::size_t>(rt::GetIOTele(box, *abbild, puffer));
    const std::string telegramm(reinterpret_cast<const char*>(puffer.data()), laenge);
    Schreibe(aus / "udp/Antwort", telegramm);
    for (char absender = 0; absender < 3; ++absender) {
        Schreibe(aus / ("telegramm/Box" + std::to_string(absender)), absender + telegramm);
    }
}

// The logger's lines of the E signals of a day.
// A day of every kind as the logger writes its lines, the date of the file names first and
// each kind's file after a NUL (see Messdateien_fuzz.cpp). The first and the last signal of
// each kind change; the variables' file has all 9,216 columns.
void Messdateien(const fs::path& aus)
{
    const auto abbild = std::make_unique<TProzessabbild>();
    std::string eingabe = "14.12.2026";
    for (const char art : MessArten) {
        std::string inhalt;
        for (int minute = 0; minute < 3; ++minute) {
            abbild->E[1] = abbild->A[1] = abbild->H[1] = abbild->F[1] = abbild->V[1] = 20.5 + minute;
            abbild->E[AnzahlSignale] = abbild->A[AnzahlSignale] = abbild->H[AnzahlSignale] =
                abbild->F[AnzahlSignale] = -3.25 * minute;
            abbild->V[AnzahlVariablen] = 1e-3 * minute;
            abbild->I[1] = abbild->Q[1] = abbild->M[1] = 1;
            abbild->I[AnzahlSignale] = abbild->Q[AnzahlSignale] = abbild->M[AnzahlSignale] =
                static_cast<std::uint8_t>(minute % 2);
            std::tm zeit{};
            zeit.tm_year = 126;
            zeit.tm_mon = 11;
            zeit.tm_mday = 14;
            zeit.tm_hour = 8;
            zeit.tm_min = minute;
            inhalt += MessZeile(*abbild, art, zeit);
            // The logger writes the first 256 signals of every kind; a file of the variables may
            // hold them all.
            for (int n = MessFelder; art == 'V' && n <= AnzahlVariablen; ++n) {
                inhalt += MessTrenner + FloatToStr(abbild->V[n]);
            }
            inhalt += "\r\n";
        }
        eingabe += '\0' + inhalt;
    }
    Schreibe(aus / "messdateien/tag", eingabe);
    // The same day small, two lines of two signals a kind, so that the fuzzer's changes fall on
    // the date and the lines' fields as often as on the values.
    std::string klein = "14.12.2026";
    for (std::size_t i = 0; i < MessArten.size(); ++i) {
        klein += std::string(1, '\0') + "08:00:00;1;0\r\n08:01:00;0;1\r\n";
    }
    Schreibe(aus / "messdateien/klein", klein);
    // The smallest day: one line of one kind, mostly the date.
    Schreibe(aus / "messdateien/eine_zeile", std::string("14.12.2026") + '\0' + "08:00:00;1\r\n");
}

void Grafik(const fs::path& aus)
{
    TGraphModell modell;
    modell.Einstellungen.Titel = "Vorlauf HK 2";
    modell.Einstellungen.Legende = true;
    TGraphSerie& vorlauf = modell.Serie(1);
    vorlauf.Aktiv = true;
    vorlauf.Name = "E 5";
    vorlauf.Legende = LegendeGezeigt;
    vorlauf.Daten = {{46000.25, 51.5}, {46000.26, 52.0}};
    TGraphSerie& pumpe = modell.Serie(2);
    pumpe.Aktiv = true;
    pumpe.YAchse = 2;
    pumpe.Linie = TLinienStil::Gepunktet;
    pumpe.Daten = {{46000.25, 0.0}, {46000.26, 1.0}};
    fs::create_directories(aus / "grafik");
    SpeichereGraph(modell, (aus / "grafik/ubso.gra").string());
    // A series of short numbers, which a changed byte or a word of the dictionary turns into
    // any other number as easily.
    TGraphModell klein;
    TGraphSerie& kurz = klein.Serie(1);
    kurz.Aktiv = true;
    kurz.Daten = {{0.0, 0.0}, {1.0, 1.0}, {2.0, -1.0}};
    SpeichereGraph(klein, (aus / "grafik/kurz.gra").string());
}

// Visualisation settings, a NUL, a point file, a NUL and the texts the operator types into the
// edit fields: one element of every kind, always visible, and a polygon whose points come from
// the file.
void Pano(const fs::path& aus, const std::string& demoEinstellungen)
{
    const fs::path arbeit = aus / "arbeit";
    fs::create_directories(arbeit);
    TIniFile ini((arbeit / "QVR_PANO.INI").string());
    ini.WriteString("GRAFIK", "Bild", "Anlage.bmp");
    int nr = 0;
    for (const char* objekt : {"B", "b", "E", "e", "T", "t", "V", "v", "S", "I", "P"}) {
        const std::string section = "Element" + std::to_string(++nr);
        ini.WriteString(section, "Objekt", objekt);
        ini.WriteInteger(section, "XPos", 10 * nr);
        ini.WriteInteger(section, "YPos", 20);
        ini.WriteString(section, "Variable", nr % 2 == 0 ? "M" : "E");
        ini.WriteInteger(section, "Nummer", nr);
        ini.WriteString(section, "Text", "Wert %");
        ini.WriteString(section, "Wert", "2,5");
        ini.WriteString(section, "Event", "*");
        ini.WriteInteger(section, "Param1", 40);
        ini.WriteInteger(section, "Param2", 12);
        if (std::string(objekt) == "P") {
            ini.WriteString(section, "GDatei", "Punkte.ini");
        }
    }
    TIniFile punkte((arbeit / "Punkte.ini").string());
    for (int p = 1; p <= 4; ++p) {
        punkte.WriteInteger("Point" + std::to_string(p), "x", 100 + 10 * (p % 2));
        punkte.WriteInteger("Point" + std::to_string(p), "y", 100 + 10 * (p / 2));
    }
    const std::string punktdatei = Lies(arbeit / "Punkte.ini");
    const std::string eingaben = "21.5\n-3,25\n1e308\nkeine Zahl\n";
    Schreibe(aus / "pano/Elemente", Lies(arbeit / "QVR_PANO.INI") + '\0' + punktdatei + '\0' + eingaben);
    if (!demoEinstellungen.empty()) {
        Schreibe(aus / "pano/Demo", demoEinstellungen + '\0' + punktdatei + '\0' + eingaben);
    }
    fs::remove_all(arbeit);
}

void Demo(const fs::path& aus, const fs::path& demo)
{
    Schreibe(aus / "modultabelle/Control.mtb", Lies(demo / "Control.mtb"));
    Schreibe(aus / "zyklus/Control.body", Lies(demo / "Control.mtb").substr(sizeof(TSchaltprogramm)));
    Schreibe(aus / "projektdatei/Demo.qvr", Lies(demo / "Demo.qvr"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: qvr_fuzz_saaten <folder> [<demo folder>]\n";
        return 2;
    }
    const fs::path aus = argv[1];
    try {
        fs::create_directories(aus);
        TEditor ed(aus.string() + "/");
        Projekt(ed, aus);
        Einstellungen(aus);
        Telegramme(aus);
        Messdateien(aus);
        Grafik(aus);
        const fs::path demo = argc == 3 ? fs::path(argv[2]) : fs::path();
        Pano(aus, demo.empty() ? "" : Lies(demo / "QVR_PANO.INI"));
        if (!demo.empty()) {
            Demo(aus, demo);
        }
    } catch (const std::exception& fehler) {
        std::cerr << "qvr_fuzz_saaten: " << fehler.what() << "\n";
        return 1;
    }
    return 0;
}
