// The process image: one block of shared memory through which runtime, editor and
// visualisation meet. The layout is a memory format shared by the three programs and binding
// byte for byte; every field is read and written with plain accesses, one value at a time.
#pragma once

#include "typen.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace qvr {

inline constexpr int DatenspeicherEinheiten = 60001; // Int32 units 0..60000 of the module state area
inline constexpr std::int32_t cmdWriteRegelfile = 199;

#pragma pack(push, 1)

// Every array has an element 0; signals, wires and channels are numbered from 1. Element 0 of
// X and Y is the wire of every unconnected pin.
struct TProzessabbild
{
    std::uint32_t Checksum[4];                          // the loaded table's four sums
    double E[AnzahlSignale + 1];                        // analog inputs
    double A[AnzahlSignale + 1];                        // analog outputs
    double H[AnzahlSignale + 1];                        // auxiliary signals
    double F[AnzahlSignale + 1];                        // constants
    double V[AnzahlVariablen + 1];                      // variables
    double X[AnzahlWires + 1];                          // analog wire values, global wire numbers
    std::uint8_t Y[AnzahlWires + 1];                    // digital wire values
    std::uint8_t M[AnzahlSignale + 1];                  // markers
    std::uint8_t I[AnzahlSignale + 1];                  // digital inputs
    std::uint8_t Q[AnzahlSignale + 1];                  // digital outputs
    std::int32_t Datenspeicher[DatenspeicherEinheiten]; // state blocks of the stateful modules
    std::uint8_t S[AnzahlKanaele + 1];                  // time-channel states
    std::uint8_t Reserviert[3];
    TSchaltprogramm Schaltprogramm;
    std::int32_t Kommando; // 0 = none, cmdWriteRegelfile = rewrite the table file
};

#pragma pack(pop)

static_assert(offsetof(TProzessabbild, Checksum) == 0);
static_assert(offsetof(TProzessabbild, E) == 16);
static_assert(offsetof(TProzessabbild, A) == 2072);
static_assert(offsetof(TProzessabbild, H) == 4128);
static_assert(offsetof(TProzessabbild, F) == 6184);
static_assert(offsetof(TProzessabbild, V) == 8240);
static_assert(offsetof(TProzessabbild, X) == 81976);
static_assert(offsetof(TProzessabbild, Y) == 241984);
static_assert(offsetof(TProzessabbild, M) == 261985);
static_assert(offsetof(TProzessabbild, I) == 262242);
static_assert(offsetof(TProzessabbild, Q) == 262499);
static_assert(offsetof(TProzessabbild, Datenspeicher) == 262756);
static_assert(offsetof(TProzessabbild, S) == 502760);
static_assert(offsetof(TProzessabbild, Reserviert) == 502793);
static_assert(offsetof(TProzessabbild, Schaltprogramm) == 502796);
static_assert(offsetof(TProzessabbild, Kommando) == 507916);
static_assert(sizeof(TProzessabbild) == 507920);

inline constexpr std::size_t ProzessabbildGroesse = sizeof(TProzessabbild);

// The Double of analog signal `art` (A, E, F, H, V) number `nummer`; nullptr for another letter
// or a number outside 1..256 (V 1..9216). Every reader of a signal by letter goes through here,
// so a number from a file or an operator never reaches outside its array.
double* AnalogSignalOrt(TProzessabbild& pa, char art, int nummer);
const double* AnalogSignalOrt(const TProzessabbild& pa, char art, int nummer);
// The byte of digital signal `art` (I, M, Q, S) number `nummer`; nullptr for another letter or
// a number outside 1..256 (S 1..32).
std::uint8_t* DigitalSignalOrt(TProzessabbild& pa, char art, int nummer);
const std::uint8_t* DigitalSignalOrt(const TProzessabbild& pa, char art, int nummer);
inline constexpr const char* ProzessabbildName = "/QVR_PC_MEM";

// What a program says when it can neither open nor create the block `name`.
std::string KeinAbbildText(const std::string& name);

// The name the programs map: ProzessabbildName, unless the environment variable QVR_SHM_NAME
// names another block. Only tests set it, so that parallel runs do not share one block.
std::string ProzessabbildNameAusUmgebung();

// A mapped view of the block. The block "exists" while at least one program holds it: every
// holder keeps a shared lock on it for as long as it holds the view, and the last holder to
// leave removes the block's name. A program that finds no holder (the lock can be taken
// exclusively) treats the block as new and zeroes it, so the leftover of a crashed holder
// comes back zeroed too.
class TProzessabbildSicht
{
public:
    // Opens a block that a live program holds; nullptr when there is none (the editor's
    // "Server not running."). `fehler` receives the errno of a failure, 0 when simply absent.
    static std::unique_ptr<TProzessabbildSicht> Oeffnen(const std::string& name, int* fehler = nullptr);
    // Opens the block, or creates it zeroed when no live program holds it (runtime and
    // visualisation); nullptr when no view could be mapped.
    static std::unique_ptr<TProzessabbildSicht> OeffnenOderErzeugen(const std::string& name,
                                                                    int* fehler = nullptr);
    // Oeffnen (erzeugen false) or OeffnenOderErzeugen (true) with `nachDemOeffnen` run between
    // opening the name and taking the holder's lock, where a leaving last holder may remove
    // the block: tests use it to hand over at exactly that moment.
    static std::unique_ptr<TProzessabbildSicht> Verbinde(const std::string& name, bool erzeugen, int* fehler,
                                                         const std::function<void()>& nachDemOeffnen);

    // Leaves the block; the last holder removes its name.
    ~TProzessabbildSicht();
    TProzessabbildSicht(const TProzessabbildSicht&) = delete;
    TProzessabbildSicht& operator=(const TProzessabbildSicht&) = delete;

    TProzessabbild& Abbild() { return *abbild_; }
    const TProzessabbild& Abbild() const { return *abbild_; }
    // True when this view found no live holder and started from a zeroed block.
    bool Neu() const { return neu_; }

    // The run lock: only one runtime at a time runs its cycles on a block, while any number of
    // programs hold it. It is a lock of its own beside the holder's lock (a record lock on the
    // block's open file), held until this view is given up; the system frees it with the
    // descriptor, so a runtime that died never keeps the next one from running. False when
    // another view holds it; `fehler` then receives 0, or the errno of a lock that could not
    // be tried at all.
    bool NimmLaufsperre(int* fehler = nullptr);

private:
    TProzessabbildSicht(std::string name, int fd, TProzessabbild* abbild, bool neu)
        : name_(std::move(name)), fd_(fd), abbild_(abbild), neu_(neu)
    {
    }

    std::string name_;
    int fd_;
    TProzessabbild* abbild_;
    bool neu_;
};

} // namespace qvr
