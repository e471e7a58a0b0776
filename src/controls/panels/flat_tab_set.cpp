/*
 * Lays out, scrolls and draws one row of tabs and keeps a selection among them. The list holds the
 * captions and their objects; as a friend of the widget it adjusts the selected index itself and
 * then calls LayoutTabs(), which rebuilds the cached rectangles from the first visible tab on. Hit
 * tests, painting and scrolling read that cache, so a change of caption, font, margin or width
 * must lay out again. Clicks, accelerators and SetTabs() select through SetTabIndex(), which asks
 * onChange, scrolls if needed and fires OnClick last.
 */
#include "controls/panels/flat_tab_set.h"

#include "controls/drawing/frames.h"
#include "controls/input/handlers.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int SCROLL_INTERVAL_MS = 200;
constexpr int ARROW_LINES = 5;
constexpr int CAPTION_FLAGS = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextExpandTabs;

} // namespace

int TQ7FlatTabList::Add(const QString& caption, const QVariant& object)
{
    Insert(Count(), caption, object);
    return Count() - 1;
}

void TQ7FlatTabList::AddStrings(const QStringList& captions)
{
    captions_.append(captions);
    // Keeps both lists the same length; the new tabs get invalid QVariants.
    objects_.resize(Count());
    owner_.LayoutTabs();
}

void TQ7FlatTabList::Insert(int index, const QString& caption, const QVariant& object)
{
    if (index < 0 || index > Count())
        return;
    captions_.insert(index, caption);
    objects_.insert(index, object);
    if (owner_.tabIndex_ >= index)
        ++owner_.tabIndex_;
    owner_.LayoutTabs();
}

void TQ7FlatTabList::Put(int index, const QString& caption)
{
    if (index < 0 || index >= Count())
        return;
    captions_[index] = caption;
    owner_.LayoutTabs();
}

void TQ7FlatTabList::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    const bool wasSelected = index == owner_.tabIndex_;
    captions_.removeAt(index);
    objects_.removeAt(index);
    owner_.tabIndex_ = std::min(owner_.tabIndex_, Count() - 1);
    owner_.LayoutTabs();
    if (wasSelected)
        Fire(&owner_, &TQ7FlatTabSet::OnClick);
}

void TQ7FlatTabList::Clear()
{
    captions_.clear();
    objects_.clear();
    owner_.tabIndex_ = -1;
    owner_.LayoutTabs();
}

TQ7FlatTabSet::TQ7FlatTabSet(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, moves arrive only while a button is down, and nothing would light up under
    // the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resize(TQ7FlatTabSet::sizeHint());
    scrollTimer_.setInterval(SCROLL_INTERVAL_MS);
    connect(&scrollTimer_, &QTimer::timeout, this, &TQ7FlatTabSet::Scroll);
}

void TQ7FlatTabSet::SetTabs(const QStringList& captions)
{
    // They may be this set's own.
    const QStringList copy = captions; // NOLINT(performance-unnecessary-copy-initialization)
    tabs_.Clear();
    tabs_.AddStrings(copy);
    // Clear() has left the index at -1, so selecting 0 counts as a change; with no tabs the range
    // check returns.
    SetTabIndex(0);
}

void TQ7FlatTabSet::SetTabIndex(int index)
{
    if (index == tabIndex_ || index < -1 || index >= tabs_.Count())
        return;
    // onChange may delete this widget or remove tabs. The pointer is tested before the count, so
    // that no member of a destroyed set is read.
    const QPointer<QObject> alive = this;
    if (!Allows(onChange, index) || !alive || index >= tabs_.Count())
        return;
    // MakeSelectionVisible() takes a cut tab for a visible one, so the step is made here. At a
    // width of 300 with arrows of 14, a right edge of 285 stays and 286 scrolls.
    if (RightEdge(GetTabRect(index)) + 1 > TabsEnd())
        SetFirstIndex(firstIndex_ + 1);
    tabIndex_ = index;
    MakeSelectionVisible();
    update();
    Fire(this, &TQ7FlatTabSet::OnClick);
}

QRect TQ7FlatTabSet::GetTabRect(int index) const
{
    const int place = index - firstIndex_;
    return place >= 0 && place < GetVisibleTabs() ? tabRects_[place] : QRect();
}

void TQ7FlatTabSet::SetTabsMargin(int pixels)
{
    tabsMargin_ = pixels;
    LayoutTabs();
}

void TQ7FlatTabSet::SetScrollButtonSize(int pixels)
{
    scrollButtonSize_ = pixels;
    LayoutTabs();
}

bool TQ7FlatTabSet::DialogChar(QChar character)
{
    for (int index = 0; index < tabs_.Count(); ++index) {
        if (IsAccelerator(character, tabs_.Get(index))) {
            SetTabIndex(index);
            return true;
        }
    }
    return false;
}

QSize TQ7FlatTabSet::sizeHint() const
{
    return {300, std::max(21, FontLineHeight(font()) + 2)};
}

int TQ7FlatTabSet::TabWidth(int index) const
{
    return fontMetrics().size(CAPTION_FLAGS, tabs_.Get(index)).width() + 2 * tabsMargin_;
}

void TQ7FlatTabSet::LayoutTabs()
{
    // With no tabs the inner minimum is -1, which the maximum turns into 0.
    firstIndex_ = std::max(0, std::min(firstIndex_, tabs_.Count() - 1));
    tabRects_.clear();
    // A tab only has to start by TabsEnd(), so the last rectangle may be cut, yet GetVisibleTabs()
    // counts it.
    for (int index = firstIndex_, x = scrollButtonSize_; index < tabs_.Count() && x <= TabsEnd(); ++index) {
        tabRects_.emplace_back(x, 1, TabWidth(index), height() - 2);
        x = RightEdge(tabRects_.back());
    }
    update();
}

void TQ7FlatTabSet::SetFirstIndex(int index)
{
    firstIndex_ = index;
    LayoutTabs();
}

void TQ7FlatTabSet::MakeSelectionVisible()
{
    // The size of a strip that has not been shown yet is not its real one; `showEvent` comes back here.
    if (tabIndex_ < 0 || !isVisible())
        return;
    if (tabIndex_ < firstIndex_)
        return SetFirstIndex(tabIndex_);
    if (tabIndex_ < firstIndex_ + GetVisibleTabs())
        return;
    // Fills the strip backwards from the selected tab. With 100 pixels between the arrows and four
    // of six 30-pixel tabs laid out, selecting tab 5 leaves 100 - 4 - 30 = 66; tabs 4 and 3 fit,
    // so tab 3 becomes the first. A tab wider than the strip stands first itself.
    int room = TabsEnd() - scrollButtonSize_ - (GetVisibleTabs() < tabs_.Count() - 1 ? 4 : 0) - TabWidth(tabIndex_);
    int first = tabIndex_;
    while (first > 0 && TabWidth(first - 1) <= room)
        room -= TabWidth(--first);
    SetFirstIndex(first);
}

void TQ7FlatTabSet::resizeEvent(QResizeEvent*)
{
    // Counts the tabs that fit whole from tab 0, not from the first visible one. GetVisibleTabs()
    // still tells the old layout here: with ten tabs, the first visible at 8 and two laid out,
    // room for five moves the first back to 5.
    int whole = 0;
    for (int x = scrollButtonSize_; whole < tabs_.Count() && x + TabWidth(whole) <= TabsEnd(); ++whole)
        x += TabWidth(whole);
    // A wider strip brings earlier tabs back, and never scrolls further on.
    if (whole > GetVisibleTabs() || whole == tabs_.Count())
        firstIndex_ = std::min(firstIndex_, tabs_.Count() - whole);
    LayoutTabs();
    MakeSelectionVisible();
}

void TQ7FlatTabSet::showEvent(QShowEvent*)
{
    JoinDialogKeys(this);
    MakeSelectionVisible();
}

void TQ7FlatTabSet::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        LayoutTabs();
}

int TQ7FlatTabSet::TabAt(int x) const
{
    // Neighbours share the column at RightEdge(), and the search gives it to the earlier tab.
    const auto found = std::find_if(tabRects_.begin(), tabRects_.end(),
                                    [=](const QRect& tab) { return x >= tab.left() && x <= RightEdge(tab); });
    return found == tabRects_.end() ? -1 : firstIndex_ + static_cast<int>(found - tabRects_.begin());
}

TQ7FlatTabSet::Arrow TQ7FlatTabSet::ArrowAt(int x) const
{
    return x < scrollButtonSize_ ? Arrow::Left : x >= TabsEnd() - 1 ? Arrow::Right : Arrow::None;
}

bool TQ7FlatTabSet::CanScroll(Arrow arrow) const
{
    if (arrow != Arrow::Right)
        return arrow == Arrow::Left && firstIndex_ > 0;
    return firstIndex_ + GetVisibleTabs() < tabs_.Count()
           || (!tabRects_.empty() && RightEdge(tabRects_.back()) > TabsEnd());
}

void TQ7FlatTabSet::Scroll()
{
    if (CanScroll(heldArrow_))
        SetFirstIndex(firstIndex_ + static_cast<int>(heldArrow_));
    else
        scrollTimer_.stop();
}

void TQ7FlatTabSet::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    const int x = event->pos().x();
    // Arrows are tried before tabs, because a cut tab's rectangle can reach under the right one.
    // Scroll() reads heldArrow_, so that is set first; the call makes the first step at once and
    // the timer repeats it.
    if (CanScroll(ArrowAt(x))) {
        heldArrow_ = ArrowAt(x);
        scrollTimer_.start();
        Scroll();
    } else if (TabAt(x) >= 0) {
        SetTabIndex(TabAt(x));
    }
}

void TQ7FlatTabSet::mouseMoveEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->pos());
    // The arrow is settled first, since hotTab_ depends on it. During a drag, moves also arrive
    // from outside the widget.
    SetAndRepaint(this, hotArrow_, inside ? ArrowAt(event->pos().x()) : Arrow::None);
    SetAndRepaint(this, hotTab_, inside && hotArrow_ == Arrow::None ? TabAt(event->pos().x()) : -1);
}

void TQ7FlatTabSet::mouseReleaseEvent(QMouseEvent*)
{
    // The timer stops itself: at its next tick Scroll() finds no arrow held.
    SetAndRepaint(this, heldArrow_, Arrow::None);
}

void TQ7FlatTabSet::leaveEvent(QEvent*)
{
    SetAndRepaint(this, hotArrow_, Arrow::None);
    SetAndRepaint(this, hotTab_, -1);
}

void TQ7FlatTabSet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FillRect(painter, DrawBorder(painter, rect(), frameColor_), color_);
    // Keeps a cut tab from running under the right arrow, but lets through the column at
    // TabsEnd(), where DrawTab() puts edge lines.
    painter.setClipRect(0, 0, TabsEnd() + 1, height());
    for (int index = firstIndex_; index < firstIndex_ + GetVisibleTabs(); ++index)
        DrawTab(painter, index);
    painter.setClipping(false);
    if (scrollButtonSize_ > 0) {
        DrawScrollArrow(painter, Arrow::Left);
        DrawScrollArrow(painter, Arrow::Right);
    }
}

void TQ7FlatTabSet::DrawTab(QPainter& painter, int index) const
{
    const QRect tab = GetTabRect(index);
    const bool selected = index == tabIndex_;
    const bool cut = RightEdge(tab) > TabsEnd();
    const auto drawLine = [&](int x, Color color) { FillRect(painter, {x, tab.top(), 1, tab.height()}, color); };

    if (selected)
        DrawSelectionMark(painter, tab.adjusted(-1, 0, 1, 0));
    if (selected && !flat_)
        DrawText(painter, tab.translated(1, 1), CAPTION_FLAGS, tabs_.Get(index), clWhite);
    DrawText(painter, tab, CAPTION_FLAGS, tabs_.Get(index),
             selected           ? tabSelect_
             : index == hotTab_ ? tabHot_
                                : tabNormal_);

    if (selected && cut) {
        drawLine(TabsEnd() - 1, tabColorEnd_);
        drawLine(TabsEnd(), tabFrameColor_);
    } else if (!selected && highlightStyle_ != thsRect) {
        // The selection mark reaches one pixel beyond its tab on both sides. The tab after it is
        // drawn later, so it leaves out its left line to keep from painting over the mark.
        if (index == firstIndex_ || index - 1 != tabIndex_)
            drawLine(tab.left(), frameColor_);
        drawLine(std::min(RightEdge(tab), TabsEnd()), frameColor_);
    }
}

void TQ7FlatTabSet::DrawSelectionMark(QPainter& painter, const QRect& rect) const
{
    if (highlightStyle_ == thsRect)
        DrawBorder(painter, Shrunk(rect, 1), tabRectColor_);
    else if (highlightStyle_ == thsTab)
        FillRect(painter, rect, tabHighlight_);
    else
        DrawSteppedBox(painter, rect, tabFrameColor_, false, tabColorEnd_, tabColorStart_);
    // This line is added to the stepped box, which thsNone shows alone.
    if (highlightStyle_ == thsLine)
        DrawThickSides(painter, rect, tabHighlight_, sdBottom, 2);
}

void TQ7FlatTabSet::DrawScrollArrow(QPainter& painter, Arrow arrow) const
{
    const Color color = !CanScroll(arrow) ? scrollDisable_ : arrow == hotArrow_ ? scrollEnable_ : tabNormal_;
    // For a size of 14 the tip lies (14 - 5) / 2 + 1 = 5 pixels from the edge, or 4 while the
    // arrow is held. The columns grow from it as 1, 3, 5, 7 and 9 pixels.
    const int tipInset = (scrollButtonSize_ - ARROW_LINES) / 2 + (arrow == heldArrow_ ? 0 : 1);
    for (int line = 0; line < ARROW_LINES; ++line) {
        const int x = arrow == Arrow::Left ? tipInset + line : width() - tipInset - line;
        FillRect(painter, {x, height() / 2 - line, 1, 2 * line + 1}, color);
    }
}
