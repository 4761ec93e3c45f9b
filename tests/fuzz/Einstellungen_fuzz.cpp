// The settings file "QVR.INI" as both programs read it at start: the runtime's settings, its
// 64 I/O boxes and the output telegram of every active box; the editor's folders, memory
// limit and display switches.
#include "Dateien.h"
#include "FuzzEditor.h"
#include "IOBoxen.h"
#include "IniFile.h"
#include "Prozessabbild.h"

#include <ctime>
#include <dlfcn.h>
#include <memory>

// The harness's wall clock runs an hour ahead of the file system's stamps, so that the settings
// file of each input was written long before it is read, as the programs' settings are at
// start-up. The settings cache then keeps the file it has read, as it does there; it reads a
// file changed within the last two seconds again at every key (1,563 readings of one input).
// This definition takes the place of the C library's for the whole program and calls that one.
extern "C" int clock_gettime(clockid_t uhr, timespec* zeit) noexcept
{
    using TUhr = int (*)(clockid_t, timespec*);
    static const auto bibliothek = reinterpret_cast<TUhr>(::dlsym(RTLD_NEXT, "clock_gettime"));
    constexpr std::time_t Vorlauf = 3600;
    const int ergebnis = bibliothek(uhr, zeit);
    if (ergebnis == 0 && (uhr == CLOCK_REALTIME || uhr == CLOCK_REALTIME_COARSE)) {
        zeit->tv_sec += Vorlauf;
    }
    return ergebnis;
}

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

    TEditor& ed = fuzz::Editor();
    ed.LeseEinstellungen();
    ed.ReadSettings();
    return 0;
}
