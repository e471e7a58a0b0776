/*
 * Turns quote slots and tick lists into text on a canvas, in two views. For the narrow board,
 * BoardSections first makes rows of formatted figures with the local Figures helper;
 * DrawInfoWindow then lays them out downwards, gives the height left over to the newest ticks and
 * returns the clickable areas. For the full tick list, DrawContDtl derives a TickTable from the
 * canvas size, the number of pages from that table, and draws one page. Both views share the tick
 * cell helpers, which colour a price by comparing it with the quote's YClosePrice slot.
 */
#include "market/chart/quote_board.h"

#include "market/chart/chart_captions.h"
#include "market/chart/draw_color.h"
#include "platform/format.h"

#include <algorithm>
#include <span>

namespace {

using namespace QuoteSlot;

constexpr char NO_FIGURE[] = "－";
constexpr int TITLE_HEIGHT = 30;
constexpr int TITLE_TEXT_WIDTH = 238;
constexpr int SMALLEST_POINTS = 8;
constexpr int ROW_GAP = 4;
constexpr int TICK_GROUP_WIDTH = 300;
constexpr int TICK_LIST_MARGIN = 5;

bool IsIndex(const ChartContent& content)
{
    return content.quote[IsExponent] == 1;
}

// Zero stands for a missing value and gets the neutral colour. Compared with the reference like a
// real price, it would show as a fall.
QColor ColorOf(Currency value, Currency reference)
{
    return value == 0 ? DrawColor.EqualColor : DrawColor.Against(value, reference);
}

/// Makes the board's figures from the quote's slots.
struct Figures {
    const ChartContent& content;
    // Initialised from the member above, so `content` has to stay declared first. Callers give
    // only `content`, as in `Figures{content}`.
    const QuoteValues& quote = content.quote;

    BoardFigure Price(const QString& caption, int slot) const
    {
        return {caption, content.FormatPrice(quote[slot]), ColorOf(quote[slot], quote[YClosePrice])};
    }

    // The caller formats the text, because these slots differ in kind (percent, whole number,
    // price); only the colour comes from the slot's sign.
    BoardFigure Signed(const QString& caption, int slot, const QString& text) const
    {
        return {caption, text, ColorOf(quote[slot], 0)};
    }

    BoardFigure Quantity(const QString& caption, int slot, const QColor& color = DrawColor.VolumeColor) const
    {
        return {caption, Whole(slot), color};
    }

    QString Whole(int slot) const { return FormatNumber("0", quote[slot]); }
    QString Percent(int slot) const { return FormatNumber("0.00%", quote[slot]); }

    /// For a figure that an index does not have.
    BoardFigure Traded(const BoardFigure& figure) const
    {
        // The caption stays and only the value becomes a dash, so the rows keep their places for
        // an index as well.
        return IsIndex(content) ? BoardFigure{figure.caption, NO_FIGURE, DrawColor.EqualColor} : figure;
    }

    // Reads the slots one after another from the two given ones, so the price slots of a side must
    // be adjacent and in level order, and the volume slots too. The first level comes first; a
    // market level of 0 gives no rows.
    std::vector<BoardRow> Levels(const QString& side, int firstPrice, int firstVolume) const
    {
        std::vector<BoardRow> rows;
        for (int level = 0; level < content.marketLevel; ++level) {
            BoardRow row{Price(side + MarketCaptions().Digit.at(level), firstPrice + level),
                         Quantity({}, firstVolume + level)};
            // Price and volume are blanked separately, so a level can show a price beside a dash.
            // The text was formatted above and is replaced here, while the colours stay as they
            // were.
            if (quote[firstPrice + level] == 0)
                row.left.text = NO_FIGURE;
            if (quote[firstVolume + level] <= 0)
                row.right.text = NO_FIGURE;
            rows.push_back(row);
        }
        return rows;
    }
};

void DrawFigure(Canvas& canvas, const BoardFigure& figure, const QRect& cell)
{
    canvas.CellText(cell, Qt::AlignLeft, figure.caption, DrawColor.CaptionColor);
    // The value gets what the caption leaves, less a gap of 2 pixels. In a cell that starts at 4
    // with a caption 40 wide, it may use the space from 46 on.
    const QRect rest = cell.adjusted(canvas.TextWidth(figure.caption) + 2, 0, 0, 0);
    canvas.FittedText(rest, Qt::AlignRight, figure.text, figure.color, SMALLEST_POINTS);
}

// The board formats with `content.FormatPrice`, the tick list with the plain `priceFormat` that
// follows the chart's number of decimals.
void DrawTickPrice(Canvas& canvas, const QRect& cell, const ChartContent& content, const ChartTick& tick, bool onBoard)
{
    // A price that does not convert becomes 0 and so gets the neutral colour.
    const Currency price = Currency::FromDouble(tick.price).value_or(0);
    const QString text = onBoard ? content.FormatPrice(price) : Format(content.priceFormat, price);
    canvas.CellText(cell, Qt::AlignRight, text, ColorOf(price, content.quote[YClosePrice]));
}

void DrawTickVolume(Canvas& canvas, const QRect& cell, const ChartContent& content, const ChartTick& tick)
{
    // Rise and fall colours need a volume, a ware that is no index and a known initiator. Any
    // other tick keeps this colour.
    QColor color = DrawColor.CaptionColor;
    if (tick.volume != 0 && !IsIndex(content) && tick.direction == ChartTick::BUYER_INITIATED)
        color = DrawColor.RiseColor;
    if (tick.volume != 0 && !IsIndex(content) && tick.direction == ChartTick::SELLER_INITIATED)
        color = DrawColor.FallColor;
    canvas.CellText(cell, Qt::AlignRight, tick.volume == 0 ? NO_FIGURE : QString::number(tick.volume), color);
}

/// A dotted line above a tick of another minute than the one before it.
void DrawMinuteRule(Canvas& canvas, const QRect& row, std::span<const ChartTick> ticks, int index)
{
    // Dividing by 100 drops the seconds of an hhmmss number: 93059 gives 930 and 93100 gives 931,
    // so a line is drawn between them. `ticks` holds just the rows shown, so the first row has no
    // predecessor and gets no line.
    if (index > 0 && ticks[index].time / 100 != ticks[index - 1].time / 100)
        canvas.DottedLine(row.left(), row.right() + 1, row.top());
}

void DrawLatestTicks(Canvas& canvas, const ChartContent& content, int top, int rowHeight)
{
    // Counts whole rows only: 90 pixels at a row height of 20 have room for 4. The height is held
    // at 0 or more before it becomes unsigned; a negative count would turn into a huge one and let
    // every tick through.
    const std::size_t room = std::max(canvas.Height() - top, 0) / rowHeight;
    // New ticks are added at the back, so the last ones are the newest. `last` must not be asked
    // for more than there are, hence the minimum.
    const auto ticks = std::span(content.infoTicks).last(std::min(room, content.infoTicks.size()));
    for (int index = 0; index < std::ssize(ticks); ++index) {
        const int y = top + index * rowHeight;
        const auto cell = [&](int left, int right) { return Bounds(left, y, right, y + rowHeight); };
        DrawMinuteRule(canvas, cell(0, canvas.Width()), ticks, index);
        canvas.CellText(cell(4, 74), Qt::AlignLeft, FormatHHMMSS(ticks[index].time), DrawColor.CaptionColor);
        DrawTickPrice(canvas, cell(79, 165), content, ticks[index], true);
        DrawTickVolume(canvas, cell(170, 257), content, ticks[index]);
    }
}

/// The frame of the tick list and its groups of three columns.
struct TickTable {
    QRect frame;
    int textHeight;
    // The frame must be at least 300 wide, because the next line divides by this number. A canvas
    // of MIN_TICK_LIST_WIDTH, 310, less a margin of 5 on each side just meets that. A frame 950
    // wide gives 3 groups of 316.
    int groups = frame.width() / TICK_GROUP_WIDTH;
    int groupWidth = frame.width() / groups;
    int headerBottom = frame.top() + 2 * textHeight;
    int rowHeight = textHeight + ROW_GAP;
    // QRect's bottom is the last pixel inside, hence the + 1. With text 16 high, a frame from 25
    // to an edge at 501 has its header end at 57, and (501 - 57 - 4) / 20 gives 22 rows. A frame
    // too low for a row gives 0.
    int rowsAGroup = std::max(frame.bottom() + 1 - headerBottom - ROW_GAP, 0) / rowHeight;

    QRect Header(int group) const
    {
        return {frame.left() + group * groupWidth, frame.top(), groupWidth, 2 * textHeight};
    }

    // Fills a group from top to bottom before it goes on to the next one: with 22 rows a group,
    // index 45 is the second row of the third group. Must not be called when `rowsAGroup` is 0,
    // since it divides by it.
    QRect Row(int index) const
    {
        return {Header(index / rowsAGroup).left(), headerBottom + ROW_GAP + index % rowsAGroup * rowHeight, groupWidth,
                rowHeight};
    }

    // Header and rows both take their columns from here, which keeps them aligned. Each cell is 2
    // pixels narrower than its third, so right-aligned text stays clear of the next column.
    static QRect Cell(const QRect& row, int column)
    {
        return {row.left() + column * (row.width() / 3), row.top(), row.width() / 3 - 2, row.height()};
    }
};

void DrawTickHeaders(Canvas& canvas, const TickTable& table)
{
    const ChartCaptions& captions = MarketCaptions();
    canvas.Frame(table.frame, DrawColor.FrameColor);
    canvas.HLine(table.frame.left(), table.frame.right(), table.headerBottom, DrawColor.FrameColor);
    for (int group = 0; group < table.groups; ++group) {
        const QRect header = table.Header(group);
        canvas.VLine(header.left(), table.frame.top(), table.frame.bottom(), DrawColor.FrameColor);
        int column = 0;
        for (const QString& caption : {captions.Time, captions.ContPrice, captions.Vol})
            canvas.CellText(TickTable::Cell(header, column++), Qt::AlignRight, caption, Qt::white);
    }
}

} // namespace

std::vector<std::vector<BoardRow>> BoardSections(const ChartContent& content)
{
    const ChartCaptions& text = MarketCaptions();
    const Figures make{content};
    std::vector<BoardRow> asks = make.Levels(text.Sale, SalePrice1, SaleNum1);
    // Levels come with the first one on top. Turned round, the first sale level stands directly
    // above the first buy level.
    std::ranges::reverse(asks);
    // Each inner list is a section, and DrawInfoWindow draws a line below each, even below an
    // empty one. With a market level of 0 both level sections are empty and their lines fall on
    // the one above.
    return {
        {{make.Traded(make.Signed(text.WeiBi, OrderRate, make.Percent(OrderRate))),
          make.Traded(make.Signed(text.WeiCha, OrderDiff, make.Whole(OrderDiff)))}},
        asks,
        make.Levels(text.Buy, BuyPrice1, BuyNum1),
        {
            {make.Price(text.NewPrice, NewPrice), make.Price(text.AvgPrice, AvgPrice)},
            {make.Signed(text.Uplose, UpLose, content.FormatPrice(content.quote[UpLose])),
             make.Price(text.OpenPrice, OpenPrice)},
            {make.Signed(text.UploseRate, UpLoseRate, make.Percent(UpLoseRate)), make.Price(text.HighPrice, HighPrice)},
            {make.Traded(make.Quantity(text.NowNum, NowNum)), make.Price(text.LowPrice, LowPrice)},
            {make.Quantity(text.TotalNum, ContNum), make.Price(text.YClosePrice, YClosePrice)},
            {{text.TotalMoney, content.FormatPrice(content.quote[ContMoney]), DrawColor.VolumeColor},
             {text.ChangeRate, make.Percent(ChangeRate), DrawColor.VolumeColor}},
        },
        {{make.Traded(make.Quantity(text.OutSide, OutSideNum, DrawColor.RiseColor)),
          make.Traded(make.Quantity(text.InSide, InSideNum, DrawColor.FallColor))}},
    };
}

std::vector<ChartButton> DrawInfoWindow(Canvas& canvas, const ChartContent& content)
{
    const QRect whole(0, 0, canvas.Width(), canvas.Height());
    canvas.Fill(whole, DrawColor.BackColor);
    canvas.Frame(whole, DrawColor.FrameColor);

    const QRect title = Bounds(10, 0, 252, TITLE_HEIGHT);
    const int inset = (title.width() - TITLE_TEXT_WIDTH) / 2;
    canvas.SetFont(CaptionFont(14, true));
    canvas.FittedText(title.adjusted(inset, 0, -inset, 0), Qt::AlignHCenter, content.WareTitle(), Qt::yellow,
                      SMALLEST_POINTS);
    canvas.HLine(0, whole.width(), TITLE_HEIGHT, DrawColor.FrameColor);

    // Set before the row height is measured, because TextHeight depends on the current font. The
    // ticks at the bottom are drawn with the same font and row height.
    canvas.SetFont(CaptionFont(10));
    const int rowHeight = canvas.TextHeight() + ROW_GAP;
    int y = TITLE_HEIGHT;
    for (const std::vector<BoardRow>& section : BoardSections(content)) {
        for (const BoardRow& row : section) {
            // Half a figure could be misread.
            if (y + rowHeight <= whole.height()) {
                DrawFigure(canvas, row.left, Bounds(4, y, 131, y + rowHeight));
                DrawFigure(canvas, row.right, Bounds(136, y, 258, y + rowHeight));
            }
            // Moves on for rows that were left out too. Otherwise the ticks would start in the gap
            // of a missing row; as it is, they start below the canvas and none is drawn.
            y += rowHeight;
        }
        canvas.HLine(0, whole.width(), y, DrawColor.FrameColor);
    }
    DrawLatestTicks(canvas, content, y, rowHeight);

    // Once the rows have run past the bottom, `y` exceeds the height. The maximum in the last
    // button then gives an empty area instead of an inverted one.
    return {{ChartButtonKind::WareTitle, title, Qt::PointingHandCursor},
            {ChartButtonKind::PreviousWare, Bounds(2, 8, 10, 23), Qt::PointingHandCursor},
            {ChartButtonKind::NextWare, Bounds(251, 8, 259, 23), Qt::PointingHandCursor},
            {ChartButtonKind::InfoTicks, Bounds(0, y, whole.width(), std::max(y, whole.height()))}};
}

void DrawContDtl(Canvas& canvas, const ChartContent& content, TickPages& pages)
{
    const int right = canvas.Width() - TICK_LIST_MARGIN;
    canvas.Fill({0, 0, canvas.Width(), canvas.Height()}, DrawColor.BackColor);
    canvas.SetFont(CaptionFont(12));
    const QRect title(0, TICK_LIST_MARGIN, canvas.Width(), canvas.TextHeight());
    const QString suffix = content.wareID.isEmpty() ? QString() : u' ' + MarketCaptions().ContDetail;
    canvas.CellText(title, Qt::AlignHCenter, content.WareTitle() + suffix, DrawColor.VolumeColor);

    // The table is measured with this font, so it has to be set before TickTable is built.
    canvas.SetFont(CaptionFont(11));
    const TickTable table{
        Bounds(TICK_LIST_MARGIN, title.bottom() + 1 + ROW_GAP, right, canvas.Height() - TICK_LIST_MARGIN),
        canvas.TextHeight()};
    DrawTickHeaders(canvas, table);
    const int rowsAPage = table.rowsAGroup * table.groups;
    // A window too low for any row shows just the headers and leaves `pages` untouched, so the
    // page survives until there is room again.
    if (rowsAPage == 0)
        return;

    const int tickCount = static_cast<int>(content.detailTicks.size());
    // Rounds up: 150 ticks at 66 a page give (150 + 65) / 66 = 3 pages.
    pages.count = (tickCount + rowsAPage - 1) / rowsAPage;
    // Once settled, the number stays: a reader on page 3 remains there when new ticks open page 4.
    // Without ticks both numbers are 0.
    if (pages.current < 1 || pages.current > pages.count)
        pages.current = pages.count;
    canvas.CellText(Bounds(0, table.frame.top() - table.textHeight, right + 1, table.frame.top()), Qt::AlignRight,
                    Format(MarketCaptions().PageTotalInfo, pages.current, pages.count, tickCount),
                    DrawColor.EqualColor);

    // Without ticks the current page is 0, and the maximum keeps the start from going negative.
    // Page 3 of 150 ticks at 66 a page starts at 132, and the minimum below cuts it to the 18
    // ticks left.
    const int first = std::max(pages.current - 1, 0) * rowsAPage;
    const auto ticks = std::span(content.detailTicks).subspan(first, std::min(rowsAPage, tickCount - first));
    for (int index = 0; index < std::ssize(ticks); ++index) {
        const QRect row = table.Row(index);
        DrawMinuteRule(canvas, row, ticks, index);
        canvas.CellText(TickTable::Cell(row, 0), Qt::AlignRight, FormatHHMMSS(ticks[index].time), DrawColor.EqualColor);
        DrawTickPrice(canvas, TickTable::Cell(row, 1), content, ticks[index], false);
        DrawTickVolume(canvas, TickTable::Cell(row, 2), content, ticks[index]);
    }
}
