/*
 * Cuts marked-up text into pieces, then styles, measures and draws them. A caller walks the pieces
 * in order, passing tags to `ApplyStyleTag` and text to `TakeLine` and `DrawTextAt`. Nothing is
 * remembered between calls: font, colour and pen position belong to the caller.
 */
#include "controls/drawing/markup_scanner.h"

#include "platform/code_page.h"
#include "platform/text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <utility>

std::vector<MarkupPiece> ScanMarkup(const QString& text)
{
    std::vector<MarkupPiece> pieces;
    QString pending;
    bool inTag = false;
    for (const QChar character : text) {
        if (character == u'<') {
            if (!inTag && !pending.isEmpty())
                pieces.push_back({pending});
            // In "a<b<c>d" the second "<" discards "<b", which leaves "a", the tag "<C>" and "d".
            pending.clear();
            inTag = true;
        }
        pending += character;
        if (inTag && character == u'>') {
            pieces.push_back({UpperCase(std::exchange(pending, {})), true});
            inTag = false;
        }
    }
    if (!pending.isEmpty())
        pieces.push_back({pending});
    return pieces;
}

bool ApplyStyleTag(const QString& tag, QFont& font)
{
    if (tag != "<B>" && tag != "<I>" && tag != "<U>" && tag != "</F>")
        return false;
    // "</F>" equals none of the three names, so it clears them all.
    font.setBold(tag == "<B>");
    font.setItalic(tag == "<I>");
    font.setUnderline(tag == "<U>");
    font.setStrikeOut(false);
    return true;
}

QString TakeLine(QString& run, const QFontMetrics& metrics, int room, bool freshLine)
{
    if (run.isEmpty() || metrics.horizontalAdvance(run) <= room)
        return std::exchange(run, {});

    // An estimate: 50 pixels and an "A" of 8 give 6 bytes. The limits turn negative room into 0
    // bytes and prevent a division by zero.
    QString line = LeftBytes(run, std::max(room, 0) / std::max(metrics.horizontalAdvance(u'A'), 1));
    // A surrogate pair is taken whole, since half of it is no character.
    if (line.isEmpty() && freshLine)
        line = run.left(run.front().isHighSurrogate() ? 2 : 1);
    run.remove(0, line.size());
    return line;
}

void DrawTextAt(QPainter& painter, QPoint position, const QString& text, const QFont& font, Color color)
{
    painter.setFont(font);
    painter.setPen(ToQColor(color));
    // `drawText` expects the baseline, hence the ascent of the font set above.
    painter.drawText(position + QPoint(0, painter.fontMetrics().ascent()), text);
}
