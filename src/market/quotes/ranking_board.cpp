/*
 * Draws the ranking boards as a grid and lets the user pick a row. `UpdateSort` fetches as many
 * rows as the tallest board can hold, and painting and hit testing then work on that stored copy
 * with the same rectangles. The selection is a board and a row rather than a ware, so each refresh
 * notes anew which ware stands there.
 */
#include "market/quotes/ranking_board.h"

#include "market/chart/chart_captions.h"
#include "market/chart/draw_color.h"
#include "platform/font.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int BOARDS_A_SIDE = 3;
constexpr int FONT_POINTS = 12;
constexpr int TITLE_PADDING = 4;
constexpr int ROW_HEIGHT = 20;
constexpr int TEXT_MARGIN = 5;
constexpr QColor TITLE_BACKGROUND(40, 40, 40);
constexpr QColor SELECTION_BACKGROUND(40, 49, 98);

/// The start and the end of one third. Neighbours share their frame, and the last takes what is left over.
std::pair<int, int> Third(int length, int index)
{
    const int size = length / BOARDS_A_SIDE;
    // A length of 302 gives 0 to 100, 99 to 200 and 199 to 302.
    return {std::max(size * index - 1, 0), index + 1 < BOARDS_A_SIDE ? size * (index + 1) : length};
}

void DrawText(QPainter& painter, const QRect& area, Qt::Alignment alignment, const QColor& color, const QString& text)
{
    painter.setPen(color);
    painter.drawText(area, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, text);
}

} // namespace

TSynthesizeSortControl::TSynthesizeSortControl(QWidget* parent)
    : QWidget(parent)
    , font_(MakeFont("宋体", FONT_POINTS))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void TSynthesizeSortControl::UpdateSort()
{
    if (!ranking_)
        return;
    // The last board is the tallest.
    boards_ = ranking_->UpdateSort(RowsThatFit(RANKING_BOARDS - 1));
    NoteSelectedWare();
    update();
}

QRect TSynthesizeSortControl::BoardRect(int board) const
{
    // The boards run down the columns: board 5 is in column 1 and row 2, both counted from 0.
    const auto [left, right] = Third(width(), board / BOARDS_A_SIDE);
    const auto [top, bottom] = Third(height(), board % BOARDS_A_SIDE);
    return {left, top, right - left, bottom - top};
}

QRect TSynthesizeSortControl::RowRect(int board, int row) const
{
    const QRect title = TitleRect(board);
    return {title.x(), title.y() + title.height() + row * ROW_HEIGHT, title.width(), ROW_HEIGHT};
}

int TSynthesizeSortControl::ShownRowCount(int board) const
{
    // A shorter board may hold more rows than it has room for, and few wares may leave it partly
    // empty, so both limits count.
    return std::min(RowsThatFit(board), static_cast<int>(boards_[board].size()));
}

void TSynthesizeSortControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font_);
    // Qt does not clear a widget marked as opaque, so the whole area has to be filled here.
    painter.fillRect(rect(), DrawColor.BackColor);
    for (int board = 0; board < RANKING_BOARDS; ++board) {
        // The frame comes second, because its line under the title lies on the top pixels of row
        // 0, where the selection's background would cover it.
        DrawRows(painter, board);
        DrawFrame(painter, board);
    }
}

void TSynthesizeSortControl::resizeEvent(QResizeEvent*)
{
    // The height decides how many rows are fetched, so a taller control needs a new ranking to
    // fill it.
    UpdateSort();
}

void TSynthesizeSortControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Selecting comes first, so that receivers of the signal read the new ids. A click on a title
    // sends the signal too, but leaves the ids as they are.
    SelectAt(event->position().toPoint());
    emit OnClick();
}

void TSynthesizeSortControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    SelectAt(event->position().toPoint());
    emit OnDblClick();
}

void TSynthesizeSortControl::keyPressEvent(QKeyEvent* event)
{
    // Ignored before the signal goes out, so that a receiver can still accept the key; otherwise
    // Qt passes it on to the parent widget.
    event->ignore();
    emit OnKeyDown(event);
}

QRect TSynthesizeSortControl::TitleRect(int board) const
{
    const QRect area = BoardRect(board);
    return {area.x() + 1, area.y() + 1, area.width() - 2, QFontMetrics(font_).height() + TITLE_PADDING};
}

int TSynthesizeSortControl::RowsThatFit(int board) const
{
    const QRect area = BoardRect(board);
    // In a board 200 high with a title of 20, row 0 starts at 21, and the 179 left hold 8 whole
    // rows. A board lower than its title holds none.
    return std::max(area.y() + area.height() - RowRect(board, 0).y(), 0) / ROW_HEIGHT;
}

void TSynthesizeSortControl::DrawFrame(QPainter& painter, int board) const
{
    const QRect title = TitleRect(board);
    painter.fillRect(title, TITLE_BACKGROUND);
    DrawText(painter, title, Qt::AlignHCenter, DrawColor.EqualColor, MarketCaptions().SortTitle[board]);
    painter.fillRect(title.x(), title.y() + title.height(), title.width(), 1, DrawColor.FrameColor);
    painter.setPen(DrawColor.FrameColor);
    // With a one-pixel pen, `drawRect` reaches one pixel beyond the rectangle's width and height,
    // so both are reduced to stay inside the board.
    painter.drawRect(BoardRect(board).adjusted(0, 0, -1, -1));
}

void TSynthesizeSortControl::DrawRows(QPainter& painter, int board) const
{
    const int priceEnd = BoardRect(board).width() * 3 / 5;
    for (int index = 0, count = ShownRowCount(board); index < count; ++index) {
        const RankingRow& row = boards_[board][index];
        const QRect area = RowRect(board, index);
        if (board == selectedBoard_ && index == selectedRow_)
            painter.fillRect(area, SELECTION_BACKGROUND);
        const QRect text = area.adjusted(TEXT_MARGIN, 0, -TEXT_MARGIN, 0);
        DrawText(painter, text, Qt::AlignLeft, DrawColor.VolumeColor, row.wareId);
        DrawText(painter, {area.topLeft(), QSize(priceEnd, ROW_HEIGHT)}, Qt::AlignRight, row.priceColor, row.priceText);
        DrawText(painter, text, Qt::AlignRight, row.valueColor, row.valueText);
    }
}

void TSynthesizeSortControl::SelectAt(QPoint point)
{
    for (int board = 0; board < RANKING_BOARDS; ++board) {
        if (!BoardRect(board).contains(point))
            continue;
        // A negative offset is a click on the title, which keeps the selection. On the pixels two
        // boards share, the lower board number wins.
        if (const int offset = point.y() - RowRect(board, 0).y(); offset >= 0) {
            selectedBoard_ = board;
            selectedRow_ = offset / ROW_HEIGHT;
            NoteSelectedWare();
        }
        update();
        return;
    }
}

void TSynthesizeSortControl::NoteSelectedWare()
{
    // The test for -1 must come first, as the row count would use it as an index. While the
    // selected row is empty, the ids keep the ware noted last.
    if (selectedBoard_ < 0 || selectedRow_ >= ShownRowCount(selectedBoard_))
        return;
    const RankingRow& row = boards_[selectedBoard_][selectedRow_];
    blockId_ = row.blockId;
    wareId_ = row.wareId;
}
