#include "Prozesswerte.h"

#include "Datei.h"
#include "ModulInfo.h"
#include "Module.h"
#include "Prozessabbild.h"
#include "Zahlen.h"
#include "typen.h"

namespace qvr {
namespace {

// Live values: fixed format, two decimals, six significant digits.
constexpr int LivewertZiffern = 6;
constexpr int LivewertStellen = 2;

// A signal module stands for the signal of its own letter whose number begins its record; the
// digital ones carry an `Invers` flag, the analog ones none.
std::optional<TModulSignal> Signal(char typ, const std::uint8_t* param)
{
    const TModulInfo* info = ModulInfo(typ);
    if (info == nullptr || !info->SignalModul) {
        return std::nullopt;
    }
    return TModulSignal{typ, LeseLE<std::int32_t>(param), info->Invertiert(param)};
}

// Which wire a cell shows: the one at its output, analog or digital, when it has one. A
// constant shows its value even when its output is wired.
enum class TAnzeigeDraht
{
    Keiner,
    X,
    Y
};

TAnzeigeDraht AnzeigeDraht(char typ, const TCell& zelle)
{
    const TModulInfo* info = ModulInfo(typ);
    if (info == nullptr || typ == TFModul::Typ) {
        return TAnzeigeDraht::Keiner;
    }
    if (info->Pin(zelle.Teil, TWireFeld::XA) != nullptr) {
        return TAnzeigeDraht::X;
    }
    if (info->Pin(zelle.Teil, TWireFeld::YA) != nullptr) {
        return TAnzeigeDraht::Y;
    }
    return TAnzeigeDraht::Keiner;
}

std::string AnalogText(double wert)
{
    return FloatToStrFE(wert, LivewertZiffern, LivewertStellen);
}

std::string DigitalText(bool an)
{
    return an ? "1" : "0";
}

// The wire value of loop-local wire `wire` of loop `kreis`.
std::string DrahtText(const TProzessabbild& pa, int kreis, TAnzeigeDraht draht, std::int32_t wire)
{
    if (kreis < 1 || kreis > AnzahlRegelkreise || !IstNetz(wire)) {
        return UngueltigText;
    }
    const std::size_t global = static_cast<std::size_t>((kreis - 1) * WiresProKreis + wire);
    return draht == TAnzeigeDraht::X ? AnalogText(pa.X[global]) : DigitalText(pa.Y[global] != 0);
}

std::string SignalText(const TProzessabbild& pa, const TModulSignal& signal)
{
    if (const double* wert = AnalogSignalOrt(pa, signal.Art, signal.Nummer)) {
        return AnalogText(*wert);
    }
    if (const std::uint8_t* bit = DigitalSignalOrt(pa, signal.Art, signal.Nummer)) {
        return DigitalText((*bit != 0) != signal.Invers);
    }
    return UngueltigText;
}

} // namespace

std::optional<TModulSignal> ModulSignal(const TCell& zelle)
{
    return Signal(zelle.Typ, zelle.Param);
}

TKraftziel KraftZiel(TProzessabbild& pa, const TCell& zelle)
{
    const auto signal = ModulSignal(zelle);
    // Variables are shown but not forced.
    if (!signal || signal->Art == 'V') {
        return {};
    }
    return {AnalogSignalOrt(pa, signal->Art, signal->Nummer),
            DigitalSignalOrt(pa, signal->Art, signal->Nummer)};
}

std::string DebugText(const TProzessabbild& pa, int kreis, char typ, const TCell& zelle)
{
    const TAnzeigeDraht draht = AnzeigeDraht(typ, zelle);
    const std::int32_t wire = draht == TAnzeigeDraht::X ? zelle.XA : zelle.YA;
    if (draht != TAnzeigeDraht::Keiner && wire > 0) {
        return DrahtText(pa, kreis, draht, wire);
    }
    const auto signal = Signal(typ, zelle.Param);
    return signal ? SignalText(pa, *signal) : std::string();
}

} // namespace qvr
