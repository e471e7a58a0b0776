#pragma once

// Colours and text of any widget, in the terms that the controls use.

#include "platform/color.h"

#include <QWidget>

/// The colour of a widget's text, which its children inherit. A disabled widget keeps Qt's grey.
Color FontColorOf(const QWidget* widget);
void SetFontColor(QWidget* widget, Color color);

/// The colour behind a control: that of the nearest ancestor that has a property "Color" or fills its background.
Color ParentColorOf(const QWidget* control, Color fallback);

/// The font's character height plus 2.
int FontLineHeight(const QFont& font);

/// `flags` are those of `QPainter::drawText`.
void DrawText(QPainter& painter, const QRect& rect, int flags, const QString& text, Color color);

/// The text over a copy of itself that lies one pixel further right and down.
void DrawEmbossedText(QPainter& painter, const QRect& rect, int flags, const QString& text, Color color, Color shadow);

/// Stores the value and repaints the widget when it differs; says whether it did.
template <typename T>
bool SetAndRepaint(QWidget* widget, T& field, const std::type_identity_t<T>& value)
{
    if (field == value)
        return false;
    field = value;
    widget->update();
    return true;
}
