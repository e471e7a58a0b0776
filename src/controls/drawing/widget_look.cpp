/*
 * Reads and sets text colours through the palette, finds the colour behind a control and draws
 * text in a given colour. The functions keep no state of their own; what they change lives in the
 * widget or painter passed in.
 */
#include "controls/drawing/widget_look.h"

#include <QPainter>
#include <QVariant>

Color FontColorOf(const QWidget* widget)
{
    // Reads the active group whatever state the widget is in, so a disabled widget reports its
    // normal colour.
    return FromQColor(widget->palette().color(QPalette::Active, QPalette::WindowText));
}

void SetFontColor(QWidget* widget, Color color)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, ToQColor(color));
    }
    widget->setPalette(palette);
}

Color ParentColorOf(const QWidget* control, Color fallback)
{
    // A window does not lie on its parent, so the search ends there with the fallback.
    const QWidget* parent = control->isWindow() ? nullptr : control->parentWidget();
    if (!parent)
        return fallback;
    // The property wins over the palette, even when the parent also fills its background.
    if (const QVariant color = parent->property("Color"); color.isValid())
        return color.toUInt();
    if (parent->autoFillBackground())
        return FromQColor(parent->palette().color(parent->backgroundRole()));
    return ParentColorOf(parent, fallback);
}

int FontLineHeight(const QFont& font)
{
    return QFontMetrics(font).height() + 2;
}

void DrawText(QPainter& painter, const QRect& rect, int flags, const QString& text, Color color)
{
    // The painter's pen is put back afterwards, so callers can go on drawing with theirs.
    const QPen pen = painter.pen();
    painter.setPen(ToQColor(color));
    painter.drawText(rect, flags, text);
    painter.setPen(pen);
}

void DrawEmbossedText(QPainter& painter, const QRect& rect, int flags, const QString& text, Color color, Color shadow)
{
    // The shadow goes first, or it would cover the text.
    DrawText(painter, rect.translated(1, 1), flags, text, shadow);
    DrawText(painter, rect, flags, text, color);
}
