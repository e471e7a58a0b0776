/*
 * Measures, sizes and paints a label whose caption holds markup, while `QLabel` still stores the
 * text, alignment and word wrap. `Measure` works on the caption without its tags and feeds the
 * size hint, the height for a width and the vertical placement in painting. A new caption, spacing
 * or font ends in `AdjustBounds`, which informs the layout or resizes the label itself.
 */
#include "controls/panels/html_label.h"

#include "controls/drawing/markup_scanner.h"
#include "controls/drawing/markup_text.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>

#include <utility>

TQ7HTMLLabel::TQ7HTMLLabel(QWidget* parent)
    : QLabel(parent)
{
    // Otherwise `QLabel` would guess the format and could take the caption for its own rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TQ7HTMLLabel::SetCaption(const QString& caption)
{
    setText(caption);
    AdjustBounds();
}

QString TQ7HTMLLabel::PlainText() const
{
    return MarkupToPlainText(text());
}

void TQ7HTMLLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    AdjustBounds();
}

void TQ7HTMLLabel::SetBlinking(bool blinking)
{
    if (std::exchange(blinking_, blinking) != blinking)
        update();
}

void TQ7HTMLLabel::SetSpacing(int spacing)
{
    if (std::exchange(spacing_, spacing) != spacing)
        AdjustBounds();
}

QSize TQ7HTMLLabel::sizeHint() const
{
    return Measure(width());
}

QSize TQ7HTMLLabel::minimumSizeHint() const
{
    // A wrapping label may be narrowed freely by a layout, so it asks for no width and for one
    // line of height.
    return wordWrap() ? QSize(0, fontMetrics().height()) : sizeHint();
}

int TQ7HTMLLabel::heightForWidth(int width) const
{
    return Measure(width).height();
}

void TQ7HTMLLabel::paintEvent(QPaintEvent*)
{
    if (blinking_)
        return;

    // With 60 pixels of height and 36 of text, 24 are spare: the text starts at 0, 12 or 24. Text
    // that is too tall gives a negative offset.
    const int spare = height() - Measure(width()).height();
    const int top = alignment() & Qt::AlignBottom ? spare : alignment() & Qt::AlignVCenter ? spare / 2 : 0;
    QPainter painter(this);
    DrawMarkupText(painter, text(), rect().translated(0, top), spacing_);
}

void TQ7HTMLLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
}

/// Wraps as the drawing does, which is not at words.
QSize TQ7HTMLLabel::Measure(int width) const
{
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    int lines = 0;
    for (QString rest : PlainText().split("\r\n")) {
        // The body runs at least once, so an empty paragraph still counts as a line. Without
        // wrapping, the exchange empties `rest` and ends the loop.
        do {
            const QString line = wordWrap() ? TakeLine(rest, metrics, width, true) : std::exchange(rest, {});
            widest = std::max(widest, metrics.horizontalAdvance(line));
            ++lines;
        } while (!rest.isEmpty());
    }
    // Spacing lies only between lines: three lines of 15 pixels with a spacing of 4 need 45 + 8 =
    // 53.
    return {widest, lines * metrics.height() + (lines - 1) * spacing_};
}

void TQ7HTMLLabel::AdjustBounds()
{
    updateGeometry();
    update();
    if (!autoSize_ || (parentWidget() && parentWidget()->layout()))
        return;

    QRect bounds(pos(), sizeHint());
    // Wrapped text keeps the width it was measured for, and only the height follows.
    if (wordWrap())
        bounds.setWidth(width());
    // Right-aligned text grows to the left: a label over x 100 to 149 that shrinks to 30 pixels
    // moves to x 120.
    if (alignment() & Qt::AlignRight)
        bounds.moveRight(geometry().right());
    setGeometry(bounds);
}
