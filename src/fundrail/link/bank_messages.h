#pragma once

// The messages between the library's windows.

#include <cstdint>

namespace fundrail {

inline constexpr std::uint32_t WM_BANK_LOG = 2025;    ///< text: a report's log block; p2: its `ReportLevel`.
inline constexpr std::uint32_t WM_BANK_NOTICE = 2026; ///< text: the bare report; p2: its `ReportLevel`.

/// The p1 of a `WM_BANK_NOTICE` that says instead that the trader has chosen a bank account.
inline constexpr std::intptr_t BANK_CHOSEN = 99;

/// The p1 of a `WM_BANK_NOTICE` whose text tells that what became of a request is unknown.
inline constexpr std::intptr_t OUTCOME_UNKNOWN = 98;

enum class ReportLevel { Information, Warning, Error };

inline constexpr std::uint32_t WM_HOST_STOPPED = 1124;  ///< `Stop` has ended a check of the servers.
inline constexpr std::uint32_t WM_HOST_FIRST = 1224;    ///< The first server of a check has answered.
inline constexpr std::uint32_t WM_HOST_PROGRESS = 1324; ///< p2: the server whose state has changed; 0 at the start.

} // namespace fundrail
