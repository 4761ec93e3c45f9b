// The platform's virtual key codes of Qt's key events, as the key handling of the grid counts
// keys: letters by their capital, whatever the shift state; the digits of the main keyboard by
// the key, whatever the shift state and the layout put on it ("!" of Shift+1, "/" of a German
// Shift+7, "&" of a French 1), apart from those of the numeric keypad.
#pragma once

#include <QKeyEvent>

#include <cstdint>

namespace qvr {

// A key without a code of its own here.
inline constexpr std::uint16_t TasteOhneCode = 255;

// `scanCode` is the key's place on the keyboard as the window system reports it (0 when it
// reports none).
std::uint16_t VirtuelleTaste(int qtTaste, Qt::KeyboardModifiers modifiers, std::uint32_t scanCode = 0);
inline std::uint16_t VirtuelleTaste(const QKeyEvent& event)
{
    return VirtuelleTaste(event.key(), event.modifiers(), event.nativeScanCode());
}

} // namespace qvr
