#pragma once

// What the two markup dialects, that of the controls and that of the cards, have in common.

#include "platform/color.h"

#include <QFont>
#include <QPoint>
#include <QString>

#include <vector>

class QPainter;

struct MarkupPiece {
    QString text; ///< A tag has its angle brackets and is in capitals.
    bool isTag = false;
};

/// Cuts a text into tags and runs of plain text. A "<" drops a tag that is still open; one open at the end is text.
std::vector<MarkupPiece> ScanMarkup(const QString& text);

/// Applies "<B>", "<I>", "<U>" or "</F>", each of which replaces the whole style. False for any other tag.
bool ApplyStyleTag(const QString& tag, QFont& font);

/// The start of `run` for a line that has `room` pixels left: all of it when it fits, else as many code page bytes as
/// there is room for letters "A". A fresh line takes at least one character, so that wrapping always ends.
QString TakeLine(QString& run, const QFontMetrics& metrics, int room, bool freshLine);

/// Draws one line of text with its top left corner at `position`.
void DrawTextAt(QPainter& painter, QPoint position, const QString& text, const QFont& font, Color color);
