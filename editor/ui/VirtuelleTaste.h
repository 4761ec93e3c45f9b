// The platform's virtual key codes of Qt's key events, as the key handling of the grid counts
// keys: letters by their capital, whatever the shift state; the digits of the main keyboard
// apart from those of the numeric keypad.
#pragma once

#include <QKeyEvent>

#include <cstdint>

namespace qvr {

// A key without a code of its own here.
inline constexpr std::uint16_t TasteOhneCode = 255;

std::uint16_t VirtuelleTaste(int qtTaste, Qt::KeyboardModifiers modifiers);
inline std::uint16_t VirtuelleTaste(const QKeyEvent& event)
{
    return VirtuelleTaste(event.key(), event.modifiers());
}

} // namespace qvr
