// The runtime's start-up reading of its settings file: the three settings and the 64 I/O boxes
// (768 keys), as the control's start-up reads them. A settings file of normal size, and one of
// 1 MB (the same keys behind many others). "Ruhend" files were last changed more
// than the span in which a time stamp cannot be trusted; "frisch" ones were just written, so
// that every key reads the file anew. And the other way: "Save" of the I/O-box dialog, all 64
// boxes written into a settings file of normal size.
#include "IOBoxen.h"
#include "IniFile.h"
#include "WinSock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

using namespace qvr;
using namespace qvr::rt;

namespace fs = std::filesystem;

// The folder of the benchmark's files, removed at the end.
class TOrdner
{
public:
    TOrdner()
    {
        std::string muster = (fs::temp_directory_path() / "qvrbenchXXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) {
            std::abort();
        }
        pfad_ = muster;
    }
    ~TOrdner()
    {
        std::error_code ignoriert;
        fs::remove_all(pfad_, ignoriert);
    }
    std::string operator/(const std::string& name) const { return (fs::path(pfad_) / name).string(); }

private:
    std::string pfad_;
};

TBoards VolleBoards()
{
    TBoards boards;
    for (int nr = 1; nr <= AnzahlBoards; ++nr) {
        boards[nr] = TBoard{.Aktiv = 1,
                            .IP = InetAddr("10.0.1." + std::to_string(nr)),
                            .IAnzahl = 16,
                            .IAb = 1 + 16 * ((nr - 1) % 16),
                            .QAnzahl = 16,
                            .QAb = 1 + 16 * ((nr - 1) % 16),
                            .EAnzahl = 4,
                            .EAb = 1 + 4 * (nr - 1),
                            .AAnzahl = 4,
                            .AAb = 1 + 4 * (nr - 1),
                            .VAnzahl = 8,
                            .VAb = 1 + 8 * (nr - 1)};
    }
    return boards;
}

// The settings of editor and runtime with 64 active boxes, written by the programs' own
// writers.
void SchreibeEinstellungen(const std::string& datei)
{
    TIniFile ini(datei);
    ini.WriteString("VERZEICHNISSE", "Projekt", "/daten/QVRProjekte");
    ini.WriteString("VERZEICHNISSE", "Design", "Standard");
    ini.WriteInteger("SETTINGS", "Zeitraster", 20);
    ini.WriteInteger("SETTINGS", "UDPPort", 7002);
    ini.WriteString("VERZEICHNISSE", "Steuerprogramm", "Control.mtb");
    BoardsSchreiben(ini, VolleBoards());
}

// `fuellung` bytes of other sections, then the settings of `vorlage`.
void SchreibeGross(const std::string& datei, const std::string& vorlage, std::size_t fuellung)
{
    std::ofstream aus(datei, std::ios::binary);
    for (int n = 0; aus.tellp() < static_cast<std::streamoff>(fuellung); ++n) {
        aus << "[Anlage" << n << "]\r\n";
        for (int k = 0; k < 20; ++k) {
            aus << "Schluessel" << k << "=Wert einer anderen Einstellung " << n * 20 + k << "\r\n";
        }
    }
    aus << std::ifstream(vorlage, std::ios::binary).rdbuf();
}

struct TDateien
{
    TOrdner ordner;
    std::string normal = ordner / "normal/QVR.INI";
    std::string einMB = ordner / "1MB/QVR.INI";

    TDateien()
    {
        for (const auto* datei : {&normal, &einMB}) {
            fs::create_directories(fs::path(*datei).parent_path());
        }
        SchreibeEinstellungen(normal);
        SchreibeGross(einMB, normal, 1 << 20);
        // A settings file at start-up was written long before: wait until its stamp is old.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    }
};

const TDateien& Dateien()
{
    static const TDateien dateien;
    return dateien;
}

// What the runtime's start-up reads.
void LiesStart(const std::string& datei)
{
    const TIniFile ini(datei);
    benchmark::DoNotOptimize(ini.ReadInteger("SETTINGS", "Zeitraster", 20));
    benchmark::DoNotOptimize(ini.ReadInteger("SETTINGS", "UDPPort", 7002));
    benchmark::DoNotOptimize(ini.ReadString("VERZEICHNISSE", "Steuerprogramm", "Control.mtb"));
    TBoards boards;
    if (!BoardsLesen(ini, boards)) {
        std::abort(); // the boxes were not found: the benchmark would measure nothing
    }
    benchmark::DoNotOptimize(boards);
}

void BM_StartEinstellungen(benchmark::State& state, const std::string TDateien::*datei)
{
    const std::string& name = Dateien().*datei;
    for (auto _ : state) {
        LiesStart(name);
    }
}

// A file just written: each key finds a stamp too fresh to trust and reads the file again.
void BM_StartEinstellungenFrisch(benchmark::State& state)
{
    const std::string& name = Dateien().normal;
    const std::string frisch = name + ".frisch";
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(name, frisch, fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        LiesStart(frisch);
    }
}

// "Save" of the I/O-box dialog over the settings as they were: every box changed.
void BM_BoxenSpeichern(benchmark::State& state)
{
    const std::string& name = Dateien().normal;
    const std::string ziel = name + ".save";
    TBoards boards = VolleBoards();
    for (int nr = 1; nr <= AnzahlBoards; ++nr) {
        boards[nr].IAnzahl = 8;
    }
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(name, ziel, fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        TIniFile ini(ziel);
        BoardsSchreiben(ini, boards);
    }
}

BENCHMARK_CAPTURE(BM_StartEinstellungen, ruhend_normal, &TDateien::normal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartEinstellungen, ruhend_1MB, &TDateien::einMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartEinstellungenFrisch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxenSpeichern)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
