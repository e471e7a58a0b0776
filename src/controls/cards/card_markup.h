#pragma once

// The cards' dialect of markup: its colours are fixed, "<$" takes eight digits, new lines start at the label's left,
// and "<KEY>" marks what a search has found.

#include "controls/drawing/markup_scanner.h"

#include <QRect>
#include <QStringList>

/// Wraps in "<KEY>" and "</KEY>" whatever holds one of the words, or has it as its pinyin initials.
std::vector<MarkupPiece> MarkKeywords(const std::vector<MarkupPiece>& pieces, const QStringList& words);

struct CardTextStyle {
    QFont font;
    Color color;
    Color highlightColor;
};

void DrawCardMarkup(QPainter& painter, const std::vector<MarkupPiece>& pieces, const QRect& rect, CardTextStyle style);
