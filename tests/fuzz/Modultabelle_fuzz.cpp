// The module table as the runtime reads it on "Neu laden", then a few control cycles, then the
// rewrite that command 199 asks for and the loading of the rewritten file, which must run the
// same table again.
#include "FuzzHilfe.h"
#include "Steuerung.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using namespace qvr;
using namespace qvr::rt;

class TStille : public TAnzeige
{
public:
    void ZeigeDatei(const std::string&) override {}
    void ZeigeModus(TBetriebsart) override {}
    void ZeigeZyklus(int) override {}
    void Fehler(const std::string&) override {}
};

// A clock the harness sets.
class TGestellteUhr : public TUhrQuelle
{
public:
    TUhrZeit Zeit{1, 0, 0, 0, 0};
    TUhrZeit Jetzt() override { return Zeit; }
};

struct TLaufzeit
{
    TStille anzeige;
    TGestellteUhr uhr;
    TBoxen boxen; // none configured
    TSteuerung steuerung{anzeige, uhr, boxen};
    std::string tabelle = fuzz::Ordner() / "Control.mtb";

    TLaufzeit()
    {
        fuzz::SchreibeEingabe("Control.mtb", "");
        const std::string ini =
            fuzz::SchreibeEingabe("QVR.INI", "[VERZEICHNISSE]\r\nSteuerprogramm=" + tabelle + "\r\n");
        const std::string abbild = "/qvr_fuzz_" + std::to_string(::getpid());
        if (steuerung.FormCreate(ini, abbild, nullptr) == TStart::KeinAbbild) {
            std::abort();
        }
        // The mapping stays; a run that crashes leaves no name behind.
        ::shm_unlink(abbild.c_str());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    // A runtime of its own for each input, so that a crash found reproduces from its input alone.
    TLaufzeit lauf;
    TSteuerung& s = lauf.steuerung;
    fuzz::SchreibeEingabe("Control.mtb", fuzz::Text(daten, groesse));
    s.NewLoadClick();
    s.rbRunClick();
    for (const TUhrZeit zeit : {TUhrZeit{1, 6, 0, 0, 0}, TUhrZeit{1, 6, 0, 0, 20}, TUhrZeit{1, 6, 0, 1, 40},
                                TUhrZeit{5, 22, 0, 0, 0}, TUhrZeit{7, 23, 59, 59, 980}}) {
        lauf.uhr.Zeit = zeit;
        s.WndProc(true);
    }

    TProzessabbild& abbild = *s.Prozessabbild();
    std::uint32_t summen[4];
    std::memcpy(summen, abbild.Checksum, sizeof summen);
    abbild.Kommando = cmdWriteRegelfile;
    s.WndProc(false);
    s.NewLoadClick();
    if (std::memcmp(summen, abbild.Checksum, sizeof summen) != 0) {
        std::abort(); // the rewritten file holds another table than the one that ran
    }
    return 0;
}
