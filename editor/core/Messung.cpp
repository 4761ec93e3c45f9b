#include "Messung.h"

#include "Datei.h"
#include "Dateien.h"
#include "Editor.h"
#include "Fehler.h"
#include "IniFile.h"
#include "Prozessabbild.h"
#include "Prozesswerte.h"
#include "Zahlen.h"

#include <utility>

namespace qvr {

int MesszeitAusText(const std::string& text)
{
    const int messzeit = StrToInt(text);
    return messzeit <= 0 ? MesszeitVorgabe : messzeit;
}

std::string MessDateiName(const std::string& messDir, char art, const std::tm& datum)
{
    return messDir + art + "_" + DatumText(datum) + ".csv";
}

std::string MessZeile(const TProzessabbild& pa, char art, const std::tm& zeit)
{
    std::string zeile = ZeitText(zeit);
    zeile.reserve(MessFelder * 8);
    for (int n = 1; n < MessFelder; ++n) {
        zeile += MessTrenner;
        if (const double* wert = AnalogSignalOrt(pa, art, n)) {
            zeile += FloatToStr(*wert);
        } else if (const std::uint8_t* bit = DigitalSignalOrt(pa, art, n)) {
            zeile += *bit != 0 ? '1' : '0';
        }
    }
    return zeile;
}

void WriteMesswerte(TEditor& ed, char art, const std::tm& jetzt)
{
    if (ed.Prozessabbild == nullptr) {
        return;
    }
    const std::string name = FindeOhneFall(MessDateiName(ed.MessDir, art, jetzt));
    // A line that cannot be appended whole is taken back: a part of it would run into the next
    // sample's line and spoil the whole day's file for reading.
    const std::string zeile = MessZeile(*ed.Prozessabbild, art, jetzt) + "\r\n";
    HaengeAnDatei(name, zeile.data(), zeile.size());
}

TAnbindung MessungStarten(TEditor& ed, const std::string& ordner, const std::string& messzeitText,
                          const std::string& abbildName)
{
    std::string messDir = ordner;
    if (!messDir.empty() && messDir.back() != '/') {
        messDir += '/';
    }
    // The folder is stored first: one that cannot be stored leaves the setting and the folder
    // in use as they were, and logging does not start.
    try {
        ed.Ini.WriteString("VERZEICHNISSE", "Messdaten", messDir);
    } catch (const EIniZeilenumbruch&) {
        throw EQvrFehler("Der Name des Ordners enthält einen Zeilenumbruch und kann nicht als Ordner der "
                         "Messdaten gespeichert werden.");
    }
    ed.MessDir = std::move(messDir);
    ed.Messzeit = MesszeitAusText(messzeitText);
    ed.MessTakt = 0;
    TAnbindung ergebnis = Anbinden(ed, abbildName);
    if (ergebnis.Ok()) {
        ed.MessModus = true;
    }
    return ergebnis;
}

void MessungBeenden(TEditor& ed)
{
    ed.MessModus = false;
}

void MessSchritt(TEditor& ed, const std::tm& jetzt)
{
    ++ed.MessTakt;
    if (ed.MessTakt / 2 < ed.Messzeit) {
        return;
    }
    ed.MessTakt = 0;
    for (const char art : MessprobeArten) {
        WriteMesswerte(ed, art, jetzt);
    }
}

std::tm Jetzt()
{
    const std::time_t sekunden = std::time(nullptr);
    std::tm zeit{};
    localtime_r(&sekunden, &zeit);
    return zeit;
}

} // namespace qvr
