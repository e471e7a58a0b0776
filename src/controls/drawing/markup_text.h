#pragma once

// Captions with tags: <B> <I> <U> </F> for the style; <RED> <GREEN> <BLUE> <BLACK> <YELLOW> <PURPLE> <$BBGGRR> </C>
// for the colour; <BR> for a new line. Any other tag draws nothing.

#include "platform/color.h"

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

struct MarkupState {
    QPoint pen;
    int right = 0; ///< The first column that text may not reach.
    int lineSpacing = 0;
    QFont font;
    Color color = clBlack;
    Color savedColor = 0x9C5500; ///< One slot, not a stack.
};

/// Draws in the painter's font and pen colour, wrapping at the rectangle's right edge. New lines start at x = 0, and
/// nothing stops at the bottom.
void DrawMarkupText(QPainter& painter, const QString& text, const QRect& rect, int lineSpacing);

/// The text without its tags; "<BR>" becomes CR LF.
QString MarkupToPlainText(const QString& text);

void ApplyMarkupTag(const QString& tag, MarkupState& state);
void DrawMarkupRun(QPainter& painter, QString run, MarkupState& state);
