/*
 * Measures, paints and lists for search one caption of a card row. GetBounds and SlotSize both go
 * through Measure, and Draw paints into DrawnRect() with the same font and flags, so wrapping and
 * size agree between the two. FormatLabelValue turns the raw value into the shown one and hands
 * back what it cannot parse. Markup and highlighted words take a separate way through
 * DrawCardMarkup.
 */
#include "controls/cards/virtual_label.h"

#include "controls/cards/card_markup.h"
#include "controls/drawing/markup_text.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/text.h"

#include <QPainter>

namespace {

/// `value` with the separator before each of its last two pairs of characters, when it has that length.
QString SeparatePairs(QString value, int length, QChar separator)
{
    if (value.size() != length || ByteLength(value) != length)
        return value;
    // The later separator goes in first, so that it does not move the place of the earlier one:
    // "20240131" becomes "202401-31" and then "2024-01-31".
    return value.insert(length - 2, separator).insert(length - 4, separator);
}

int Offset(Qt::Alignment alignment, int spare)
{
    // Qt::AlignCenter holds both centre flags, so either of them matches. `spare` is negative for
    // a text larger than its area: with -10 a centred text starts 5 pixels before the edge.
    return alignment & Qt::AlignCenter ? spare / 2 : alignment & (Qt::AlignRight | Qt::AlignBottom) ? spare : 0;
}

} // namespace

QString FormatLabelValue(const QString& format, const QString& value)
{
    const QString pattern = Trim(format);
    if (pattern.isEmpty())
        return value;
    if (SameText(pattern, u"YYYY-MM-DD"))
        return SeparatePairs(value, 8, u'-');
    if (SameText(pattern, u"HH:MM:SS"))
        return SeparatePairs(value, 6, u':');
    if (pattern.startsWith(u'%')) {
        const auto integer = ParseInt(value);
        return integer ? Format(pattern, *integer) : value;
    }
    const auto number = Currency::Parse(value);
    return number ? FormatNumber(pattern, *number) : value;
}

// The font is read through Properties(), because `properties` has already been moved into the base
// by then.
TVirtualLabel::TVirtualLabel(ComponentProperties properties, LabelProperties label)
    : TVirtualComponent(std::move(properties))
    , label_(std::move(label))
    , templateFont_(Properties().look.font.ToQFont())
{
}

QSize TVirtualLabel::SlotSize(const QRect& area) const
{
    return label_.autoSize && !Look().caption.isEmpty() ? Measure(area).size() : TVirtualComponent::SlotSize(area);
}

void TVirtualLabel::CollectSearchTexts(const RowFields& row, QStringList& texts) const
{
    // Works on the row handed in and not on Look(), so the label's current row does not matter.
    const std::optional<ComponentLook> look = Evaluate(row, TConditions::Scope::TextOnly);
    const QString text = look ? PlainText(look->caption) : QString();
    if (!IsBlank(text))
        texts << text;
}

QRect TVirtualLabel::GetBounds(const QRect& given, const CardContext&)
{
    return Look().caption.isEmpty() ? QRect() : Measure(given);
}

void TVirtualLabel::Draw(QPainter& painter, const CardContext& context) const
{
    CardTextStyle style{RowFont(), Look().font.color, context.highlightColor};
    if (label_.hyperlink && context.hot == this) {
        style.color = label_.hyperlinkColor;
        style.font.setUnderline(true);
    }
    if (!Look().transparent)
        painter.fillRect(DrawnRect(), ToQColor(Look().color));

    const QString text = FormatValue(Look().caption);
    // Plain text also comes this way when words are to be highlighted. It is then wrapped as a
    // single piece without ScanMarkup, so tags in it stay ordinary characters.
    if (label_.parseHtml || !context.highlightWords.isEmpty()) {
        const auto pieces = label_.parseHtml ? ScanMarkup(text) : std::vector<MarkupPiece>{{text}};
        DrawCardMarkup(painter, MarkKeywords(pieces, context.highlightWords), DrawnRect(), style);
        return;
    }
    painter.setFont(style.font);
    painter.setPen(ToQColor(style.color));
    painter.drawText(DrawnRect(), TextFlags(), text);
}

QString TVirtualLabel::FormatValue(const QString& value) const
{
    return FormatLabelValue(label_.formatStr, value);
}

QFont TVirtualLabel::RowFont() const
{
    // The ready template font serves as long as the row's look keeps the template's font; another
    // one is converted on each call.
    return Look().font == Properties().look.font ? templateFont_ : Look().font.ToQFont();
}

QString TVirtualLabel::PlainText(const QString& caption) const
{
    return label_.parseHtml ? MarkupToPlainText(caption) : caption;
}

QRect TVirtualLabel::Measure(const QRect& given) const
{
    const QString text = FormatValue(PlainText(Look().caption)).remove(u'\r');
    const QSize size = QFontMetrics(RowFont()).boundingRect(given, TextFlags(), text).size();
    // The spare room is counted without the margins. In an area 100 wide, a centred text of 40
    // with margins 5 left and 3 right starts at 30 + 5 = 35 and gets a box 43 wide.
    const QPoint offset(Offset(label_.alignment, given.width() - size.width()) + label_.margin.left(),
                        Offset(label_.layout, given.height() - size.height()) + label_.margin.top());
    return {given.topLeft() + offset, size + QSize(label_.margin.right(), label_.margin.bottom())};
}

int TVirtualLabel::TextFlags() const
{
    // Always top, since Measure has already moved the box by `layout`; a vertical flag here would
    // count twice.
    return label_.alignment.toInt() | Qt::AlignTop | Qt::TextDontClip | (label_.wordWrap ? Qt::TextWordWrap : 0);
}
