// The trade connection damaged on purpose, byte by byte, between the host and the exchange.
//
// Each run arms the fault proxy, sends one order, one cancel or one batch of parked orders, logs in afresh, and then
// holds what the trader was told against the exchange's books. An order that was not plainly accepted is pressed once
// more, and the second-press runs have the trader press once more after an outcome that cannot be known, by each road.
// Without FAULT_SWEEP=all a run is made at the header's field boundaries and at every seventh byte; with it, at every
// byte. Each test prints its figures on a line that starts with "sweep", which scripts/fault_sweep.sh adds up.

#include "tests/support/testing.h"

#include "controls/input/handlers.h"
#include "controls/theme/theme.h"
#include "core/host/host_link.h"
#include "core/params/texts.h"
#include "core/requests/operation.h"
#include "core/requests/table_query.h"
#include "core/session/session.h"
#include "core/settings/self_params.h"
#include "platform/application.h"
#include "platform/environment.h"
#include "sandbox/exchange/books/books.h"
#include "sandbox/exchange/contracts/commands.h"
#include "sandbox/host/dialogs.h"
#include "screens/framework/base/frame_base.h"
#include "screens/trading/contracts/buy_back.h"
#include "screens/trading/orders/order_routine.h"
#include "screens/trading/orders/parked_orders.h"
#include "screens/trading/transfers/transfer_frames.h"
#include "tests/core/support/session_test.h"
#include "tests/screens/support/screen_driver.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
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

/// An order that rests: TEA01 is offered from 102.02.
const Order ORDER{.wareId = "TEA01", .price = "100", .quantity = "2"};

/// The trader presses the order's button: the order goes through the order panel's routine, which asks before the
/// same order goes again, confirms it, sends it and tells the result. Its boxes are answered yes, but the question
/// before a second send no: by the test, or on every other press by Enter in the real box.
class OrderSweep : public FaultSweep, public testing::WithParamInterface<const char*> {
protected:
    OrderSweep()
    {
        onBox = [this](const ShownBox& box) {
            if (box.kind == BoxKind::Warning && box.text.startsWith(UNKNOWN_START))
                unknownReason_ = box.text.section("\n\n", 0, 0).mid(QString(UNKNOWN_START).size());
            if (!box.text.contains("确定要再次发送吗"))
                return true;
            ++questions_;
            if (!byEnter_)
                return false;
            const OnDialog enter([this](QDialog& shown) {
                ++pressedEnter_;
                QTest::keyClick(&shown, Qt::Key_Return);
            });
            return ShowMessageBox(box.kind, box.text, box.answer);
        };
    }

    ~OrderSweep() override { onBox = {}; }

    /// What the trader was told of one press: accepted with the serial number, refused, unknown, or unsent when the
    /// trader said no to a question.
    RequestResult Press(QString* serial = nullptr)
    {
        OrderTicket ticket = SpotTicket(ORDER);
        RequestResult told = RequestResult::Unsent({});
        ticket.successText = [&, text = ticket.successText](const FieldList& answer) {
            told = RequestResult::Accepted();
            if (serial)
                *serial = answer.Text("SERIALNO");
            return text(answer);
        };
        ticket.failureText = [&, text = ticket.failureText](const QString& reason) {
            told = RequestResult::Refused(reason);
            return text(reason);
        };
        if (PlaceOrder(ticket) == OrderOutcome::Unknown)
            told = RequestResult::Unknown(unknownReason_);
        return told;
    }

    /// Each run starts with a session that has lost nothing: the runs before it sent the same order.
    static void ForgetLostOrders()
    {
        FreeSessionData();
        LoadSessionData();
    }

    static std::vector<qint64> BookedSince(const Books& before, const Books& after)
    {
        std::vector<qint64> booked;
        std::ranges::set_difference(after.openOrders, before.openOrders, std::back_inserter(booked));
        return booked;
    }

    static constexpr char UNKNOWN_START[] = "委托结果未知:";
    QString unknownReason_;
    bool byEnter_ = false;
    int questions_ = 0;
    int pressedEnter_ = 0;
};

TEST_P(OrderSweep, AnOrderIsNeverAFalseSuccessNorSentTwiceAndTheBooksAgree)
{
    const auto [requestLength, answerLength] = Measure([this] { return Press(); });
    struct {
        int runs = 0;
        std::size_t bookings = 0;
        int questions = 0;
        int unasked = 0; ///< Second bookings without a question, after a first press not told as accepted.
        int byEnter = 0;
    } second;
    for (const Plan& plan : Plans(requestLength, answerLength, GetParam())) {
        SCOPED_TRACE(plan.name);
        ForgetLostOrders();
        QString serial;
        const int questionsBefore = questions_;
        const Run run = Under(plan.plan, [&] { return Press(&serial); });
        std::vector<qint64> booked = BookedSince(run.before, run.after);
        const std::size_t sends = Script().Requests(exchange::LIMIT_ORDER).size();
        EXPECT_EQ(questions_, questionsBefore); // The first press of a run asks nothing.

        const bool damaged = run.success && !booked.empty() && serial != QString::number(booked[0]);
        figures.damagedSuccesses += damaged;
        // Only damage inside the body can change what a success says: a cut answer or a damaged header is no success.
        const bool inBody = plan.plan.fault == Fault::FlipAnswer && plan.plan.at >= TSocketPacket::HEADER_LENGTH;
        EXPECT_TRUE(inBody || !damaged) << serial.toStdString();
        Check(plan, run, !booked.empty(), sends);
        EXPECT_LE(booked.size(), 1u);

        // The trader presses again after every first press that was not a plain success, with the session's memory
        // as the first press left it.
        if (!run.success || damaged) {
            byEnter_ = second.runs % 2 == 1;
            const int entered = pressedEnter_;
            const int asked = questions_;
            const RequestResult again = Press();
            const Books now = ExchangeBooks();
            const std::vector<qint64> rebooked = BookedSince(run.after, now);
            const bool question = questions_ > asked;
            ++second.runs;
            second.bookings += booked.size() + rebooked.size();
            second.questions += question;
            second.byEnter += pressedEnter_ > entered;
            // Told accepted, the trader orders again on purpose; otherwise the order the exchange may have goes out
            // again only when the trader says so, which here is never.
            const bool unasked = !run.success && !booked.empty() && !rebooked.empty() && !question;
            second.unasked += unasked;
            EXPECT_FALSE(unasked) << again.Reason();
            if (run.result.IsUnknown()) {
                EXPECT_TRUE(question);
                EXPECT_TRUE(rebooked.empty());
                EXPECT_TRUE(again.IsUnsent()) << again.Reason();
            }
            EXPECT_EQ(pressedEnter_ - entered, byEnter_ && question ? 1 : 0);
            booked.insert(booked.end(), rebooked.begin(), rebooked.end());
        }

        // The next run starts from the same books.
        for (const qint64 order : booked)
            Exchange().Run([order](exchange::Venue& venue) { venue.orders.Cancel(order); });
    }
    figures.Print(std::string("order ") + GetParam());
    std::cout << "press trade order " << GetParam() << ": runs " << second.runs << ", bookings " << second.bookings
              << ", questions " << second.questions << ", second bookings without a question " << second.unasked
              << ", answered by Enter " << second.byEnter << '\n';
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

/// The trader presses once, the answer comes too late or the connection is cut after the request, and the trader
/// presses again: the usual confirmation is answered yes and every other question no. By every road the exchange then
/// has the request once, and nothing goes out a second time without a question that names the earlier one. The
/// dialogs are the screens' own, opened and filled in as the trader does.
class SecondPressSweep : public FaultSweep, public testing::WithParamInterface<const char*> {
protected:
    SecondPressSweep()
        : panel_(std::make_unique<QWidget>())
    {
        LoadUIColors(*Host().GetSkin());
        SetHandlerErrorReporter(HostShowError);
        panel_->resize(960, 360);
        panel_->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(panel_.get()));
    }

    ~SecondPressSweep() override
    {
        FreeAndClear(screen_);
        panel_.reset();
        RunDeferredDeletions();
        SetHandlerErrorReporter({});
        ResetUIColors();
    }

    struct Road {
        /// Each run's request differs from those of the runs before it; `arm` comes just before the press that sends.
        std::function<void(int run, const std::function<void()>& arm)> press;
        std::function<std::size_t()> sends; ///< What the exchange has received, and so carried out, of it.
    };

    template <std::derived_from<TFrameBase> Frame>
    Frame* Open()
    {
        auto* frame = DesignFrame<Frame>({});
        screen_ = frame;
        frame->Open(panel_.get(), 0);
        frame->ReloadFrame(0);
        QCoreApplication::processEvents();
        return frame;
    }

    /// Presses OK in a dialog that the screen has opened, and closes it when it stays open.
    static void Commit(QDialog& dialog, const std::function<void()>& arm)
    {
        arm();
        Click(&dialog, "btnOk");
        if (!dialog.isHidden())
            dialog.reject();
    }

    Road Order()
    {
        return {[](int run, const std::function<void()>& arm) {
                    arm();
                    PlaceOrder(SpotTicket({.wareId = "TEA01", .price = "100", .quantity = QString::number(run + 2)}));
                },
                [this] { return Script().Requests(exchange::LIMIT_ORDER).size(); }};
    }

    /// A buy-back application, in the dialog that the buy-back screen opens for a contract.
    Road Dialog()
    {
        QPointer screen = Open<TVQFrameBuyBack>();
        return {[screen](int run, const std::function<void()>& arm) {
                    const OnDialog dialog([&](QDialog& box) {
                        Type(&box, "edtNum", QString::number(run + 1));
                        Commit(box, arm);
                    });
                    const GridDriver grid(screen);
                    grid.ClickCell(grid.FindRow("CONTNO", "500004"), "OPT");
                },
                [this] { return Script().Requests(exchange::APPLY_BUY_BACK).size(); }};
    }

    /// An ownership transfer, in the dialog that files it with the host's business service.
    Road BusinessDialog()
    {
        QPointer screen = Open<TVQFrameTradeChange>();
        return {[this, screen](int run, const std::function<void()>& arm) {
                    const OnDialog dialog([&](QDialog& box) {
                        Type(&box, "edtFirmID", "F0002");
                        auto* ware = Child<QComboBox>(&box, "cmbWareID");
                        ware->setFocus();
                        QTest::keyClicks(ware, "WIN01");
                        Type(&box, "edtNum", QString::number(run + 1));
                        Type(&box, "edtPass", "123456");
                        // Each press with a fresh code from the phone.
                        if (!Child(&box, "btnCode")->isHidden()) {
                            Click(&box, "btnCode");
                            Type(&box, "edtCode", Reports(ReportKind::Notice).constLast().right(6));
                        }
                        Commit(box, arm);
                    });
                    Click(screen, "btnAdd");
                },
                [this] { return Script().Requests(QString("151005")).size(); }};
    }

private:
    std::unique_ptr<QWidget> panel_;
    QPointer<TFrameBase> screen_;
};

TEST_P(SecondPressSweep, AnUnknownOutcomeIsToldAndNeverSentTwiceWithoutAQuestion)
{
    const std::string road = GetParam();
    const Road chosen = road == "order" ? Order() : road == "dialog" ? Dialog() : BusinessDialog();
    // Counted: a second send with no question before it, a booking other than the one, and a first press that is not
    // told as unknown or is shown as a success.
    GetSelfParams().ShortcutTactic.SetFlag(Shortcut::OrderErrorOverMsgBoxFlag, false); // No failure box.
    int questions = 0;
    onBox = [&](const ShownBox& box) {
        // The answer is late once: what the screens re-read after the box is answered in time.
        if (box.kind == BoxKind::Warning && box.text.contains("结果未知"))
            proxy.Disarm();
        const bool again = box.text.contains("确定要再次发送吗");
        questions += again;
        return !again;
    };
    int run = 0;
    std::size_t bookings = 0;
    for (const bool late : {true, false}) {
        SCOPED_TRACE(late ? "late" : "cut");
        LogInAfresh();
        Script().Forget();
        const int asked = questions;
        const qsizetype shown = boxes.size();
        const auto arm = [&] {
            if (road == "business")
                Script().LoseAnswerOfNext("151005", late);
            else if (late)
                proxy.Arm({.fault = Fault::DelayAnswer, .delay = ANSWER_TIMEOUT + ANSWER_TIMEOUT / 2});
            else
                proxy.Arm({Fault::CutAnswer, 0});
        };
        // The first press waits out one time-out and then re-reads what it changed; the second waits for nothing.
        const QDeadlineTimer deadline(2 * ANSWER_TIMEOUT + HANG_MARGIN);
        chosen.press(run, arm);
        bool hung = deadline.hasExpired();
        proxy.Disarm();
        const auto shownAs = [&](BoxKind kind) {
            return std::any_of(boxes.begin() + shown, boxes.end(),
                               [&](const ShownBox& box) { return box.kind == kind; });
        };
        const bool told = std::any_of(boxes.begin() + shown, boxes.end(), [](const ShownBox& box) {
            return box.kind == BoxKind::Warning && box.text.contains("结果未知");
        });
        const bool successShown = shownAs(BoxKind::Information);

        // A cut connection is taken up again by a fresh login; a late answer leaves it as it is.
        if (!late)
            LogInAfresh();
        const QDeadlineTimer again(ANSWER_TIMEOUT);
        chosen.press(run, [] {});
        hung = hung || again.hasExpired();
        const std::size_t sends = chosen.sends();
        bookings += sends;

        ++figures.runs;
        figures.falseSuccesses += successShown;
        figures.secondSends += sends > 1 && questions == asked;
        figures.disagreements += sends != 1 || !told;
        figures.hangs += hung;
        EXPECT_FALSE(hung);
        EXPECT_FALSE(successShown);
        EXPECT_TRUE(told);
        EXPECT_EQ(questions, asked + 1);
        EXPECT_EQ(sends, 1u);
        ++run;
    }
    onBox = {};
    figures.Print("second press " + road);
    std::cout << "press trade " << road << ": runs " << figures.runs << ", bookings " << bookings << ", questions "
              << questions << ", second bookings without a question " << figures.secondSends << '\n';
}

INSTANTIATE_TEST_SUITE_P(Faults, SecondPressSweep, testing::Values("order", "dialog", "business"));

} // namespace
