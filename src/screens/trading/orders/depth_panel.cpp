/*
 * Shows one ware's offers, bids and day's prices, and keeps them current. Figures arrive by a
 * query in RefreshQuote or by a quote handed to ApplyQuote. Both end in Show, which writes the
 * label texts and then derives the gauges and colours from those texts, so the labels themselves
 * hold the current prices and volumes. SetWare has to come first, since both paths do nothing
 * without a ware. Polling runs only in the layout without a market pane, where one timer watches
 * the settings and starts or stops the other.
 */
#include "screens/trading/orders/depth_panel.h"

#include "controls/drawing/widget_look.h"
#include "controls/input/control_events.h"
#include "controls/input/handlers.h"
#include "core/host/host_link.h"
#include "core/session/wares.h"
#include "core/settings/self_params.h"
#include "platform/font.h"
#include "platform/format.h"
#include "platform/text.h"
#include "screens/framework/base/builders.h"
#include "screens/framework/dialogs/ware_more_form.h"
#include "screens/trading/orders/hover_border.h"
#include "screens/trading/orders/volume_gauge.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>

// The callers of Show fill this by position, so the order of the fields has to match their lists.
// The four ask and bid entries are patterns whose %d takes the level counted from 1: SALPRICE%d
// becomes SALPRICE1 for the best offer.
struct TVQFrameMarketEx::FieldNames {
    const char* name;
    const char* yesterdayClose;
    const char* newPrice;
    const char* askPrice;
    const char* askVolume;
    const char* bidPrice;
    const char* bidVolume;
};

namespace {

constexpr int PANEL_WIDTH = 200;
constexpr int ROW_HEIGHT = 14;
constexpr int NAME_FONT_PIXELS = 16;
constexpr int CLICKABLE_VOLUMES = 3;
constexpr int MIN_POLL_MS = 1000;
constexpr int SETTINGS_CHECK_MS = 3000;
constexpr Color ASK_GAUGE_COLOR = 0xA8D8A0;
constexpr Color BID_GAUGE_COLOR = 0xB0B0F8;
constexpr Color RULE_COLOR = 0xE0E0E0;
constexpr char NO_PRICE[] = "-";

QLabel* AddLabel(QGridLayout* grid, int row, int column, const QString& name, const QString& text)
{
    QLabel* label = MakeLabel(name, text);
    label->setMinimumHeight(ROW_HEIGHT);
    SetFontColor(label, clGrayText);
    grid->addWidget(label, row, column);
    return label;
}

/// Its text never moves the columns.
QLabel* AddFigure(QGridLayout* grid, int row, int column, const QString& name, const QString& text)
{
    QLabel* label = AddLabel(grid, row, column, name, text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    SetFontColor(label, clWindowText);
    // Figures get 4 parts of the spare width and the gauge column 3. With the size hint ignored,
    // these shares decide the width.
    grid->setColumnStretch(column, 4);
    return label;
}

QGridLayout* AddSection(QBoxLayout* column, int rows)
{
    auto* rule = new FlatPanel;
    rule->SetColor(RULE_COLOR);
    rule->setFixedHeight(1);
    column->addWidget(rule);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    // The row count doubles as the stretch, so the sections share the height 5 : 5 : 3 and a row
    // is about as high in one as in another.
    column->addLayout(grid, rows);
    return grid;
}

// Red above the reference, green below it. With a close of 10.00, a price of 10.50 turns red and
// 9.80 green. A text that is no number counts as 0 and keeps the plain colour, as does a price
// equal to the reference.
void ColorAgainst(QLabel* label, Currency reference)
{
    const Currency value = Currency::Parse(label->text()).value_or(0);
    SetFontColor(label, value == 0 || value == reference ? clWindowText : value > reference ? clRed : clGreen);
}

std::int64_t VolumeOf(const QLabel* label)
{
    // Unreadable and negative texts count as 0, so the largest volume never falls below 0 and no
    // gauge gets a negative share.
    return std::max<std::int64_t>(ParseInt64(label->text()).value_or(0), 0);
}

} // namespace

TVQFrameMarketEx::TVQFrameMarketEx(WareQueryKind queryKind)
    : queryKind_(queryKind)
    , lblWareName_(MakeLabel("lblWareName", {}))
    , tmrUpdate_(new QTimer(this))
    , tmrON_(new QTimer(this))
{
    setMinimumWidth(PANEL_WIDTH);
    Q7Container->SetFrameWidth(0);
    // The prices' colours are fixed, so their background is too.
    auto* sheet = MakeControl<FlatPanel>("pnlQuote");
    SetTag(sheet, TAG_NO_THEME);
    sheet->SetColor(clWhite);
    sheet->SetBorder(PanelBorder::Flat);
    Fill(Q7Container, sheet);

    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(6, 2, 6, 2);
    column->setSpacing(1);
    lblWareName_->setFont(FontSpec{.size = -NAME_FONT_PIXELS}.ToQFont());
    lblWareName_->setAlignment(Qt::AlignCenter);
    lblWareName_->setCursor(Qt::PointingHandCursor);
    lblWareName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    column->addWidget(lblWareName_);
    connect(EventsOf(lblWareName_), &ControlEvents::OnMouseClick, this, [this] {
        // The name stays blank until a first quote has been shown, and until then a click opens
        // nothing.
        if (!IsBlank(lblWareName_->text()))
            ShowWareMore(wareId_);
    });

    QGridLayout* askGrid = AddSection(column, QUOTE_LEVELS);
    QGridLayout* bidGrid = AddSection(column, QUOTE_LEVELS);
    for (int index = 0; index < QUOTE_LEVELS; ++index) {
        // Offers are stacked upwards and bids downwards: of five levels, the best offer goes to
        // row 4 of its grid and the best bid to row 0 of the one below, so the two best prices
        // meet at the rule between them.
        asks_[index] = AddLevel(askGrid, QUOTE_LEVELS - 1 - index, true, index + 1);
        bids_[index] = AddLevel(bidGrid, index, false, index + 1);
    }
    AddDayFigures(AddSection(column, 3));

    tmrUpdate_->setObjectName("tmrUpdate");
    tmrON_->setObjectName("tmrON");
    tmrUpdate_->callOnTimeout(this, [this] { RunHandler([this] { RefreshQuote(); }); });
    tmrON_->callOnTimeout(this, &TVQFrameMarketEx::FollowPollSettings);
}

TVQFrameMarketEx::Level TVQFrameMarketEx::AddLevel(QGridLayout* grid, int row, bool isAsk, int depth)
{
    const char* side = isAsk ? "S" : "B";
    // The circled digits are consecutive characters, so depth 1 gives ① and depth 5 gives ⑤.
    AddLabel(grid, row, 0, Format("lbl%s%d", side, depth), (isAsk ? "卖" : "买") + QString(QChar(u'①' + depth - 1)));
    const Level level{AddFigure(grid, row, 1, Format("lbl%sP%d", side, depth), "0.00"),
                      AddFigure(grid, row, 2, Format("lbl%sN%d", side, depth), "0"),
                      MakeControl<VolumeGauge>(Format("Bar%sN%d", side, depth))};
    ShowBorderOnHover(level.price);
    ShowBorderOnHover(level.volume);
    level.gauge->SetColor(isAsk ? ASK_GAUGE_COLOR : BID_GAUGE_COLOR);
    QSizePolicy keepsItsPlace;
    // UpdateVolumeBars hides gauges. Without the retained size, the column could collapse and the
    // figures beside it would shift.
    keepsItsPlace.setRetainSizeWhenHidden(true);
    keepsItsPlace.setHorizontalPolicy(QSizePolicy::Ignored);
    keepsItsPlace.setVerticalPolicy(QSizePolicy::Ignored);
    level.gauge->setSizePolicy(keepsItsPlace);
    grid->addWidget(level.gauge, row, 3);
    grid->setColumnStretch(3, 3);
    return level;
}

void TVQFrameMarketEx::AddDayFigures(QGridLayout* grid)
{
    const auto add = [grid](int row, int pair, const char* captionName, const char* caption, const char* name,
                            const char* text = "0.00") {
        // Each pair takes two columns, a caption and its figure: pair 0 uses columns 0 and 1, pair
        // 1 uses 2 and 3.
        AddLabel(grid, row, 2 * pair, captionName, caption);
        return AddFigure(grid, row, 2 * pair + 1, name, text);
    };
    lblNewPrice_ = add(0, 0, "lblNew", "最新", "lblNewPrice");
    lblYesPrice_ = add(0, 1, "lblYP", "昨收", "lblYesPrice");
    lblUpDown_ = add(1, 0, "lblUD1", "涨跌", "lblUpDown");
    lblUD_ = add(1, 1, "lblUD2", "涨幅", "lblUD", "0.00%");
    lblUp_ = add(2, 0, "lblUpCaption", "涨停", "lblUp");
    lblDown_ = add(2, 1, "lblDownCaption", "跌停", "lblDown");
    ShowBorderOnHover(lblNewPrice_);
    SetFontColor(lblUp_, clRed);
    SetFontColor(lblDown_, clGreen);
}

void TVQFrameMarketEx::InitFrame()
{
    TTZPFrameBase::InitFrame();
    // Elsewhere the market pane forwards its quotes.
    if (GetHostState().layout == HostLayout::NoMarketPane) {
        tmrON_->start(SETTINGS_CHECK_MS);
        // Called once by hand, so that polling need not wait for the first check 3 seconds later.
        FollowPollSettings();
    }
}

// Each call adds connections and removes none, so a second call would make one click run two
// handlers. Both handlers must be set, because a click calls them unchecked.
void TVQFrameMarketEx::BindClicks(const QuoteClicks& clicks)
{
    const auto bind = [this](QLabel* label, const QuoteClicks::Handler& handler) {
        // The handler is captured by copy, so `clicks` may go away after the call. A dash stands
        // for a missing price and is handed on as 0, as the receiver expects a figure.
        connect(EventsOf(label), &ControlEvents::OnMouseClick, this,
                [=] { handler(label->text() == NO_PRICE ? "0" : label->text()); });
    };
    for (int index = 0; index < QUOTE_LEVELS; ++index) {
        for (const Level& level : {asks_[index], bids_[index]}) {
            if (index < clicks.priceDepth)
                bind(level.price, clicks.onPrice);
            // This limit is separate from priceDepth: the volumes of the best three levels on
            // either side can be clicked however many prices can.
            if (index < CLICKABLE_VOLUMES)
                bind(level.volume, clicks.onVolume);
        }
    }
    for (QLabel* label : {lblNewPrice_, lblUp_, lblDown_})
        bind(label, clicks.onPrice);
    if (clicks.yesterdayClose)
        bind(lblYesPrice_, clicks.onPrice);
}

void TVQFrameMarketEx::SetWare(const QString& wareId)
{
    if (wareId.isEmpty() || SameText(wareId, wareId_))
        return;
    wareId_ = wareId;
    // The level count decides only which gauges show; the price and volume labels are filled for
    // all levels. It and the price format are set before the refresh because Show uses both.
    levelCount_ = ParseInt(GetWareField(wareId, "MARKLEVEL")).value_or(GetSelfParams().Config.MarkLevel);
    priceFormat_ = GetDecimalFormat(GetWareField(wareId, "PRICEDECDIGIT"), "00000000000000000000");
    RefreshQuote();
}

void TVQFrameMarketEx::RefreshQuote()
{
    TQueryWareInfo query;
    if (wareId_.isEmpty() || !query.QueryWare(wareId_, {}, {}, queryKind_))
        return;
    // Only a query sets the limit prices. Show leaves them alone, so they outlast the pushed
    // quotes that follow.
    lblUp_->setText(query.GetString("LIMITUP"));
    lblDown_->setText(query.GetString("LIMITDOWN"));
    Show(query.Row(), {"WARENAME", "YCLOSEPRICE", "NEWPRICE", "SALPRICE%d", "SALQTY%d", "BUYPRICE%d", "BUYQTY%d"});
}

// Quotes for other wares may arrive here too, and they are dropped by their code.
void TVQFrameMarketEx::ApplyQuote(const FieldList& quote)
{
    if (!wareId_.isEmpty() && SameText(quote.Text("WAREID"), wareId_))
        Show(quote, {"NAME", "YAP", "NP", "SP%d", "SN%d", "BP%d", "BN%d"});
}

void TVQFrameMarketEx::Show(const FieldList& quote, const FieldNames& names)
{
    // Kept in a member because UpdateColors measures the prices against it.
    yesterdayClose_ = quote.Curr(names.yesterdayClose);
    lblWareName_->setText(wareId_ + u' ' + quote.Text(names.name));
    for (int index = 0; index < QUOTE_LEVELS; ++index) {
        asks_[index].price->setText(PriceText(quote.Curr(Format(names.askPrice, index + 1))));
        asks_[index].volume->setText(quote.Text(Format(names.askVolume, index + 1)));
        bids_[index].price->setText(PriceText(quote.Curr(Format(names.bidPrice, index + 1))));
        bids_[index].volume->setText(quote.Text(Format(names.bidVolume, index + 1)));
    }
    lblYesPrice_->setText(quote.Text(names.yesterdayClose));
    lblNewPrice_->setText(PriceText(quote.Curr(names.newPrice)));
    lblUpDown_->setText(quote.Text("LOSS"));
    lblUD_->setText(quote.Text("RATE") + u'%');
    // Both read the label texts back, so they have to run after all labels are written.
    UpdateVolumeBars();
    UpdateColors();
}

QString TVQFrameMarketEx::PriceText(Currency price) const
{
    return price > 0 ? FormatNumber(priceFormat_, price) : NO_PRICE;
}

void TVQFrameMarketEx::UpdateVolumeBars()
{
    std::int64_t largest = 0;
    for (int index = 0; index < QUOTE_LEVELS; ++index)
        largest = std::max({largest, VolumeOf(asks_[index].volume), VolumeOf(bids_[index].volume)});
    for (int index = 0; index < QUOTE_LEVELS; ++index) {
        for (const Level& level : {asks_[index], bids_[index]}) {
            level.gauge->setVisible(largest != 0 && index < levelCount_);
            // The progress is what the level lacks to the largest volume on either side: with a
            // largest of 200, a volume of 50 gives 150 of 200, and the largest itself gives 0.
            // When all volumes are 0 the gauges are hidden instead.
            level.gauge->SetProgress(largest - VolumeOf(level.volume), largest);
        }
    }
}

void TVQFrameMarketEx::UpdateColors()
{
    for (int index = 0; index < QUOTE_LEVELS; ++index) {
        ColorAgainst(asks_[index].price, yesterdayClose_);
        ColorAgainst(bids_[index].price, yesterdayClose_);
    }
    ColorAgainst(lblNewPrice_, yesterdayClose_);
    // The change is measured against 0, not against yesterday's close, so its sign alone picks the
    // colour.
    ColorAgainst(lblUpDown_, 0);
}

void TVQFrameMarketEx::FollowPollSettings()
{
    // Read anew at each check, so switching polling on or off takes effect without reopening the
    // panel.
    const TConfigEx& settings = GetSelfParams().ConfigEx;
    // A running timer is left alone, since starting it again would restart its countdown: with an
    // interval of 5000 ms and a check every 3000 ms it would never fire. A changed interval
    // therefore counts only once polling has been switched off and on again.
    if (!settings.MarketRealUpdate)
        tmrUpdate_->stop();
    else if (!tmrUpdate_->isActive())
        tmrUpdate_->start(std::max(MIN_POLL_MS, settings.MarketRealUpdateTime));
}
