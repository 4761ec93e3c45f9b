#include "VirtuelleTaste.h"

#include <optional>

namespace qvr {
namespace {

constexpr std::uint16_t ZifferBlock0 = 96; // the keypad's digits 96..105
constexpr std::uint16_t F1 = 112;          // F1..F24 are 112..135

// The digit row of the main keyboard, "1" .. "9" and "0", as X11 and Wayland number the keys
// (the kernel's key codes + 8), whatever the layout prints on them.
constexpr std::uint32_t ZiffernreiheErste = 10;
constexpr std::uint32_t ZiffernreiheLetzte = 19;

// The digit of a key of the digit row, or nothing for any other key.
std::optional<std::uint16_t> ZifferDerReihe(std::uint32_t scanCode, Qt::KeyboardModifiers modifiers)
{
    if (scanCode < ZiffernreiheErste || scanCode > ZiffernreiheLetzte ||
        modifiers.testFlag(Qt::KeypadModifier)) {
        return std::nullopt;
    }
    const std::uint32_t stelle = scanCode - ZiffernreiheErste; // 0 for "1", 9 for "0"
    return static_cast<std::uint16_t>(stelle == 9 ? '0' : '1' + stelle);
}

struct TZuordnung
{
    int Qt;
    std::uint16_t Code;
};

constexpr TZuordnung Tasten[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},  {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},     {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},     {Qt::Key_Up, 38},       {Qt::Key_Right, 39},   {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
};

} // namespace

std::uint16_t VirtuelleTaste(int qtTaste, Qt::KeyboardModifiers modifiers, std::uint32_t scanCode)
{
    if (const auto ziffer = ZifferDerReihe(scanCode, modifiers)) {
        return *ziffer;
    }
    if (qtTaste >= Qt::Key_A && qtTaste <= Qt::Key_Z) {
        return static_cast<std::uint16_t>('A' + (qtTaste - Qt::Key_A));
    }
    if (qtTaste >= Qt::Key_0 && qtTaste <= Qt::Key_9) {
        const int ziffer = qtTaste - Qt::Key_0;
        return static_cast<std::uint16_t>(modifiers.testFlag(Qt::KeypadModifier) ? ZifferBlock0 + ziffer
                                                                                 : '0' + ziffer);
    }
    if (qtTaste >= Qt::Key_F1 && qtTaste <= Qt::Key_F24) {
        return static_cast<std::uint16_t>(F1 + (qtTaste - Qt::Key_F1));
    }
    for (const TZuordnung& taste : Tasten) {
        if (taste.Qt == qtTaste) {
            return taste.Code;
        }
    }
    return TasteOhneCode;
}

} // namespace qvr
