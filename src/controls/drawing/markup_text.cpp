/*
 * Draws captions with tags by passing one `MarkupState` through all pieces of the scanned text.
 * Tags change its font, colour or pen, and runs of text draw with them and move the pen on, so the
 * order of the pieces matters. The plain text version uses the same scanner but needs no state.
 */
#include "controls/drawing/markup_text.h"

#include "controls/drawing/markup_scanner.h"
#include "controls/theme/theme.h"
#include "platform/text.h"

#include <QPainter>

#include <utility>

namespace {

/// The colour that a colour tag selects, which is `current` when its number cannot be read. None for other tags.
std::optional<Color> TagColor(const QString& tag, Color current)
{
    // "<$0000FF>" is parsed as "$0000FF", without its brackets.
    if (tag.startsWith("<$"))
        return ParseColor(tag.mid(1).chopped(1)).value_or(current);

    const std::pair<const char*, Color> named[] = {
        {"<RED>", Theme().UI_COLOR_RED},
        {"<GREEN>", Theme().UI_COLOR_GREEN},
        {"<BLUE>", Theme().UI_COLOR_BLUE},
        {"<BLACK>", Theme().UI_COLOR_BLACK},
        {"<YELLOW>", clYellow},
        {"<PURPLE>", clPurple},
    };
    for (const auto& [name, color] : named) {
        if (tag == name)
            return color;
    }
    return std::nullopt;
}

void BreakLine(MarkupState& state)
{
    // The line advances by the height of the font in force at the break. `DrawMarkupRun`
    // recognises a fresh line by the x = 0 set here.
    state.pen = {0, state.pen.y() + QFontMetrics(state.font).height() + state.lineSpacing};
}

} // namespace

void DrawMarkupText(QPainter& painter, const QString& text, const QRect& rect, int lineSpacing)
{
    // `QRect::right()` would be one less than this exclusive edge.
    MarkupState state{rect.topLeft(), rect.x() + rect.width(), lineSpacing, painter.font(),
                      FromQColor(painter.pen().color())};
    for (const MarkupPiece& piece : ScanMarkup(text)) {
        if (piece.isTag)
            ApplyMarkupTag(piece.text, state);
        else
            DrawMarkupRun(painter, piece.text, state);
    }
}

QString MarkupToPlainText(const QString& text)
{
    QString plain;
    for (const MarkupPiece& piece : ScanMarkup(text)) {
        if (!piece.isTag)
            plain += piece.text;
        else if (piece.text == "<BR>")
            plain += "\r\n";
    }
    return plain;
}

// Each colour tag overwrites the saved colour: after "<RED><BLUE>", "</C>" gives red, and a second
// "</C>" still gives red. Names are put in capitals again here, so a direct caller may pass small
// letters.
void ApplyMarkupTag(const QString& tag, MarkupState& state)
{
    const QString name = UpperCase(tag);
    if (name == "<BR>")
        BreakLine(state);
    else if (name == "</C>")
        state.color = state.savedColor;
    else if (const auto color = TagColor(name, state.color))
        state.savedColor = std::exchange(state.color, *color);
    else
        ApplyStyleTag(name, state.font);
}

void DrawMarkupRun(QPainter& painter, QString run, MarkupState& state)
{
    const QFontMetrics metrics(state.font);
    while (!run.isEmpty()) {
        // An empty line can come back only when the pen is not at 0. The break below then makes
        // the next line a fresh one, which takes at least one character, so the loop ends.
        const QString line = TakeLine(run, metrics, state.right - state.pen.x(), state.pen.x() == 0);
        DrawTextAt(painter, state.pen, line, state.font, state.color);
        state.pen.rx() += metrics.horizontalAdvance(line);
        if (!run.isEmpty())
            BreakLine(state);
    }
}
