#pragma once

// Code page 936 in both directions, made by the build from Qt's converter. Zero stands for no mapping.

#include <array>
#include <cstdint>

/// The character of each one- or two-byte code (lead byte high), for codes of 0x80 and above.
extern const std::array<char16_t, 0x10000> CODE_PAGE_CHARACTERS;

/// The code of each UTF-16 unit of 0x80 and above.
extern const std::array<std::uint16_t, 0x10000> CODE_PAGE_CODES;
