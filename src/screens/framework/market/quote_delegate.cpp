/*
 * Paints quote cells directly from the model's columns and wares, keeping laid-out texts for
 * reuse. A model reset makes TakeFonts rebuild one Typesetter per column, and painting then goes
 * from the background through QuoteColor to PaintText. The typesetters are indexed by model column
 * and start out empty, so the model must be reset once after the delegate is built and before
 * anything is measured or painted. The delegate holds the model by reference, so the model has to
 * outlive it.
 */
#include "screens/framework/market/quote_delegate.h"

#include "market/chart/draw_color.h"
#include "market/quotes/ware.h"
#include "platform/environment.h"
#include "platform/font.h"
#include "screens/framework/market/quote_cell.h"
#include "screens/framework/market/quote_model.h"

#include <QPainter>

namespace {

constexpr Color SELECTION_COLOR = 0x623128;
constexpr int TEXTS_KEPT_PER_COLUMN = 256;

// A column without a flash slot, or a stamp of 0, means no flash. Stamps are compared with
// TickCount(), so they must come from the same clock.
std::optional<QColor> FlashOf(const TColDataRcd& column, const TWareClass& ware, int changeMode)
{
    const std::optional<int> slot = column.FlashSlot();
    const std::int64_t stamp = slot ? ware.FlashStamp(*slot) : 0;
    return stamp != 0 ? FlashColor(changeMode, TickCount() - stamp) : std::nullopt;
}

} // namespace

// The returned reference points into the hash, and the next call may clear or regrow it. Use it
// before laying out another text.
const QStaticText& QuoteDelegate::Typesetter::LayOut(const QString& text)
{
    if (const auto known = texts.constFind(text); known != texts.cend())
        return *known;
    // Changing figures would otherwise fill the hash without end; the texts still on the screen
    // are laid out again as they are painted.
    if (texts.size() >= TEXTS_KEPT_PER_COLUMN)
        texts.clear();
    QStaticText laidOut(text);
    // Without this Qt would guess the format, and a text resembling markup could be drawn as rich
    // text.
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare({}, font);
    return *texts.insert(text, laidOut);
}

QuoteDelegate::QuoteDelegate(const QuoteModel& model, QObject* parent)
    : QAbstractItemDelegate(parent)
    , model_(model)
{
    connect(&model, &QAbstractItemModel::modelReset, this, &QuoteDelegate::TakeFonts);
}

void QuoteDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TColDataRcd& column = model_.Column(index.column());
    const TWareClass* ware = model_.WareAt(index.row());
    // The flash comes before the selection, so a changed value stays noticeable in the selected
    // row. A row without a ware can still show as selected.
    if (const auto flash = ware ? FlashOf(column, *ware, model_.Layout().MarketChangeMode) : std::nullopt)
        painter->fillRect(option.rect, *flash);
    else if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, ToQColor(SELECTION_COLOR));

    painter->setPen(ware ? QuoteColor(column, *ware) : DrawColor.EqualColor);
    PaintText(*painter, option.rect, index.column(), model_.CellText(index.row(), index.column()));
}

QSize QuoteDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const QFontMetrics metrics(columns_[index.column()].font);
    // A text 40 pixels wide asks for 51: a margin of 5 on each side and one pixel to spare.
    return metrics.size(Qt::TextSingleLine, index.data().toString()) + QSize(2 * QUOTE_TEXT_MARGIN + 1, 0);
}

void QuoteDelegate::TakeFonts()
{
    // The stored texts were prepared with the old fonts, so they go together with them.
    columns_.clear();
    for (const TColDataRcd& column : model_.Layout().Columns)
        columns_.push_back({.font = MakeFont(column.FontName, column.FontSize)});
}

void QuoteDelegate::PaintText(QPainter& painter, const QRect& cell, int column, const QString& text) const
{
    Typesetter& typesetter = columns_[column];
    const QRect room = cell.adjusted(QUOTE_TEXT_MARGIN, 0, -QUOTE_TEXT_MARGIN, 0);
    const QStaticText* laidOut = &typesetter.LayOut(text);
    // A figure that is merely cut off would read as another figure.
    if (laidOut->size().width() > room.width())
        laidOut = &typesetter.LayOut(QFontMetrics(typesetter.font).elidedText(text, Qt::ElideRight, room.width()));

    const Qt::Alignment alignment = model_.Column(column).Alignment | Qt::AlignVCenter;
    const QRect place = QStyle::alignedRect(Qt::LeftToRight, alignment, laidOut->size().toSize(), room);
    // The painter needs the font the text was prepared with, or Qt would lay it out again. Setting
    // it only on a difference spares needless state changes.
    if (painter.font() != typesetter.font)
        painter.setFont(typesetter.font);
    painter.drawStaticText(place.topLeft(), *laidOut);
}
