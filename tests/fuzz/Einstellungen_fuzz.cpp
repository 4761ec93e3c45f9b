// The settings file "QVR.INI" as both programs read it at start: the runtime's settings, its
// 64 I/O boxes and the output telegram of every active box; the editor's folders, memory
// limit and display switches.
#include "AlteDateien.h"
#include "Dateien.h"
#include "FuzzEditor.h"
#include "IOBoxen.h"
#include "IniFile.h"
#include "Prozessabbild.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    using namespace qvr;
    static const auto abbild = std::make_unique<TProzessabbild>();
    const std::string datei = fuzz::SchreibeEingabe(IniDatei, fuzz::Text(daten, groesse));

    const TIniFile ini(datei);
    (void)ini.ReadInteger("SETTINGS", "Zeitraster", 20);
    (void)ini.ReadInteger("SETTINGS", "UDPPort", 7002);
    (void)ini.ReadString("VERZEICHNISSE", "Steuerprogramm", "Control.mtb");
    rt::TBoards boards;
    if (rt::BoardsLesen(ini, boards)) {
        rt::TTelegramm puffer{};
        for (int nr = 1; nr <= rt::AnzahlBoards; ++nr) {
            if (boards[nr].Aktiv == 1) {
                (void)rt::GetIOTele(boards[nr], *abbild, puffer);
            }
        }
    }

    // The editor lives through the whole run and the input is written over the same file: its
    // settings object starts anew, so that it reads this input and keeps nothing of the last one.
    TEditor& ed = fuzz::Editor();
    ed.Ini = TIniFile(ed.Ini.FileName());
    ed.LeseEinstellungen();
    ed.ReadSettings();
    return 0;
}
