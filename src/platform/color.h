#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

/// A colour as files and skins write it: $BBGGRR, or $FF0000nn for system colour nn.
using Color = std::uint32_t;

inline constexpr Color clBlack = 0x000000;
inline constexpr Color clMaroon = 0x000080;
inline constexpr Color clGreen = 0x008000;
inline constexpr Color clOlive = 0x008080;
inline constexpr Color clNavy = 0x800000;
inline constexpr Color clPurple = 0x800080;
inline constexpr Color clTeal = 0x808000;
inline constexpr Color clGray = 0x808080;
inline constexpr Color clSilver = 0xC0C0C0;
inline constexpr Color clRed = 0x0000FF;
inline constexpr Color clLime = 0x00FF00;
inline constexpr Color clYellow = 0x00FFFF;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clFuchsia = 0xFF00FF;
inline constexpr Color clAqua = 0xFFFF00;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clNone = 0x1FFFFFFF;

inline constexpr Color clWindow = 0xFF000005;
inline constexpr Color clWindowFrame = 0xFF000006;
inline constexpr Color clWindowText = 0xFF000008;
inline constexpr Color clHighlight = 0xFF00000D;
inline constexpr Color clHighlightText = 0xFF00000E;
inline constexpr Color clBtnFace = 0xFF00000F;
inline constexpr Color clBtnShadow = 0xFF000010;
inline constexpr Color clGrayText = 0xFF000011;
inline constexpr Color clBtnText = 0xFF000012;
inline constexpr Color clBtnHighlight = 0xFF000014;
inline constexpr Color cl3DDkShadow = 0xFF000015;
inline constexpr Color cl3DLight = 0xFF000016;
inline constexpr Color clInfoBk = 0xFF000018;

/// A system colour's $BBGGRR value from a fixed table; any other colour without its high byte.
Color ColorToRgb(Color color);

/// `clNone` is transparent.
QColor ToQColor(Color color);
Color FromQColor(const QColor& color);

/// A name such as "clRed" in any case, or an integer ("$00FF8000", "255").
std::optional<Color> ParseColor(const QString& text);

/// The colour's name, or "$" and eight digits.
QString ColorToText(Color color);
