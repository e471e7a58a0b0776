/*
 * Translates colours between their 32-bit value, QColor and text. System colours stay symbolic in
 * the value and in text, and are resolved through a fixed table only when real red, green and blue
 * are needed. Their number is the row in that table, so the order of its rows must not change.
 */
#include "platform/color.h"

#include "platform/format.h"
#include "platform/text.h"

namespace {

struct NamedColor {
    const char* name;
    Color rgb;
};

constexpr Color SYSTEM_COLOR = 0xFF000000;

constexpr NamedColor PLAIN_COLORS[] = {
    {"clBlack", clBlack},    {"clMaroon", clMaroon}, {"clGreen", clGreen},       {"clOlive", clOlive},
    {"clNavy", clNavy},      {"clPurple", clPurple}, {"clTeal", clTeal},         {"clGray", clGray},
    {"clSilver", clSilver},  {"clRed", clRed},       {"clLime", clLime},         {"clYellow", clYellow},
    {"clBlue", clBlue},      {"clAqua", clAqua},     {"clFuchsia", clFuchsia},   {"clWhite", clWhite},
    {"clNone", clNone},      {"clCream", 0xF0FBFF},  {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clMedGray", 0xA4A0A0},
};

/// Indexed by the system colour's number.
constexpr NamedColor SYSTEM_COLORS[] = {
    {"clScrollBar", 0xC8C8C8},     {"clBackground", 0x000000},
    {"clActiveCaption", 0xD1B499}, {"clInactiveCaption", 0xDBCDBF},
    {"clMenu", 0xF0F0F0},          {"clWindow", 0xFFFFFF},
    {"clWindowFrame", 0x646464},   {"clMenuText", 0x000000},
    {"clWindowText", 0x000000},    {"clCaptionText", 0x000000},
    {"clActiveBorder", 0xB4B4B4},  {"clInactiveBorder", 0xFCF7F4},
    {"clAppWorkSpace", 0xABABAB},  {"clHighlight", 0xD77800},
    {"clHighlightText", 0xFFFFFF}, {"clBtnFace", 0xF0F0F0},
    {"clBtnShadow", 0xA0A0A0},     {"clGrayText", 0x6D6D6D},
    {"clBtnText", 0x000000},       {"clInactiveCaptionText", 0x000000},
    {"clBtnHighlight", 0xFFFFFF},  {"cl3DDkShadow", 0x696969},
    {"cl3DLight", 0xE3E3E3},       {"clInfoText", 0x000000},
    {"clInfoBk", 0xE1FFFF},
};

const NamedColor* FindSystemColor(Color color)
{
    // The subtraction is unsigned, so a colour below the system range wraps to a large index:
    // clRed gives 0x010000FF. One comparison thus rejects values on both sides.
    const Color index = color - SYSTEM_COLOR;
    return index < std::size(SYSTEM_COLORS) ? &SYSTEM_COLORS[index] : nullptr;
}

} // namespace

Color ColorToRgb(Color color)
{
    const NamedColor* system = FindSystemColor(color);
    // A system number beyond the table also loses its high byte: 0xFF000019 becomes 0x000019.
    return system ? system->rgb : color & 0xFFFFFF;
}

QColor ToQColor(Color color)
{
    // This must come before ColorToRgb, which would turn clNone into 0xFFFFFF, white.
    if (color == clNone)
        return Qt::transparent;
    const Color rgb = ColorToRgb(color);
    // Red is the lowest byte: 0xF0CAA6 has red 0xA6, green 0xCA and blue 0xF0.
    return QColor(rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16);
}

Color FromQColor(const QColor& color)
{
    // Partial transparency is dropped; only an alpha of 0 is kept, as clNone.
    return color.alpha() == 0 ? clNone : color.blue() << 16 | color.green() << 8 | color.red();
}

std::optional<Color> ParseColor(const QString& text)
{
    const QString name = Trim(text);
    // The cast keeps the low 32 bits, so -16777211 would become 0xFF000005, clWindow.
    if (const auto number = ParseInt(name))
        return static_cast<Color>(*number);
    for (const NamedColor& color : PLAIN_COLORS) {
        if (SameText(name, color.name))
            return color.rgb;
    }
    // The result is the symbolic value, not the row's RGB: "clWindow" is row 5 and gives
    // 0xFF000005.
    for (Color index = 0; index < std::size(SYSTEM_COLORS); ++index) {
        if (SameText(name, SYSTEM_COLORS[index].name))
            return SYSTEM_COLOR + index;
    }
    return std::nullopt;
}

QString ColorToText(Color color)
{
    if (const NamedColor* system = FindSystemColor(color))
        return system->name;
    // The whole value must match, high byte included: 0x010000FF is written as digits, not as
    // "clRed".
    for (const NamedColor& plain : PLAIN_COLORS) {
        if (plain.rgb == color)
            return plain.name;
    }
    return Format("$%.8x", color);
}
