// The loaded library's main window under a heavy feed, while orders are placed, filled and cancelled.

#include "bench/support/figure.h"
#include "platform/error.h"
#include "platform/files.h"
#include "sandbox/exchange/feed/market_commands.h"
#include "tests/e2e/support/client_test.h"

#include <QElapsedTimer>
#include <QTabWidget>

#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int WARES = 5000;
// With a batch every 10 ms this makes 100 records a batch, and the 5,000 wares are gone through
// once in half a second.
constexpr int RECORDS_PER_SECOND = 10000;
constexpr auto PUSH_INTERVAL = 10ms;
constexpr auto ORDER_INTERVAL = 600ms; // The commit button ignores a quicker click.
constexpr auto WARM_UP = 5s;
constexpr auto DURATION = 20s;
constexpr int ORDERS_PAGE = 2;
constexpr char TRADER[] = "100001";

double ResidentMegabytes()
{
    const QByteArray status = ReadFile("/proc/self/status").value();
    return status.sliced(status.indexOf("VmRSS:")).simplified().split(' ').at(1).toDouble() / 1024;
}

/// Has the feed change one ware after the other, each in a packet of its own.
class QuotePump {
public:
    explicit QuotePump(exchange::Exchange& exchange)
        : thread_([this, &exchange](const std::stop_token& stop) {
            // The due time advances by a fixed step and not from the present. After a late batch
            // the next ones are due at once, so the pump catches up and the average rate holds.
            for (auto due = std::chrono::steady_clock::now(); !stop.stop_requested(); due += PUSH_INTERVAL) {
                std::this_thread::sleep_until(due);
                exchange.Run([this](exchange::Venue& venue) { PushBatch(venue.feed); });
            }
        })
    {
    }

    int Stop()
    {
        // The count is read after the join, when the thread can start no further batch.
        thread_.request_stop();
        thread_.join();
        return pushed_;
    }

private:
    void PushBatch(exchange::MarketFeed& feed)
    {
        for (int count = 0; count < RECORDS_PER_SECOND * PUSH_INTERVAL / 1s; ++count, ++pushed_) {
            // The direction turns with each pass over the wares: pushes 0 to 4,999 raise the
            // price, 5,000 to 9,999 lower it by as much. Prices therefore change all the time
            // without drifting away.
            const Currency step = Currency::FromRaw(pushed_ / WARES % 2 ? -100 : 100);
            feed.PushQuote(wares_[pushed_ % WARES].id, [step](exchange::FeedQuote& quote) {
                quote.last += step;
                // The order matters, since the amount uses the new price and the new last volume.
                // A volume of 10 gives a last volume of 1 + 10 % 7 = 4, and then a volume of 14.
                quote.lastVolume = 1 + quote.volume % 7;
                quote.volume += quote.lastVolume;
                quote.amount += quote.last * quote.lastVolume;
            });
        }
    }

    std::vector<exchange::SeedWare> wares_ = exchange::SeedWares(WARES);
    int pushed_ = 0;
    // Declared last because the thread starts during construction and uses the wares and the count
    // at once. It is also destroyed first, and a jthread asks for a stop and joins before the
    // other members go.
    std::jthread thread_;
};

struct Outcome {
    double longestPause = 0; ///< Milliseconds.
    double memory = 0;
    double memoryGrowth = 0;
    double missingRecords = 0;
    double missingOrders = 0;
};

class LoadRun : public ClientTest, public ITCPListener {
public:
    // Runs the feed and the trading together, first to warm up and then for the measured time.
    // LongestPauseDuring is also what runs the event loop, so it is called for that alone where
    // its result is dropped.
    Outcome Measure()
    {
        Prepare();
        QuotePump pump(Exchange());
        QTimer trading;
        trading.callOnTimeout([this] { Trade(); });
        trading.start(ORDER_INTERVAL);
        LongestPauseDuring(WARM_UP);

        Outcome outcome;
        // Taken after the warm-up, so that what is allocated once at the start does not count as
        // growth.
        const double warm = ResidentMegabytes();
        outcome.longestPause = LongestPauseDuring(DURATION);
        outcome.memory = ResidentMegabytes();
        outcome.memoryGrowth = outcome.memory - warm;

        trading.stop();
        const int pushed = pump.Stop();
        // At least 95% of the planned 250,000 records, or 237,500, must have gone out. With fewer,
        // the figures would describe a lighter load than they claim.
        if (pushed < 0.95 * RECORDS_PER_SECOND * ((WARM_UP + DURATION) / 1s))
            throw Error("The feed did not reach its rate");
        // Gives records and reports still on their way time to arrive before they are counted.
        LongestPauseDuring(500ms);
        // Each call of DataArrived counts as one record. Receiving more than were pushed counts as
        // none missing.
        outcome.missingRecords = std::max(0, pushed - records_);
        outcome.missingOrders = Disagreements();
        // Undoes the registration made in Prepare while this listener still exists.
        Host().Market().Release(this);
        return outcome;
    }

private:
    void TestBody() override {}
    void DataArrived(const TSocketPacket&) override { ++records_; }

    void Prepare()
    {
        // The list of all wares shows one category at a time.
        std::vector<exchange::SeedBlock> blocks = exchange::SeedBlocks();
        // All blocks take the category of the first, so that the one category on show takes in
        // every block.
        for (exchange::SeedBlock& block : blocks)
            block.category = blocks.front().category;
        Exchange().Run([&](exchange::Venue& venue) { venue.feed.Restart(Now(), exchange::SeedWares(WARES), blocks); });
        for (const char* flag : {"OrderMsgBoxFlag", "OrderOverMsgBoxFlag", "CancelMsgBoxFlag"})
            Configure("ConfigEX", flag, "0");
        // After an order the ware is kept and the price has the focus.
        Configure("ConfigEX", "OrderInterfaceInit", "1");
        Configure("ConfigEX", "OrderInterfaceKind", "1");
        Start();
        window->resize(1920, 1080);
        Child<QTabWidget>(Screen(), "Page")->setCurrentIndex(ORDERS_PAGE);
        Type(Screen(), "cmbWareID", "TEA01");
        Type(Screen(), "edtNum", "1");
        LongestPauseDuring(1s);

        Click(MainForm(), "btnM");
        QWidget* blockTabs = Child(MainForm(), "TabSetBK");
        const QPoint onAllWares(40, blockTabs->height() / 2);
        QTest::mouseClick(blockTabs, Qt::LeftButton, {}, onAllWares);
        LongestPauseDuring(1s);
        // Measure creates the pump only after Prepare has returned, so this listener is in place
        // before the first pumped record.
        Host().Market().RegisterPushCodes(this, {exchange::MARKET_SNAPSHOT});
        Host().Market().Apply(this);
    }

    /// Places a resting order, and in turn leaves it open, has it filled, or cancels it.
    void Trade()
    {
        // The ware stays: choosing one would put its chart, with its own subscription, in the list's place.
        Type(Screen(), "edtPrice", "95");
        Type(Screen(), "edtNum", "1");
        Click(Screen(), "btnCommit");
        // Serials come in ascending order, so the last one belongs to the order just placed. This
        // relies on the order being in the books by now, and on the list not being empty.
        const QString serial = OpenOrders().constLast();
        // Order 1 is filled, order 2 cancelled, order 3 left open, order 4 filled again, and so
        // on. Disagreements relies on this turn when it works out the number of cancellations.
        if (++placed_ % 3 == 1) {
            Exchange().Fill(serial.toLongLong());
            filled_ += serial;
        } else if (placed_ % 3 == 2) {
            const GridDriver orders(Screen());
            orders.ClickCell(orders.FindRow("SERIALNO", serial), "OPT");
        }
    }

    QStringList OpenOrders()
    {
        // Asks the exchange's own books and not the grid, which makes the answer something to
        // check the grid against.
        const DataSet orders = Exchange().Run([](exchange::Venue& venue) {
            return venue.books.Select("SELECT serialno FROM order_rows WHERE trader = ? AND desk = 'spot' "
                                      "AND status < 'C' ORDER BY serialno",
                                      {TRADER});
        });
        QStringList serials;
        for (const Record& order : orders.Records())
            serials += order.Text("SERIALNO");
        return serials;
    }

    /// Requests lost or doubled, fills never reported, and rows in which the grid and the books differ.
    double Disagreements()
    {
        const auto received = [this](exchange::Command command) { return std::ssize(Script().Requests(command)); };
        const QString tips = Reports(ReportKind::Tip).join(u' ');
        const QStringList shown = GridDriver(Screen()).Column("SERIALNO");
        const QStringList open = OpenOrders();
        // Works on a list of serials and on the joined text of the tips alike, as both have
        // contains().
        const auto lacking = [](const QStringList& serials, const auto& where) {
            return std::ranges::count_if(serials, [&](const QString& serial) { return !where.contains(serial); });
        };
        // Orders 2, 5, 8 and so on are cancelled, which makes (placed_ + 1) / 3 requests: 2 after
        // seven orders, 3 after eight. Open and shown serials are compared both ways, to find rows
        // that the grid lacks as well as rows it should have dropped.
        return static_cast<double>(std::abs(received(exchange::LIMIT_ORDER) - placed_)
                                   + std::abs(received(exchange::CANCEL_ORDER) - (placed_ + 1) / 3)
                                   + lacking(filled_, tips) + lacking(open, shown) + lacking(shown, open)
                                   + Failures().size());
    }

    /// Runs the event loop, and gives the longest time in which a timer that is always due did not get its turn.
    static double LongestPauseDuring(std::chrono::milliseconds time)
    {
        qint64 longest = 0;
        QElapsedTimer sinceLast;
        sinceLast.start();
        QTimer pulse;
        // While a handler occupies the thread the pulse has to wait, so a handler of 30 ms shows
        // up as a gap of at least 30 ms. The timer's own interval of about 1 ms is part of each
        // gap.
        pulse.callOnTimeout([&] {
            longest = std::max(longest, sinceLast.nsecsElapsed());
            sinceLast.start();
        });
        pulse.start(1ms);
        QEventLoop loop;
        QTimer::singleShot(time, &loop, &QEventLoop::quit);
        loop.exec();
        return static_cast<double>(longest) / 1e6;
    }

    int records_ = 0;
    int placed_ = 0;
    QStringList filled_;
};

// Five figures share a single run of about half a minute. The first one measured starts it and the
// others read the stored outcome.
const Outcome& Measured()
{
    static const Outcome outcome = LoadRun().Measure();
    return outcome;
}

// A bound of 0 lets no record go missing: a single one puts the figure over.
const Figure records("system: under load, quote records not delivered", 0, "",
                     [] { return Measured().missingRecords; });
const Figure orders("system: under load, orders or reports lost, doubled or shown wrongly", 0, "",
                    [] { return Measured().missingOrders; });
const Figure longestPause("system: under load, longest pause of the interface thread", 50, "ms",
                          [] { return Measured().longestPause; });
const Figure memory("system: under load, resident memory with the simulators", 200, "MB",
                    [] { return Measured().memory; });
const Figure growth("system: under load, growth of that memory after warming up", 2, "MB",
                    [] { return Measured().memoryGrowth; });

} // namespace
