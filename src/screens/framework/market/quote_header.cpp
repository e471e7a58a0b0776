/*
 * Draws the quote grid's captions in the grid's own colours and shows a hand over the sortable
 * ones. Captions, alignment and sort state are read from the model at each paint, so the header
 * keeps no copy that could go stale, but it must be repainted when they change. The model is held
 * by reference and has to outlive the header.
 */
#include "screens/framework/market/quote_header.h"

#include "controls/drawing/widget_look.h"
#include "screens/framework/market/quote_delegate.h"
#include "screens/framework/market/quote_model.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int HEIGHT = 24;
constexpr int NARROWEST_COLUMN = 10;
constexpr Color HEADER_COLOR = 0x282828;
constexpr Color LINE_COLOR = 0x0000A0;

void PaintBackground(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, ToQColor(HEADER_COLOR));
    // The line covers the lowest pixel row of the background, so it must be drawn second.
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, ToQColor(LINE_COLOR));
}

} // namespace

QuoteHeader::QuoteHeader(const QuoteModel& model, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , model_(model)
{
    setSectionsClickable(true);
    setSectionsMovable(true);
    setMinimumSectionSize(NARROWEST_COLUMN);
}

QSize QuoteHeader::sizeHint() const
{
    return {0, std::max(HEIGHT, fontMetrics().height())};
}

void QuoteHeader::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    // The sections end at length(). With 600 pixels of columns in a viewport of 800, the strip
    // from 600 on is filled here to match them.
    if (length() < viewport()->width()) {
        QPainter painter(viewport());
        PaintBackground(painter, viewport()->rect().adjusted(length(), 0, 0, 0));
    }
}

void QuoteHeader::paintSection(QPainter* painter, const QRect& rect, int column) const
{
    PaintBackground(*painter, rect);
    painter->setFont(font());
    // The text uses the cells' side margins to line up with the figures below, and stops one pixel
    // short of the bottom line.
    DrawText(*painter, rect.adjusted(QUOTE_TEXT_MARGIN, 0, -QUOTE_TEXT_MARGIN, -1),
             Qt::TextSingleLine | Qt::AlignVCenter | model_.Column(column).Alignment.toInt(),
             model_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
             model_.SortStateOf(column) == SortState::None ? clWhite : clYellow);
}

void QuoteHeader::mouseMoveEvent(QMouseEvent* event)
{
    // The base class goes first because it sets the split cursor on the header near a resizable
    // boundary. The hand is set on the viewport instead, so unsetting it there lets the header's
    // cursor show through.
    QHeaderView::mouseMoveEvent(event);
    const bool onBoundary = cursor().shape() == Qt::SplitHCursor;
    // Right of the last column logicalIndexAt gives -1, which IsSortable has to accept.
    if (!onBoundary && model_.IsSortable(logicalIndexAt(event->position().toPoint())))
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->unsetCursor();
}
