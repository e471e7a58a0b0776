/*
 * Compares two ways of showing 5,000 wares while pushes of 500 records arrive. QuoteScreen takes
 * encoded bytes through the market manager to a quote grid, whereas ItemScreen writes the same
 * values, already decoded, into a sorted QTableWidget. Both show a full first push while they are
 * built, and SecondsAPush then times the later ones together with event processing. The memory
 * figure runs QuoteScreen alone and reports how much the heap grows after a warm-up.
 */
#include "bench/support/figure.h"

#include "market/quotes/market_manager.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/format.h"
#include "sandbox/exchange/feed/feed_records.h"
#include "screens/framework/market/ui_market_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <malloc.h>
#include <random>

namespace {

constexpr int WARES = 5000;
constexpr int RECORDS = 500;
constexpr int PUSHES = 40;
constexpr QSize SCREEN(1920, 1000);

/// The positions in a snapshot of the fields that change, and the columns that show them.
constexpr std::pair<int, const char*> FIELDS[] = {
    {15, "NewPrice"}, {1, "BuyPrice1"}, {4, "BuyNum1"},    {7, "SalePrice1"}, {10, "SaleNum1"},  {16, "AvgPrice"},
    {17, "ContNum"},  {18, "NowNum"},   {19, "InSideNum"}, {20, "ContMoney"}, {23, "HighPrice"}, {24, "LowPrice"},
};
/// The columns before those, of which the first is the sorted one.
constexpr const char* OTHER_COLUMNS[] = {"UpLoseRate", "UpLose",  "WareID",  "WareName",
                                         "OpenPrice",  "HoldNum", "FlowNum", "YClosePrice"};
constexpr int FIRST_FIELD_COLUMN = std::size(OTHER_COLUMNS);
constexpr int PREVIOUS_CLOSE = 10000; ///< In hundredths, as the fields are.

using Push = std::vector<exchange::SnapshotFields>;

/// The first push has every ware, and the others have wares picked at random.
std::vector<Push> MakePushes()
{
    // The default seed is fixed, so both screens get the same pushes.
    std::minstd_rand random;
    std::vector<Push> pushes(PUSHES + 1);
    for (Push& push : pushes) {
        const bool first = &push == &pushes.front();
        for (int record = 0; record < (first ? WARES : RECORDS); ++record) {
            exchange::SnapshotFields& fields = push.emplace_back();
            fields[0] = first ? record : random() % WARES;
            // From 9000 to 10999, which is a move of -10% to +9.99% from the previous close. Rates
            // of both signs keep the sorted column changing order.
            for (const auto& [position, column] : FIELDS)
                fields[position] = 9000 + random() % 2000;
        }
    }
    return pushes;
}

QByteArray BytesOf(const Push& push)
{
    QByteArray bytes;
    for (const exchange::SnapshotFields& fields : push) {
        // Given the key alone, so that the record is made against a state without the new values.
        const exchange::SnapshotFields before{fields[0]};
        bytes += exchange::SnapshotRecord(fields, &before);
    }
    return bytes;
}

// The columns come in the order of OTHER_COLUMNS and then FIELDS, the same as in ItemScreen.
// WareName gets an empty Format and no Change, while BuyPrice1 gets -1 and True.
QString LayoutText()
{
    QString text = R"(<Market DefaultSort="UpLoseRate">)";
    const auto add = [&](const QString& id) {
        text +=
            Format(R"(<col ID="%s" Width="90" Alignment="Right" Compare="1" Format="%s" Change="%s" AllowSort="1"/>)",
                   id, id.startsWith("Ware") ? "" : "-1", id.contains("Price") ? "True" : "False");
    };
    std::ranges::for_each(OTHER_COLUMNS, add);
    for (const auto& [position, column] : FIELDS)
        add(column);
    return text + "</Market>";
}

class QuoteScreen {
public:
    QuoteScreen()
    {
        manager_.BlockInfo().AddData("BID=01\1LV=5", true);
        manager_.LoadBaseData();
        for (int key = 0; key < WARES; ++key) {
            const WareInfo info{
                .key = key, .blockId = "01", .wareId = Format("W%.4d", key), .name = Format("商品%d", key)};
            TWareClass& ware = manager_.WareList().AddWare(info);
            // The slots take whole units, so 10000 hundredths are set as 100.
            for (const int slot :
                 {QuoteSlot::YClosePrice, QuoteSlot::OpenPrice, QuoteSlot::HoldNum, QuoteSlot::FlowNum})
                ware.SetValue(slot, PREVIOUS_CLOSE / 100);
        }
        // Takes the keys that exist now, so it has to follow the loop that adds the wares.
        manager_.CurrentList().SetWareList(manager_.WareList().GetWareKeys());

        // The folder is removed when the constructor ends, so the layout must be loaded within it.
        const QTemporaryDir folder;
        if (QString reason; !WriteTextFile(folder.filePath("Market.xml"), LayoutText(), &reason))
            throw Error(reason);
        grid_.SetManager(&manager_);
        grid_.LoadLayout(folder.filePath("Market.xml"));
        grid_.SetRowCount(WARES);
        grid_.SortByColumn("UpLoseRate");
        grid_.resize(SCREEN);
        grid_.show();
        std::ranges::transform(MakePushes(), std::back_inserter(pushes_), BytesOf);
        // Needs pushes_ to be filled, and gives each ware its values before any timing.
        Show(0);
    }

    void Show(int push)
    {
        manager_.WareList().ApplyData(DataKind::Snapshot, pushes_[push], true);
        QCoreApplication::processEvents();
    }

private:
    // Declared before grid_, which keeps a pointer to it, so that the grid is destroyed first.
    TMarketManageClass manager_;
    TUIMarketGrid grid_;
    std::vector<QByteArray> pushes_;
};

/// The usual way: an item for each cell, and Qt's own sorting.
class ItemScreen {
public:
    ItemScreen()
    {
        for (int row = 0; row < WARES; ++row) {
            for (int column = 0; column < table_.columnCount(); ++column)
                table_.setItem(row, column, items_[row].emplace_back(new QTableWidgetItem(Format("W%.4d", row))));
        }
        table_.setFont(MakeFont("宋体", 11));
        table_.verticalHeader()->setDefaultSectionSize(23);
        table_.horizontalHeader()->setDefaultSectionSize(90);
        // Chosen before sorting is switched on, which sorts at once by this column. Sorting stays
        // off until the first push is in, so the initial fill does not move rows about.
        table_.horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
        table_.resize(SCREEN);
        table_.show();
        Apply(pushes_.front());
        table_.setSortingEnabled(true);
    }

    void Show(int push)
    {
        Apply(pushes_[push]);
        QCoreApplication::processEvents();
    }

private:
    void Apply(const Push& push)
    {
        for (const exchange::SnapshotFields& fields : push) {
            // Sorting moves items between table rows, but these pointers stay with their ware, so
            // the key finds the right cells wherever they are shown. The table owns the items.
            const std::vector<QTableWidgetItem*>& row = items_[fields[0]];
            int column = FIRST_FIELD_COLUMN;
            for (const auto& [position, id] : FIELDS)
                row[column++]->setText(QString::number(fields[position] / 100.0, 'f', 2));
            // A new price of 10250 gives a change of 250, shown as 2.50 in column 1 and as a rate
            // of 2.5 in column 0.
            const double change = static_cast<double>(fields[FIELDS[0].first]) - PREVIOUS_CLOSE;
            row[1]->setText(QString::number(change / 100, 'f', 2));
            // Stored as a number, not as text, so that the table puts 10 above 9.5.
            row[0]->setData(Qt::DisplayRole, change * 100 / PREVIOUS_CLOSE);
        }
    }

    QTableWidget table_{WARES, FIRST_FIELD_COLUMN + static_cast<int>(std::size(FIELDS))};
    std::vector<std::vector<QTableWidgetItem*>> items_{WARES};
    const std::vector<Push> pushes_ = MakePushes();
};

template <typename Screen>
double SecondsAPush()
{
    Screen screen;
    int shown = 0;
    return Seconds([&](benchmark::State& state) {
        // Goes round pushes 1 to 40 and leaves out push 0, which has all the wares and would take
        // far longer.
        for (auto _ : state)
            screen.Show(1 + shown++ % PUSHES);
    });
}

double HeapGrowthInKiB()
{
    QuoteScreen screen;
    const auto heapAfter = [&](int records) {
        // 100,000 records are 200 pushes, so the 40 pushes go round five times.
        for (int push = 0; push < records / RECORDS; ++push)
            screen.Show(1 + push % PUSHES);
        return static_cast<double>(mallinfo2().uordblks);
    };
    // Memory taken while the screen settles is counted here and subtracted, which leaves the
    // growth over the following million records.
    const double warm = heapAfter(100'000);
    return (heapAfter(1'000'000) - warm) / 1024;
}

const Figure painting("quote grid: a push of 500 records, from bytes to painted / a sorted QTableWidget", 1.0 / 15, "x",
                      [] { return SecondsAPush<QuoteScreen>() / SecondsAPush<ItemScreen>(); });

const Figure memory("quote grid: growth of the heap over a million records", 1024, "KiB", HeapGrowthInKiB);

} // namespace
