/*
 * Draws a tab widget flat, in colours and sizes of its own. The nested tab bar holds a reference
 * to its page control and reads the colours and the side tab size from it at each paint or
 * measurement, so a change of either needs no copying. A valid side tab size also serves as the
 * sign that the tabs stand on the left. The page control paints the background and the frame round
 * the pages, and passes on changes of page as its own signal.
 */
#include "screens/framework/base/page_control.h"

#include "controls/drawing/widget_look.h"
#include "controls/input/handlers.h"

#include <QPainter>
#include <QTabBar>

namespace {

constexpr int TAB_HEIGHT = 24;
constexpr int TAB_PADDING = 28;
constexpr int MARK_WIDTH = 2;
constexpr int ICON_MARGIN = 4;

} // namespace

Color TabSheet::GetColor() const
{
    return FromQColor(palette().color(QPalette::Window));
}

void TabSheet::SetColor(Color color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(color));
    setPalette(colors);
    // A plain widget does not paint its palette's window colour unless this is set.
    setAutoFillBackground(true);
}

class PageControl::Tabs : public QTabBar {
public:
    explicit Tabs(PageControl& owner)
        : owner_(owner)
    {
        setAttribute(Qt::WA_Hover);
        setExpanding(false);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        // A default QSize is invalid (-1 by -1), which stands for tabs along the top. Those are as
        // wide as their text plus the padding: a text of 60 pixels gives a tab of 88 by 24.
        if (owner_.sideTabSize_.isValid())
            return owner_.sideTabSize_;
        return {fontMetrics().size(Qt::TextShowMnemonic, tabText(index)).width() + TAB_PADDING, TAB_HEIGHT};
    }

    // The same as the wanted size, so a lack of room does not squeeze the tabs.
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int index = 0; index < count(); ++index) {
            if (isTabVisible(index))
                DrawTab(painter, index);
        }
    }

private:
    void DrawTab(QPainter& painter, int index) const
    {
        const PageColors& colors = owner_.colors_;
        const bool onLeft = owner_.sideTabSize_.isValid();
        const bool current = index == currentIndex();
        const bool hot = underMouse() && tabAt(mapFromGlobal(QCursor::pos())) == index;
        const QRect tab = tabRect(index);

        FillRect(painter, tab, current ? colors.selectedTab : colors.unselectedTab);
        if (colors.tabFrames) {
            // Neighbours share a line: each tab draws its far side, and the first one adds the
            // near side. Along the top, tab 0 has left, top and right, and tab 1 has top and
            // right.
            const TSides first = index > 0 ? 0 : onLeft ? sdTop : sdLeft;
            DrawBorderSides(painter, tab, colors.frame, first | (onLeft ? sdLeft | sdBottom : sdTop | sdRight));
        }
        // Drawn after the frame, so the mark covers the frame's line on that side.
        if (current)
            DrawThickSides(painter, tab, colors.selectedText, onLeft ? sdLeft : sdTop, MARK_WIDTH);

        if (const QIcon icon = tabIcon(index); !icon.isNull())
            icon.paint(&painter, tab.adjusted(0, 0, -ICON_MARGIN, 0), Qt::AlignRight | Qt::AlignVCenter);

        QFont tabFont = font();
        tabFont.setBold(current && colors.boldCurrentTab);
        // The underline shows that the tab bar has the keyboard focus.
        tabFont.setUnderline(current && hasFocus());
        painter.setFont(tabFont);
        DrawText(painter, tab, static_cast<int>(Qt::AlignCenter) | Qt::TextShowMnemonic, tabText(index),
                 current ? colors.selectedText
                 : hot   ? colors.hotText
                         : colors.unselectedText);
    }

    const PageControl& owner_;
};

PageControl::PageControl(QWidget* parent)
    : QTabWidget(parent)
{
    // QTabWidget wants its tab bar before the first page is added.
    setTabBar(new Tabs(*this));
    connect(this, &QTabWidget::currentChanged, this, [this] { Fire(this, &PageControl::OnChange); });
}

TabSheet* PageControl::AddPage(const QString& name, const QString& caption)
{
    auto* page = new TabSheet;
    page->setObjectName(name);
    // The colour is chosen when the page is made, so call SetTabsOnLeft before adding pages that
    // should be white.
    page->SetColor(sideTabSize_.isValid() ? clWhite : colors_.background);
    addTab(page, caption);
    return page;
}

void PageControl::SetTabsOnLeft(QSize tabSize)
{
    // Stored before the position changes, so that the new layout measures the tabs with it.
    sideTabSize_ = tabSize;
    setTabPosition(West);
}

void PageControl::SetColors(const PageColors& colors)
{
    colors_ = colors;
    update();
}

void PageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FillRect(painter, rect(), colors_.background);
    // The page's parent is the stack inside the tab widget. Its rectangle grown by one pixel puts
    // the frame just outside the page, where the page cannot cover it.
    if (const QWidget* page = currentWidget())
        DrawBorder(painter, page->parentWidget()->geometry().adjusted(-1, -1, 1, 1), colors_.frame);
}
