/*
 * Builds the shown chart that the chart tests work on, feeds it repeatable data and sends it
 * input. The constructor names the ware and logs the chart's signals in `events`; a test then
 * picks K-lines or the time share, which sets the panes, feeds the series and draws. The random
 * walks start from fixed seeds, so the same call yields the same figures and pictures can be
 * compared. Drag, DoubleClick and Key draw afterwards, while Move and Wheel leave that to the
 * test.
 */
#include "tests/market/chart/chart_fixture.h"

#include "market/formula/formula_library.h"

#include <random>

namespace {

using Columns = std::map<QString, std::vector<Currency>>;

Currency Cents(std::int64_t cents)
{
    return Currency(cents) / 100;
}

void SetFormulas(TTechViewControl& chart, const QStringList& names)
{
    // The panes have to exist first, since SetFormula returns false for a pane beyond the count.
    chart.SetTechWindows(static_cast<int>(names.size()));
    for (int pane = 0; pane < names.size(); ++pane)
        EXPECT_TRUE(chart.SetFormula(pane, GetTechFormula().FindText(names[pane])));
}

} // namespace

ChartTest::ChartTest()
{
    // The slot takes no arguments, so signals of different signatures can share it; just the name
    // and the order of the signals are kept.
    const auto record = [this](auto signal, const char* name) {
        QObject::connect(&chart, signal, [this, name] { events.append(name); });
    };
    record(&TTechViewControl::ONMouseWheelUp, "previous");
    record(&TTechViewControl::ONMouseWheelDown, "next");
    record(&TTechViewControl::OnViewChange, "view");
    record(&TTechViewControl::OnShowCqcxInfo, "ex-rights");
    record(&TTechViewControl::OnDblClick, "double click");
    record(&TTechViewControl::OnKeyDown, "key");

    chart.SetWareName("云南普洱");
    chart.SetWareID("600101");
    chart.SetDigitNum(2);
    chart.resize(CHART_WIDTH + INFO_WINDOW_WIDTH, 600);
    chart.show();
    // The pointer may still be where an earlier test has put it, which the new window takes for a move.
    QApplication::processEvents();
}

void ChartTest::ShowKLines(int bars)
{
    chart.SetChartStyle(csKLine);
    chart.SetPeriod(ChartPeriod::Day);
    SetFormulas(chart, {"K", "VOL", "MACD"});
    FeedBars(bars);
    Picture();
}

void ChartTest::FeedBars(int count, int daysBack)
{
    std::mt19937 random(3);
    Columns columns;
    std::int64_t close = 5000;
    for (int bar = 0; bar < count; ++bar) {
        const std::int64_t open = close + random() % 41 - 20;
        // The last term pulls the walk back towards 50.00: an open of 5400 cents adds (5000 -
        // 5400) / 40 = -10 cents to the close.
        close = open + random() % 201 - 100 + (5000 - open) / 40;
        const std::int64_t volume = 20000 + random() % 80000;
        // Dates are calendar days without gaps. FeedBars(20, 100) after FeedBars(100) ends 100
        // days before 28 June, the day before the oldest bar already there, so the two batches
        // join.
        columns["date"].push_back(QDate(2024, 6, 28).addDays(bar + 1 - count - daysBack).toString("yyyyMMdd").toInt());
        columns["open"].push_back(Cents(open));
        columns["close"].push_back(Cents(close));
        columns["high"].push_back(Cents(std::max(open, close) + random() % 50));
        columns["low"].push_back(Cents(std::min(open, close) - random() % 50));
        columns["vol"].push_back(volume);
        columns["amount"].push_back(Cents(volume * close));
        columns["hold"].push_back(2000000);
    }
    // Holds the formulas back until all columns are in; otherwise they could run while the series
    // differ in length.
    const ChartUpdate update(chart);
    for (const auto& [name, values] : columns)
        chart.PrependSeries(name, values, name == "vol");
}

void ChartTest::ShowTimeShare(int minutes)
{
    chart.SetChartStyle(csMinLine);
    chart.SetPeriod(ChartPeriod::None);
    SetFormulas(chart, {"TICK_MAIN", "TICK_VOL"});
    chart.SetTradeTimes("09:30-11:30,13:00-15:00");
    chart.SetPreClose(50);
    chart.SetTrendCeiling("50.5"_c);
    chart.SetTrendFloor("49.8"_c);

    std::mt19937 random(5);
    Columns columns;
    std::int64_t price = 5010;
    for (int minute = 0; minute < minutes; ++minute) {
        price += random() % 15 - 7;
        // The first three minutes have no trade, so volume and amount are both zero there.
        const std::int64_t volume = minute < 3 ? 0 : random() % 900;
        columns["date"].push_back(20240628);
        columns["close"].push_back(Cents(price));
        columns["vol"].push_back(volume);
        columns["amount"].push_back(Cents(volume * price));
        columns["hold"].push_back(2000000);
    }
    for (const auto& [name, values] : columns)
        chart.AppendSeries(name, values, name == "vol");
    Picture();
}

void ChartTest::FeedQuote()
{
    using namespace QuoteSlot;
    // The figures agree with one another: 50.62 is 0.62 or 1.24% above 50, 40110 + 46310 = 86420,
    // and 86420 * 50.31 = 4347790.2.
    const std::pair<int, const char*> figures[] = {
        {YClosePrice, "50"},  {OpenPrice, "49.9"},   {HighPrice, "50.88"},  {LowPrice, "49.8"},
        {NewPrice, "50.62"},  {UpLose, "0.62"},      {UpLoseRate, "1.24"},  {AvgPrice, "50.31"},
        {NowNum, "12"},       {ContNum, "86420"},    {ChangeRate, "4.321"}, {ContMoney, "4347790.2"},
        {InSideNum, "40110"}, {OutSideNum, "46310"}, {OrderRate, "-12.5"},  {OrderDiff, "-150"}};
    QuoteValues quote;
    for (const auto& [slot, text] : figures)
        quote[slot] = Currency::Parse(QString(text)).value();
    for (int level = 0; level < 4; ++level) {
        // The bids run 50.60, 50.35, 50.10 and 49.85, so the last one lies below the previous
        // close of 50.
        quote[BuyPrice1 + level] = Cents(5060 - 25 * level);
        quote[SalePrice1 + level] = Cents(5062 + level);
        quote[BuyNum1 + level] = 120 + 7 * level;
        quote[SaleNum1 + level] = 180 - 9 * level;
    }
    chart.SetQuote(quote);
}

void ChartTest::FeedTicks(int count)
{
    for (int index = 0; index < count; ++index) {
        const int time = QTime(9, 30).addSecs(index * 17).toString("hmmss").toInt();
        const ChartTick tick{time, 49.9 + index % 7 * 0.05, index * 13 % 90, index % 3};
        chart.AddInfoTick(tick);
        chart.AddDetailTick(tick);
    }
}

void ChartTest::Move(QPoint point, Qt::MouseButtons buttons)
{
    // A move has no button of its own; `buttons` tells which are held down, and that is what makes
    // it a drag. The event is handled before sendEvent returns, and the real pointer stays where
    // it is.
    QMouseEvent event(QEvent::MouseMove, point, chart.mapToGlobal(point), Qt::NoButton, buttons, {});
    QApplication::sendEvent(&chart, &event);
}

void ChartTest::Drag(QPoint from, QPoint to)
{
    QTest::mousePress(&chart, Qt::LeftButton, {}, from);
    Move(to, Qt::LeftButton);
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, to);
    Picture();
}

void ChartTest::DoubleClick(QPoint point)
{
    // A double click arrives as press, release, double click, release, so whatever a single click
    // does happens first.
    QTest::mouseClick(&chart, Qt::LeftButton, {}, point);
    Picture();
    QMouseEvent event(QEvent::MouseButtonDblClick, point, chart.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&chart, &event);
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, point);
    Picture();
}

void ChartTest::Wheel(int delta)
{
    QWheelEvent event({100, 100}, {}, {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&chart, &event);
}

void ChartTest::Key(Qt::Key key, int times)
{
    // The drawing follows the last key, and takes place even when `times` is 0.
    while (times-- > 0)
        QTest::keyClick(&chart, key);
    Picture();
}
