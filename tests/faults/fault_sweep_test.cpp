// The trade connection damaged on purpose, byte by byte, between the host and the exchange.
//
// Each run arms the fault proxy, sends one order, one cancel or one batch of parked orders, logs in afresh, and then
// holds what the trader was told against the exchange's books. Without FAULT_SWEEP=all a run is made at the header's
// field boundaries and at every seventh byte; with it, at every byte. Each test prints its figures on a line that
// starts with "sweep", which scripts/fault_sweep.sh adds up.

#include "tests/support/testing.h"

#include "core/requests/operation.h"
#include "core/requests/table_query.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "sandbox/exchange/books/books.h"
#include "screens/trading/orders/parked_orders.h"
#include "tests/core/support/session_test.h"

#include <QDeadlineTimer>
#include <QThread>

#include <iostream>
#include <set>

using namespace std::chrono_literals;
using Fault = FaultProxy::Fault;

namespace {

constexpr char TRADER[] = "100001";
constexpr char UNKNOWN_OUTCOME[] = "指令是否已执行未知,请查询后再操作";
/// Short, so that the runs that wait it out stay quick; long enough for an answer under the sanitizers.
constexpr std::chrono::milliseconds ANSWER_TIMEOUT(600);
/// What a run may take beyond one time-out before it counts as a wait that outlasted it: far more than the work around
/// the wait, even under the sanitizers, and too little for a second wait of the time-out.
constexpr std::chrono::milliseconds HANG_MARGIN(ANSWER_TIMEOUT / 2);

bool WholeSweep()
{
    return qEnvironmentVariable("FAULT_SWEEP") == "all";
}

/// The bytes at which a run is made: every byte, or the header's field boundaries and every seventh byte.
std::vector<qint64> Offsets(qint64 length)
{
    static const std::set<qint64> boundaries{0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 31, 32, 33};
    std::vector<qint64> offsets;
    for (qint64 at = 0; at < length; ++at) {
        if (WholeSweep() || boundaries.contains(at) || at % 7 == 0 || at == length - 1)
            offsets.push_back(at);
    }
    return offsets;
}

struct Figures {
    int runs = 0;
    int falseSuccesses = 0;
    int secondSends = 0;
    int disagreements = 0;
    int hangs = 0;
    int bookedRefusals = 0;   ///< A failure without the unknown outcome's words, though the exchange booked it.
    int damagedSuccesses = 0; ///< A success whose answer was changed on its way.

    void Print(const std::string& name) const
    {
        std::cout << "sweep " << name << ": runs " << runs << ", false successes " << falseSuccesses
                  << ", second sends " << secondSends << ", disagreements " << disagreements << ", hangs " << hangs
                  << ", booked refusals " << bookedRefusals << ", damaged successes " << damagedSuccesses << '\n';
    }
};

/// The trader's side of the books.
struct Books {
    std::set<qint64> openOrders;
    Currency available;

    bool operator==(const Books&) const = default;
};

struct Plan {
    std::string name;
    FaultProxy::Plan plan;
};

class FaultSweep : public SessionTest {
protected:
    FaultSweep()
        : proxy(PutFaultProxy(Host().Ports().trade))
    {
        Host().Trade().SetAnswerTimeout(ANSWER_TIMEOUT);
        LogInAfresh();
    }

    void LogInAfresh()
    {
        proxy.Disarm();
        QString error;
        EXPECT_TRUE(Host().Login(TRADER, "123456", &error)) << error;
    }

    Books ExchangeBooks()
    {
        return Exchange().Run([](exchange::Venue& venue) {
            Books books{.available = venue.accounts.Available(TRADER)};
            for (const exchange::Order& order : venue.orders.OpenOrders("spot", TRADER))
                books.openOrders.insert(order.serial);
            return books;
        });
    }

    /// What the module is told after a fresh login; nothing when it cannot ask.
    std::optional<Books> ModuleBooks()
    {
        TQueryStringDataGeneral orders;
        TOperationDataGeneral money;
        if (!orders.Execute(exchange::QUERY_OPEN_ORDERS, {}) || !money.Execute("PL_QueryMoney"))
            return std::nullopt;
        Books books{.available = money.GetCurr("ENABLEMONEY")};
        for (int row = 0; row < orders.GetCount(); ++row)
            books.openOrders.insert(orders.GetRowByIndex(row)->Text("SERIALNO").toLongLong());
        return books;
    }

    /// Runs `send` under the plan, and then checks with a fresh login. `send` answers what it was told.
    struct Run {
        RequestResult result = RequestResult::Unknown({});
        bool success = false;
        bool hung = false;
        bool lost = false;  ///< The connection had ended when the request returned.
        bool stuck = false; ///< A request after it failed on a connection that was still open.
        Books before;
        Books after;
        bool agrees = true;
    };

    /// What holds of every run; `done` is whether the exchange carried the request out.
    void Check(const Plan& plan, const Run& run, bool done, std::size_t sends)
    {
        ++figures.runs;
        figures.falseSuccesses += run.success && !done;
        figures.secondSends += sends > 1;
        figures.bookedRefusals += !run.success && done && !run.result.IsUnknown();
        figures.disagreements += !run.agrees;
        figures.hangs += run.hung || run.stuck;
        EXPECT_FALSE(run.success && !done);
        EXPECT_LE(sends, 1u);
        EXPECT_TRUE(run.agrees);
        EXPECT_FALSE(run.hung);
        EXPECT_FALSE(run.stuck);
        // Only a status turned into another valid one reads as a refusal.
        if (!run.success && done && plan.plan.mask == 0xFF) {
            EXPECT_TRUE(run.result.IsUnknown()) << run.result.Reason();
            EXPECT_TRUE(run.result.Reason().endsWith(UNKNOWN_OUTCOME)) << run.result.Reason();
        }
        // A damaged header of the answer, but for the sender's own byte, is an unknown outcome: a lost connection, or
        // for a code that no one expects a packet that is dropped and an answer that never comes.
        const qint64 at = plan.plan.at;
        const bool code = at >= TSocketPacket::CODE_AT && at < TSocketPacket::STATUS_AT;
        const bool seen = plan.plan.mask == 0xFF || code;
        if (plan.plan.fault == Fault::FlipAnswer && seen && at < TSocketPacket::HEADER_LENGTH
            && at != TSocketPacket::SENDER_BYTE_AT) {
            EXPECT_FALSE(run.success);
            EXPECT_TRUE(run.lost || code);
            EXPECT_TRUE(run.result.IsUnknown()) << run.result.Reason();
            EXPECT_TRUE(run.result.Reason().endsWith(UNKNOWN_OUTCOME)) << run.result.Reason();
        }
    }
    Run Under(const FaultProxy::Plan& plan, const std::function<RequestResult()>& send)
    {
        Run run;
        LogInAfresh();
        run.before = ExchangeBooks();
        Script().Forget();
        proxy.Arm(plan);
        const QDeadlineTimer deadline(ANSWER_TIMEOUT + HANG_MARGIN);
        run.result = send();
        run.success = run.result.IsAccepted();
        run.hung = deadline.hasExpired();
        run.lost = !Host().Trade().IsConnected();
        proxy.Disarm();

        // The connection is either lost or in step: a request on it is answered, and does not wait out its time.
        if (plan.fault != Fault::DelayAnswer && plan.fault != Fault::StallAnswer) {
            TOperationDataGeneral probe;
            run.stuck = !probe.Execute("PL_QueryMoney") && Host().Trade().IsConnected();
        }
        QCoreApplication::processEvents();

        LogInAfresh();
        run.after = ExchangeBooks();
        run.agrees = ModuleBooks() == run.after;
        return run;
    }

    /// The bytes that a clean run sends and receives, the pushes that follow its answer included.
    std::pair<qint64, qint64> Measure(const std::function<RequestResult()>& send)
    {
        LogInAfresh();
        proxy.Arm({});
        const RequestResult result = send();
        EXPECT_TRUE(result) << result.Reason();
        // A push that the request sets off may still be on its way, and a sweep must not count it only sometimes.
        constexpr int MOST_LOOKS = 10;
        for (qint64 seen = -1, looks = 0; seen != proxy.AnswerBytes() && looks < MOST_LOOKS; ++looks) {
            seen = proxy.AnswerBytes();
            QThread::msleep(200);
        }
        std::pair sizes(proxy.RequestBytes(), proxy.AnswerBytes());
        return sizes;
    }

    /// Every cut of the request and of the answer, every flip of the answer, and answers that come too late.
    std::vector<Plan> Plans(qint64 requestLength, qint64 answerLength, const std::string& family)
    {
        std::vector<Plan> plans;
        if (family == "cut") {
            for (const qint64 at : Offsets(requestLength))
                plans.push_back({"request cut at " + std::to_string(at), {Fault::CutRequest, at}});
            for (const qint64 at : Offsets(answerLength))
                plans.push_back({"answer cut at " + std::to_string(at), {Fault::CutAnswer, at}});
        } else if (family == "flip") {
            for (const qint64 at : Offsets(answerLength))
                plans.push_back({"answer byte " + std::to_string(at) + " flipped", {Fault::FlipAnswer, at}});
            // Into another status that is just as valid.
            for (qint64 at = TSocketPacket::STATUS_AT; at < TSocketPacket::LAST_MARK_AT; ++at)
                plans.push_back({"status byte " + std::to_string(at) + " turned",
                                 {.fault = Fault::FlipAnswer, .at = at, .mask = 0x01}});
            // Into the code of a neighbouring command, which no request on the connection has.
            for (qint64 at = TSocketPacket::CODE_AT; at < TSocketPacket::STATUS_AT; ++at)
                plans.push_back({"code byte " + std::to_string(at) + " turned",
                                 {.fault = Fault::FlipAnswer, .at = at, .mask = 0x01}});
        } else {
            plans.push_back({"answer delayed past the time-out",
                             {.fault = Fault::DelayAnswer, .delay = ANSWER_TIMEOUT + ANSWER_TIMEOUT / 2}});
            for (const qint64 at : {qint64(0), qint64(16), qint64(32), answerLength / 2})
                plans.push_back({"answer stalled at " + std::to_string(at), {Fault::StallAnswer, at}});
        }
        return plans;
    }

    FaultProxy& proxy;
    Figures figures;
};

const FieldList ORDER{{"WAREID", "TEA01"}, {"BUYORSAL", "B"}, {"BAILTYPE", "0"},
                      {"PRICE", "100"},    {"NUM", "2"},      {"FLAT", "A"}};

/// An order that rests: TEA01 is offered from 102.02.
class OrderSweep : public FaultSweep, public testing::WithParamInterface<const char*> {
protected:
    static RequestResult SendOrder(QString* serial = nullptr)
    {
        TOperationDataGeneral request;
        RequestResult result = request.Execute("PL_XJ_DownOrder", ORDER);
        if (serial)
            *serial = request.GetString("SERIALNO");
        return result;
    }
};

TEST_P(OrderSweep, AnOrderIsNeverAFalseSuccessNorSentTwiceAndTheBooksAgree)
{
    const auto [requestLength, answerLength] = Measure([] { return SendOrder(); });
    for (const Plan& plan : Plans(requestLength, answerLength, GetParam())) {
        SCOPED_TRACE(plan.name);
        QString serial;
        const Run run = Under(plan.plan, [&] { return SendOrder(&serial); });
        std::vector<qint64> booked;
        std::ranges::set_difference(run.after.openOrders, run.before.openOrders, std::back_inserter(booked));
        const std::size_t sends = Script().Requests(exchange::LIMIT_ORDER).size();

        const bool damaged = run.success && !booked.empty() && serial != QString::number(booked[0]);
        figures.damagedSuccesses += damaged;
        // Only damage inside the body can change what a success says: a cut answer or a damaged header is no success.
        const bool inBody = plan.plan.fault == Fault::FlipAnswer && plan.plan.at >= TSocketPacket::HEADER_LENGTH;
        EXPECT_TRUE(inBody || !damaged) << serial.toStdString();
        Check(plan, run, !booked.empty(), sends);
        EXPECT_LE(booked.size(), 1u);

        // The next run starts from the same books.
        for (const qint64 order : booked)
            Exchange().Run([order](exchange::Venue& venue) { venue.orders.Cancel(order); });
    }
    figures.Print(std::string("order ") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Faults, OrderSweep, testing::Values("cut", "flip", "late"));

/// A cancel of an order that rests.
class CancelSweep : public FaultSweep, public testing::WithParamInterface<const char*> {
protected:
    qint64 PlaceOrder()
    {
        return Exchange().Run([](exchange::Venue& venue) {
            return venue.orders.Place({0, "spot", TRADER, "TEA01", true, 100, 2});
        });
    }

    static RequestResult SendCancel(qint64 serial)
    {
        TOperationDataGeneral request;
        return request.Execute(
            "PL_Repeal",
            {{"WAREID", "TEA01"}, {"ORDERDATE", exchange::BookDate()}, {"ORDERNO", QString::number(serial)}});
    }
};

TEST_P(CancelSweep, ACancelIsNeverAFalseSuccessNorSentTwiceAndTheBooksAgree)
{
    const auto [requestLength, answerLength] = Measure([this] { return SendCancel(PlaceOrder()); });
    for (const Plan& plan : Plans(requestLength, answerLength, GetParam())) {
        SCOPED_TRACE(plan.name);
        const qint64 serial = PlaceOrder();
        const Run run = Under(plan.plan, [&] { return SendCancel(serial); });
        const bool cancelled = !run.after.openOrders.contains(serial);
        const std::size_t sends = Script().Requests(exchange::CANCEL_ORDER).size();

        Check(plan, run, cancelled, sends);

        if (!cancelled)
            Exchange().Run([serial](exchange::Venue& venue) { venue.orders.Cancel(serial); });
    }
    figures.Print(std::string("cancel ") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Faults, CancelSweep, testing::Values("cut", "flip", "late"));

/// Three parked orders sent in one batch, cut before, inside and after each row.
class BatchSweep : public FaultSweep {
protected:
    BatchSweep()
    {
        GetSelfParams().ShortcutTactic.SetFlag(Shortcut::DelSendOverPrepBillFlag, false);
        GetSelfParams().ShortcutTactic.SetFlag(Shortcut::OrderOpenWorkLogsFlag, false);
        GetSelfParams().ConfigEx.PrepMaxCount = 0;
    }

    /// Parks the three orders afresh, and gives their keys.
    QStringList Park()
    {
        for (const FieldList& row : GetPrepData().Rows())
            GetPrepData().Delete(row.Text("WATERID"));
        QStringList keys;
        for (const char* price : PRICES) {
            ParkOrder({.wareId = "TEA01", .price = price, .quantity = "2"});
            keys << GetPrepData().Rows().back().Text("WATERID");
        }
        return keys;
    }

    static constexpr const char* PRICES[] = {"99", "98", "97"};
};

TEST_F(BatchSweep, ACutBatchStopsAtOnceAndLeavesTheRowsAfterItAsTheyWere)
{
    // Where each row's request and answer begin, from a clean batch.
    std::vector<qint64> requestStarts;
    std::vector<qint64> answerStarts;
    const QObject watcher;
    QObject::connect(&Host(), &HostApplication::Reported, &watcher, [&](ReportKind kind) {
        if (kind == ReportKind::Progress) {
            requestStarts.push_back(proxy.RequestBytes());
            answerStarts.push_back(proxy.AnswerBytes());
        }
    });
    LogInAfresh();
    const QStringList clean = Park();
    proxy.Arm({});
    SendParkedOrders(clean);
    ASSERT_EQ(requestStarts.size(), 3u);
    const qint64 requestLength = proxy.RequestBytes() / 3;
    QObject::disconnect(&Host(), nullptr, &watcher, nullptr);
    for (const QString& key : clean) {
        const std::int64_t serial = GetPrepData().GetRow(key).Text("Memo").section(':', -1).toLongLong();
        Exchange().Run([serial](exchange::Venue& venue) { venue.orders.Cancel(serial); });
    }

    std::vector<Plan> plans;
    for (std::size_t row = 0; row < 3; ++row) {
        const std::string name = "row " + std::to_string(row + 1);
        plans.push_back({name + ", cut before it", {Fault::CutRequest, requestStarts[row]}});
        plans.push_back({name + ", cut inside it", {Fault::CutRequest, requestStarts[row] + requestLength / 2}});
        plans.push_back({name + ", its answer lost", {Fault::CutAnswer, answerStarts[row]}});
    }
    for (const Plan& plan : plans) {
        SCOPED_TRACE(plan.name);
        QStringList keys;
        std::vector<FieldList> parked;
        QStringList lines;
        const Run run = Under(plan.plan, [&] {
            keys = Park();
            parked = GetPrepData().Rows();
            lines = SendParkedOrders(keys);
            return RequestResult::Accepted();
        });
        std::vector<qint64> booked;
        std::ranges::set_difference(run.after.openOrders, run.before.openOrders, std::back_inserter(booked));
        const std::vector<exchange::Received> sent = Script().Requests(exchange::LIMIT_ORDER);
        std::set<QString> sentPrices;
        for (const exchange::Received& request : sent)
            sentPrices.insert(request.fields.Text("PRICE"));

        // Rows that say they were accepted were booked; the first that was not stops the batch; those after it are
        // as they were parked; and a row that is as it was parked never went out.
        int accepted = 0;
        bool stopped = false;
        bool rowsAsParked = true;
        bool parkedRowsUnsent = true; ///< No row that is as it was parked has gone out.
        for (std::size_t row = 0; row < 3; ++row) {
            const FieldList now = GetPrepData().GetRow(keys[row]);
            if (now.ToText() == parked[row].ToText())
                parkedRowsUnsent = parkedRowsUnsent && !sentPrices.contains(parked[row].Text("PRICE"));
            if (stopped) {
                rowsAsParked = rowsAsParked && now.ToText() == parked[row].ToText();
            } else if (now.Text("STATUS") == "B" && now.Text("Memo").startsWith("委托成功")) {
                ++accepted;
            } else {
                stopped = true;
                const bool unknown = now.Text("STATUS") == "C" && now.Text("Memo").endsWith(UNKNOWN_OUTCOME);
                EXPECT_TRUE(unknown || now.ToText() == parked[row].ToText()) << now.ToText();
            }
        }
        ++figures.runs;
        figures.falseSuccesses += accepted > static_cast<int>(booked.size());
        figures.secondSends += sent.size() != sentPrices.size();
        figures.disagreements += !run.agrees || !rowsAsParked || !parkedRowsUnsent;
        figures.hangs += run.hung || run.stuck;
        EXPECT_FALSE(run.stuck);
        EXPECT_LE(accepted, static_cast<int>(booked.size()));
        EXPECT_EQ(sent.size(), sentPrices.size());
        EXPECT_TRUE(stopped);
        EXPECT_TRUE(rowsAsParked);
        EXPECT_TRUE(parkedRowsUnsent);
        EXPECT_TRUE(run.agrees);
        EXPECT_FALSE(run.hung);

        for (const qint64 order : booked)
            Exchange().Run([order](exchange::Venue& venue) { venue.orders.Cancel(order); });
    }
    figures.Print("batch");
}

} // namespace
