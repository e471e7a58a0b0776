#pragma once

// The codes of the packets that the servers push.

inline constexpr int PUSH_ORDER_REPORT = 0x1255;
inline constexpr int PUSH_ORDER_REPORT_EX = 0x1256;

inline constexpr int MARKET_SUBSCRIBE = 0xF051;
inline constexpr int MARKET_PUSH_CODES[] = {0xF018, 0xF051, 0xF100, 0xF050, 0xF105, 0xF110, 0xF111, 0xF112,
                                            0xF120, 0xF121, 0xF130, 0xF131, 0xF140, 0xF014, 0xF016};
