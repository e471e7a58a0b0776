/*
 * Lays out the bottom line of the market pane from left to right and runs the blinking switch for
 * the order pane. The constructor takes in the grid's scroll bar and gives the tabs whatever width
 * the other parts leave. ShowOrderPaneState sets the switch's caption and starts or stops the
 * timer, and each timeout calls Blink. No separate flag is kept: the caption itself records the
 * pane's state, and the label's colour records the blink's phase.
 */
#include "screens/framework/market/market_status_bar.h"

#include "controls/edits/field_layout.h"
#include "controls/panels/flat_tab_set.h"
#include "core/host/host_link.h"
#include "core/params/words.h"
#include "platform/text.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/market/market_icons.h"

#include <QLabel>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int HEIGHT = 25;
constexpr int SCROLL_WIDTH = 127;
constexpr int NARROWEST_TABS = 160;
constexpr int GAP = 10;
constexpr int BLINK_MS = 300;
constexpr char HIDE_ORDERS[] = "隐藏下单";
constexpr char SHOW_ORDERS[] = "显示下单";

// Adds one pixel to the present size, so repeated calls keep growing the font. It needs a font
// sized in pixels, because pixelSize() gives -1 for one sized in points.
void EnlargeFont(QWidget* control)
{
    QFont font = control->font();
    font.setPixelSize(font.pixelSize() + 1);
    control->setFont(font);
}

} // namespace

MarketStatusBar::MarketStatusBar(QScrollBar* scrollBar)
    : TabSetBK(MakeControl<TQ7FlatTabSet>("TabSetBK"))
    , lblSum(MakeLabel("lblSum", {}))
    , pnlOrder(MakeControl<FlatPanel>("pnlOrder"))
    , lblOrder(MakeLabel("lblOrder", HIDE_ORDERS))
    , pnlScroll(MakeControl<FlatPanel>("pnlScroll"))
    , blinkTimer_(new QTimer(this))
{
    setObjectName("pnlStatu");
    setFixedHeight(HEIGHT);
    TabSetBK->setFixedHeight(HEIGHT);
    TabSetBK->setMinimumWidth(NARROWEST_TABS);
    // A long total must not keep the window from shrinking.
    lblSum->setMinimumWidth(1);
    lblSum->setContentsMargins(GAP, 0, GAP, 0);
    lblOrder->setContentsMargins(GAP, 0, GAP, 0);
    lblOrder->setCursor(Qt::PointingHandCursor);
    Fill(pnlOrder, lblOrder);

    pnlScroll->setFixedWidth(SCROLL_WIDTH);
    auto* scrollLayout = new QHBoxLayout(pnlScroll);
    scrollLayout->setContentsMargins(1, 1, 1, 1);
    scrollLayout->addWidget(scrollBar);
    // The layout has made pnlScroll the bar's parent, and a bar that was explicitly hidden before
    // would stay hidden without this call.
    scrollBar->show();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(TabSetBK, 1);
    row->addWidget(lblSum);
    row->addWidget(pnlOrder);
    row->addWidget(pnlScroll);

    blinkTimer_->setInterval(BLINK_MS);
    connect(blinkTimer_, &QTimer::timeout, this, &MarketStatusBar::Blink);
}

void MarketStatusBar::ApplyTheme()
{
    const Color background = Theme().UI_COLOR_PANEL_BACK;
    const Color ink = InkOn(background);
    TabSetBK->SetColor(background);
    // Without a host skin the tabs are flat; with one, just the value 1 makes them so.
    TabSetBK->SetFlat(!HostSkin || HostSkin->GetInteger("UI_SKIN_TQ7FlatTabSet_Flat", 1) == 1);
    TabSetBK->SetTabHighlightStyle(thsTab);
    // The tabs' own colours are made for a dark strip.
    if (ink != clWhite) {
        TabSetBK->SetTabNormal(ink);
        TabSetBK->SetTabHot(Theme().UI_COLOR_RED);
        TabSetBK->SetFrameColor(Theme().UI_COLOR_PANEL_FRAME);
        TabSetBK->SetTabFrameColor(Theme().UI_COLOR_PANEL_FRAME);
    }
    EnlargeFont(TabSetBK);
    EnlargeFont(lblSum);
    SetFontColor(lblSum, ink);
    SetFontColor(lblOrder, Theme().UI_COLOR_RED);
}

void MarketStatusBar::ShowOrderPaneState(bool shown)
{
    lblOrder->setText(ReplaceWords(shown ? HIDE_ORDERS : SHOW_ORDERS));
    // The blink may stop in its other colour, so the switch starts from red in both states.
    SetFontColor(lblOrder, Theme().UI_COLOR_RED);
    if (shown)
        blinkTimer_->stop();
    else
        blinkTimer_->start();
}

bool MarketStatusBar::OffersToHideOrders() const
{
    // The caption passed through ReplaceWords when it was set, so the constant must do so too or
    // the two could differ.
    return Trim(lblOrder->text()) == ReplaceWords(HIDE_ORDERS);
}

void MarketStatusBar::Blink()
{
    // The colour now on the label decides the next one, so a full cycle takes two timeouts, 600
    // ms.
    const bool lit = FontColorOf(lblOrder) == ColorToRgb(Theme().UI_COLOR_RED);
    SetFontColor(lblOrder, lit ? Theme().UI_COLOR_PANEL_TITLE : Theme().UI_COLOR_RED);
}
