// Writes the seed inputs of the harnesses with the programs' own writers, one folder per
// harness below the folder given:
//
//   qvr_fuzz_saaten <folder> [<demo folder>]
//
// A project with every letter placed and wired (its project file, side files, loop library,
// module table and table body), settings with boxes, telegrams, a day's measurement files, a
// chart file and visualisation settings with a point file. From the demo folder, which the demo
// plant's tools wrote, come the demo table, its project and its visualisation settings.
//
// The fuzzer changes a number digit by digit and mostly keeps its length: a day number of 46000
// hardly ever becomes one of the year 9999, nor a width of 40 one past 5000. So every number an
// input carries is also seeded at the ends of its range, in seeds of their own beside the plain
// ones (see TEnde): the largest and the smallest of its type, 0 and -1, one past the last value
// that means something, the first and the last day of the years 100 to 9999, no numbers.
#include "Ausduennen.h"
#include "Editor.h"
#include "Elemente.h"
#include "Fehler.h"
#include "Graphmodell.h"
#include "IOBoxen.h"
#include "IniFile.h"
#include "Messdateien.h"
#include "Messung.h"
#include "ModulInfo.h"
#include "Module.h"
#include "Palette.h"
#include "Platzierung.h"
#include "Projektdateien.h"
#include "Projektdaten.h"
#include "Prozessabbild.h"
#include "Tabellengenerator.h"
#include "Tageszahl.h"
#include "WinSock.h"
#include "WireNetze.h"
#include "Zahlen.h"
#include "Zelltexte.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

// Copies files of the working folder into the seed folders of their harnesses.
void Verteile(const fs::path& arbeit, const fs::path& aus,
              const std::vector<std::pair<std::string, std::string>>& dateien)
{
    for (const auto& [datei, harness] : dateien) {
        fs::create_directories(aus / harness);
        fs::copy_file(arbeit / datei, aus / harness / datei, fs::copy_options::overwrite_existing);
    }
}

// ----- the ends of a range

// Where the numbers of a seed lie: at the largest values of their types, at the smallest, or
// just outside what they mean (-1, one past the last signal, channel or count, a bit past the
// week, no number).
enum class TEnde
{
    Oben,
    Unten,
    Daneben,
};

struct TEndeName
{
    TEnde Ende;
    const char* Name;
};
constexpr TEndeName Enden[] = {{TEnde::Oben, "Oben"}, {TEnde::Unten, "Unten"}, {TEnde::Daneben, "Daneben"}};

constexpr std::int32_t GroessteGanze = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t KleinsteGanze = std::numeric_limits<std::int32_t>::min();
constexpr double GroessteZahl = std::numeric_limits<double>::max();
constexpr double Unendlich = std::numeric_limits<double>::infinity();
constexpr double KeineZahl = std::numeric_limits<double>::quiet_NaN();
constexpr double KleinsteSubnormale = std::numeric_limits<double>::denorm_min();

// Value i of a list of values, round and round: the fields of a seed take a list's values in
// turn, so that its ends meet in several combinations.
template <class T> T Reihum(const std::vector<T>& werte, std::size_t i)
{
    return werte[i % werte.size()];
}

std::int32_t GanzeAmEnde(TEnde ende)
{
    switch (ende) {
    case TEnde::Oben:
        return GroessteGanze;
    case TEnde::Unten:
        return KleinsteGanze;
    case TEnde::Daneben:
        break;
    }
    return -1;
}

double ZahlAmEnde(TEnde ende, std::size_t i)
{
    switch (ende) {
    case TEnde::Oben:
        return Reihum(std::vector{GroessteZahl, Unendlich}, i);
    case TEnde::Unten:
        return Reihum(std::vector{-GroessteZahl, -Unendlich}, i);
    case TEnde::Daneben:
        break;
    }
    return Reihum(std::vector{KeineZahl, KleinsteSubnormale, -0.0}, i);
}

// ----- module records at the ends of their fields

struct TZahlFeld
{
    TFeldArt Art;
    bool Grenze = false; // a limit of G or Z: a plain number or a reference to F n or H n
};

void NimmDruckFelder(std::map<int, TZahlFeld>& felder, std::span<const TDruckTeil> teile)
{
    for (const TDruckTeil& teil : teile) {
        if (teil.Art == TDruckArt::Fix || teil.Art == TDruckArt::Dec || teil.Art == TDruckArt::Signal ||
            teil.Art == TDruckArt::Funktion) {
            felder.try_emplace(teil.Offset, TZahlFeld{teil.Feld});
        }
    }
}

// The number fields of a letter's record by offset, as its defaults, its hint and its printed
// block name them; not its pins and its state index, which the table generation writes.
std::map<int, TZahlFeld> ZahlFelder(const TModulInfo& info)
{
    std::map<int, TZahlFeld> felder;
    for (const TVorgabe& vorgabe : info.Vorgaben) {
        felder.try_emplace(vorgabe.Offset, TZahlFeld{vorgabe.Art});
    }
    for (const THinweisZeile& zeile : info.Hinweis) {
        felder.try_emplace(zeile.Offset, TZahlFeld{zeile.Feld}).first->second.Grenze |=
            zeile.Art == THinweisArt::Grenze;
    }
    NimmDruckFelder(felder, info.DruckKopf);
    NimmDruckFelder(felder, info.DruckParameter);
    for (const TPinInfo& pin : info.Pins) {
        felder.erase(pin.Offset);
    }
    felder.erase(info.SpeicherOffset);
    return felder;
}

// Fields whose records give their range, one past it; a signal module's number goes one past
// its kind's signals.
struct TDanebenFeld
{
    char Typ;
    int Offset;
    std::int32_t Wert;
};
constexpr TDanebenFeld DanebenFelder[] = {
    {'D', offsetof(TDModul, Anzahl), 51},
    {'J', offsetof(TJModul, Funktion), 6},
    {'W', offsetof(TWModul, Kanal), AnzahlKanaele + 1},
};

template <class T> void Lege(std::uint8_t* ort, T wert)
{
    std::memcpy(ort, &wert, sizeof wert);
}

// Field i of a record at `ende`. Just past its references a limit names H 257 or F 0.
void SetzeAmEnde(std::uint8_t* ort, const TZahlFeld& feld, TEnde ende, std::size_t i)
{
    switch (feld.Art) {
    case TFeldArt::Double:
        Lege(ort, feld.Grenze && ende == TEnde::Daneben
                      ? Reihum(std::vector{GrenzBasisH + AnzahlSignale + 1, GrenzBasisF + 0.5}, i)
                      : ZahlAmEnde(ende, i));
        return;
    case TFeldArt::Int32:
        Lege(ort, GanzeAmEnde(ende));
        return;
    case TFeldArt::UInt32:
        Lege(ort, ende == TEnde::Oben    ? std::numeric_limits<std::uint32_t>::max()
                  : ende == TEnde::Unten ? std::uint32_t{0}
                                         : std::uint32_t{1} << 31);
        return;
    case TFeldArt::UInt8:
        Lege(ort, static_cast<std::uint8_t>(ende == TEnde::Oben ? 255 : ende == TEnde::Unten ? 0 : 2));
        return;
    }
}

// The record of the module in `zelle` with every number field at `ende`.
void ModulAmEnde(TCell& zelle, TEnde ende)
{
    const TModulInfo& info = *ModulInfo(zelle.Typ);
    std::size_t i = 0;
    for (const auto& [offset, feld] : ZahlFelder(info)) {
        SetzeAmEnde(zelle.Param + offset, feld, ende, i++);
    }
    if (ende != TEnde::Daneben) {
        return;
    }
    if (info.SignalModul) {
        Lege(zelle.Param, std::int32_t{SignalAnzahl(static_cast<TSignalArt>(zelle.Typ)) + 1});
    }
    for (const TDanebenFeld& feld : DanebenFelder) {
        if (feld.Typ == zelle.Typ) {
            Lege(zelle.Param + feld.Offset, feld.Wert);
        }
    }
}

// ----- projects

// The column of each loop's letter.
constexpr int Mitte = 5;

// Loop n holds the letter 'A' + n - 1 between analog and digital sources and sinks, each of its
// cells wired wherever the connection tool accepts a wire.
void SetzeBuchstabe(TEditor& ed, int kreis, char typ)
{
    TQVR& qvr = ed.QVR;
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

// Every letter in the loop of its own, routed; with `ende` each letter's record holds its number
// fields at that end.
void AlleBuchstaben(TEditor& ed, std::optional<TEnde> ende)
{
    ed.InitRKreise([](const EQvrFehler&) {});
    for (char typ = 'A'; typ <= 'Z'; ++typ) {
        const int kreis = typ - 'A' + 1;
        SetzeBuchstabe(ed, kreis, typ);
        if (ende) {
            ModulAmEnde(ed.QVR.Zellen(kreis, Mitte, 2), *ende);
        }
    }
    BildeBelegung(ed);
    BildeWireArray(ed);
}

// The project's table as the seeds of the table harnesses: whole, and its body behind the time
// program.
void Tabelle(TEditor& ed, const fs::path& arbeit, const fs::path& aus, const std::string& name)
{
    if (!DoppelAusgaengePruefen(ed.QVR)) {
        throw EQvrFehler("an output of the project " + name + " is driven twice");
    }
    if (ErzeugeModulTabelle(ed) != TTabellenStatus::Ok) {
        throw EQvrFehler("the table of the project " + name +
                         " cannot be generated: " + TabellenFehlerText(ed.Generator, ed.Datenspeicher));
    }
    const fs::path datei = arbeit / (name + ".mtb");
    SchreibeModulTabelle(ed.Generator, datei.string());
    const std::string tabelle = Lies(datei);
    Schreibe(aus / "modultabelle" / (name + ".mtb"), tabelle);
    Schreibe(aus / "zyklus" / (name + ".body"), tabelle.substr(sizeof(TSchaltprogramm)));
}

void Projekt(TEditor& ed, const fs::path& aus)
{
    AlleBuchstaben(ed, std::nullopt);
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
    Verteile(arbeit, aus,
             {{"Alle.qvr", "projektdatei"},
              {"Alle.uhr", "zeitprogramm"},
              {"Alle.desc", "signaltexte"},
              {"Alle.txl", "zelltexte"},
              {"Alle.qvp", "projektdaten"},
              {"R.rkl", "library"},
              {"W.rkl", "library"}});
    Tabelle(ed, arbeit, aus, "Alle");
    fs::remove_all(arbeit);
}

// Switching points at the ends of their fields, in the first and the last channel. A point
// whose days are 0 or less is a free slot.
void SchaltpunkteAmEnde(TSchaltprogramm& programm, TEnde ende)
{
    struct TWerte
    {
        std::vector<int> Ein, Tage, Stunde, Minute;
    };
    const TWerte werte =
        ende == TEnde::Oben
            ? TWerte{{1, 255}, {0x7F, GroessteGanze}, {23, GroessteGanze}, {59, GroessteGanze}}
        : ende == TEnde::Unten ? TWerte{{0}, {1, KleinsteGanze, 0}, {0, KleinsteGanze}, {0, KleinsteGanze}}
                               : TWerte{{2}, {0x80, 0xFF, -1}, {24, -1}, {60, -1}};
    for (const int kanal : {1, AnzahlKanaele}) {
        for (int p = 1; p <= PunkteProKanal; ++p) {
            const auto i = static_cast<std::size_t>(p - 1);
            TSchaltpunkt& punkt = programm.Punkt(kanal, p);
            punkt.Ein = static_cast<std::uint8_t>(Reihum(werte.Ein, i));
            punkt.Wochentage = Reihum(werte.Tage, i);
            punkt.Stunde = Reihum(werte.Stunde, i);
            punkt.Minute = Reihum(werte.Minute, i);
        }
    }
}

// Cell labels at the ends of their key (loop x 10000 + column x 100 + row): the largest and the
// smallest key, the first and the last cell, and places just outside the grid.
void ZelltexteAmEnde(std::vector<std::string>& texte, TEnde ende)
{
    const std::vector<TZellOrt> orte =
        ende == TEnde::Oben ? std::vector<TZellOrt>{{214748, 36, 47},
                                                    {AnzahlRegelkreise, AnzahlSpalten - 1, AnzahlZeilen - 1}}
        : ende == TEnde::Unten
            ? std::vector<TZellOrt>{{-214748, -36, -48}, {0, 0, 0}, {1, 0, 0}}
            : std::vector<TZellOrt>{
                  {AnzahlRegelkreise + 1, 0, 0}, {1, AnzahlSpalten, 0}, {1, 0, AnzahlZeilen}, {-1, 0, 0}};
    for (const TZellOrt& ort : orte) {
        SetzeZellText(texte, TZellText{{"Rand", "", IntToStr(TextSchluessel(ort))}}, ort);
    }
}

// The project of every letter with the records, the time program and the cell labels at
// `ende`: seeds of the project, its side files, the library and the table harnesses.
void ProjektAmEnde(const fs::path& aus, TEnde ende, const std::string& name)
{
    TEditor ed(aus.string() + "/");
    AlleBuchstaben(ed, ende);
    SchaltpunkteAmEnde(ed.Schaltprogramm, ende);
    ZelltexteAmEnde(ed.Texte, ende);
    const fs::path arbeit = aus / "arbeit";
    fs::create_directories(arbeit);
    SchreibeProjekt(ed, (arbeit / (name + ".qvr")).string());
    SchreibeLibrary(ed, 18, (arbeit / ("R_" + name + ".rkl")).string());
    SchreibeLibrary(ed, 23, (arbeit / ("W_" + name + ".rkl")).string());
    Verteile(arbeit, aus,
             {{name + ".qvr", "projektdatei"},
              {name + ".uhr", "zeitprogramm"},
              {name + ".txl", "zelltexte"},
              {"R_" + name + ".rkl", "library"},
              {"W_" + name + ".rkl", "library"}});
    Tabelle(ed, arbeit, aus, name);
    fs::remove_all(arbeit);
}

// Project data with every field full: each length at its field's capacity.
void VolleProjektdaten(const fs::path& aus)
{
    TProjektdaten daten{};
    for (int feld = 0; feld < static_cast<int>(ProjektdatenFelder.size()); ++feld) {
        SetzeFeld(daten, feld, std::string(255, '9'));
    }
    SetzeFeld(daten, FeldDatum, "31.12.9999");
    fs::create_directories(aus / "projektdaten");
    SchreibeProjektdaten(daten, (aus / "projektdaten/Voll.qvp").string());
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

// A box on `ip` whose counts are all `anzahl`, the first signals `ab`, the first variable `vab`.
rt::TBoard BoxMit(const char* ip, std::int32_t anzahl, std::int32_t ab, std::int32_t vab)
{
    return rt::TBoard{1, rt::InetAddr(ip), anzahl, ab, anzahl, ab, anzahl, ab, anzahl, ab, anzahl, vab};
}

// The settings at the ends of their numbers, with three boxes: one whose counts and first
// signals are all at the end of an integer, one at the end of the signals (256 from the last
// signal on, or none, or one past both), and one on the broadcast address.
void EinstellungenAmEnde(const fs::path& aus, TEnde ende, const std::string& name)
{
    const std::int32_t ganze = GanzeAmEnde(ende);
    const bool daneben = ende == TEnde::Daneben;
    TIniFile ini((aus / "einstellungen" / name).string());
    ini.WriteStrings({{"SETTINGS", "Zeitraster", IntToStr(daneben ? 0 : ganze)},
                      {"SETTINGS", "UDPPort", IntToStr(daneben ? 65536 : ganze)},
                      {"SETTINGS", "Datenspeicher", IntToStr(ganze)}});
    rt::TBoards boards;
    boards[1] = BoxMit("127.0.0.1", ganze, ganze, ganze);
    boards[2] = ende == TEnde::Oben ? BoxMit("10.0.1.2", rt::MaxAnzahl, AnzahlSignale, AnzahlVariablen)
                : ende == TEnde::Unten
                    ? BoxMit("10.0.1.2", 0, 0, 0)
                    : BoxMit("10.0.1.2", rt::MaxAnzahl + 1, AnzahlSignale + 1, AnzahlVariablen + 1);
    boards[rt::AnzahlBoards] = BoxMit("255.255.255.255", 1, 1, 1);
    rt::BoardsSchreiben(ini, boards);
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

std::string Telegramm(const rt::TBoard& box, const TProzessabbild& abbild)
{
    rt::TTelegramm puffer{};
    const auto laenge = static_cast<std::size_t>(rt::GetIOTele(box, abbild, puffer));
    return {reinterpret_cast<const char*>(puffer.data()), laenge};
}

// Telegrams at the ends of their fields: the most signals a box carries (256 bits and 256
// values), values at the ends of the hundredths and past them, no numbers, then a second block
// of values for the variables; and a telegram of no signals.
void TelegrammeAmEnde(const fs::path& aus)
{
    const auto abbild = std::make_unique<TProzessabbild>();
    const std::vector<double> werte = {327.67,       -327.68,       327.675,   -327.685,
                                       GroessteZahl, -GroessteZahl, Unendlich, -Unendlich,
                                       KeineZahl,    -0.0,          0.005,     -0.01};
    for (int n = 1; n <= AnzahlSignale; ++n) {
        abbild->Q[n] = static_cast<std::uint8_t>(Reihum(std::vector{0, 1, 255}, static_cast<std::size_t>(n)));
        abbild->A[n] = Reihum(werte, static_cast<std::size_t>(n));
    }
    const rt::TBoard alle{1, rt::InetAddr("127.0.0.1"), 0, 0, rt::MaxAnzahl, 1, 0, 0, rt::MaxAnzahl, 1, 0, 0};
    const rt::TBoard nurWerte{1, rt::InetAddr("127.0.0.1"), 0, 0, 0, 0, 0, 0, rt::MaxAnzahl, 1, 0, 0};
    // Behind the count of bytes of bits (0) comes a block of values alone.
    const std::string voll = Telegramm(alle, *abbild) + Telegramm(nurWerte, *abbild).substr(2);
    const std::string leer = Telegramm(rt::TBoard{}, *abbild);
    Schreibe(aus / "udp/Voll", voll);
    Schreibe(aus / "udp/Leer", leer);
    // Longer than the receive buffer (2,048 bytes).
    Schreibe(aus / "udp/Ueberlang", voll + voll);
    for (char absender = 0; absender < 3; ++absender) {
        Schreibe(aus / ("telegramm/Voll" + std::to_string(absender)), absender + voll);
    }
    Schreibe(aus / "telegramm/Leer", std::string(1, '\1') + leer);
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

std::tm Zeitpunkt(int jahr, int monat, int tag, int stunde, int minute, int sekunde)
{
    std::tm zeit{};
    zeit.tm_year = jahr - 1900;
    zeit.tm_mon = monat - 1;
    zeit.tm_mday = tag;
    zeit.tm_hour = stunde;
    zeit.tm_min = minute;
    zeit.tm_sec = sekunde;
    return zeit;
}

// The logger writes 15 significant digits: the largest double comes out as a text past it, which
// no reader takes, so the largest values of a day are the largest that 15 digits give back.
double MesswertAmEnde(TEnde ende, std::size_t i)
{
    constexpr double GroessterMesswert = 1.79769313486231e308;
    switch (ende) {
    case TEnde::Oben:
        return Reihum(std::vector{GroessterMesswert, Unendlich, GroessterKurvenwert}, i);
    case TEnde::Unten:
        return Reihum(std::vector{-GroessterMesswert, -Unendlich, -GroessterKurvenwert}, i);
    case TEnde::Daneben:
        break;
    }
    return ZahlAmEnde(ende, i);
}

// A day of every kind at `zeiten` (the first one's date for the file names, one line at each)
// with every analog value at `ende`; the last line of each kind has one field more than the logger
// writes, and the variables' lines one column past the last variable.
std::string MesstagAmEnde(const std::vector<std::tm>& zeiten, TEnde ende)
{
    const auto abbild = std::make_unique<TProzessabbild>();
    // The first and the last signals of each kind; the others log 0, as most signals of a plant.
    const auto wert = [ende](int n, int signale) {
        return n <= 8 || n > signale - 8 ? MesswertAmEnde(ende, static_cast<std::size_t>(n)) : 0.0;
    };
    for (int n = 1; n <= AnzahlSignale; ++n) {
        abbild->E[n] = abbild->A[n] = abbild->H[n] = abbild->F[n] = wert(n, AnzahlSignale);
        abbild->I[n] = abbild->Q[n] = abbild->M[n] = static_cast<std::uint8_t>(n % 2);
    }
    for (int n = 1; n <= AnzahlVariablen; ++n) {
        abbild->V[n] = wert(n, AnzahlVariablen);
    }
    std::string eingabe = DatumText(zeiten.front());
    for (const char art : MessArten) {
        std::string inhalt;
        for (const std::tm& zeit : zeiten) {
            inhalt += MessZeile(*abbild, art, zeit);
            for (int n = MessFelder; art == 'V' && n <= AnzahlVariablen; ++n) {
                inhalt += MessTrenner + FloatToStr(abbild->V[n]);
            }
            if (&zeit == &zeiten.back()) {
                inhalt += MessTrenner + FloatToStr(MesswertAmEnde(ende, 0));
            }
            inhalt += "\r\n";
        }
        eingabe += '\0' + inhalt;
    }
    return eingabe;
}

// Days at the ends of the calendar that the file names give: the first day of the year 100 at
// its first seconds with the smallest values, the last day of 9999 at its last seconds with the
// largest, a day of values that are no numbers; and, each alone with one line, a date past the
// year 9999 and a leap second.
void MessdateienAmEnde(const fs::path& aus)
{
    Schreibe(aus / "messdateien/Jahr100",
             MesstagAmEnde({Zeitpunkt(100, 1, 1, 0, 0, 0), Zeitpunkt(100, 1, 1, 0, 0, 1)}, TEnde::Unten));
    Schreibe(aus / "messdateien/Jahr9999",
             MesstagAmEnde({Zeitpunkt(9999, 12, 31, 23, 59, 58), Zeitpunkt(9999, 12, 31, 23, 59, 59)},
                           TEnde::Oben));
    Schreibe(
        aus / "messdateien/KeineZahlen",
        MesstagAmEnde({Zeitpunkt(2024, 2, 29, 12, 0, 0), Zeitpunkt(2024, 2, 29, 12, 0, 1)}, TEnde::Daneben));
    const auto zeile = [](const std::tm& zeit) {
        return DatumText(zeit) + '\0' + ZeitText(zeit) + MessTrenner + "1\r\n";
    };
    Schreibe(aus / "messdateien/Jahr10000", zeile(Zeitpunkt(10000, 1, 1, 0, 0, 0)));
    Schreibe(aus / "messdateien/Schaltsekunde", zeile(Zeitpunkt(9999, 12, 31, 23, 59, 60)));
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

// One millisecond as a part of a day.
constexpr double Millisekunde = 1.0 / 86'400'000.0;
// The first and the last millisecond a chart's time axis shows.
constexpr double ErsterZeitpunkt = KleinsteTageszahl;
constexpr double LetzterZeitpunkt = TageszahlNach9999 - Millisekunde;

// The series of a chart at the ends of what it shows, 16 of them (as many as a chart takes):
// points at the first and the last millisecond of the years 100 to 9999 with plain values, plain
// times with the largest values a curve shows (on the second axis), points just outside both and
// no numbers, then one point at either end of the years a series. Their line styles, axes and
// legends take every value.
void SerienAmEnde(TGraphModell& modell)
{
    const double ueber = std::nextafter(GroessterKurvenwert, Unendlich);
    const std::vector<std::vector<TGraphPunkt>> daten = {
        {{ErsterZeitpunkt, 21.5},
         {ErsterZeitpunkt + Millisekunde, 22.0},
         {46000.25, 23.0},
         {LetzterZeitpunkt, 24.0}},
        {{46000.25, -GroessterKurvenwert},
         {46000.26, GroessterKurvenwert},
         {46000.27, -0.0},
         {46000.28, KleinsteSubnormale}},
        {{ErsterZeitpunkt - Millisekunde, 1.0},
         {TageszahlNach9999, 1.0},
         {46000.25, ueber},
         {46000.26, -ueber},
         {KeineZahl, 1.0},
         {46000.27, KeineZahl},
         {Unendlich, -Unendlich},
         {GroessteZahl, -GroessteZahl}},
    };
    for (int n = 1; n <= MaxKurven; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        TGraphSerie& serie = modell.Serie(n);
        serie.Aktiv = true;
        serie.Farbe = n % 2 == 0 ? TFarbe{255, 255, 255} : TFarbe{0, 0, 0};
        serie.Punktmarken = n % 2 == 0;
        serie.Linie = static_cast<TLinienStil>(n % 4);
        serie.Legende = n % 2 == 0 ? LegendeGezeigt : LegendeVerborgen;
        serie.YAchse = n % 2 == 0 ? 2 : 1;
        serie.Name = "Serie " + std::to_string(n);
        serie.Daten = i < daten.size() ? daten[i]
                      : n % 2 == 0     ? std::vector<TGraphPunkt>{{LetzterZeitpunkt, 1.0}}
                                       : std::vector<TGraphPunkt>{{ErsterZeitpunkt, -1.0}};
    }
}

// An axis fixed at `min` .. `max`.
TGraphAchse FesteAchse(const std::string& titel, double min, double max)
{
    return TGraphAchse{titel, min, max, false, true, false};
}

// Charts at the ends of what the trend graph shows, each with the series of SerienAmEnde:
// settings at their largest and the axes fixed at the ends of the years 100 to 9999 and of the
// values; settings at their smallest with axes that size themselves to the points; and axes
// just past the ends (a millisecond before the year 100 to the year 10000, an empty range, a
// range running downwards), which draw no curves, with the largest margin. The largest font
// comes with three points alone. The chart takes long to lay out labels in a large font, labels
// of the largest values (300 digits) and the largest margin, each up to a second under the
// sanitizers and several together; so each end lies in one chart, and on one axis.
void GrafikAmEnde(const fs::path& aus)
{
    TGraphModell oben;
    TGraphEinstellungen& o = oben.Einstellungen;
    o.Fadenkreuz = o.Legende = true;
    o.Hintergrund = o.Rand = o.Gitterfarbe = TFarbe{255, 255, 255};
    o.X = FesteAchse("Zeit", ErsterZeitpunkt, LetzterZeitpunkt);
    o.Y = FesteAchse("Wert", -GroessterKurvenwert, GroessterKurvenwert);
    SerienAmEnde(oben);
    SpeichereGraph(oben, (aus / "grafik/Oben.gra").string());

    TGraphModell unten;
    TGraphEinstellungen& u = unten.Einstellungen;
    u.Hintergrund = u.Rand = u.Gitterfarbe = TFarbe{0, 0, 0};
    u.RandRechts = 0;
    u.Schrifthoehe = 1;
    SerienAmEnde(unten);
    SpeichereGraph(unten, (aus / "grafik/Unten.gra").string());

    TGraphModell daneben;
    TGraphEinstellungen& d = daneben.Einstellungen;
    d.RandRechts = 10000;
    d.X = FesteAchse("Zeit", ErsterZeitpunkt - Millisekunde, TageszahlNach9999);
    d.Y = FesteAchse("Wert", 1.0, 1.0);
    d.Y2 = FesteAchse("Wert 2", GroessterKurvenwert, -GroessterKurvenwert);
    SerienAmEnde(daneben);
    SpeichereGraph(daneben, (aus / "grafik/Daneben.gra").string());

    TGraphModell schrift;
    schrift.Einstellungen.Schrifthoehe = 1000;
    TGraphSerie& serie = schrift.Serie(1);
    serie.Aktiv = true;
    serie.Daten = {{0.0, 0.0}, {1.0, 1.0}, {2.0, -1.0}};
    SpeichereGraph(schrift, (aus / "grafik/Schrift.gra").string());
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

// Elements of the visualisation at `ende`: element nr's place, colour, signal numbers and value.
// Its parameters are added by the caller.
std::vector<TIniWert> PanoElementAmEnde(int nr, const std::string& objekt, TEnde ende)
{
    const auto i = static_cast<std::size_t>(nr);
    const std::string section = "Element" + std::to_string(nr);
    const std::string variable = Reihum(std::vector<std::string>{"E", "M", "V"}, i);
    const int signale = SignalAnzahl(static_cast<TSignalArt>(variable[0]));
    const std::int32_t ganze = GanzeAmEnde(ende);
    // Every other element stands at the end of the x axis, every third at the end of the y axis,
    // the others in view.
    const std::int32_t ort = nr % 2 == 0 ? ganze : 10 * nr;
    // The last colour, the first and none (which draws nothing), one past the palette and -1.
    const std::int32_t farbe = ende == TEnde::Oben    ? pano::AnzahlFarben - 1
                               : ende == TEnde::Unten ? Reihum(std::vector{1, pano::KeineFarbe}, i)
                                                      : Reihum(std::vector{pano::AnzahlFarben, -1}, i);
    const std::int32_t nummer = ende == TEnde::Oben    ? Reihum(std::vector{ganze, signale}, i)
                                : ende == TEnde::Unten ? Reihum(std::vector{ganze, 1}, i)
                                                       : Reihum(std::vector{signale + 1, 0}, i);
    const std::string wert = ende == TEnde::Oben ? "1.7976931348623157e308"
                             : ende == TEnde::Unten
                                 ? "-1.7976931348623157e308"
                                 : Reihum(std::vector<std::string>{"nan", "inf", "-0", "4.9e-324"}, i);
    std::vector<TIniWert> werte = {
        {section, "Objekt", objekt},
        {section, "XPos", IntToStr(ort)},
        {section, "YPos", IntToStr(nr % 3 == 0 ? ganze : 20)},
        {section, "Farbe", IntToStr(farbe)},
        {section, "Variable", variable},
        {section, "Nummer", IntToStr(nummer)},
        {section, "EventVar", "M"},
        {section, "Varnum", IntToStr(nummer)},
        {section, "Event", "*"},
        {section, "Wert", wert},
        {section, "Text", "Wert %"},
    };
    if (objekt == "P") {
        werte.push_back({section, "GDatei", "Punkte.ini"});
    }
    return werte;
}

// The parameters Param1 .. of an element at `ende` (`anzahl` of them): the ends of an integer
// and the smallest that still counts as a parameter, or -1 and 0.
void PanoParameterAmEnde(std::vector<TIniWert>& werte, int nr, TEnde ende, int anzahl)
{
    const std::int32_t param = ende == TEnde::Oben    ? GroessteGanze
                               : ende == TEnde::Unten ? pano::KeinParameter + 1
                                                      : -1;
    for (int k = 1; k <= anzahl; ++k) {
        werte.push_back({"Element" + std::to_string(nr), "Param" + std::to_string(k),
                         IntToStr(ende == TEnde::Daneben && k % 2 == 0 ? 0 : param)});
    }
}

// A point file of `anzahl` points at `ende`.
std::string PanoPunkteAmEnde(const fs::path& datei, TEnde ende, int anzahl)
{
    std::vector<TIniWert> werte;
    const std::int32_t wert = ende == TEnde::Oben    ? GroessteGanze
                              : ende == TEnde::Unten ? pano::KeinParameter + 1
                                                     : -1;
    for (int p = 1; p <= anzahl; ++p) {
        const std::string section = "Point" + std::to_string(p);
        werte.push_back({section, "x", IntToStr(p % 2 == 0 ? wert : 100)});
        werte.push_back({section, "y", IntToStr(p % 2 == 0 ? 100 : wert)});
    }
    TIniFile(datei.string()).WriteStrings(werte);
    return Lies(datei);
}

// Visualisation settings at the ends of their numbers: every kind of element with its place,
// sizes, colour, signal numbers and value at `ende`, a point file of 25 points (as many as it
// takes) at the ends too, and typed texts of the largest, the smallest and no numbers. Just
// past the limits also a 51st parameter, a 26th point, a 51st button and a 101st element.
void PanoAmEnde(const fs::path& aus, TEnde ende, const std::string& name)
{
    const bool daneben = ende == TEnde::Daneben;
    const int parameter = daneben ? pano::MaxParameter + 1 : 3;
    std::vector<TIniWert> werte = {{"GRAFIK", "Bild", "Anlage.bmp"}};
    int nr = 0;
    for (const char* objekt : {"B", "b", "E", "e", "T", "t", "V", "v", "S", "I", "P"}) {
        const std::vector<TIniWert> element = PanoElementAmEnde(++nr, objekt, ende);
        werte.insert(werte.end(), element.begin(), element.end());
        PanoParameterAmEnde(werte, nr, ende, parameter);
    }
    // Buttons up to one past the most there are, then texts up to one element past the most.
    for (int knopf = 2; daneben && knopf <= pano::MaxBedienelemente + 1; ++knopf) {
        werte.push_back({"Element" + std::to_string(++nr), "Objekt", "S"});
        werte.push_back({"Element" + std::to_string(nr), "Event", "*"});
    }
    while (daneben && nr <= pano::MaxElemente) {
        werte.push_back({"Element" + std::to_string(++nr), "Objekt", "T"});
        werte.push_back({"Element" + std::to_string(nr), "Text", std::to_string(nr)});
    }
    const fs::path arbeit = aus / "arbeit";
    fs::create_directories(arbeit);
    TIniFile((arbeit / pano::EinstellungsDatei).string()).WriteStrings(werte);
    const std::string punkte =
        PanoPunkteAmEnde(arbeit / "Punkte.ini", ende, daneben ? pano::MaxPunkte + 1 : pano::MaxPunkte);
    const std::string eingaben = ende == TEnde::Oben
                                     ? "1.7976931348623157e308\n1,7976931348623157e308\n2147483648\n"
                                 : ende == TEnde::Unten ? "-1.7976931348623157e308\n-2147483649\n4,9e-324\n"
                                                        : "nan\ninf\n-inf\n-0\n\n";
    Schreibe(aus / "pano" / name, Lies(arbeit / pano::EinstellungsDatei) + '\0' + punkte + '\0' + eingaben);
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
        for (const auto& [ende, name] : Enden) {
            ProjektAmEnde(aus, ende, name);
            EinstellungenAmEnde(aus, ende, name);
            PanoAmEnde(aus, ende, name);
        }
        VolleProjektdaten(aus);
        TelegrammeAmEnde(aus);
        MessdateienAmEnde(aus);
        GrafikAmEnde(aus);
    } catch (const std::exception& fehler) {
        std::cerr << "qvr_fuzz_saaten: " << fehler.what() << "\n";
        return 1;
    }
    return 0;
}
