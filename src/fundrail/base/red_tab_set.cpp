#include "fundrail/base/red_tab_set.h"

#include "platform/error.h"
#include "platform/font.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace fundrail {

namespace {

constexpr QSize DEFAULT_SIZE(185, 21);
constexpr QSize SCROLLER_SIZE(30, 14);
constexpr int SCROLLER_TOP = 3;
constexpr int SCROLLER_MARGIN = 2;

QBrush MakeBrushBitmap(const TabSetLook& look)
{
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(ToQColor(look.backgroundColor));
    for (int y = 0; look.ditherBackground && y < tile.height(); ++y) {
        for (int x = y % 2; x < tile.width(); x += 2)
            tile.setPixelColor(x, y, Qt::white);
    }
    return tile;
}

} // namespace

TRedTabSet::TRedTabSet(QWidget* parent)
    : QWidget(parent)
    , scroller_(new QScrollBar(Qt::Horizontal, this))
{
    setFont(MakeFont());
    scroller_->setFixedSize(SCROLLER_SIZE);
    scroller_->hide();
    connect(scroller_, &QScrollBar::valueChanged, this, [this](int position) {
        firstIndex_ = position;
        update();
    });
}

void TRedTabSet::SetLook(const TabSetLook& look)
{
    look_ = look;
    UpdateScroller();
}

void TRedTabSet::SetTabs(const QStringList& tabs)
{
    tabs_ = tabs;
    tabIndex_ = -1;
    firstIndex_ = 0;
    TabsChanged();
    if (!tabs_.isEmpty())
        SetTabIndex(0);
}

void TRedTabSet::InsertTab(int index, const QString& caption)
{
    tabs_.insert(index, caption);
    if (index <= tabIndex_)
        ++tabIndex_;
    TabsChanged();
}

void TRedTabSet::DeleteTab(int index)
{
    const bool wasSelected = index == tabIndex_;
    tabs_.removeAt(index);
    tabIndex_ = std::min(tabIndex_, Count() - 1);
    firstIndex_ = std::max(std::min(firstIndex_, Count() - 1), 0);
    TabsChanged();
    if (wasSelected)
        emit OnClick();
}

void TRedTabSet::SetTabIndex(int index)
{
    if (index == tabIndex_)
        return;
    if (index < -1 || index >= tabs_.size())
        throw Error("Tab index out of bounds");
    if (onChange && !onChange(index))
        return;
    tabIndex_ = index;
    MakeSelectedVisible();
    emit OnClick();
}

QSize TRedTabSet::sizeHint() const
{
    return DEFAULT_SIZE;
}

bool TRedTabSet::event(QEvent* event)
{
    if (event->type() != QEvent::Shortcut)
        return QWidget::event(event);
    Guarded([&] {
        SetTabIndex(static_cast<int>(accelerators_.indexOf(static_cast<QShortcutEvent*>(event)->shortcutId())));
    });
    return true;
}

void TRedTabSet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!look_.parentBackground) {
        painter.fillRect(rect(), MakeBrushBitmap(look_));
        painter.fillRect(0, 0, width(), 1, ToQColor(look_.lineColor));
    }
    const std::vector<PlacedTab> placed = LayoutTabs();
    for (const PlacedTab& tab : placed)
        Guarded([&] { DrawTab(painter, tab, &tab == &placed.front(), &tab == &placed.back()); });
}

void TRedTabSet::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->pos();
    if (event->button() != Qt::LeftButton || point.y() > ItemHeight())
        return;
    const int reach = point.y() < ItemHeight() / 2 ? 3 : 4;
    const std::vector<PlacedTab> placed = LayoutTabs();
    const auto hit = std::ranges::find_if(placed, [&](const PlacedTab& tab) {
        return point.x() >= tab.left - reach && point.x() <= tab.left + tab.width + reach;
    });
    if (hit != placed.end())
        Guarded([&] { SetTabIndex(hit->index); });
}

void TRedTabSet::resizeEvent(QResizeEvent*)
{
    const int fitting = static_cast<int>(LayoutTabs(0, width() - look_.endMargin).size());
    firstIndex_ = std::min(firstIndex_, Count() - fitting);
    MakeSelectedVisible();
}

int TRedTabSet::ItemHeight() const
{
    return look_.style == TTabStyle::tsOwnerDraw ? look_.tabHeight : fontMetrics().height() + 4;
}

int TRedTabSet::TabWidth(int index) const
{
    const int textWidth = fontMetrics().size(Qt::TextShowMnemonic, tabs_[index]).width();
    return look_.style == TTabStyle::tsOwnerDraw && onMeasureTab ? onMeasureTab(index, textWidth) : textWidth;
}

std::vector<TRedTabSet::PlacedTab> TRedTabSet::LayoutTabs(int first, int end) const
{
    std::vector<PlacedTab> placed;
    int left = look_.startMargin + TAB_EDGE_WIDTH;
    for (int index = first; index < tabs_.size(); ++index) {
        const int tabWidth = TabWidth(index);
        if (left + tabWidth + TAB_EDGE_WIDTH > end)
            break;
        placed.push_back({index, left, tabWidth});
        left += tabWidth + TAB_EDGE_WIDTH;
    }
    return placed;
}

std::vector<TRedTabSet::PlacedTab> TRedTabSet::LayoutTabs() const
{
    return LayoutTabs(firstIndex_, TabsEnd());
}

bool TRedTabSet::NeedsScroller() const
{
    return look_.autoScroll && std::ssize(LayoutTabs(firstIndex_, width() - look_.endMargin)) < tabs_.size();
}

int TRedTabSet::TabsEnd() const
{
    return width() - look_.endMargin - (NeedsScroller() ? SCROLLER_SIZE.width() - 4 : 0);
}

void TRedTabSet::MakeSelectedVisible()
{
    if (tabIndex_ >= 0) {
        firstIndex_ = std::min(firstIndex_, tabIndex_);
        while (firstIndex_ < tabIndex_ && firstIndex_ + VisibleTabs() <= tabIndex_)
            ++firstIndex_;
    }
    UpdateScroller();
}

void TRedTabSet::TabsChanged()
{
    for (const int id : std::exchange(accelerators_, {}))
        releaseShortcut(id);
    for (const QString& caption : tabs_)
        accelerators_ += grabShortcut(QKeySequence::mnemonic(caption));
    UpdateScroller();
}

void TRedTabSet::UpdateScroller()
{
    const QSignalBlocker silent(scroller_);
    scroller_->move(width() - SCROLLER_SIZE.width() - SCROLLER_MARGIN, SCROLLER_TOP);
    scroller_->setRange(0, static_cast<int>(tabs_.size()) - std::max(VisibleTabs(), 1));
    scroller_->setValue(firstIndex_);
    scroller_->setVisible(NeedsScroller());
    update();
}

void TRedTabSet::DrawTab(QPainter& painter, const PlacedTab& tab, bool isFirst, bool isLast) const
{
    const int height = ItemHeight();
    const bool selected = tab.index == tabIndex_;
    const auto drawEdge = [&](int x, TabSide side, bool isSelected) {
        painter.drawImage(x, 0, BuildEdgeImage(side, isSelected, height, look_));
    };

    // Two neighbours share one edge. The selected one lies on top, else the left one.
    const int edgeLeft = tab.left - TAB_EDGE_WIDTH;
    if (!isFirst && selected)
        drawEdge(edgeLeft, TabSide::Right, false);
    drawEdge(edgeLeft, TabSide::Left, selected);
    if (!isFirst && !selected)
        drawEdge(edgeLeft, TabSide::Right, tab.index - 1 == tabIndex_);

    const QRect area(tab.left, 0, tab.width, height);
    painter.fillRect(area, ToQColor(selected ? look_.selectedColor : look_.unselectedColor));
    if (look_.style == TTabStyle::tsStandard) {
        painter.setPen(selected ? ToQColor(look_.selectedFontColor) : palette().color(QPalette::WindowText));
        painter.drawText(area.translated(0, 2), Qt::AlignHCenter | Qt::TextShowMnemonic, tabs_[tab.index]);
    } else if (onDrawTab) {
        onDrawTab(painter, area, tab.index, selected);
    }

    if (isLast)
        drawEdge(tab.left + (look_.reverseFlag ? -tab.width : tab.width), TabSide::Right, selected);
    painter.fillRect(tab.left, height - 1, tab.width, 1, ToQColor(look_.lineColor));
    if (!selected)
        painter.fillRect(tab.left, 0, tab.width + 1, 1, ToQColor(look_.lineColor));
}

} // namespace fundrail
