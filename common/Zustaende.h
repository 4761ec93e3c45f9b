// The state blocks of the stateful modules as they lie in the process image's module state
// area, from unit `Speicher` of the module's record on. The runtime's handlers keep them; the
// editor's monitoring and the visualisation see the same bytes, so every offset is part of the
// shared memory format, and the size of each block is the state size of its letter's row in
// ModulInfo. Units the layout does not name are kept as they are.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qvr {

#pragma pack(push, 1)

// D averaging: the next sample time and, newest first, up to 50 samples behind the mean of
// the previous pass.
struct TDZustand
{
    static constexpr int MaxProben = 50;
    std::uint32_t Naechste; // second counter of the next sample
    std::int32_t Frei1;
    double d[MaxProben + 1]; // d[0] previous mean, d[1..50] the samples
};

// J damper actuator and counter.
struct TJZustand
{
    std::int32_t Phase; // the actuator's phase; the counters' edge flags
    std::uint32_t Ende; // second counter
    double Wert;        // position in seconds of travel, or the count
};

// N limit values: bit k - 1 is stage k.
struct TNZustand
{
    std::int32_t Stufen;
};

// P pulse.
struct TPZustand
{
    std::int32_t Phase; // 0 idle, 3 pulse, 2 waiting for the input to drop
    std::uint32_t Ende;
};

// R PID controller.
struct TRZustand
{
    double I;                 // integral part
    double e1;                // previous error
    double e2;                // error before that
    std::int32_t LetzterTick; // MsTick of the previous pass
    std::int32_t Frei7;
};

// T timer.
struct TTZustand
{
    static constexpr std::int32_t EingangGesehen = 1;
    static constexpr std::int32_t AusgangAn = 2;
    static constexpr std::int32_t Laeuft = 4;
    std::int32_t Flags;
    std::uint32_t Ende;
};

// Z two-point controller.
struct TZZustand
{
    std::int32_t An; // 0 off, 1 on
};

// W optimum start and stop. Times of day as hour and minute, temperatures in °C.
struct TWZustand
{
    std::int32_t Phase;
    std::int32_t Frei1;
    double fH;              // heat-up factor, minutes per °C², learnt
    double Tz;              // target room temperature of the planned point
    double fA;              // early-stop factor, learnt
    std::int32_t Wochentag; // 1..7 when the point was last planned
    std::int32_t PlanStunde;
    std::int32_t PlanMinute;
    std::int32_t Frei11;
    std::int32_t Frei12;
    std::int32_t StartStunde; // when heating or coasting began
    std::int32_t StartMinute;
    std::int32_t Frei15;
    double d0; // the temperature step that ends heating or coasting
};

#pragma pack(pop)

// Offsets in bytes: unit n lies at 4 n.
static_assert(offsetof(TDZustand, Naechste) == 0);
static_assert(offsetof(TDZustand, d) == 8);
static_assert(sizeof(TDZustand) == 104 * 4);

static_assert(offsetof(TJZustand, Phase) == 0);
static_assert(offsetof(TJZustand, Ende) == 4);
static_assert(offsetof(TJZustand, Wert) == 8);
static_assert(sizeof(TJZustand) == 4 * 4);

static_assert(sizeof(TNZustand) == 1 * 4);

static_assert(offsetof(TPZustand, Phase) == 0);
static_assert(offsetof(TPZustand, Ende) == 4);
static_assert(sizeof(TPZustand) == 2 * 4);

static_assert(offsetof(TRZustand, I) == 0);
static_assert(offsetof(TRZustand, e1) == 8);
static_assert(offsetof(TRZustand, e2) == 16);
static_assert(offsetof(TRZustand, LetzterTick) == 24);
static_assert(sizeof(TRZustand) == 8 * 4);

static_assert(offsetof(TTZustand, Flags) == 0);
static_assert(offsetof(TTZustand, Ende) == 4);
static_assert(sizeof(TTZustand) == 2 * 4);

static_assert(sizeof(TZZustand) == 1 * 4);

static_assert(offsetof(TWZustand, Phase) == 0);
static_assert(offsetof(TWZustand, fH) == 2 * 4);
static_assert(offsetof(TWZustand, Tz) == 4 * 4);
static_assert(offsetof(TWZustand, fA) == 6 * 4);
static_assert(offsetof(TWZustand, Wochentag) == 8 * 4);
static_assert(offsetof(TWZustand, PlanStunde) == 9 * 4);
static_assert(offsetof(TWZustand, PlanMinute) == 10 * 4);
static_assert(offsetof(TWZustand, StartStunde) == 13 * 4);
static_assert(offsetof(TWZustand, StartMinute) == 14 * 4);
static_assert(offsetof(TWZustand, d0) == 16 * 4);
static_assert(sizeof(TWZustand) == 18 * 4);

} // namespace qvr
