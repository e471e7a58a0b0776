/*
 * Lays out child components as a stack or as a grid, and passes row data, painting and hit tests
 * on to them. Arranging a container calls LayOut and stores the result in layout_, which Draw and
 * HitTest use afterwards. Place i always belongs to child i; children beyond the last place are
 * neither drawn nor hit.
 */
#include "controls/cards/virtual_containers.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {

constexpr int GRID_MARGIN = 1;

/// The boundaries of the tracks, from 0 to the end of the last one.
std::vector<int> Boundaries(const GridTracks& tracks, int extent)
{
    QList<int> sizes = tracks.sizes;
    // Missing sizes are filled with 0 and so become automatic, surplus ones are dropped. At least
    // one track remains, which keeps the column count in LayOut above 0.
    sizes.resize(std::clamp(tracks.count, 1, GridTracks::MAX_COUNT));
    const int automatic = static_cast<int>(sizes.count(0));
    const int rest = extent - std::accumulate(sizes.cbegin(), sizes.cend(), 0) - 2 * GRID_MARGIN;

    std::vector<int> boundaries{0};
    for (const int size : std::as_const(sizes))
        boundaries.push_back(boundaries.back() + (size == 0 ? rest / automatic : size));
    return boundaries;
}

} // namespace

void TVirtualContainer::AddComponent(std::unique_ptr<TVirtualComponent> component)
{
    children_.push_back(std::move(component));
}

// Reaches only the containers already added; AddComponent does not hand the setting on.
void TVirtualContainer::SetShowLine(bool show)
{
    showLine_ = show;
    for (const auto& child : children_) {
        if (auto* container = dynamic_cast<TVirtualContainer*>(child.get()))
            container->SetShowLine(show);
    }
}

bool TVirtualContainer::SetData(const RowFields& row)
{
    bool shown = TVirtualComponent::SetData(row);
    // The child's call stands before the &&, so that every child takes the new row even after a
    // failure.
    for (const auto& child : children_)
        shown = child->SetData(row) && shown;
    return shown;
}

const TVirtualComponent* TVirtualContainer::HitTest(QPoint point) const
{
    // A hidden container does not arrange its children, so they still have the rectangles of an
    // earlier row and must not be asked.
    if (DrawnRect().isNull())
        return nullptr;
    for (std::size_t i = 0; i < layout_.places.size(); ++i) {
        if (const TVirtualComponent* hit = children_[i]->HitTest(point))
            return hit;
    }
    return nullptr;
}

void TVirtualContainer::CollectSearchTexts(const RowFields& row, QStringList& texts) const
{
    for (const auto& child : children_)
        child->CollectSearchTexts(row, texts);
}

// Without places, a container that does not override this shows no children.
TVirtualContainer::Layout TVirtualContainer::LayOut(const QRect&) const
{
    return {};
}

QRect TVirtualContainer::GetBounds(const QRect& given, const CardContext& context)
{
    layout_ = LayOut(given);
    for (std::size_t i = 0; i < layout_.places.size(); ++i)
        children_[i]->Arrange(layout_.places[i], context);
    // A container fills the area it is given, whatever its own bounds say.
    return given;
}

void TVirtualContainer::Draw(QPainter& painter, const CardContext& context) const
{
    // Lines go first, so that children paint over them.
    if (showLine_) {
        painter.setPen(QPen(ToQColor(clGray), 1, Qt::DotLine));
        painter.drawLines(layout_.lines);
    }
    for (std::size_t i = 0; i < layout_.places.size(); ++i)
        children_[i]->Paint(painter, context);
}

TVirtualStackPanel::TVirtualStackPanel(ComponentProperties properties, Qt::Orientation orientation)
    : TVirtualContainer(std::move(properties))
    , orientation_(orientation)
{
}

// Puts visible children one after another, each across the full width or height of the area. In a
// vertical stack, heights of 18 and 30 start at 0 and 18. It reads each child's look, so SetData
// must have run before.
TVirtualContainer::Layout TVirtualStackPanel::LayOut(const QRect& area) const
{
    const bool vertical = orientation_ == Qt::Vertical;
    Layout layout;
    QPoint next = area.topLeft();
    for (const auto& child : Children()) {
        if (!child->Look().visible) {
            // A hidden child takes no room but keeps an empty place, or all later places would go
            // to the wrong children.
            layout.places.emplace_back();
            continue;
        }
        const QSize size = child->SlotSize(area);
        const QRect place(next, vertical ? QSize(area.width(), size.height()) : QSize(size.width(), area.height()));
        layout.places.push_back(place);
        layout.lines.append({vertical ? place.bottomLeft() : place.topRight(), place.bottomRight()});
        next += vertical ? QPoint(0, size.height()) : QPoint(size.width(), 0);
    }
    return layout;
}

TVirtualGridLayout::TVirtualGridLayout(ComponentProperties properties, GridTracks columns, GridTracks rows)
    : TVirtualContainer(std::move(properties))
    , columns_(std::move(columns))
    , rows_(std::move(rows))
{
}

TVirtualContainer::Layout TVirtualGridLayout::LayOut(const QRect& area) const
{
    const std::vector<int> xs = Boundaries(columns_, area.width());
    const std::vector<int> ys = Boundaries(rows_, area.height());
    const std::size_t columns = xs.size() - 1;
    const std::size_t rows = ys.size() - 1;

    Layout layout;
    // Fills row by row: with three columns, cell 5 lies in column 2 of row 1, counted from 0. A
    // hidden child leaves its cell blank, and children beyond the last cell get no place.
    for (std::size_t cell = 0; cell < std::min(columns * rows, Children().size()); ++cell) {
        const std::size_t column = cell % columns;
        const std::size_t row = cell / columns;
        layout.places.emplace_back(area.x() + GRID_MARGIN + xs[column], area.y() + GRID_MARGIN + ys[row],
                                   xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    }
    // Lines leave out the margin: a first column 20 wide covers x+1 to x+20, and its line runs at
    // x+20, on the cell's last pixel.
    for (std::size_t column = 1; column < columns; ++column)
        layout.lines.append({area.x() + xs[column], area.top(), area.x() + xs[column], area.bottom()});
    for (std::size_t row = 1; row < rows; ++row)
        layout.lines.append({area.left(), area.y() + ys[row], area.right(), area.y() + ys[row]});
    return layout;
}
