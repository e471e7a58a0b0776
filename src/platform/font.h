#pragma once

#include "platform/color.h"

#include <QFont>
#include <QString>

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontStyle&) const = default;
};

/// A font as files describe it, with its colour.
struct FontSpec {
    QString name = "宋体";
    int size = 9; ///< Points at 96 dpi; a negative size is in pixels.
    FontStyle style;
    int pitch = 0; ///< 0 default, 1 variable, 2 fixed.
    Color color = clWindowText;

    QFont ToQFont() const;
    bool operator==(const FontSpec&) const = default;
};

/// A font of that family, or of a stand-in with the same metrics where it is not installed. Its `family()` stays the
/// one asked for.
QFont MakeFont(const QString& family = "宋体", int points = 9, FontStyle style = {});

/// The letters B, I, U and S, anywhere and in any case.
FontStyle StyleFromText(const QString& text);

/// `base` changed by a line such as "宋体,9,B,0,clRed,DEFAULT_CHARSET": name, size, style, pitch, colour and character
/// set, which Unicode text has no use for. An empty field changes nothing, except that it clears the style.
FontSpec FontFromText(const QString& text, FontSpec base = {}, QStringView separators = u",;");
