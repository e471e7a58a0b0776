/*
 * Builds the market pane's row of buttons and keeps their visibility, colours and red frame in
 * step with the shown view. Buttons and dividers are appended to one layout, so the order of calls
 * in the constructor is the order on the screen. Period buttons are also stored by period code,
 * which lets ShowChartTools find the one to mark, and their clicks all leave through
 * OnPeriodClick. ApplyTheme repaints every face and frame, so a mark made before it is lost until
 * the next one is set.
 */
#include "screens/framework/market/market_tool_bar.h"

#include "controls/buttons/button.h"
#include "controls/drawing/png_image_list.h"
#include "controls/edits/field_layout.h"
#include "controls/theme/theme.h"
#include "screens/framework/base/tags.h"

#include <QHBoxLayout>

namespace {

constexpr int HEIGHT = 32;
constexpr int BUTTON_SIZE = 25;
constexpr int GLYPH_MARGIN = 4;
constexpr int ORDER_WIDTH = 65;
constexpr int LOGIN_WIDTH = 90;
constexpr QSize DIVIDER_SIZE(1, 17);
constexpr int DIVIDER_GAP = 3;
constexpr int BLINK_MS = 500;
constexpr Color LOGIN_COLOR = 0x3C3C3C;
constexpr Color LOGIN_HOT_FRAME = 0x5561FD;

// Sets both face colours together and picks a caption colour readable on them, so the caption
// stays legible in either phase of the login blink.
void SetFace(TQ7BitBtn* button, Color color)
{
    button->SetColor(color);
    button->SetFlatButtonColor(color);
    SetFontColor(button, InkOn(color));
}

} // namespace

MarketToolBar::MarketToolBar()
    : il1(new TQ7PngImageList(this))
    , tmrChangeColor(new QTimer(this))
    , row_(new QHBoxLayout(this))
{
    setObjectName("pnlTools");
    SetTag(this, TAG_NO_THEME);
    setFixedHeight(HEIGHT);
    row_->setContentsMargins(4, 0, 4, 0);
    row_->setSpacing(2);

    btnM = AddButton("btnM", ToolIcon::QuoteList, "报价排名");
    // The three AddPeriodButtons calls add 1 + 5 + 9 = 15 buttons, one for each entry of
    // PERIOD_NAMES. Mark dereferences the whole array, so no entry may stay null after
    // construction.
    AddPeriodButtons(ChartPeriod::None, {"btnK"});
    btnLastK = AddButton("btnLastK", ToolIcon::KLine, "技术分析");
    btnContDtl = AddButton("btnContDtl", ToolIcon::Ticks, "成交明细");
    AddDivider();
    AddPeriodButtons(ChartPeriod::Day, {"btnDay", "btnWeek", "btnMonth", "btnSeason", "btnX"});
    AddDivider();
    AddPeriodButtons(ChartPeriod::Minute1,
                     {"btn1", "btn3", "btn5", "btn15", "btn30", "btn60", "btn2hr", "btn4hr", "btnY"});
    AddDivider();
    btnFormula = AddButton("btnFormula", ToolIcon::Indicator, "分析指标");
    btnZoomOut = AddButton("btnZoomOut", ToolIcon::WiderBars, "放大");
    btnZoomIn = AddButton("btnZoomIn", ToolIcon::NarrowerBars, "缩小");
    btnF10 = AddButton("btnF10", ToolIcon::WareDetail, "商品详细信息");
    btnSet = AddButton("btnSet", ToolIcon::Settings, "用户设置");
    row_->addSpacing(2 * DIVIDER_GAP);
    btnOrder = AddCaptionedButton("btnOrder", ToolIcon::Order, "下单", ORDER_WIDTH);
    row_->addStretch();
    btnLogin = AddCaptionedButton("btnLogin", ToolIcon::Login, "登录交易", LOGIN_WIDTH);
    btnLogin->SetFrameHotColor(LOGIN_HOT_FRAME);

    tmrChangeColor->setObjectName("tmrChangeColor");
    tmrChangeColor->setInterval(BLINK_MS);
    connect(tmrChangeColor, &QTimer::timeout, this, &MarketToolBar::BlinkLogin);
}

void MarketToolBar::ApplyTheme()
{
    const Color background = Theme().UI_COLOR_PANEL_BACK;
    SetColor(background);
    LoadToolIcons(*il1, background);
    // This finds the dividers by type, so another FlatPanel placed in the bar would be coloured as
    // a divider too.
    for (FlatPanel* divider : findChildren<FlatPanel*>())
        divider->SetColor(Theme().UI_COLOR_PANEL_FRAME);
    for (TQ7BitBtn* button : findChildren<TQ7BitBtn*>()) {
        SetFace(button, background);
        // A frame in the background's colour is invisible, which is how an unmarked button looks.
        button->SetFrameColor(background);
    }
}

void MarketToolBar::ShowListTools()
{
    ShowKLineTools(false);
    btnSet->show();
    Mark(btnM);
}

void MarketToolBar::ShowChartTools(TChartStyle style, ChartPeriod period)
{
    ShowKLineTools(style == csKLine);
    btnSet->hide();
    // The tick view has no period, so passing null clears the frames. Otherwise the period's code
    // is used as an index without a check and must lie within PERIOD_NAMES.
    Mark(style == csContDtl ? nullptr : periodButtons_[static_cast<int>(period)]);
}

void MarketToolBar::ShowKLineTools(bool shown)
{
    for (TQ7BitBtn* button : {btnFormula, btnZoomOut, btnZoomIn})
        button->setVisible(shown);
}

void MarketToolBar::ShowLogin(bool shown)
{
    btnLogin->setVisible(shown);
    // Starting a timer that already runs only restarts its interval, so repeated calls do not
    // speed up the blink.
    if (shown)
        tmrChangeColor->start();
    else
        tmrChangeColor->stop();
}

TQ7BitBtn* MarketToolBar::AddButton(const QString& name, ToolIcon icon, const QString& hint)
{
    auto* button = AddControl<TQ7BitBtn>(row_, name);
    button->setFixedSize(BUTTON_SIZE, BUTTON_SIZE);
    // A click must not take the keyboard focus away from the view being used.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(hint);
    button->SetImages(il1);
    button->SetImageIndex(static_cast<int>(icon));
    button->SetMargin(GLYPH_MARGIN);
    button->SetRoundStyle(false);
    button->SetFrameHotTrack(true);
    button->SetFrameHotColor(clRed);
    return button;
}

TQ7BitBtn* MarketToolBar::AddCaptionedButton(const QString& name, ToolIcon icon, const QString& caption, int width)
{
    // AddButton fixes a 25 by 25 square; the width is then replaced while the height stays. The
    // button starts hidden, and for the login button ShowLogin reveals it.
    TQ7BitBtn* button = AddButton(name, icon, {});
    button->SetCaption(caption);
    button->setFixedWidth(width);
    button->hide();
    return button;
}

// Gives consecutive period codes to the names, beginning with `first`. Names must therefore be
// listed in code order: in PERIOD_NAMES the day line is entry 9, so the five day buttons take 9 to
// 13.
void MarketToolBar::AddPeriodButtons(ChartPeriod first, std::initializer_list<const char*> names)
{
    int code = static_cast<int>(first);
    for (const char* name : names) {
        const auto period = static_cast<ChartPeriod>(code);
        // Period icons are expected to follow FirstPeriod in code order. The time-share lies
        // outside that rule and gets its own icon below.
        const auto sign = static_cast<ToolIcon>(static_cast<int>(ToolIcon::FirstPeriod) + code);
        TQ7BitBtn* button =
            AddButton(name, period == ChartPeriod::None ? ToolIcon::TimeShare : sign, PERIOD_NAMES[code]);
        // The period is captured by value because the loop variable is gone by the time of a
        // click.
        connect(button, &TQ7BitBtn::OnClick, this, [this, period] { emit OnPeriodClick(period); });
        periodButtons_[code++] = button;
    }
}

void MarketToolBar::AddDivider()
{
    auto* divider = new FlatPanel(this);
    divider->setFixedSize(DIVIDER_SIZE);
    row_->addSpacing(DIVIDER_GAP);
    row_->addWidget(divider);
    row_->addSpacing(DIVIDER_GAP);
}

void MarketToolBar::Mark(const TQ7BitBtn* marked)
{
    // A null `marked` equals no button, so each frame falls back to the bar's own colour.
    const auto setFrame = [&](TQ7BitBtn* button) { button->SetFrameColor(button == marked ? clRed : GetColor()); };
    setFrame(btnM);
    std::ranges::for_each(periodButtons_, setFrame);
}

void MarketToolBar::BlinkLogin()
{
    // The button's present face colour serves as the blink's phase, so nothing else may recolour
    // it between timeouts without shifting the blink.
    SetFace(btnLogin, btnLogin->GetColor() == LOGIN_COLOR ? GetColor() : LOGIN_COLOR);
}
