#pragma once

// The numbers that the host and a module agree on.

#include <cstdint>

// Codes of the host's message bus.
inline constexpr std::uint32_t HOST_CODE_FIRST = 0xE001;
inline constexpr std::uint32_t HOST_LOGGED_OUT = 0xE002;
inline constexpr std::uint32_t HOST_MARKET_CONNECTED = 0xE003; ///< Base data may be loaded.
inline constexpr std::uint32_t HOST_LOGGED_IN = 0xE004;
inline constexpr std::uint32_t HOST_ORDER_NOTIFY = 0xE50B;  ///< A notification (p2) for the order screens.
inline constexpr std::uint32_t HOST_NODE_SELECTED = 0xE513; ///< p1: a function tree node that belongs to the host.
inline constexpr std::uint32_t HOST_KEY = 0xE514;           ///< p1: `VirtualKey`; p2: Qt's modifiers; text: as typed.
inline constexpr std::uint32_t HOST_REPUBLISH = 0xE516;     ///< Handed back to the bus.
inline constexpr std::uint32_t HOST_IDLE = 0xE517;          ///< p2: 0 on input, 1 once input has paused.
inline constexpr std::uint32_t HOST_CODE_LAST = 0xEFFF;

/// The key codes of `HOST_KEY`. Digits and letters are '0' to '9' and 'A' to 'Z'.
enum VirtualKey {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_NUMPAD0 = 96,
    VK_NUMPAD9 = 105,
    VK_MULTIPLY = 106,
    VK_ADD = 107,
    VK_SUBTRACT = 109,
    VK_DECIMAL = 110,
    VK_DIVIDE = 111,
    VK_F1 = 112,
    VK_F2,
    VK_F3,
    VK_F4,
    VK_F5,
    VK_F6,
    VK_F7,
    VK_F8,
    VK_F9,
    VK_F10,
    VK_F11,
    VK_F12,
    VK_OEM_PLUS = 187,
    VK_OEM_COMMA = 188,
    VK_OEM_MINUS = 189,
    VK_OEM_PERIOD = 190,
};
