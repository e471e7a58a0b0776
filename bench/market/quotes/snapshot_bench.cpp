#include "bench/support/figure.h"

#include "market/quotes/market_manager.h"
#include "sandbox/exchange/feed/feed_records.h"

#include <atomic>
#include <bit>
#include <limits>
#include <random>

// Every allocation of the process passes through here, Qt's and the standard library's as well, and is counted. They
// are seen from the libraries only when they are exported.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
}

namespace {

std::atomic<std::int64_t> allocations = 0;

} // namespace

extern "C" {
__attribute__((visibility("default"))) void* malloc(std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

__attribute__((visibility("default"))) void* calloc(std::size_t count, std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

__attribute__((visibility("default"))) void* realloc(void* memory, std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(memory, size);
}
}

namespace {

constexpr int RECORDS = 5000;

/// Two pushes take turns, so that every field of every record is a change.
using Pushes = std::array<QByteArray, 2>;

/// Records of 12 fields, the key among them, for wares picked at random.
Pushes MakePushes(int wares)
{
    // The positions in a snapshot of the best bid and ask, the last deal, the day's sums and its high.
    constexpr int CHANGING[] = {1, 4, 7, 10, 15, 16, 17, 18, 19, 20, 23};

    std::minstd_rand random;
    Pushes pushes;
    for (QByteArray& push : pushes) {
        for (int record = 0; record < RECORDS; ++record) {
            const exchange::SnapshotFields before{random() % wares};
            exchange::SnapshotFields fields = before;
            for (const int field : CHANGING)
                fields[field] = 9000 + random() % 2000;
            push += exchange::SnapshotRecord(fields, &before);
        }
    }
    return pushes;
}

/// A market whose wares are all listed, and have what every derived value needs.
void ListWares(TMarketManageClass& manager, int wares)
{
    manager.BlockInfo().AddData("BID=01\1LV=5", true);
    manager.LoadBaseData();
    for (int key = 0; key < wares; ++key) {
        TWareClass& ware = manager.WareList().AddWare({.key = key, .blockId = "01", .wareId = QString::number(key)});
        ware.SetValue(QuoteSlot::YClosePrice, 100);
        ware.SetValue(QuoteSlot::HoldNum, 1'000'000);
        ware.SetValue(QuoteSlot::FlowNum, 800'000);
    }
    manager.CurrentList().SetWareList(manager.WareList().GetWareKeys());
}

double ApplySeconds(int wares)
{
    TMarketManageClass manager;
    ListWares(manager, wares);
    const Pushes pushes = MakePushes(wares);
    return BestSeconds([&](benchmark::State& state) {
        for (auto _ : state) {
            for (const QByteArray& push : pushes)
                manager.WareList().ApplyData(DataKind::Snapshot, push, true);
        }
    });
}

/// The least that any decoder does: it counts the fields of each bitmap and adds up their numbers.
std::uint64_t SumOfNumbers(const QByteArray& push)
{
    std::uint64_t sum = 0;
    const auto* next = reinterpret_cast<const std::uint8_t*>(push.constData());
    for (const std::uint8_t* end = next + push.size(); next < end;) {
        int fields = 0;
        for (bool more = true; more; next += 2) {
            more = next[0] & 0x80;
            fields += std::popcount(unsigned((next[0] & 0x7F) << 8 | next[1]));
        }
        for (; fields > 0; --fields) {
            int shift = 0;
            for (; *next & 0x80; shift += 7)
                sum += std::uint64_t(*next++ & 0x7F) << shift;
            sum += std::uint64_t(*next++) << shift;
        }
    }
    return sum;
}

double ScanSeconds(int wares)
{
    const Pushes pushes = MakePushes(wares);
    return BestSeconds([&](benchmark::State& state) {
        for (auto _ : state) {
            for (const QByteArray& push : pushes)
                benchmark::DoNotOptimize(SumOfNumbers(push));
        }
    });
}

/// Each is measured in turn a few times, so that a busy spell of the machine does not fall on one side alone.
double ApplyingAgainstScanning()
{
    constexpr int ROUNDS = 3;
    double applying = std::numeric_limits<double>::infinity();
    double scanning = applying;
    for (int round = 0; round < ROUNDS; ++round) {
        applying = std::min(applying, ApplySeconds(50));
        scanning = std::min(scanning, ScanSeconds(50));
    }
    return applying / scanning;
}

double SortsAPush()
{
    TMarketManageClass manager;
    ListWares(manager, RECORDS);
    TBlockClass& list = manager.CurrentList();
    list.SortBy("UpLoseRate");
    int sorts = 0;
    QObject::connect(&manager, &TMarketManageClass::OnWareChange, [&](TWareClass* ware) { list.CheckSort(ware); });
    QObject::connect(&manager, &TMarketManageClass::OnBlockEndUpdate, [&] { ++sorts; });
    manager.WareList().ApplyData(DataKind::Snapshot, MakePushes(RECORDS).front(), true);
    return sorts;
}

/// Once the wares have seen a quote, as they have soon after the market opens.
double AllocationsPerRecord()
{
    TMarketManageClass manager;
    ListWares(manager, 50);
    const Pushes pushes = MakePushes(50);
    for (const QByteArray& push : pushes)
        manager.WareList().ApplyData(DataKind::Snapshot, push, true);
    const std::int64_t before = allocations;
    for (int round = 0; round < 10; ++round) {
        for (const QByteArray& push : pushes)
            manager.WareList().ApplyData(DataKind::Snapshot, push, true);
    }
    return static_cast<double>(allocations - before) / (10 * pushes.size() * RECORDS);
}

const Figure applying("quotes: decoding and applying a record of 12 fields / scanning its numbers", 10, "x",
                      ApplyingAgainstScanning);

const Figure allocating("quotes: allocations in decoding and applying a record", 0, "", AllocationsPerRecord);

const Figure scaling("quotes: a snapshot record, 5,000 wares / 50 wares", 2, "x",
                     [] { return ApplySeconds(5000) / ApplySeconds(50); });

const Figure sorting("quotes: sorts of the current list for a push of 5,000 records", 1, "", SortsAPush);

} // namespace
