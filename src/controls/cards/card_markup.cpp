/*
 * Marks search words in card text and draws the result with line wrapping. MarkKeywords splits
 * text pieces into runs and puts KEY tags around the matching ones; DrawCardMarkup feeds pieces in
 * order to a CardWriter. The writer carries the pen position, font, colours and highlight from
 * piece to piece, so a tag affects only what follows it.
 */
#include "controls/cards/card_markup.h"

#include "platform/pinyin.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr int BREAK_GAP = 4;
constexpr int NUMBER_TAG_LENGTH = 11; // <$00BBGGRR>

/// For each character of the text, whether it belongs to an occurrence of a word.
std::vector<bool> FindKeywords(const QString& text, const QStringList& words)
{
    // A character may have no initial or several, so each initial remembers where it came from.
    QString initials;
    std::vector<qsizetype> origins;
    for (qsizetype i = 0; i < text.size(); ++i) {
        initials += GetPinYin(text[i], PINYIN_KEEP_SYMBOLS);
        // resize fills only the added places, so each new initial points to character i, and a
        // character without one adds nothing.
        origins.resize(initials.size(), i);
    }

    std::vector<bool> found(text.size());
    const auto mark = [&](qsizetype first, qsizetype last) {
        std::fill(found.begin() + first, found.begin() + last + 1, true);
    };
    for (const QString& word : words) {
        // An empty word would match everywhere, and its last index, at + size - 1, would lie
        // before its first.
        if (word.isEmpty())
            continue;
        // Going on from at + 1 finds overlapping matches too: the word aa marks all three letters
        // of aaa.
        for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1))
            mark(at, at + word.size() - 1);
        // Positions in the initials are mapped back to characters. Characters between the first
        // and the last are marked as well, even those without an initial.
        for (qsizetype at = initials.indexOf(word); at >= 0; at = initials.indexOf(word, at + 1))
            mark(origins[at], origins[at + word.size() - 1]);
    }
    return found;
}

void AppendMarked(const QString& text, const std::vector<bool>& found, std::vector<MarkupPiece>& pieces)
{
    for (auto start = found.begin(); start != found.end();) {
        // Finds where the flag changes. With the flags 0, 1, 1, 0 the text abcd becomes a, the
        // opening tag, bc, the closing tag and d.
        const auto end = std::find(start, found.end(), !*start);
        const MarkupPiece run{text.mid(start - found.begin(), end - start)};
        if (*start)
            pieces.insert(pieces.end(), {{"<KEY>", true}, run, {"</KEY>", true}});
        else
            pieces.push_back(run);
        start = end;
    }
}

std::optional<Color> CardTagColor(const QString& tag)
{
    constexpr std::pair<const char*, Color> named[] = {
        {"<RED>", clRed},     {"<YELLOW>", clYellow}, {"<BLUE>", clBlue},
        {"<GREEN>", clGreen}, {"<BLACK>", clBlack},   {"<PURPLE>", clPurple},
    };
    const auto* entry = std::find_if(std::begin(named), std::end(named), [&](auto item) { return tag == item.first; });
    if (entry != std::end(named))
        return entry->second;
    // Cutting off the angle brackets leaves the dollar sign and eight digits for ParseColor.
    return tag.startsWith("<$") && tag.size() == NUMBER_TAG_LENGTH ? ParseColor(tag.mid(1).chopped(1)) : std::nullopt;
}

class CardWriter {
public:
    CardWriter(QPainter& painter, const QRect& rect, CardTextStyle style)
        : painter_(painter)
        , rect_(rect)
        , style_(std::move(style))
        , savedColor_(style_.color)
        , pen_(rect.topLeft())
    {
    }

    void ApplyTag(const QString& tag)
    {
        if (tag == "<BR>")
            NewLine(BREAK_GAP);
        else if (tag == "<KEY>" || tag == "</KEY>")
            highlighted_ = tag == "<KEY>";
        else if (tag == "</C>")
            style_.color = savedColor_;
        else if (const auto color = CardTagColor(tag))
            savedColor_ = std::exchange(style_.color, *color);
        else
            ApplyStyleTag(tag, style_.font);
    }

    void Write(QString run)
    {
        const QFontMetrics metrics(style_.font);
        while (true) {
            // TakeLine takes from run what goes on this line, given the width left of the pen's
            // line and whether the pen is still at the left edge. Whatever remains in run
            // continues on a new line.
            const QString line = TakeLine(run, metrics, rect_.x() + rect_.width() - pen_.x(), pen_.x() == rect_.x());
            const int width = metrics.horizontalAdvance(line);
            // The highlight is painted first, or it would cover the text.
            if (highlighted_)
                painter_.fillRect(QRect(pen_, QSize(width, metrics.height())), ToQColor(style_.highlightColor));
            DrawTextAt(painter_, pen_, line, style_.font, style_.color);
            pen_.rx() += width;
            if (run.isEmpty())
                return;
            NewLine(0);
        }
    }

private:
    // The step down uses the font in force at the break, so a font tag just before it changes the
    // distance.
    void NewLine(int gap) { pen_ = {rect_.x(), pen_.y() + QFontMetrics(style_.font).height() + gap}; }

    QPainter& painter_;
    QRect rect_;
    CardTextStyle style_;
    // Holds the one colour that the last colour tag replaced, so the closing tag goes back a
    // single step. It is initialised from style_ and must stay declared after it, because C++
    // initialises members in order of declaration.
    Color savedColor_;
    QPoint pen_;
    bool highlighted_ = false;
};

} // namespace

std::vector<MarkupPiece> MarkKeywords(const std::vector<MarkupPiece>& pieces, const QStringList& words)
{
    std::vector<MarkupPiece> marked;
    for (const MarkupPiece& piece : pieces) {
        // Each piece is searched alone, so a word that a tag splits is not found, and the inside
        // of a tag is never marked.
        if (piece.isTag || words.isEmpty())
            marked.push_back(piece);
        else
            AppendMarked(piece.text, FindKeywords(piece.text, words), marked);
    }
    return marked;
}

void DrawCardMarkup(QPainter& painter, const std::vector<MarkupPiece>& pieces, const QRect& rect, CardTextStyle style)
{
    CardWriter writer(painter, rect, std::move(style));
    for (const MarkupPiece& piece : pieces) {
        if (piece.isTag)
            writer.ApplyTag(piece.text);
        else
            writer.Write(piece.text);
    }
}
